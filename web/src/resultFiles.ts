// Save and Load of the result area. Save downloads the area as a plain-text file (UTF-8 with
// a byte order mark, CR LF between lines), which the window loads back to the same lines.
// Load reads the RTF documents the window reads through the core's RTF reader, with the
// browser's decoders for their code-page text, and otherwise plain text in the encodings the
// window reads, decoded by the browser: UTF-8 when the bytes are valid UTF-8, UTF-16 after its
// byte order mark, else code page 936 (read as GB18030); a NUL becomes U+FFFD. A successful load raises the area's capacity, as in the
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

const decoders = new Map<string, TextDecoder>();

/// The RTF reader's decoding of 8-bit text: the browser's converter of that name, else
/// Windows-1252, as the window falls back; invalid bytes become U+FFFD.
function decodeNamed(encoding: string, bytes: Uint8Array): string {
  let decoder = decoders.get(encoding);
  if (decoder === undefined) {
    try {
      decoder = new TextDecoder(encoding);
    } catch {
      decoder = new TextDecoder('windows-1252');
    }
    decoders.set(encoding, decoder);
  }
  return decoder.decode(bytes);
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
    area.replace(core.rtfText(bytes, decodeNamed) ?? decodePlainText(bytes));
    area.capacity = core.areaCapacity(true);
    view.scrollToStart();
  });
}
