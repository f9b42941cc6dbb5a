// Decodes one PNG picture at a time for pictures.js with the browser's decoder, and hands back its
// pixels as the game keeps them: blue, green, red and alpha, the colours premultiplied by the
// alpha with the game's rounding. The file's own colours are kept, with no colour profile or
// gamma applied, as the game's decoder keeps them. The part that the game shows is cut out and
// shrunk to the size that it wants with the game's own filter, so that the game has nothing left
// to do to them but make a texture.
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

// The game's filter (platform/render/pixels.cpp), step for step, as it runs in the browser: its
// weights are floats, summed and divided as floats, and each pixel is added up as floats from a
// half, then cut to an integer no larger than its alpha. Math.fround rounds as a float does; a sum
// of two floats or a product of a float and a byte, made in a double and then rounded to a float,
// comes out as the float's own.
const fround = Math.fround;

function catmullRom(distance) {
  const x = Math.abs(distance);
  if (x < 1) return (1.5 * x - 2.5) * x * x + 1;
  return x < 2 ? ((2.5 - 0.5 * x) * x - 4) * x + 2 : 0;
}

// The source pixels from `first` on that make one pixel of the result. Those of no weight at the
// filter's ends are left out, as the game leaves them out.
function tapsFor(index, from, to) {
  const step = from / to;
  const spread = Math.max(step, 1);
  const centre = (index + 0.5) * step - 0.5;
  const first = Math.max(0, Math.ceil(centre - 2 * spread));
  const last = Math.min(from - 1, Math.trunc(centre + 2 * spread));
  const weights = [];
  let sum = 0;
  for (let i = first; i <= last; i++) {
    weights.push(fround(catmullRom((i - centre) / spread)));
    sum = fround(sum + weights[weights.length - 1]);
  }
  let end = weights.length;
  let start = 0;
  for (let i = 0; i < weights.length; i++) weights[i] = fround(weights[i] / sum);
  while (end > 0 && weights[end - 1] === 0) end--;
  while (start < end && weights[start] === 0) start++;
  return {first: first + start, weights: Float32Array.from(weights.slice(start, end))};
}

// Each row of the result from the source's rows, then each of its pixels from that row's.
function resized(pixels, width, height, toWidth, toHeight) {
  const across = [];
  for (let x = 0; x < toWidth; x++) across.push(tapsFor(x, width, toWidth));
  const result = new Uint8Array(toWidth * toHeight * 4);
  const line = new Float32Array(width * 4);
  let at = 0;
  for (let y = 0; y < toHeight; y++) {
    line.fill(0);
    const down = tapsFor(y, height, toHeight);
    for (let tap = 0; tap < down.weights.length; tap++) {
      const weight = down.weights[tap];
      const row = (down.first + tap) * line.length;
      for (let i = 0; i < line.length; i++) line[i] += fround(weight * pixels[row + i]);
    }
    for (const taps of across) {
      let blue = 0.5;
      let green = 0.5;
      let red = 0.5;
      let alpha = 0.5;
      let from = taps.first * 4;
      for (const weight of taps.weights) {
        blue = fround(blue + fround(line[from] * weight));
        green = fround(green + fround(line[from + 1] * weight));
        red = fround(red + fround(line[from + 2] * weight));
        alpha = fround(alpha + fround(line[from + 3] * weight));
        from += 4;
      }
      // The filter overshoots at edges, and no colour may exceed its alpha.
      const opacity = Math.min(Math.max(Math.trunc(alpha), 0), 255);
      result[at++] = Math.min(Math.max(Math.trunc(blue), 0), opacity);
      result[at++] = Math.min(Math.max(Math.trunc(green), 0), opacity);
      result[at++] = Math.min(Math.max(Math.trunc(red), 0), opacity);
      result[at++] = opacity;
    }
  }
  return result;
}

// The part of a picture that `want` asks for, cut to the picture as the game cuts it, or null
// where none of it is in the picture. A want is the part's left, top, width and height, the width
// negative for the whole picture, then the largest width and height.
function partOf(width, height, want) {
  if (want[2] < 0) return {x: 0, y: 0, width: width, height: height};
  const x = Math.max(want[0], 0);
  const y = Math.max(want[1], 0);
  const part = {x: x, y: y, width: Math.min(want[0] + want[2], width) - x,
                height: Math.min(want[1] + want[3], height) - y};
  return part.width > 0 && part.height > 0 ? part : null;
}

async function decode(bytes, want) {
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
  const part = partOf(width, height, want);
  const pixels = part &&
      premultiplied(context.getImageData(part.x, part.y, part.width, part.height).data);
  // The canvas keeps no picture between files.
  canvas.width = canvas.height = 1;
  // Nothing of it is shown: the game finds it so too.
  if (!part) return {width: 0, height: 0, pixels: new ArrayBuffer(0)};
  const toWidth = Math.min(want[4], part.width);
  const toHeight = Math.min(want[5], part.height);
  if (toWidth === part.width && toHeight === part.height) {
    return {width: toWidth, height: toHeight, pixels: pixels.buffer};
  }
  return {width: toWidth, height: toHeight,
          pixels: resized(pixels, part.width, part.height, toWidth, toHeight).buffer};
}

self.onmessage = function (event) {
  const key = event.data.key;
  decode(event.data.bytes, event.data.want).then(function (picture) {
    picture.key = key;
    self.postMessage(picture, [picture.pixels]);
  }, function (error) {
    self.postMessage({key: key, error: String(error && error.message),
                      isUnable: error instanceof Unable});
  });
};
