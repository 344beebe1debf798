// The page in headless Chromium, driven by element ids: node --test web/tests/page.test.mjs,
// with VELOMAT_SITE the built site (default build-web/site).
import assert from 'node:assert/strict';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { launchBrowser } from './browser.mjs';
import { readCases } from './cases.mjs';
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
  assert.equal(await page.getAttribute('#EditV0', 'inputmode'), 'decimal');
  await page.click('#TabSheet1');
  await page.fill('#EditV0', ' 12');
  await page.click('#SignV0');
  assert.equal(await page.inputValue('#EditV0'), ' -12');
  await page.click('#SignV0');
  assert.equal(await page.inputValue('#EditV0'), ' 12');
  await page.close();
});
