// The page's workers decode each layout of PNG that the game may meet as the game's own decoder
// does: every channel the same in Chromium, within one step in WebKit and Firefox, where a browser
// may round its colours apart. A file cut short is left to the game, which finds it damaged.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const zlib = require('zlib');
const {Phone, benchSite} = require('../../tools/browser/phone');

const kSide = 16;

function chunk(type, data) {
  const body = Buffer.concat([Buffer.from(type, 'latin1'), data]);
  const length = Buffer.alloc(4);
  length.writeUInt32BE(data.length);
  const check = Buffer.alloc(4);
  check.writeUInt32BE(zlib.crc32(body));
  return Buffer.concat([length, body, check]);
}

// A kSide by kSide PNG whose samples at each pixel are given, packed into `depth` bits each, with
// the gamma and colour space chunks that the baker's files carry.
function png({type, depth, samples, palette, alphas}) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(kSide, 0);
  header.writeUInt32BE(kSide, 4);
  header.set([depth, type, 0, 0, 0], 8);
  const rows = [];
  for (let y = 0; y < kSide; y++) {
    const bits = [];
    for (let x = 0; x < kSide; x++) bits.push(...samples(x + y * kSide));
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

// Runs in the page: the pixels that the game's own decoder and the page's workers give for each
// file, or null where one gives none.
async function decodeBoth({files, side}) {
  const pictures = Module.page.pictures;
  const decoded = {};
  for (const [name, bytes] of Object.entries(files)) {
    const file = `/resources/assets/images/test/${name}.png`;
    Module.FS.mkdirTree('/resources/assets/images/test');
    Module.FS.writeFile(file, new Uint8Array(bytes));
    const at = Module.ccall('decodeAsTheGame', 'number', ['string'], [file]);
    const game = at ? Array.from(Module.HEAPU8.subarray(at, at + side * side * 4)) : null;
    const inPage = file.slice('/resources/'.length);
    while (pictures.state(inPage, false) === 1) await new Promise((go) => setTimeout(go, 10));
    const page = pictures.state(inPage, false) === 2 ? Array.from(pictures.take(inPage)) : null;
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
    const files = Object.fromEntries(Object.entries(layouts).map(([name, layout]) =>
        [name, Array.from(png(layout))]));
    const whole = files['colour with alpha'];
    files['cut short'] = whole.slice(0, whole.length - 20);
    const decoded = await phone.page.evaluate(decodeBoth, {files, side: kSide});
    const most = engine === 'chromium' ? 0 : 1;
    for (const name of Object.keys(layouts)) {
      const {game, page} = decoded[name];
      assert.ok(game, `${name}: the game decodes it`);
      assert.ok(page, `${name}: the page decodes it`);
      assert.ok(largestStep(page, game) <= most,
                `${name}: the page's pixels are within ${most} of the game's, at most ` +
                `${largestStep(page, game)} apart`);
    }
    assert.equal(decoded['cut short'].page, null, 'a file cut short is left to the game');
    assert.equal(decoded['cut short'].game, null, 'which finds it damaged');
    phone.check();
  });
}
