// The batch page: a run computes in a worker and its lines arrive piece by piece, so the page
// answers and Stop works at any time. The run ends as the window's does: full bar and the
// boxes rewritten after the last row or a stop; the message, the bar where it was and the
// boxes as typed after an error. While it runs, Compute, Clear and Load wait for it.
import type { AreaText } from './areaText';
import type { AreaView } from './areaView';
import { readBoxes, showBoxes } from './boxes';
import type { RunPiece, VelomatCore } from './core';
import type { RunRequest } from './batchWorker';
import { button, byId, input } from './dom';
import { showError } from './errorBox';

interface Run {
  worker: Worker;
  steps: number;
  boxes: string[];
}

export class BatchPage {
  private run: Run | null = null;
  /// The worker of the next run, started ahead so that its core is loaded when it is needed.
  private spare: Worker = BatchPage.newWorker();
  private readonly bar = byId<HTMLProgressElement>('Prg');
  /// Called when a run ends, however it ends.
  onRunEnd: () => void = () => {};

  constructor(private readonly core: VelomatCore, private readonly area: AreaText,
    private readonly view: AreaView, private readonly separator: () => string) {
    button('BtnComputeResult').addEventListener('click', () => this.start());
    button('BtnStop').addEventListener('click', () => this.stop());
    button('BtnClear').addEventListener('click', () => {
      this.area.clear();
      this.view.schedule();
    });
  }

  private static newWorker(): Worker {
    const worker = new Worker(new URL('batch-worker.js', document.baseURI), { type: 'module' });
    worker.postMessage(null); // loads the core now
    return worker;
  }

  get running(): boolean {
    return this.run !== null;
  }

  start(): void {
    if (this.run !== null) return;
    const boxes = readBoxes();
    const plan = this.core.planRun(boxes);
    if (plan.error !== '') {
      showError(plan.error);
      return;
    }
    if (plan.steps <= 0) return;
    if (input('ChkAutoClear').checked) this.area.clear();
    this.bar.value = 0;
    this.bar.max = plan.steps;
    const worker = this.spare;
    this.spare = BatchPage.newWorker();
    const run: Run = { worker, steps: plan.steps, boxes: plan.boxes };
    this.run = run;
    this.setBusy(true);
    this.view.scrollToEnd();
    worker.addEventListener('message', (event: MessageEvent<RunPiece>) => this.piece(run, event.data));
    worker.addEventListener('error', (event) => this.end(run, event.message || 'the batch run failed'));
    const request: RunRequest = { boxes, steps: plan.steps, room: this.area.room, separator: this.separator() };
    worker.postMessage(request);
  }

  /// Stop: the lines shown so far stay; the bar shows full and the boxes are rewritten.
  stop(): void {
    if (this.run !== null) this.end(this.run, '');
  }

  private piece(run: Run, piece: RunPiece): void {
    if (this.run !== run) return; // a piece still on its way when the run was stopped
    this.area.append(piece.text, piece.cost);
    if (piece.next > 0) this.bar.value = Math.floor((piece.next - 1) / 1000) * 1000;
    this.view.schedule();
    if (piece.error !== '') this.end(run, piece.error);
    else if (piece.next >= run.steps) this.end(run, '');
  }

  private end(run: Run, error: string): void {
    run.worker.terminate();
    this.run = null;
    this.setBusy(false);
    if (error !== '') {
      showError(error);
    } else {
      this.bar.value = run.steps;
      showBoxes(run.boxes);
    }
    this.onRunEnd();
  }

  private setBusy(busy: boolean): void {
    for (const id of ['BtnComputeResult', 'BtnClear', 'BtnLoad']) button(id).disabled = busy;
    byId('GroupBox2').setAttribute('aria-busy', String(busy));
  }
}
