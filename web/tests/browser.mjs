// Headless Chromium for the page's tests and figures: Debian's /usr/bin/chromium driven by
// playwright-core, a fresh profile each time, nothing fetched from outside.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';

export const chromiumPath = process.env.VELOMAT_CHROMIUM ?? '/usr/bin/chromium';

export async function launchBrowser(locale = 'zh-CN') {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'velomat-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath,
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync'],
    viewport: { width: 1280, height: 800 },
    locale,
    serviceWorkers: 'allow',
  });
  const close = async () => {
    await context.close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return { context, close };
}
