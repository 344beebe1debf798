// The page: loads the core, then wires both pages, the dialogs and the language switch.
import { AreaText } from './areaText';
import { AreaView } from './areaView';
import { BatchPage } from './batchPage';
import { showBoxes, setUpSignKeys } from './boxes';
import { browserDecimalPoint, loadCore } from './core';
import { button, byId } from './dom';
import { setUpErrorBox, showError } from './errorBox';
import { setUpLanguage } from './language';
import { setUpResultFiles } from './resultFiles';
import { setUpSinglePage } from './singlePage';
import { setUpGraph, shownTime } from './graph';
import { setUpSolveAll } from './solveAll';
import { setUpTableItems } from './tableItems';

function setUpTabs(): void {
  const tabs = ['TabSheet1', 'TabSheet2'];
  const select = (chosen: string): void => {
    for (const id of tabs) {
      const tab = byId(id);
      const selected = id === chosen;
      tab.setAttribute('aria-selected', String(selected));
      tab.tabIndex = selected ? 0 : -1;
      byId(tab.getAttribute('aria-controls') ?? '').hidden = !selected;
    }
  };
  for (const id of tabs) byId(id).addEventListener('click', () => select(id));
  byId('TabSheet1').parentElement?.addEventListener('keydown', (event) => {
    if (event.key !== 'ArrowLeft' && event.key !== 'ArrowRight') return;
    const next = byId('TabSheet1').getAttribute('aria-selected') === 'true' ? 'TabSheet2' : 'TabSheet1';
    select(next);
    byId(next).focus();
  });
  select('TabSheet2'); // the batch page is in front at the start, as in the window
}

function setUpAbout(): void {
  const about = byId<HTMLDialogElement>('AboutBox');
  button('MnuAbout').addEventListener('click', () => about.showModal());
  button('BtnAboutOk').addEventListener('click', () => about.close());
}

async function start(): Promise<void> {
  const loading = loadCore(document.baseURI); // first: the rest is set up while it loads
  setUpErrorBox();
  setUpTabs();
  setUpAbout();
  setUpSignKeys();
  setUpLanguage();
  const core = await loading;
  const separator = core.useLocaleDecimalPoint(browserDecimalPoint());
  const area = new AreaText(core.areaCapacity(false));
  const view = new AreaView(byId('Memo'), area);
  view.schedule(true);
  showBoxes(core.initialBoxes().boxes);
  setUpSinglePage(core);
  setUpSolveAll(core);
  const batch = new BatchPage(core, area, view, () => separator);
  setUpResultFiles(core, area, view);
  setUpTableItems(core, area);
  setUpGraph(core);
  const page = { core, area, view, batch, graph: { shownTime } };
  (window as unknown as { velomat: typeof page }).velomat = page;
  document.body.dataset['ready'] = 'true';
  performance.mark('velomat-ready');
  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('service-worker.js').catch(() => {
      // no offline copy this time; the page works online all the same
    });
  }
}

start().catch((error: unknown) => showError(error instanceof Error ? error.message : String(error)));
