// The case files of tests/web/cases, shared with the core's native tests: one case a line,
// fields separated by tabs, "#" starting a comment line.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const casesDir = path.resolve(path.dirname(fileURLToPath(import.meta.url)),
  '../../tests/web/cases');

export function readCases(name) {
  return fs.readFileSync(path.join(casesDir, name), 'utf8').split('\n')
    .filter((line) => line !== '' && !line.startsWith('#'))
    .map((line) => line.split('\t'));
}
