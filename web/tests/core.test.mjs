// The motion core through its JavaScript layer, on the same case files as its native tests.
// Run: node --test web/tests/core.test.mjs, with VELOMAT_SITE the built site (default
// build-web/site).
import assert from 'node:assert/strict';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { readCases } from './cases.mjs';
import { loadCore } from '../loadCore.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const core = await loadCore(process.env.VELOMAT_SITE ?? path.join(root, 'build-web/site'));

test('single page clicks', () => {
  const cases = readCases('single-page.tsv');
  assert.ok(cases.length > 0);
  for (const [separator, button, boxes, expected] of cases) {
    core.setDecimalSeparator(separator);
    try {
      const outcome = button === 'Sample' ? core.sample()
        : button === 'Initial' ? core.initialBoxes() : core.solve(button, boxes.split('|'));
      const got = outcome.error === '' ? outcome.boxes.join('|') : `!${outcome.error}`;
      assert.equal(got, expected, `${button} ${boxes}`);
    } finally {
      core.setDecimalSeparator('.');
    }
  }
});

test('batch runs', () => {
  const cases = readCases('batch-lines.tsv');
  assert.ok(cases.length > 0);
  for (const [boxes, steps, from, to, room, expected] of cases) {
    const plan = core.planRun(boxes.split('|'));
    assert.equal(plan.error === '' ? String(plan.steps) : `!${plan.error}`, steps, boxes);
    if (from === '') continue;
    const piece = core.runLines(boxes.split('|'), Number(from), Number(to), Number(room));
    const lines = piece.text.replace(/\n$/, '').replaceAll('\n', '|');
    assert.equal(lines + (piece.error === '' ? '' : `!${piece.error}`), expected, boxes);
    // Each line costs its characters and a break of two: the text's length plus one a line.
    const lineCount = piece.text.split('\n').length - 1;
    assert.equal(piece.cost, piece.text.length + lineCount, boxes);
  }
});

test('solve all', () => {
  const cases = readCases('solve-all.tsv');
  assert.ok(cases.length > 0);
  for (const [language, ticks, boxes, solved, working, applied] of cases) {
    const outcome = core.solveAll(boxes.split('|'), [...ticks].map((t) => t === '1'), language);
    const got = outcome.error !== '' ? `!${outcome.error}`
      : outcome.reason !== '' ? `?${outcome.reason}`
        : outcome.solved.join('||').replaceAll('\n', '|');
    assert.equal(got, solved, `${language} ${ticks} ${boxes}`);
    if (working !== '') assert.equal(outcome.working[0].replaceAll('\n', '|'), working);
    if (applied !== '') assert.equal(outcome.applied[0].replaceAll('\n', '|'), applied);
  }
});

test('the rows of knowns of Solve All', () => {
  const cases = readCases('known-texts.tsv');
  assert.ok(cases.length > 0);
  for (const [boxes, shown] of cases) assert.equal(core.knownTexts(boxes.split('|')).join('|'), shown, boxes);
});

test('decimal points of locales', () => {
  const cases = readCases('decimal-points.tsv');
  assert.ok(cases.length > 0);
  for (const [point, separator] of cases) {
    try {
      assert.equal(core.useLocaleDecimalPoint(point), separator, `point ${point}`);
    } finally {
      core.setDecimalSeparator('.');
    }
  }
});

test('messages as the error box shows them', () => {
  const cases = [['abc', 'abc.'], ['42', '42.'], ['a/', 'a/.'], ['计算', '计算.'], ['.', '.'], ['!', '!'],
    [')', ')'], [' ', ' '], ['-', '-'], [',', ','], ['', '']];
  for (const [message, shown] of cases) assert.equal(core.reportedMessage(message), shown, message);
});

test('table items of the result area', () => {
  const unescape = (field) => field.replace(/\\([trn])/g, (_, c) => ({ t: '\t', r: '\r', n: '\n' })[c]);
  const cases = readCases('area-table.tsv');
  assert.ok(cases.length > 0);
  for (const [lines, kind, status, document] of cases) {
    const table = core.areaTable(lines.replaceAll('|', '\n'), kind);
    assert.equal(table.status, status, lines);
    const expected = unescape(document);
    if (kind === 'csv') {
      const bom = expected === '' ? '' : '\ufeff';
      assert.equal(new TextDecoder('utf-8', { ignoreBOM: true }).decode(table.csv), bom + expected, lines);
    } else {
      assert.equal(table.tsv, expected, lines);
    }
  }
});

test('capacities of the result area', () => {
  assert.equal(core.areaCapacity(false), 65536);
  assert.equal(core.areaCapacity(true), 2147483632);
});
