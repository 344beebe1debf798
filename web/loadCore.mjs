// Loads the WebAssembly core under node. Emscripten's ES-module output expects `require`,
// `__dirname` and, under node, the module's bytes handed over as `wasmBinary`.
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';
import { pathToFileURL } from 'node:url';

export async function loadCore(siteDir) {
  const script = path.join(siteDir, 'velomat-core.mjs');
  globalThis.require ??= createRequire(import.meta.url);
  globalThis.__dirname ??= siteDir;
  const { default: createVelomatCore } = await import(pathToFileURL(script).href);
  return createVelomatCore({ wasmBinary: fs.readFileSync(path.join(siteDir, 'velomat-core.wasm')) });
}
