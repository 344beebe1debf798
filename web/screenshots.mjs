// Screenshots of the built page for the README: node web/screenshots.mjs [site] [folder]
// (defaults build-web/site and docs/screenshots): a phone (360 × 640) and a desktop, each in
// Chinese and in English, with the sample run in the result area.
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { launchBrowser } from './tests/browser.mjs';
import { serve } from './serve.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const site = process.argv[2] ?? path.join(root, 'build-web/site');
const folder = process.argv[3] ?? path.join(root, 'docs/screenshots');

const server = await serve(site);
const browser = await launchBrowser();
const url = `http://127.0.0.1:${server.address().port}/`;
try {
  for (const [name, viewport] of [['phone', { width: 360, height: 640 }], ['desktop', { width: 1100, height: 760 }]]) {
    for (const language of ['zh', 'en']) {
      const page = await browser.context.newPage();
      await page.setViewportSize(viewport);
      await page.goto(url);
      await page.waitForSelector('body[data-ready=true]', { state: 'attached' });
      await page.click(language === 'zh' ? '#MnuChinese' : '#MnuEnglish');
      await page.click('#TabSheet1');
      await page.click('#BitBtnSample');
      await page.click('#BtnComputerVtSt');
      await page.evaluate(() => window.scrollTo(0, 0));
      if (name === 'phone') {
        await page.screenshot({ path: path.join(folder, `web-${name}-single-${language}.png`), fullPage: true });
      }
      await page.click('#TabSheet2');
      await page.click('#BtnComputeResult');
      await page.waitForFunction(() => !window.velomat.batch.running);
      await page.evaluate(() => { document.getElementById('Memo').scrollTop = 0; });
      await page.waitForTimeout(100);
      await page.screenshot({ path: path.join(folder, `web-${name}-batch-${language}.png`), fullPage: name === 'phone' });
      await page.close();
    }
  }
} finally {
  await browser.close();
  server.close();
}
