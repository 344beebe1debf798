// The table items of the result area: Copy Table (tab-separated text and an HTML table on the
// clipboard), Export CSV (the window's bytes) and Graph. The core reads the table from the
// area's text and writes the documents and the status line.
import type { AreaText } from './areaText';
import type { VelomatCore } from './core';
import { button, byId } from './dom';
import { showError } from './errorBox';
import { showGraph } from './graph';
import { download } from './resultFiles';

export function setUpTableItems(core: VelomatCore, area: AreaText): void {
  const status = byId('TableStatus');
  const say = (text: string): void => {
    status.textContent = text;
  };
  button('MnuCopyTable').addEventListener('click', async () => {
    const table = core.areaTable(area.text('\n'), 'copy');
    if (table.rows === 0) {
      say(table.status);
      return;
    }
    try {
      await navigator.clipboard.write([new ClipboardItem({
        'text/plain': new Blob([table.tsv], { type: 'text/plain' }),
        'text/html': new Blob([table.html], { type: 'text/html' }),
      })]);
      say(table.status);
    } catch (error) {
      showError(error instanceof Error ? error.message : String(error));
    }
  });
  button('MnuExportCsv').addEventListener('click', () => {
    const table = core.areaTable(area.text('\n'), 'csv');
    if (table.rows > 0) download('velomat.csv', 'text/csv;charset=utf-8', [table.csv]);
    say(table.status);
  });
  button('MnuGraph').addEventListener('click', () => {
    const graph = core.areaGraph(area.text('\n'));
    if (graph.runs.length === 0) {
      say(graph.status);
      return;
    }
    say('');
    showGraph(graph);
  });
}
