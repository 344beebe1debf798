// The motion core: the WebAssembly module built from the program's C++ (web/core/Bindings.cpp).
// Every number text, line and message the page shows comes from here.

export interface BoxesOutcome {
  boxes: string[];
  error: string;
}

export interface RunPlan {
  error: string;
  steps: number;
  boxes: string[];
}

export interface RunPiece {
  text: string;
  next: number;
  cost: number;
  error: string;
}

export interface SolveAllOutcome {
  error: string;
  reason: string;
  checked: string;
  solved: string[];
  working: string[];
  applied: string[];
}

export interface TableData {
  rows: number;
  status: string;
  tsv: string;
  html: string;
  csv: Uint8Array<ArrayBuffer>;
}

export interface GraphRun {
  number: number;
  t: Float64Array;
  vt: Float64Array;
  st: Float64Array;
  turn?: { t: number; st: number; label: string };
}

export interface GraphData {
  runs: GraphRun[];
  nonFiniteRows: number;
  status: string;
}

export interface VelomatCore {
  solve(solver: string, boxes: string[]): BoxesOutcome;
  initialBoxes(): BoxesOutcome;
  sample(): BoxesOutcome;
  planRun(boxes: string[]): RunPlan;
  runLines(boxes: string[], from: number, to: number, room: number): RunPiece;
  solveAll(boxes: string[], known: boolean[], language: string): SolveAllOutcome;
  /// What the rows of knowns show for the boxes: V0, Vt, A, T, S.
  knownTexts(boxes: string[]): string[];
  setDecimalSeparator(separator: string): void;
  useLocaleDecimalPoint(point: string): string;
  areaCapacity(loaded: boolean): number;
  /// A message as the error box shows it (the window's final-period rule).
  reportedMessage(message: string): string;
  areaTable(text: string, kind: 'copy' | 'csv'): TableData;
  areaGraph(text: string): GraphData;
  /// The text of an RTF document as the window reads it, or null when the bytes are not one;
  /// `decode` gives the text of bytes by the converter it names (a view valid during the call).
  rtfText(bytes: Uint8Array, decode: (encoding: string, bytes: Uint8Array) => string): string | null;
  /// The window's captions that follow the language: [control, Chinese, English] per row.
  captionTable(): Array<[string, string, string]>;
  /// The time a graph shows after a zoom by `factor` about `anchor` (a share of `shown`) or a
  /// pan by `share` of it, within `all`, as the window's graph moves it.
  zoomRange(shown: [number, number], all: [number, number], factor: number, anchor: number): [number, number];
  panRange(shown: [number, number], all: [number, number], share: number): [number, number];
  /// The graph keys' steps: + shows `zoom` of the time shown, an arrow pans `pan` of it.
  graphKeySteps(): { zoom: number; pan: number };
}

type CoreFactory = (options?: object) => Promise<VelomatCore>;

/// Loads the module beside the page's scripts (a page or a worker alike).
export async function loadCore(base: string): Promise<VelomatCore> {
  const url = new URL('velomat-core.mjs', base).href;
  const module = (await import(url)) as { default: CoreFactory };
  return module.default();
}

/// The browser's decimal point for its language, the way the window takes the desktop's.
export function browserDecimalPoint(): string {
  const part = new Intl.NumberFormat().formatToParts(1.5).find((p) => p.type === 'decimal');
  return part?.value ?? '.';
}
