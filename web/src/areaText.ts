// The result area's content: its lines, kept as the pieces a batch run delivers (one string
// and the start of each line, far less memory than a string per line), whether it ends with
// a line break, and its length as the capacity rule counts it (the core's: a break is two).

const initialText = '就绪Ready';

interface Piece {
  text: string; // lines separated by "\n", no break at the end
  first: number; // number of the piece's first line in the area
  starts: Uint32Array; // where each line starts in `text`
}

function lineStarts(text: string): Uint32Array {
  let count = 1;
  for (let at = text.indexOf('\n'); at !== -1; at = text.indexOf('\n', at + 1)) count++;
  const starts = new Uint32Array(count);
  let line = 1;
  for (let at = text.indexOf('\n'); at !== -1; at = text.indexOf('\n', at + 1)) starts[line++] = at + 1;
  return starts;
}

export class AreaText {
  private pieces: Piece[] = [];
  private lines = 0;
  /// True when the content ends with a line break: the caret can stand on an empty last line.
  endsWithBreak = false;
  /// Characters, a line break counted as two (CR LF).
  length = 0;
  capacity: number;
  private changes = 0;

  constructor(capacity: number) {
    this.capacity = capacity;
    this.replace(initialText);
  }

  /// Counts every change, so that views can tell when to redraw.
  get version(): number {
    return this.changes;
  }

  /// Lines shown: the lines with text, and the empty one after a final break.
  get lineCount(): number {
    return this.lines + (this.endsWithBreak ? 1 : 0);
  }

  get room(): number {
    return this.capacity - this.length;
  }

  clear(): void {
    this.pieces = [];
    this.lines = 0;
    this.endsWithBreak = false;
    this.length = 0;
    this.changes++;
  }

  /// Lines a batch run wrote, each followed by "\n", and what they cost (from the core). On an
  /// empty area, or one ending with a break, they follow it and the area ends with a break;
  /// otherwise a break comes first and the area still ends without one.
  append(text: string, cost: number): void {
    if (text === '') return;
    if (this.lines === 0 && !this.endsWithBreak) this.endsWithBreak = true;
    const body = text.endsWith('\n') ? text.slice(0, -1) : text;
    const piece: Piece = { text: body, first: this.lines, starts: lineStarts(body) };
    this.pieces.push(piece);
    this.lines += piece.starts.length;
    this.length += cost;
    this.changes++;
  }

  /// The whole content replaced by a text (a loaded file): CR LF, LF and CR each end a line.
  replace(text: string): void {
    this.clear();
    const normal = text.replace(/\r\n?/g, '\n');
    this.endsWithBreak = normal.endsWith('\n');
    const body = this.endsWithBreak ? normal.slice(0, -1) : normal;
    if (body !== '' || this.endsWithBreak) {
      const piece: Piece = { text: body, first: 0, starts: lineStarts(body) };
      this.pieces.push(piece);
      this.lines = piece.starts.length;
    }
    const breaks = this.lines - 1 + (this.endsWithBreak ? 1 : 0);
    this.length = body.length - Math.max(0, this.lines - 1) + 2 * Math.max(0, breaks);
    this.changes++;
  }

  /// Line i (0-based); the empty line after a final break is ''.
  line(i: number): string {
    if (i < 0 || i >= this.lines) return '';
    let lo = 0;
    let hi = this.pieces.length - 1;
    while (lo < hi) {
      const mid = (lo + hi + 1) >> 1;
      if ((this.pieces[mid] as Piece).first <= i) lo = mid;
      else hi = mid - 1;
    }
    const piece = this.pieces[lo] as Piece;
    const k = i - piece.first;
    const start = piece.starts[k] as number;
    const end = k + 1 < piece.starts.length ? (piece.starts[k + 1] as number) - 1 : piece.text.length;
    return piece.text.slice(start, end);
  }

  /// The whole content with `lineBreak` between lines (and after the last, when it ends so).
  text(lineBreak: string): string {
    const parts = this.pieces.map((p) => (lineBreak === '\n' ? p.text : p.text.replaceAll('\n', lineBreak)));
    return parts.join(lineBreak) + (this.endsWithBreak && this.lines > 0 ? lineBreak : '');
  }
}
