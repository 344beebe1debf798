// The result area on screen: a list that draws only the lines in view, so that millions of
// lines cost no more to show than a screenful. A browser cannot make an element taller than
// about 16.7 million pixels, so above a bound the scroll position maps to a line number by
// proportion instead of by pixel offset.
import type { AreaText } from './areaText';

const maxScrollHeight = 8_000_000;

export class AreaView {
  private readonly spacer = document.createElement('div');
  private readonly layer = document.createElement('div');
  private rowHeight = 20;
  private drawnVersion = -1;
  private drawnFirst = -1;
  private drawnRows = -1;
  private pending = false;
  private follow = true;
  private allSelected = false;

  constructor(private readonly memo: HTMLElement, private readonly area: AreaText) {
    this.spacer.className = 'memo-spacer';
    this.layer.className = 'memo-lines';
    memo.append(this.spacer, this.layer);
    memo.addEventListener('scroll', () => {
      this.follow = memo.scrollTop + memo.clientHeight >= memo.scrollHeight - this.rowHeight;
      this.schedule();
    });
    new ResizeObserver(() => this.schedule(true)).observe(memo);
    memo.addEventListener('keydown', (event) => this.keydown(event));
    memo.addEventListener('pointerdown', () => this.selectAll(false));
    document.addEventListener('copy', (event) => {
      if (this.allSelected && memo.contains(document.activeElement)) {
        event.clipboardData?.setData('text/plain', this.area.text('\n'));
        event.preventDefault();
      }
    });
  }

  /// Draws at the next frame; `measure` re-reads the row height first.
  schedule(measure = false): void {
    if (measure) this.drawnRows = -1;
    if (this.pending) return;
    this.pending = true;
    requestAnimationFrame(() => {
      this.pending = false;
      this.draw();
    });
  }

  /// Keeps the last line in view as lines arrive, until the user scrolls away from the end.
  scrollToEnd(): void {
    this.follow = true;
    this.schedule();
  }

  /// Shows the first line, as the window puts the caret at the start after a load.
  scrollToStart(): void {
    this.follow = false;
    this.memo.scrollTop = 0;
    this.schedule();
  }

  /// Draws now: the lines in view, nothing when nothing changed.
  draw(): void {
    const memo = this.memo;
    if (this.drawnRows === -1) {
      const probe = parseFloat(getComputedStyle(memo).lineHeight);
      if (Number.isFinite(probe) && probe > 0) this.rowHeight = probe;
    }
    const total = this.area.lineCount;
    const natural = total * this.rowHeight;
    const height = Math.min(natural, maxScrollHeight);
    this.spacer.style.height = `${height}px`;
    if (this.follow) memo.scrollTop = memo.scrollHeight;
    const view = memo.clientHeight;
    const rows = Math.ceil(view / this.rowHeight) + 1;
    let first: number;
    let top: number;
    if (natural <= maxScrollHeight) {
      first = Math.floor(memo.scrollTop / this.rowHeight);
      top = first * this.rowHeight;
    } else {
      const fraction = memo.scrollTop / Math.max(1, height - view);
      first = Math.round(Math.min(1, fraction) * Math.max(0, total - rows + 1));
      top = memo.scrollTop;
    }
    if (first === this.drawnFirst && rows === this.drawnRows && this.area.version === this.drawnVersion) return;
    this.drawnFirst = first;
    this.drawnRows = rows;
    this.drawnVersion = this.area.version;
    this.layer.style.transform = `translateY(${top}px)`;
    const count = Math.max(0, Math.min(rows, total - first));
    while (this.layer.childElementCount > count) this.layer.lastElementChild?.remove();
    while (this.layer.childElementCount < count) this.layer.append(document.createElement('div'));
    for (let k = 0; k < count; k++) {
      const row = this.layer.children[k] as HTMLElement;
      const text = this.area.line(first + k);
      if (row.textContent !== text) row.textContent = text;
    }
  }

  private keydown(event: KeyboardEvent): void {
    if ((event.ctrlKey || event.metaKey) && event.key.toLowerCase() === 'a') {
      event.preventDefault();
      this.selectAll(true);
    }
  }

  /// Ctrl+A in the area selects all its lines, also those not drawn; Ctrl+C then copies them.
  private selectAll(all: boolean): void {
    this.allSelected = all;
    this.memo.classList.toggle('all-selected', all);
    if (all) {
      const range = document.createRange();
      range.selectNodeContents(this.layer);
      const selection = getSelection();
      selection?.removeAllRanges();
      selection?.addRange(range);
    }
  }
}
