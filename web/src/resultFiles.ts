// Save and Load of the result area. Save downloads the area as a plain-text file (UTF-8 with
// a byte order mark, CR LF between lines), which the window loads back to the same lines.
// Load reads plain text in the encodings the window reads, decoded by the browser: UTF-8
// when the bytes are valid UTF-8, UTF-16 after its byte order mark, else code page 936 (read
// as GB18030); a NUL becomes U+FFFD. A successful load raises the area's capacity, as in the
// window.
import type { AreaText } from './areaText';
import type { AreaView } from './areaView';
import type { VelomatCore } from './core';
import { button, input } from './dom';
import { showError } from './errorBox';

export const resultFileName = 'velomat.txt';

export function decodePlainText(bytes: Uint8Array): string {
  let text: string;
  if (bytes[0] === 0xff && bytes[1] === 0xfe) text = new TextDecoder('utf-16le').decode(bytes);
  else if (bytes[0] === 0xfe && bytes[1] === 0xff) text = new TextDecoder('utf-16be').decode(bytes);
  else {
    try {
      text = new TextDecoder('utf-8', { fatal: true }).decode(bytes); // drops a byte order mark
    } catch {
      text = new TextDecoder('gb18030').decode(bytes);
    }
  }
  return text.replaceAll('\0', '\uFFFD');
}

/// True when the bytes start like an RTF document ("{\rtf" after an optional UTF-8 byte order
/// mark and white space).
function looksLikeRtf(bytes: Uint8Array): boolean {
  let at = bytes[0] === 0xef && bytes[1] === 0xbb && bytes[2] === 0xbf ? 3 : 0;
  const space = (b: number | undefined): boolean => b === 0x20 || (b !== undefined && b >= 9 && b <= 13);
  while (at < bytes.length && space(bytes[at])) at++;
  const head = new TextDecoder('latin1').decode(bytes.subarray(at, at + 6));
  return head.startsWith('{\\rtf') || head.startsWith('{\\urtf');
}

export function download(name: string, type: string, parts: BlobPart[]): void {
  const url = URL.createObjectURL(new Blob(parts, { type }));
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 60_000);
}

export function setUpResultFiles(core: VelomatCore, area: AreaText, view: AreaView): void {
  button('BtnSave').addEventListener('click', () => {
    download(resultFileName, 'text/plain;charset=utf-8', ['\uFEFF', area.text('\r\n')]);
  });
  const picker = input('LoadFile');
  button('BtnLoad').addEventListener('click', () => picker.click());
  picker.addEventListener('change', async () => {
    const file = picker.files?.[0];
    picker.value = '';
    if (file === undefined) return; // cancelled: nothing happens
    let bytes: Uint8Array;
    try {
      bytes = new Uint8Array(await file.arrayBuffer());
    } catch {
      showError(core.reportedMessage(`Cannot open file ${file.name}`));
      return;
    }
    if (looksLikeRtf(bytes)) {
      // The window's rich-text reader is not part of the page yet.
      showError(core.reportedMessage('Failed to Load Stream'));
      return;
    }
    area.replace(decodePlainText(bytes));
    area.capacity = core.areaCapacity(true);
    view.scrollToStart();
  });
}
