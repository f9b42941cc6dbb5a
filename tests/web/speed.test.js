// The browser version's gauges from a cold cache, each within its most, measured as the web bench
// measures them, on the bench's build of the page, which can be told to change scenes: the bytes
// fetched before the first picture of the bedroom and in the whole download, and the wasm heap
// after the tour and over 1000 scene changes. A phone of a high pixel ratio fetches the sharp
// copies of the pictures, and no picture in both copies; a small screen pays for no sharp one.
// The figures are printed either way; the timed ones are the bench's alone.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const {screens, benchSite} = require('../../tools/browser/phone');
const gauges = require('../../tools/browser/gauges');

// A check of each figure that has a most, named by it.
async function checkEach(t, figures) {
  for (const {name, key, show, most} of gauges.figures) {
    if (!(key in figures)) continue;
    console.log(`${name}: ${show(figures[key])}`);
    if (most === null) continue;
    await t.test(name, () => {
      assert.ok(figures[key] <= most, `${name}: ${show(figures[key])}, at most ${show(most)}`);
    });
  }
}

test('a phone from a cold cache shows the bedroom after few bytes, in bounded memory', async (t) => {
  const phone = await gauges.openPlayed(screens.phone, benchSite);
  t.after(() => phone.close());
  const {bytes} = await gauges.coldStart(phone);
  const figures = {
    bytes,
    ...await gauges.wholeDownload(phone),
    heap: await gauges.tour(phone),
    ...await gauges.sceneChanges(phone),
  };
  phone.check();
  await checkEach(t, figures);
  assert.ok(figures.sharpCopies > 0, 'A phone of pixel ratio 2.625 fetched no sharp copy');
});

test('a small screen of pixel ratio 1 fetches no sharp copy in any room', async (t) => {
  await checkEach(t, await gauges.measureSmallScreen(screens.small, benchSite));
});
