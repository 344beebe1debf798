// The batch run's worker: computes the lines in the core, piece by piece, and posts each
// piece to the page, which shows them and can stop the run at any time by ending the worker.
import { loadCore, type RunPiece, type VelomatCore } from './core';

export interface RunRequest {
  boxes: string[];
  steps: number;
  room: number;
  separator: string;
}

/// Rows per piece: big enough that posting costs little, small enough that the page gets
/// lines several times a frame's worth while the run goes on.
const rowsPerPiece = 4096;

/// What the worker needs of its global scope (the page's type library describes a window).
interface WorkerScope {
  location: Location;
  addEventListener(type: 'message', listener: (event: MessageEvent<RunRequest | null>) => void): void;
  postMessage(message: RunPiece): void;
}
const scope = self as unknown as WorkerScope;

let core: Promise<VelomatCore> | null = null;

scope.addEventListener('message', (event) => {
  core ??= loadCore(scope.location.href);
  if (event.data !== null) void run(event.data);
  else void warmUp(); // null: get ready for a run to come
});

/// Loads the core and runs rows of the sample once, unseen: the browser compiles WebAssembly
/// quickly first and optimises the code that runs often later, so a run in a worker that has
/// warmed up starts at full speed.
async function warmUp(): Promise<void> {
  const velomat = await (core as Promise<VelomatCore>);
  const boxes = velomat.sample().boxes;
  for (let from = 0; from < 3 * rowsPerPiece; from += rowsPerPiece) velomat.runLines(boxes, 0, rowsPerPiece, 1e12);
}

async function run(request: RunRequest): Promise<void> {
  const velomat = await (core as Promise<VelomatCore>);
  velomat.setDecimalSeparator(request.separator);
  let room = request.room;
  for (let from = 0; from < request.steps;) {
    const to = Math.min(request.steps, from + rowsPerPiece);
    const piece: RunPiece = velomat.runLines(request.boxes, from, to, room);
    room -= piece.cost;
    scope.postMessage(piece);
    if (piece.error !== '') return;
    from = piece.next;
  }
}
