// The page's icons, drawn from the program's own icon (resources/images/velomat.xpm): its
// 32 × 32 pixels scaled up by whole pixels onto a square PNG, with a margin for masks.
import zlib from 'node:zlib';

function parseXpm(text) {
  const strings = [...text.matchAll(/"([^"]*)"/g)].map((m) => m[1]);
  const [width, height, colours, perPixel] = strings[0].trim().split(/\s+/).map(Number);
  const palette = new Map();
  for (const entry of strings.slice(1, 1 + colours)) {
    const key = entry.slice(0, perPixel);
    const value = entry.slice(perPixel).trim().split(/\s+/)[1];
    palette.set(key, value.toLowerCase() === 'none' ? null
      : [1, 3, 5].map((i) => parseInt(value.slice(i, i + 2), 16)));
  }
  const rows = strings.slice(1 + colours, 1 + colours + height);
  const pixel = (x, y) => palette.get(rows[y].slice(x * perPixel, (x + 1) * perPixel));
  return { width, height, pixel };
}

const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}
function chunk(type, data) {
  const out = Buffer.alloc(12 + data.length);
  out.writeUInt32BE(data.length, 0);
  out.write(type, 4, 'latin1');
  data.copy(out, 8);
  out.writeUInt32BE(crc32(out.subarray(4, 8 + data.length)), 8 + data.length);
  return out;
}

/// A size × size PNG of the icon on a white rounded-free square, `background` behind the
/// icon's transparent pixels (an installed app's icon should not be see-through).
export function iconPng(xpmText, size, background = [255, 255, 255]) {
  const icon = parseXpm(xpmText);
  const scale = Math.floor((size * 0.8) / icon.width);
  const offset = Math.floor((size - icon.width * scale) / 2);
  const raw = Buffer.alloc((size * 4 + 1) * size);
  for (let y = 0; y < size; y++) {
    raw[y * (size * 4 + 1)] = 0;
    for (let x = 0; x < size; x++) {
      const ix = Math.floor((x - offset) / scale);
      const iy = Math.floor((y - offset) / scale);
      const inside = x >= offset && y >= offset && ix < icon.width && iy < icon.height;
      const colour = (inside && icon.pixel(ix, iy)) || background;
      const at = y * (size * 4 + 1) + 1 + x * 4;
      raw[at] = colour[0]; raw[at + 1] = colour[1]; raw[at + 2] = colour[2]; raw[at + 3] = 255;
    }
  }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header[8] = 8; header[9] = 6; header[10] = 0; header[11] = 0; header[12] = 0;
  return Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', header),
    chunk('IDAT', zlib.deflateSync(raw, { level: 9 })), chunk('IEND', Buffer.alloc(0))]);
}
