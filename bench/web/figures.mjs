// The web page's figures, measured in headless Chromium (ratios against a peer in the same
// page where a figure is a speed): node bench/web/figures.mjs [site] (default build-web/site;
// build it first with scripts/web.sh --build). Prints one line per figure.
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';
import { launchBrowser } from '../../web/tests/browser.mjs';
import { serve } from '../../web/serve.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const site = process.argv[2] ?? path.join(root, 'build-web/site');
const server = await serve(site);
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await launchBrowser();
const say = (name, value) => console.log(`${name.padEnd(58)} ${value}`);

async function freshPage() {
  const page = await browser.context.newPage();
  await page.goto(url);
  await page.waitForSelector('body[data-ready=true]', { state: 'attached' });
  return page;
}

/// Loads an empty file, which lifts the area's capacity, and sets up a run of `rows` rows.
async function prepareRun(page, rows) {
  await page.setInputFiles('#LoadFile', { name: 'empty.txt', mimeType: 'text/plain', buffer: Buffer.alloc(0) });
  await page.waitForFunction(() => window.velomat.area.capacity > 65536);
  await page.evaluate((n) => {
    // A step of 2^-10 s: the row count is exactly n.
    const values = ['0', '1.5', '0', '0', '0', '-9.8', '0', String(n / 1024), '0.0009765625'];
    ['EditS0', 'EditV0', 'EditSt', 'EditVt', 'EditT', 'EditA', 'EditT1', 'EditT2', 'EditDeltaT']
      .forEach((id, i) => { document.getElementById(id).value = values[i]; });
  }, rows);
}

try {
  // First visit: every file the page and its offline copy fetch, as a compressing server
  // sends them (gzip -9), and the time until the boxes are usable.
  {
    const page = await browser.context.newPage();
    const fetched = new Set();
    page.on('request', (request) => fetched.add(new URL(request.url()).pathname));
    browser.context.on('request', (request) => fetched.add(new URL(request.url()).pathname));
    await page.goto(url);
    await page.waitForSelector('body[data-ready=true]', { state: 'attached' });
    const ready = await page.evaluate(() => performance.getEntriesByName('velomat-ready')[0].startTime);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForTimeout(500);
    let raw = 0;
    let gzip = 0;
    const files = fs.readdirSync(site, { recursive: true }).filter((f) => fs.statSync(path.join(site, f)).isFile());
    for (const file of files) {
      const bytes = fs.readFileSync(path.join(site, file));
      raw += bytes.length;
      gzip += zlib.gzipSync(bytes, { level: 9 }).length;
    }
    say('first visit: all files of the site, raw', `${(raw / 1024).toFixed(1)} KB (${files.length} files)`);
    say('first visit: all files of the site, gzip -9', `${(gzip / 1024).toFixed(1)} KB (limit 300 KB)`);
    say('boxes usable after navigation (localhost)', `${ready.toFixed(0)} ms (limit 500 ms)`);
    await page.close();
  }

  // A 100,000-row run until its last line shows, against a plain loop building the same
  // lines with toPrecision(15) in the same page.
  {
    const page = await freshPage();
    await prepareRun(page, 100_000);
    const run = await page.evaluate(() => new Promise((resolve) => {
      const start = performance.now();
      document.getElementById('BtnComputeResult').click();
      const last = 'ID:99999,';
      const give = setTimeout(() => resolve(NaN), 120_000);
      const watch = () => {
        const shown = [...document.querySelectorAll('#Memo .memo-lines > div')].some((row) => row.textContent.startsWith(last));
        if (shown) {
          clearTimeout(give);
          resolve(performance.now() - start);
        }
        else requestAnimationFrame(watch);
      };
      requestAnimationFrame(watch);
    }));
    const loop = await page.evaluate(() => {
      const start = performance.now();
      const lines = [];
      for (let i = 0; i < 100_000; i++) {
        const t = i * 0.0009765625;
        lines.push(`ID:${i},T=${t.toPrecision(15)},Vt=${(-9.8 * t + 1.5).toPrecision(15)},St=${(1.5 * t + -9.8 * t * t * 0.5).toPrecision(15)}`);
      }
      return { ms: performance.now() - start, n: lines.length };
    });
    say('100,000-row run until its last line shows', `${run.toFixed(0)} ms`);
    say('plain JavaScript loop, same 100,000 lines (toPrecision)', `${loop.ms.toFixed(0)} ms`);
    say('ratio run / loop', `${(run / loop.ms).toFixed(2)} (limit 2)`);

    // The graph of those rows, from the click until the plots are drawn.
    const graph = await page.evaluate(() => new Promise((resolve) => {
      const start = performance.now();
      document.getElementById('MnuGraph').click();
      requestAnimationFrame(() => resolve(performance.now() - start));
    }));
    say('graph of 100,000 rows drawn', `${graph.toFixed(0)} ms (limit 200 ms)`);
    await page.close();
  }

  // A 1,000,000-row run: the longest main-thread task (Long Tasks API), and the memory.
  {
    const page = await freshPage();
    await prepareRun(page, 1_000_000);
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('HeapProfiler.collectGarbage');
    const before = (await cdp.send('Runtime.getHeapUsage')).usedSize;
    const tasks = await page.evaluate(() => new Promise((resolve) => {
      const long = [];
      const observer = new PerformanceObserver((list) => long.push(...list.getEntries().map((e) => e.duration)));
      observer.observe({ type: 'longtask' });
      const start = performance.now();
      document.getElementById('BtnComputeResult').click();
      const wait = () => {
        if (window.velomat.batch.running) { setTimeout(wait, 50); return; }
        setTimeout(() => { observer.disconnect(); resolve({ long, ms: performance.now() - start }); }, 100);
      };
      wait();
    }));
    await cdp.send('HeapProfiler.collectGarbage');
    const after = (await cdp.send('Runtime.getHeapUsage')).usedSize;
    const lines = await page.evaluate(() => window.velomat.area.lineCount);
    say('1,000,000-row run', `${tasks.ms.toFixed(0)} ms, ${lines - 1} lines`);
    say('main-thread tasks over 50 ms during it (Long Tasks API)', tasks.long.length === 0 ? 'none'
      : `${tasks.long.length}, longest ${Math.max(...tasks.long).toFixed(0)} ms (limit 100 ms)`);
    say('page memory per line (JavaScript heap)', `${((after - before) / (lines - 1)).toFixed(1)} bytes`);
    await page.close();
  }
} finally {
  await browser.close();
  server.close();
}
