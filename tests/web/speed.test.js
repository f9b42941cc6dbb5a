// The browser version's gauges from a cold cache, each within its most, measured as the web bench
// measures them, on the bench's build of the page, which can be told to change scenes: the bytes
// fetched before the first picture of the bedroom and in the whole download, and the wasm heap
// after the tour and over 1000 scene changes. A phone of a high pixel ratio fetches the sharp
// copy of each picture that has one and the plain copy of every other, each once; a small screen
// fetches the plain copy of each.
// The figures are printed either way; the timed ones are the bench's alone.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const {screens, benchSite} = require('../../tools/browser/phone');
const gauges = require('../../tools/browser/gauges');

// What the fetched picture files lack, and have beyond, one copy of every picture that the site
// serves, each fetched once: the double-size copy on a sharp screen, where the picture has one,
// else the plain one.
function beyondOneCopyOfEach(fetched, isSharp) {
  const index = JSON.parse(fs.readFileSync(path.join(benchSite, 'resources.json'), 'utf8'));
  const sharpCopyOf = (name) => name.replace(/(\.[^./]+)$/, '@2x$1');
  const wanted = Object.keys(index).filter((name) => name.startsWith('assets/images/'))
      .filter((name) => name.includes('@2x.') ? isSharp : !(isSharp && sharpCopyOf(name) in index));
  const left = [...fetched];
  const lacking = [];
  for (const name of wanted) {
    const at = left.indexOf(name);
    if (at < 0) lacking.push(name);
    else left.splice(at, 1);
  }
  return {lacking, beyond: left.sort()};
}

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
  assert.deepEqual(beyondOneCopyOfEach(figures.pictures, true), {lacking: [], beyond: []},
                   'A phone of pixel ratio 2.625 fetches the sharp copy of each picture alone');
});

test('a small screen of pixel ratio 1 fetches no sharp copy in any room', async (t) => {
  const figures = await gauges.measureSmallScreen(screens.small, benchSite);
  await checkEach(t, figures);
  assert.deepEqual(beyondOneCopyOfEach(figures.smallPictures, false), {lacking: [], beyond: []},
                   'A small screen fetches the plain copy of each picture alone');
});
