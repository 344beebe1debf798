// The graph of the area's batch table: velocity and position over time, one curve per run,
// each turning point marked; drag to zoom, double-click or Reset to see everything again, PNG
// download. With a plot focused, + and - zoom the time about the middle, the arrow keys move
// it and 0 shows everything, as in the window's graph, whose rules of zoom and pan the core
// holds. Both plots show the same time.
import uPlot from 'uplot';
import type { GraphData, VelomatCore } from './core';
import { button, byId } from './dom';
import { download } from './resultFiles';

const colours = ['#1f5fbf', '#c0392b', '#2e8b57', '#8e44ad', '#d35400', '#16a085', '#7f8c8d', '#b7950b'];
let plots: uPlot[] = [];
let allTime: [number, number] = [0, 0];

/// The time a plot shows (the first, or plot `index`): [from, to].
export function shownTime(index = 0): [number, number] {
  const x = plots[index]?.scales['x'];
  return [x?.min ?? allTime[0], x?.max ?? allTime[1]];
}

function showTime([from, to]: [number, number]): void {
  for (const plot of plots) plot.setScale('x', { min: from, max: to });
}

function timeOf(graph: GraphData): [number, number] {
  let from = Infinity;
  let to = -Infinity;
  for (const run of graph.runs) {
    for (const t of run.t) {
      from = Math.min(from, t);
      to = Math.max(to, t);
    }
  }
  return [from, to];
}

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
    hooks: { draw: [markTurns], setScale: [(u, key) => { if (key === 'x') followTime(u); }] },
  };
  const plot = new uPlot(options, data, byId('GraphPlots'));
  plot.root.tabIndex = 0;
  plot.root.setAttribute('aria-label', title);
  return plot;
}

/// A zoom on one plot (a drag, a double-click) shows the same time on the other.
function followTime(changed: uPlot): void {
  const x = changed.scales['x'];
  if (x?.min === undefined || x.max === undefined) return;
  for (const plot of plots) {
    const other = plot.scales['x'];
    if (plot !== changed && (other?.min !== x.min || other.max !== x.max))
      plot.setScale('x', { min: x.min, max: x.max });
  }
}

/// The turning points' labels, for tests and readers of the page: "T=1 (Run 1)".
export function turnLabels(graph: GraphData): string[] {
  return graph.runs.flatMap((run) => (run.turn === undefined ? [] : [`${run.turn.label} (Run ${run.number})`]));
}

export function showGraph(graph: GraphData): void {
  const dialog = byId<HTMLDialogElement>('FrmGraph');
  for (const plot of plots) plot.destroy();
  plots = [];
  allTime = timeOf(graph);
  dialog.showModal();
  const width = Math.max(280, byId('GraphPlots').clientWidth - 8);
  plots = [plotOf(graph, 'vt', '速度Velocity Vt(m/s)', width), plotOf(graph, 'st', '位置Position St(m)', width)];
  byId('GraphTurns').textContent = turnLabels(graph).join('  ');
}

export function setUpGraph(core: VelomatCore): void {
  const dialog = byId<HTMLDialogElement>('FrmGraph');
  const steps = core.graphKeySteps();
  // A single time (or none) has nothing to zoom or move.
  const movable = (): boolean => plots.length > 0 && allTime[0] < allTime[1];
  const zoom = (factor: number): void => {
    if (movable()) showTime(core.zoomRange(shownTime(), allTime, factor, 0.5));
  };
  const pan = (share: number): void => {
    if (movable()) showTime(core.panRange(shownTime(), allTime, share));
  };
  const reset = (): void => {
    if (movable()) showTime(allTime);
  };
  const keys: Record<string, () => void> = {
    '+': () => zoom(steps.zoom),
    '=': () => zoom(steps.zoom), // + without Shift on most keyboards
    '-': () => zoom(1 / steps.zoom),
    ArrowLeft: () => pan(-steps.pan),
    ArrowRight: () => pan(steps.pan),
    '0': reset,
  };
  byId('GraphPlots').addEventListener('keydown', (event) => {
    const action = keys[event.key];
    if (action === undefined || event.ctrlKey || event.altKey || event.metaKey) return;
    event.preventDefault();
    action();
  });
  button('BtnReset').addEventListener('click', reset);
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
