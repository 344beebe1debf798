// Builds the static site: node web/build.mjs --core <folder of velomat-core.mjs/.wasm>
//                                            --out <site folder>
// The page and its worker bundled by esbuild, the styles, the manifest and icons, the help
// pages, the licence, the core, and a service worker that caches every one of those files.
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import * as esbuild from 'esbuild';
import { iconPng } from './icon.mjs';
import { loadCore } from './loadCore.mjs';

const web = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(web, '..');
const args = Object.fromEntries(process.argv.slice(2).reduce((pairs, arg, i, all) =>
  (arg.startsWith('--') ? [...pairs, [arg.slice(2), all[i + 1]]] : pairs), []));
const out = path.resolve(args.out ?? path.join(root, 'build-web/site'));
const coreDir = path.resolve(args.core ?? path.join(root, 'build-web/core/web'));

fs.rmSync(out, { recursive: true, force: true });
fs.mkdirSync(out, { recursive: true });
const copy = (from, to) => fs.copyFileSync(from, path.join(out, to));

// The window's switched captions come from the core, so the page shows them before it has
// loaded its own copy of the core.
const captions = (await loadCore(coreDir)).captionTable();
const common = { bundle: true, minify: true, format: 'esm', target: 'es2022', legalComments: 'none', logLevel: 'warning' };
await esbuild.build({ ...common, entryPoints: [path.join(web, 'src/main.ts')], outfile: path.join(out, 'page.js'),
  define: { SWITCHED_CAPTIONS: JSON.stringify(captions) } });
await esbuild.build({ ...common, entryPoints: [path.join(web, 'src/batchWorker.ts')], outfile: path.join(out, 'batch-worker.js') });
await esbuild.build({ entryPoints: [path.join(web, 'styles/page.css')], bundle: true, minify: true,
  outfile: path.join(out, 'page.css'), logLevel: 'warning' });

copy(path.join(web, 'index.html'), 'index.html');
copy(path.join(web, 'manifest.webmanifest'), 'manifest.webmanifest');
copy(path.join(root, 'LICENSE'), 'LICENSE.txt');
for (const name of ['velomat-core.mjs', 'velomat-core.wasm']) copy(path.join(coreDir, name), name);
const xpm = fs.readFileSync(path.join(root, 'resources/images/velomat.xpm'), 'utf8');
for (const size of [192, 512]) fs.writeFileSync(path.join(out, `icon-${size}.png`), iconPng(xpm, size));
fs.mkdirSync(path.join(out, 'help'));
for (const name of fs.readdirSync(path.join(root, 'docs/help'))) {
  if (/\.(html|css|png)$/.test(name)) copy(path.join(root, 'docs/help', name), path.join('help', name));
}

// The service worker last: it lists every other file, and its cache's name follows their bytes.
const files = [];
const walk = (dir) => {
  for (const entry of fs.readdirSync(dir, { withFileTypes: true })) {
    const full = path.join(dir, entry.name);
    if (entry.isDirectory()) walk(full);
    else files.push(path.relative(out, full).split(path.sep).join('/'));
  }
};
walk(out);
files.sort();
const hash = crypto.createHash('sha256');
for (const file of files) hash.update(file).update(fs.readFileSync(path.join(out, file)));
await esbuild.build({ ...common, format: 'iife', entryPoints: [path.join(web, 'src/serviceWorker.ts')],
  outfile: path.join(out, 'service-worker.js'),
  define: { SITE_FILES: JSON.stringify(['./', ...files]), SITE_VERSION: JSON.stringify(hash.digest('hex').slice(0, 16)) } });
console.log(`site: ${out} (${files.length + 1} files)`);
