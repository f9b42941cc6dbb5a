// The browser version's figures from a cold cache, each within its most, measured as the web bench
// measures them (tools/bench/web/measure.js): the first picture of the bedroom, the bytes fetched
// before it and in the whole download, the wasm heap after the tour and over 1000 scene changes,
// and the slowest frame in the game room against the desktop's. A phone of a high pixel ratio
// fetches the sharp copies of the pictures, and a small screen pays for none. The figures are
// printed either way.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const {screens} = require('./harness');
const measure = require('../../tools/bench/web/measure');

// A shared machine's noise only ever adds time, so the first picture is the best of at most this
// many cold starts. Bytes are checked as each start fetched them.
const kColdStarts = 3;
const kFirstPictureMost = measure.figures.find(({key}) => key === 'firstPicture').most;
// So is the slowest frame the best of at most this many watches of the game room.
const kFrameWatches = 3;
const kFrameMost = measure.figures.find(({key}) => key === 'frame').most;

// A check of each figure that has a most, named by it.
async function checkEach(t, figures) {
  measure.report([figures]);
  for (const {name, key, show, most} of measure.figures) {
    if (!(key in figures) || most === null) continue;
    await t.test(name, () => {
      assert.ok(figures[key] <= most, `${name}: ${show(figures[key])}, at most ${show(most)}`);
    });
  }
}

// From the bedroom to the game room, watched again while its slowest frame is over the most.
async function slowestFrame(phone) {
  const watches = [await measure.gameRoomFrame(phone)];
  while (watches.length < kFrameWatches && watches.at(-1) > kFrameMost) {
    watches.push(await measure.watchFrames(phone));
  }
  console.log('Slowest frames in the game room: ' +
              watches.map((frame) => `${frame.toFixed(1)} ms`).join(', '));
  return Math.min(...watches);
}

test('a phone from a cold cache shows the bedroom soon, after few bytes, in bounded memory',
     async (t) => {
  const phone = await measure.openPlayed(screens.phone);
  t.after(() => phone.close());
  const starts = [];
  do starts.push(await measure.coldStart(phone));
  while (starts.length < kColdStarts && starts.at(-1).firstPicture > kFirstPictureMost);
  console.log('Cold starts, to the first picture: ' +
              starts.map((start) => `${start.firstPicture.toFixed(0)} ms`).join(', '));
  const figures = {
    firstPicture: Math.min(...starts.map((start) => start.firstPicture)),
    bytes: Math.max(...starts.map((start) => start.bytes)),
    ...await measure.wholeDownload(phone),
    heap: await measure.tour(phone),
    frame: await slowestFrame(phone),
    ...await measure.sceneChanges(phone),
  };
  phone.check();
  await checkEach(t, figures);
  assert.ok(figures.sharpCopies > 0, 'A phone of pixel ratio 2.625 fetched no sharp copy');
});

test('a small screen of pixel ratio 1 fetches no sharp copy in any room', async (t) => {
  await checkEach(t, await measure.measureSmallScreen(screens.small));
});
