// The page in headless Chromium, driven by element ids: node --test web/tests/page.test.mjs,
// with VELOMAT_SITE the built site (default build-web/site).
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { launchBrowser } from './browser.mjs';
import { casesDir, readCases } from './cases.mjs';
import { serve } from '../serve.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const site = process.env.VELOMAT_SITE ?? path.join(root, 'build-web/site');
const recordBoxes = ['EditS0', 'EditV0', 'EditSt', 'EditVt', 'EditT', 'EditA', 'EditT1', 'EditT2', 'EditDeltaT'];

let server;
let base;
let browser;

before(async () => {
  server = await serve(site);
  base = `http://127.0.0.1:${server.address().port}/`;
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  server?.close();
});

async function openPage(options = {}) {
  const page = await browser.context.newPage();
  if (options.viewport) await page.setViewportSize(options.viewport);
  await page.goto(options.url ?? base);
  await page.waitForSelector('body[data-ready=true]', { state: 'attached' });
  return page;
}

const boxTexts = (page) => page.evaluate((ids) => ids.map((id) => document.getElementById(id).value), recordBoxes);

async function fillBoxes(page, texts) {
  await page.evaluate(([ids, values]) => {
    ids.forEach((id, i) => { document.getElementById(id).value = values[i]; });
  }, [recordBoxes, texts]);
}

/// The error box's text after dismissing it with OK, or null when none showed.
async function takeError(page) {
  const open = await page.evaluate(() => document.getElementById('ErrorBox').open);
  if (!open) return null;
  const text = await page.textContent('#ErrorBoxText');
  await page.click('#BtnErrorOk');
  assert.equal(await page.evaluate(() => document.getElementById('ErrorBox').open), false);
  return text;
}

const memoLines = (page) => page.evaluate(() => {
  const { area } = window.velomat;
  return Array.from({ length: area.lineCount }, (_, i) => area.line(i));
});

test('single page: every click of the shared cases gives the same boxes or message', async () => {
  const page = await openPage();
  await page.click('#TabSheet1');
  const cases = readCases('single-page.tsv').filter(([separator]) => separator === '.');
  assert.ok(cases.length > 5);
  const ids = { VtSt: 'BtnComputerVtSt', S0: 'BtnComputerS0', V0: 'BtnComputerV0', A: 'BtnComputerA', T: 'BtnComputerT',
    Sample: 'BitBtnSample' };
  for (const [, button, boxes, expected] of cases) {
    if (!(button in ids)) continue;
    await fillBoxes(page, boxes.split('|'));
    await page.click(`#${ids[button]}`);
    const error = await takeError(page);
    if (expected.startsWith('!')) {
      assert.equal(error, expected.slice(1), `${button} ${boxes}`);
      assert.deepEqual(await boxTexts(page), boxes.split('|'), 'an error rewrites no box');
    } else {
      assert.equal(error, null, `${button} ${boxes}`);
      assert.deepEqual(await boxTexts(page), expected.split('|'), `${button} ${boxes}`);
    }
  }
  await page.close();
});

test('batch run: the sample run writes the lines of the window and ends full', async () => {
  const page = await openPage();
  await page.click('#TabSheet1');
  await page.click('#BitBtnSample');
  await page.click('#TabSheet2');
  await page.fill('#EditT1', '0.000');
  await page.click('#BtnComputeResult');
  await page.waitForFunction(() => !window.velomat.batch.running);
  const lines = await memoLines(page);
  assert.equal(lines.length, 100);
  assert.equal(lines[0], 'ID:0,T=0,Vt=1,St=1');
  assert.equal(lines[1], 'ID:1,T=0.01,Vt=1.01,St=1.01005');
  assert.equal(lines[98], 'ID:98,T=0.98,Vt=1.98,St=2.4602');
  assert.equal(lines[99], '');
  assert.deepEqual(await page.evaluate(() => [Prg.value, Prg.max]), [99, 99]);
  assert.equal(await page.inputValue('#EditT1'), '0', 'the boxes are rewritten after the run');
  await page.close();
});

test('batch run: the area\'s capacity ends a long run with its message, the lines before it kept', async () => {
  const page = await openPage();
  await page.fill('#EditT2', '100000');
  await page.fill('#EditDeltaT', '1');
  await page.click('#BtnComputeResult');
  await page.waitForFunction(() => !window.velomat.batch.running);
  assert.equal(await takeError(page), 'RichEdit line insertion error.');
  const { length, lineCount } = await page.evaluate(() => ({ length: velomat.area.length, lineCount: velomat.area.lineCount }));
  assert.ok(length <= 65536 && length > 65536 - 40, `length ${length}`);
  const lines = await memoLines(page);
  assert.equal(lines[lineCount - 2], `ID:${lineCount - 2},T=${lineCount - 2},Vt=0,St=0`);
  assert.equal(await page.inputValue('#EditT2'), '100000', 'no box rewritten after an error');
  await page.close();
});

test('batch run: bad input and runs without rows', async () => {
  const page = await openPage();
  for (const [boxes, steps] of readCases('batch-lines.tsv')) {
    if (!steps.startsWith('!') && Number(steps) > 0) continue;
    await fillBoxes(page, boxes.split('|'));
    await page.click('#BtnComputeResult');
    assert.equal(await takeError(page), steps.startsWith('!') ? steps.slice(1) : null, boxes);
    assert.deepEqual(await memoLines(page), ['就绪Ready'], 'no run: the area is not cleared');
  }
  await page.close();
});

test('language: switched from the menu, remembered, and every control named', async () => {
  const page = await openPage();
  assert.equal(await page.textContent('#LblS0'), '初始位置S0(m)');
  await page.click('#MnuEnglish');
  assert.equal(await page.textContent('#LblS0'), 'Init positon S0(m)');
  assert.equal(await page.textContent('#BtnComputeResult'), 'Computer Result');
  assert.equal(await page.getAttribute('html', 'lang'), 'en');
  await page.reload();
  await page.waitForSelector('body[data-ready=true]', { state: 'attached' });
  assert.equal(await page.textContent('#ChkAutoClearText'), 'Claear Memo Area');
  const unnamed = await page.evaluate(() => [...document.querySelectorAll('button, input, [role=tab], #Memo, progress')]
    .filter((e) => e.type !== 'file' && e.getClientRects().length > 0)
    .filter((e) => !(e.getAttribute('aria-label') || e.labels?.[0]?.textContent || e.textContent.trim()
      || document.getElementById(e.getAttribute('aria-labelledby') ?? '')?.textContent))
    .map((e) => e.id));
  assert.deepEqual(unnamed, []);
  await page.click('#MnuChinese');
  assert.equal(await page.textContent('#BtnClear'), '清空');
  await page.close();
});

test('phone: 360 × 640 without sideways scrolling, touch targets of 44 px', async () => {
  const page = await openPage({ viewport: { width: 360, height: 640 } });
  for (const tab of ['#TabSheet1', '#TabSheet2']) {
    await page.click(tab);
    for (const language of ['#MnuChinese', '#MnuEnglish']) {
      await page.click(language);
      const width = await page.evaluate(() => document.documentElement.scrollWidth);
      assert.ok(width <= 360, `${tab} ${language}: page ${width} px wide`);
      const small = await page.evaluate(() => [...document.querySelectorAll('button, input[type=text], .button')]
        .filter((e) => e.getClientRects().length > 0)
        .filter((e) => { const r = e.getBoundingClientRect(); return r.height < 44 || r.width < 44; })
        .map((e) => e.id));
      assert.deepEqual(small, [], `${tab} ${language}`);
      const overflowing = await page.evaluate(() => [...document.querySelectorAll('button, label, .button')]
        .filter((e) => e.getClientRects().length > 0 && e.scrollWidth > e.clientWidth + 1).map((e) => e.id || e.textContent));
      assert.deepEqual(overflowing, [], `${tab} ${language}: text overflows`);
    }
  }
  await page.click('#MnuChinese');
  assert.equal(await page.getAttribute('#EditV0', 'inputmode'), 'decimal');
  await page.click('#TabSheet1');
  await page.fill('#EditV0', ' 12');
  await page.click('#SignV0');
  assert.equal(await page.inputValue('#EditV0'), ' -12');
  await page.click('#SignV0');
  assert.equal(await page.inputValue('#EditV0'), ' 12');
  await page.close();
});

async function sampleRun(page) {
  await page.click('#TabSheet1');
  await page.click('#BitBtnSample');
  await page.click('#TabSheet2');
  await page.click('#BtnComputeResult');
  await page.waitForFunction(() => !window.velomat.batch.running);
}

test('save, then load: the same lines, and the capacity raised', async () => {
  const page = await openPage();
  await sampleRun(page);
  const before = await memoLines(page);
  const [saved] = await Promise.all([page.waitForEvent('download'), page.click('#BtnSave')]);
  const file = await saved.path();
  const bytes = fs.readFileSync(file);
  assert.deepEqual([...bytes.subarray(0, 3)], [0xef, 0xbb, 0xbf]);
  assert.ok(bytes.subarray(3).toString('latin1').startsWith('ID:0,T=0,Vt=1,St=1\r\nID:1,T=0.01,Vt=1.01,St=1.01005\r\n'));
  assert.ok(bytes.toString('latin1').endsWith('ID:98,T=0.98,Vt=1.98,St=2.4602\r\n'));
  await page.click('#BtnClear');
  assert.deepEqual(await memoLines(page), []);
  await page.setInputFiles('#LoadFile', file);
  await page.waitForFunction(() => window.velomat.area.lineCount > 0);
  assert.deepEqual(await memoLines(page), before);
  assert.equal(await page.evaluate(() => velomat.area.capacity), 2147483632);
  // Other encodings and breaks: UTF-16 with its mark, code page 936, lone CR and LF; RTF as
  // the window saves it, an old rich-edit document in code page 936, a Cyrillic font's bytes.
  const loads = [
    [Buffer.concat([Buffer.from([0xff, 0xfe]), Buffer.from('就绪Ready\r\nx', 'utf16le')]), ['就绪Ready', 'x']],
    [Buffer.from([0xbe, 0xcd, 0xd0, 0xf7, 0x0d, 0x61, 0x0a, 0x62]), ['就绪', 'a', 'b']],
    [fs.readFileSync(path.join(casesDir, 'saved-area.rtf')),
      ['就绪Ready', 'ID:0,T=0,Vt=1,St=1', 'ID:1,T=0.01,Vt=1.01,St=1.01005', 'Vt=-2.5E-5 {\\x} \t 就绪']],
    [Buffer.from("{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}}\r\n" +
      "\\f0\\fs22\\'be\\'cd\\'d0\\'f7 936\\par\r\nID:0,T=0,Vt=1,St=1}\r\n", 'latin1'), ['就绪 936', 'ID:0,T=0,Vt=1,St=1']],
    [Buffer.from("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fcharset204 X;}}\\'c0\\'e1}", 'latin1'), ['Аб']],
  ];
  for (const [content, lines] of loads) {
    await page.setInputFiles('#LoadFile', { name: 'r.txt', mimeType: 'text/plain', buffer: content });
    await page.waitForFunction((first) => window.velomat.area.line(0) === first, lines[0]);
    assert.deepEqual(await memoLines(page), lines);
  }
  await page.close();
});

test('a run with Stop: the lines so far stay, the bar ends full, the boxes are rewritten', async () => {
  const page = await openPage();
  await page.setInputFiles('#LoadFile', { name: 'empty.txt', mimeType: 'text/plain', buffer: Buffer.alloc(0) });
  await page.waitForFunction(() => window.velomat.area.capacity > 65536);
  await fillBoxes(page, ['0', '1', '0', '0', '0', '0', '0', '1e9', '1']);
  await page.click('#BtnComputeResult');
  await page.waitForFunction(() => window.velomat.area.lineCount > 20000);
  assert.equal(await page.isDisabled('#BtnComputeResult'), true);
  await page.click('#BtnStop');
  assert.equal(await page.evaluate(() => window.velomat.batch.running), false);
  assert.deepEqual(await page.evaluate(() => [Prg.value, Prg.max]), [1e9, 1e9]);
  assert.equal(await page.inputValue('#EditT2'), '1000000000');
  const count = await page.evaluate(() => window.velomat.area.lineCount);
  const last = await page.evaluate((n) => window.velomat.area.line(n - 2), count);
  assert.equal(last, `ID:${count - 2},T=${count - 2},Vt=1,St=${count - 2}`);
  await page.waitForTimeout(200);
  assert.equal(await page.evaluate(() => window.velomat.area.lineCount), count, 'nothing after Stop');
  // The list draws the end of a long area: its last line is on screen.
  await page.waitForFunction((text) => [...document.querySelectorAll('#Memo .memo-lines > div')]
    .some((row) => row.textContent === text), last);
  await page.close();
});

test('copy table and CSV export: the core\'s documents on the clipboard and in the file', async () => {
  await browser.context.grantPermissions(['clipboard-read', 'clipboard-write']);
  const page = await openPage();
  await page.click('#MnuCopyTable');
  assert.equal(await page.textContent('#TableStatus'), '没有批计算结果行 / No batch lines found');
  await sampleRun(page);
  await page.click('#MnuCopyTable');
  await page.waitForFunction(() => document.getElementById('TableStatus').textContent.includes('99'));
  assert.equal(await page.textContent('#TableStatus'), '已复制 99 行 / Copied 99 rows');
  const clip = await page.evaluate(async () => {
    const [item] = await navigator.clipboard.read();
    return { text: await (await item.getType('text/plain')).text(), html: await (await item.getType('text/html')).text() };
  });
  assert.ok(clip.text.startsWith('ID\tT(s)\tVt(m/s)\tSt(m)\n0\t0\t1\t1\n1\t0.01\t1.01\t1.01005\n'));
  assert.ok(clip.html.includes('<th>ID</th>') && clip.html.includes('<td>1.01005</td>'));
  const [exported] = await Promise.all([page.waitForEvent('download'), page.click('#MnuExportCsv')]);
  assert.equal(exported.suggestedFilename(), 'velomat.csv');
  const csv = fs.readFileSync(await exported.path());
  assert.deepEqual([...csv.subarray(0, 3)], [0xef, 0xbb, 0xbf]);
  assert.ok(csv.subarray(3).toString('latin1').startsWith('ID,T(s),Vt(m/s),St(m)\r\n0,0,1,1\r\n1,0.01,1.01,1.01005\r\n'));
  assert.ok(csv.toString('utf8').endsWith('98,0.98,1.98,2.4602\r\n'));
  await page.close();
});

test('graph: both plots drawn, a run that turns marked, PNG download', async () => {
  const page = await openPage();
  await page.click('#MnuGraph');
  assert.equal(await page.textContent('#TableStatus'), '没有批计算结果行 / No batch lines found');
  await fillBoxes(page, ['0', '1', '0', '0', '0', '-1', '0', '2', '0.5']);
  await page.click('#BtnComputeResult');
  await page.waitForFunction(() => !window.velomat.batch.running);
  await page.click('#MnuGraph');
  assert.equal(await page.evaluate(() => document.getElementById('FrmGraph').open), true);
  assert.equal(await page.locator('#GraphPlots .uplot').count(), 2);
  assert.ok((await page.textContent('#GraphPlots')).includes('Run 1'));
  assert.equal(await page.textContent('#GraphTurns'), 'T=1 (Run 1)');
  // Zoom and pan by keys, as in the window's graph: + shows 80 % about the middle, an arrow
  // moves a tenth of what is shown, never beyond the rows (T from 0 to 1.5); 0 and Reset show
  // everything.
  const near = (got, want) => got.every((v, i) => Math.abs(v - want[i]) < 1e-12);
  const steps = [
    ['+', [0.15, 1.35]], ['ArrowRight', [0.27, 1.47]], ['ArrowRight', [0.3, 1.5]], ['-', [0, 1.5]],
    ['+', [0.15, 1.35]], ['ArrowLeft', [0.03, 1.23]], ['ArrowLeft', [0, 1.2]], ['0', [0, 1.5]],
    ['+', [0.15, 1.35]], ['#BtnReset', [0, 1.5]],
  ];
  await page.focus('#GraphPlots .uplot');
  for (const [key, want] of steps) {
    if (key.startsWith('#')) await page.click(key);
    else await page.keyboard.press(key);
    const got = await page.evaluate(() => window.velomat.graph.shownTime());
    assert.ok(near(got, want), `${key}: ${got} instead of ${want}`);
    const other = await page.evaluate(() => window.velomat.graph.shownTime(1));
    assert.deepEqual(other, got, 'both plots show the same time');
  }
  const [png] = await Promise.all([page.waitForEvent('download'), page.click('#BtnGraphPng')]);
  const bytes = fs.readFileSync(await png.path());
  assert.deepEqual([...bytes.subarray(0, 4)], [0x89, 0x50, 0x4e, 0x47]);
  await page.click('#BtnGraphClose');
  await page.close();
});

test('solve all: solutions with their working in the language in force, Apply to the page', async () => {
  const page = await openPage();
  await page.click('#MnuChinese');
  await page.click('#TabSheet1');
  await fillBoxes(page, ['0', '12', '-5', '0', '0', '-9.8', '0', '0', '0']);
  await page.click('#BtnSolveAll');
  for (const id of ['#ChkKnownV0', '#ChkKnownA', '#ChkKnownS']) await page.check(id);
  await page.click('#BtnSolve');
  assert.equal(await page.textContent('#MemoResult1'), 'Vt = 15.556349186104 m/s\nT = -0.36289277409225 s（在开始之前）');
  assert.equal(await page.textContent('#MemoResult2'), 'Vt = -15.556349186104 m/s\nT = 2.81187236592898 s');
  assert.ok((await page.textContent('#MemoWorking2')).startsWith('已知：V0 = 12 m/s，A = -9.8 m/s²，S = -5 m'));
  await page.click('#BtnClose');
  await page.click('#MnuEnglish');
  await page.click('#BtnSolveAll');
  assert.equal(await page.textContent('#MemoResult1'), '', 'opened afresh');
  await page.click('#BtnSolve');
  assert.equal(await page.textContent('#MemoResult1'), 'Vt = 15.556349186104 m/s\nT = -0.36289277409225 s (before the start)');
  assert.equal(await page.textContent('#BtnApply2'), 'Apply to the page');
  await page.click('#BtnApply2');
  await page.click('#BtnClose');
  assert.equal(await page.inputValue('#EditVt'), '-15.556349186104');
  assert.equal(await page.inputValue('#EditT'), '2.81187236592898');
  await page.click('#BtnSolveAll');
  await page.uncheck('#ChkKnownA');
  await page.click('#BtnSolve');
  assert.equal(await page.textContent('#LblReason'), 'No solution: at least three of V0, Vt, A, T and S must be known');
  await page.click('#BtnClose');
  await page.click('#MnuChinese');
  await page.close();
});

test('offline: after one visit the page loads and computes with the server stopped', async () => {
  const own = await serve(site);
  const url = `http://127.0.0.1:${own.address().port}/`;
  const page = await openPage({ url });
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(async () => (await caches.keys()).length > 0
    && (await (await caches.open((await caches.keys())[0])).keys()).length > 15);
  await new Promise((resolve) => own.close(resolve));
  own.closeAllConnections?.();
  await page.reload();
  await page.waitForSelector('body[data-ready=true]', { state: 'attached' });
  await page.click('#TabSheet1');
  await page.click('#BitBtnSample');
  await page.click('#BtnComputerVtSt');
  assert.equal(await page.inputValue('#EditSt'), '2.5');
  await page.close();
});

test('the result area: Ctrl+A and Ctrl+C copy all its lines, also those not drawn', async () => {
  await browser.context.grantPermissions(['clipboard-read', 'clipboard-write']);
  const page = await openPage();
  await sampleRun(page);
  await page.focus('#Memo');
  await page.keyboard.press('Control+A');
  await page.keyboard.press('Control+C');
  const copied = await page.evaluate(() => navigator.clipboard.readText());
  const lines = await memoLines(page);
  assert.equal(copied, lines.join('\n'));
  assert.ok(copied.includes('ID:98,T=0.98,Vt=1.98,St=2.4602\n'));
  await page.close();
});

test('help and about: the help pages are part of the site, About names version and licence', async () => {
  const page = await openPage();
  const help = await page.getAttribute('#MnuContent', 'href');
  const response = await page.request.get(new URL(help, base).href);
  assert.equal(response.status(), 200);
  assert.ok((await response.text()).includes('Velomat'));
  await page.click('#MnuAbout');
  assert.equal(await page.textContent('#Version'), '版本号Version：2023');
  assert.equal((await page.request.get(new URL('LICENSE.txt', base).href)).status(), 200);
  await page.click('#BtnAboutOk');
  assert.equal(await page.evaluate(() => document.getElementById('AboutBox').open), false);
  await page.close();
});

test('a browser of a comma locale: the decimal comma in boxes, lines and CSV, English at first', async () => {
  const german = await launchBrowser('de-DE');
  try {
    const page = await german.context.newPage();
    await page.goto(base);
    await page.waitForSelector('body[data-ready=true]', { state: 'attached' });
    assert.equal(await page.textContent('#LblS0'), 'Init positon S0(m)', 'English for a browser not in Chinese');
    await page.click('#TabSheet1');
    await page.click('#BitBtnSample');
    assert.equal(await page.inputValue('#EditDeltaT'), '0,01');
    await page.click('#TabSheet2');
    await page.click('#BtnComputeResult');
    await page.waitForFunction(() => !window.velomat.batch.running);
    assert.equal(await page.evaluate(() => window.velomat.area.line(1)), 'ID:1,T=0,01,Vt=1,01,St=1,01005');
    const [exported] = await Promise.all([page.waitForEvent('download'), page.click('#MnuExportCsv')]);
    const csv = fs.readFileSync(await exported.path()).subarray(3).toString('latin1');
    assert.ok(csv.startsWith('ID;T(s);Vt(m/s);St(m)\r\n0;0;1;1\r\n1;0,01;1,01;1,01005\r\n'), csv.slice(0, 80));
    await page.fill('#EditT2', '1.5');
    await page.click('#BtnComputeResult');
    assert.equal(await takeError(page), "'1.5' is not a valid floating point value.");
  } finally {
    await german.close();
  }
});
