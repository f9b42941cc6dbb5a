// The page's workers decode each layout of PNG that the game may meet as the game's own decoder
// does, and cut and resize the pictures as the game's own filter does: every channel the same in
// Chromium, within one step in WebKit and Firefox, where a browser may round its colours apart. As
// the filter's weights add up to more than one in size, those steps may make two once resized. A
// file cut short is left to the game, which finds it damaged.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const zlib = require('zlib');
const {Phone, benchSite} = require('../../tools/browser/phone');

const kSide = 16;
// The side of the picture that is resized.
const kLarge = 48;

function chunk(type, data) {
  const body = Buffer.concat([Buffer.from(type, 'latin1'), data]);
  const length = Buffer.alloc(4);
  length.writeUInt32BE(data.length);
  const check = Buffer.alloc(4);
  check.writeUInt32BE(zlib.crc32(body));
  return Buffer.concat([length, body, check]);
}

// A square PNG whose samples at each pixel are given, packed into `depth` bits each, with the
// gamma and colour space chunks that the baker's files carry.
function png({type, depth, samples, palette, alphas, side = kSide}) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(side, 0);
  header.writeUInt32BE(side, 4);
  header.set([depth, type, 0, 0, 0], 8);
  const rows = [];
  for (let y = 0; y < side; y++) {
    const bits = [];
    for (let x = 0; x < side; x++) bits.push(...samples(x + y * side));
    const row = Buffer.alloc(1 + Math.ceil(bits.length * depth / 8));
    bits.forEach((sample, i) => {
      row[1 + (i * depth >> 3)] |= sample << (8 - depth - (i * depth & 7));
    });
    rows.push(row);
  }
  const gamma = Buffer.alloc(4);
  gamma.writeUInt32BE(45455);
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), chunk('IHDR', header),
    chunk('gAMA', gamma), chunk('sRGB', Buffer.from([0])),
    ...(palette ? [chunk('PLTE', Buffer.from(palette.flat()))] : []),
    ...(alphas ? [chunk('tRNS', Buffer.from(alphas))] : []),
    chunk('IDAT', zlib.deflateSync(Buffer.concat(rows))), chunk('IEND', Buffer.alloc(0)),
  ]);
}

// Colours spread over the range, and every alpha from clear to opaque among the 256 pixels.
const colour = (i) => [(i * 37 + 11) & 255, (i * 91 + 3) & 255, (i * 53 + 200) & 255];
const paletteOf = (count) => Array.from({length: count}, (_, i) => colour(i * 7));
const alphasOf = (count) => Array.from({length: count}, (_, i) => [0, 1, 128, 254][i] ?? i * 40);
// The baker's files are palettes of 1 to 8 bits, most with alphas; the others are for a picture
// that comes as it was drawn. A grey one without alpha it never makes: the game's decoder in the
// browser draws it white, where the page's draws it grey.
const layouts = {
  'palette of 8 bits with alphas':
      {type: 3, depth: 8, samples: (i) => [i], palette: paletteOf(256), alphas: alphasOf(7)},
  'palette of 4 bits with alphas':
      {type: 3, depth: 4, samples: (i) => [i & 15], palette: paletteOf(16), alphas: alphasOf(5)},
  'palette of 2 bits': {type: 3, depth: 2, samples: (i) => [i & 3], palette: paletteOf(4)},
  'palette of 1 bit with alphas':
      {type: 3, depth: 1, samples: (i) => [i & 1], palette: paletteOf(2), alphas: [0, 255]},
  'colour with alpha': {type: 6, depth: 8, samples: (i) => [...colour(i), i]},
  'colour': {type: 2, depth: 8, samples: colour},
  'grey with alpha': {type: 4, depth: 8, samples: (i) => [colour(i)[0], 255 - i]},
};

// The part of a picture that the game wants, as its left, top, width and height, the width
// negative for all of it, then the largest width and height that it wants.
const kWhole = [0, 0, -1, -1];
// The kLarge picture resized as the game resizes its pictures: shrunk less than a level's step,
// as a full screen's picture is, and past a doubling, and a part of it, cut to the picture.
const resizes = {
  'shrunk on both sides': [...kWhole, 20, 13],
  'shrunk on one side': [...kWhole, kLarge, 30],
  'shrunk by a little': [...kWhole, 41, 47],
  'a part shrunk': [5, 7, 30, 33, 17, 33],
  'a part that the picture cuts': [-4, 40, 20, 20, 9, 9],
  'kept at its size': [...kWhole, 64, 64],
};

// Runs in the page: for each case, the size and pixels that the game's own decoder and filter and
// the page's workers give, or null where one gives none.
async function decodeBoth(cases) {
  const pictures = Module.page.pictures;
  const decoded = {};
  const sizeOfGame = () => ['decodedWidth', 'decodedHeight'].map((probe) =>
      Module.ccall(probe, 'number', [], []));
  Module.FS.mkdirTree('/resources/assets/images/test');
  for (const [name, {bytes, want}] of Object.entries(cases)) {
    const file = `/resources/assets/images/test/${name}.png`;
    Module.FS.writeFile(file, new Uint8Array(bytes));
    const at = Module.ccall('decodeAsTheGame', 'number', ['string', ...want.map(() => 'number')],
                            [file, ...want]);
    const size = sizeOfGame();
    const game =
        at ? {size, pixels: Array.from(Module.HEAPU8.subarray(at, at + size[0] * size[1] * 4))}
           : null;
    const inPage = file.slice('/resources/'.length);
    const state = () => pictures.state(inPage, want, false);
    while (state() === 1) await new Promise((go) => setTimeout(go, 10));
    const page = state() === 2 ? {size: pictures.size(inPage, want),
                                  pixels: Array.from(pictures.take(inPage, want))}
                               : null;
    decoded[name] = {game, page};
  }
  return decoded;
}

function largestStep(a, b) {
  return a.reduce((most, value, i) => Math.max(most, Math.abs(value - b[i])), 0);
}

for (const engine of ['chromium', 'webkit', 'firefox']) {
  test(`the page decodes every layout as the game does in ${engine}`, async (t) => {
    const phone = await Phone.open({engine, site: benchSite});
    t.after(() => phone.close());
    const wholeOf = (layout) => ({bytes: Array.from(png(layout)), want: [...kWhole, kSide, kSide]});
    const cases = Object.fromEntries(Object.entries(layouts).map(([name, layout]) =>
        [name, wholeOf(layout)]));
    const large = Array.from(png({...layouts['colour with alpha'], side: kLarge}));
    for (const [name, want] of Object.entries(resizes)) cases[name] = {bytes: large, want};
    const whole = cases['colour with alpha'].bytes;
    cases['cut short'] = {bytes: whole.slice(0, whole.length - 20), want: [...kWhole, 8, 8]};
    cases['a part outside the picture'] = {bytes: large, want: [kLarge, 0, 5, 5, 5, 5]};
    const decoded = await phone.page.evaluate(decodeBoth, cases);
    for (const name of [...Object.keys(layouts), ...Object.keys(resizes)]) {
      const most = engine === 'chromium' ? 0 : name in resizes ? 2 : 1;
      const {game, page} = decoded[name];
      assert.ok(game, `${name}: the game decodes it`);
      assert.ok(page, `${name}: the page decodes it`);
      assert.deepEqual(page.size, game.size, `${name}: the page makes it the game's size`);
      const apart = largestStep(page.pixels, game.pixels);
      assert.ok(apart <= most,
                `${name}: the page's pixels are within ${most} of the game's, at most ${apart} ` +
                'apart');
    }
    assert.equal(decoded['cut short'].page, null, 'a file cut short is left to the game');
    assert.equal(decoded['cut short'].game, null, 'which finds it damaged');
    assert.deepEqual(decoded['a part outside the picture'].page,
                     {size: [0, 0], pixels: []}, 'the page makes nothing of a part outside it');
    assert.equal(decoded['a part outside the picture'].game, null, 'as the game does');
    phone.check();
  });
}
