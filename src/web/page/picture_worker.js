// Decodes one PNG picture at a time for pictures.js with the browser's decoder, and hands back its
// pixels as the game keeps them: blue, green, red and alpha, the colours premultiplied by the
// alpha with the game's rounding. The file's own colours are kept, with no colour profile or
// gamma applied, as the game's decoder keeps them.
'use strict';

// A PNG's last chunk, empty, with its checksum. A browser draws what it has of a file cut short,
// where the game's decoder refuses it.
const kEnd = [0, 0, 0, 0, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82];

let canvas = null;
let context = null;

function isWhole(bytes) {
  const start = bytes.length - kEnd.length;
  return start > 0 && kEnd.every(function (byte, i) {
    return bytes[start + i] === byte;
  });
}

// The channel times the alpha, over 255, rounded as the game rounds it. Most pixels are opaque
// or clear, and a clear one comes from the canvas all zero: those are done a whole pixel at a time.
function premultiplied(pixels) {
  const whole = new Uint32Array(pixels.buffer);
  const isLittle = new Uint8Array(new Uint32Array([1]).buffer)[0] === 1;
  for (let i = 0; i < whole.length; i++) {
    const at = i * 4;
    const alpha = pixels[at + 3];
    if (alpha === 0) continue;
    if (alpha === 255 && isLittle) {
      const pixel = whole[i];
      whole[i] = (pixel & 0xff00ff00) | ((pixel & 0xff) << 16) | ((pixel >>> 16) & 0xff);
      continue;
    }
    const red = pixels[at];
    pixels[at] = ((pixels[at + 2] * alpha + 127) / 255) | 0;
    pixels[at + 1] = ((pixels[at + 1] * alpha + 127) / 255) | 0;
    pixels[at + 2] = ((red * alpha + 127) / 255) | 0;
  }
  return pixels;
}

// This browser's workers draw on no canvas: the game decodes every picture itself.
class Unable extends Error {}

async function decode(bytes) {
  if (typeof OffscreenCanvas !== 'function') throw new Unable('no canvas in a worker');
  if (!isWhole(new Uint8Array(bytes))) throw new Error('the file is cut short');
  const bitmap = await createImageBitmap(new Blob([bytes], {type: 'image/png'}),
                                         {premultiplyAlpha: 'none', colorSpaceConversion: 'none'});
  const width = bitmap.width;
  const height = bitmap.height;
  if (!canvas) {
    canvas = new OffscreenCanvas(width, height);
    context = canvas.getContext('2d', {willReadFrequently: true});
    if (!context) throw new Unable('no 2D canvas in a worker');
  } else {
    canvas.width = width;
    canvas.height = height;
  }
  // A resized canvas is clear; copying keeps the pixels as they are, even clear ones.
  context.globalCompositeOperation = 'copy';
  context.drawImage(bitmap, 0, 0);
  bitmap.close();
  const pixels = premultiplied(context.getImageData(0, 0, width, height).data);
  // The canvas keeps no picture between files.
  canvas.width = canvas.height = 1;
  return {width: width, height: height, pixels: pixels.buffer};
}

self.onmessage = function (event) {
  const name = event.data.name;
  decode(event.data.bytes).then(function (picture) {
    picture.name = name;
    self.postMessage(picture, [picture.pixels]);
  }, function (error) {
    self.postMessage({name: name, error: String(error && error.message),
                      isUnable: error instanceof Unable});
  });
};
