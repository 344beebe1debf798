// The graph of the area's batch table: velocity and position over time, one curve per run,
// each turning point marked; drag to zoom, double-click to see everything again, PNG download.
import uPlot from 'uplot';
import type { GraphData } from './core';
import { button, byId } from './dom';
import { download } from './resultFiles';

const colours = ['#1f5fbf', '#c0392b', '#2e8b57', '#8e44ad', '#d35400', '#16a085', '#7f8c8d', '#b7950b'];
let plots: uPlot[] = [];

/// Times rising within each run: a run counting down is turned round, an unordered one sorted.
function rising(t: Float64Array, values: Float64Array): [Float64Array, Float64Array] {
  let ordered = true;
  for (let i = 1; i < t.length && ordered; i++) ordered = (t[i] as number) >= (t[i - 1] as number);
  if (ordered) return [t, values];
  const order = Array.from(t.keys()).sort((a, b) => (t[a] as number) - (t[b] as number));
  return [Float64Array.from(order, (i) => t[i] as number), Float64Array.from(order, (i) => values[i] as number)];
}

function plotOf(graph: GraphData, field: 'vt' | 'st', title: string, width: number): uPlot {
  const tables: uPlot.AlignedData[] = [];
  const series: uPlot.Series[] = [{ label: 'T(s)' }];
  graph.runs.forEach((run, i) => {
    const [t, values] = rising(run.t, run[field]);
    tables.push([t, values] as unknown as uPlot.AlignedData);
    series.push({ label: `Run ${run.number}`, stroke: colours[i % colours.length] ?? '#000', spanGaps: true, points: { show: false } });
  });
  // One run needs no joining: its times are the x values as they stand.
  const data = tables.length === 1 ? (tables[0] as uPlot.AlignedData) : uPlot.join(tables);
  const turns = graph.runs.flatMap((run, i) => (run.turn === undefined ? []
    : [{ t: run.turn.t, value: field === 'vt' ? 0 : run.turn.st, label: run.turn.label,
      colour: colours[i % colours.length] ?? '#000' }]));
  // Each turning point: a ring on its curve and its time beside it.
  const markTurns = (u: uPlot): void => {
    const context = u.ctx;
    context.save();
    context.lineWidth = 2 * devicePixelRatio;
    context.font = `${12 * devicePixelRatio}px sans-serif`;
    for (const turn of turns) {
      const x = u.valToPos(turn.t, 'x', true);
      const y = u.valToPos(turn.value, 'y', true);
      context.beginPath();
      context.arc(x, y, 5 * devicePixelRatio, 0, 2 * Math.PI);
      context.fillStyle = '#fff';
      context.fill();
      context.strokeStyle = turn.colour;
      context.stroke();
      context.fillStyle = turn.colour;
      context.fillText(turn.label, x + 8 * devicePixelRatio, y - 8 * devicePixelRatio);
    }
    context.restore();
  };
  const options: uPlot.Options = {
    title, width, height: Math.max(220, Math.min(360, Math.round(width * 0.5))),
    series, scales: { x: { time: false } },
    axes: [{ label: 'T(s)' }, { label: field === 'vt' ? 'Vt(m/s)' : 'St(m)' }],
    cursor: { drag: { x: true, y: true, uni: 20 } },
    hooks: { draw: [markTurns] },
  };
  return new uPlot(options, data, byId('GraphPlots'));
}

/// The turning points' labels, for tests and readers of the page: "T=1 (Run 1)".
export function turnLabels(graph: GraphData): string[] {
  return graph.runs.flatMap((run) => (run.turn === undefined ? [] : [`${run.turn.label} (Run ${run.number})`]));
}

export function showGraph(graph: GraphData): void {
  const dialog = byId<HTMLDialogElement>('FrmGraph');
  for (const plot of plots) plot.destroy();
  dialog.showModal();
  const width = Math.max(280, byId('GraphPlots').clientWidth - 8);
  plots = [plotOf(graph, 'vt', '速度Velocity Vt(m/s)', width), plotOf(graph, 'st', '位置Position St(m)', width)];
  byId('GraphTurns').textContent = turnLabels(graph).join('  ');
}

export function setUpGraph(): void {
  const dialog = byId<HTMLDialogElement>('FrmGraph');
  button('BtnGraphClose').addEventListener('click', () => dialog.close());
  button('BtnGraphPng').addEventListener('click', () => {
    const canvases = plots.map((plot) => plot.ctx.canvas);
    if (canvases.length === 0) return;
    const sheet = document.createElement('canvas');
    sheet.width = Math.max(...canvases.map((c) => c.width));
    sheet.height = canvases.reduce((sum, c) => sum + c.height, 0);
    const context = sheet.getContext('2d');
    if (context === null) return;
    context.fillStyle = '#fff';
    context.fillRect(0, 0, sheet.width, sheet.height);
    let top = 0;
    for (const canvas of canvases) {
      context.drawImage(canvas, 0, top);
      top += canvas.height;
    }
    sheet.toBlob((blob) => {
      if (blob !== null) download('velomat-graph.png', 'image/png', [blob]);
    }, 'image/png');
  });
}
