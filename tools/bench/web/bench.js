// Usage: node tools/bench/web/bench.js [RUNS]. Measures the browser version in build/web/ in the
// web tests' headless Chromium, as a phone, on 127.0.0.1: the time from the address to the first
// picture of the bedroom with nothing cached, the bytes fetched before it, the bytes of the whole
// download once the pictures of the other screens have come in the background, the wasm heap
// after a walk round every room and into a shop, the slowest frame in the game room over five
// seconds, and the wasm heap after 1000 more of the game's own scene changes round the ring, with
// its growth over the last 900 of them, which is flat under 1 MiB. Prints the median of each over
// the runs (3 unless told) beside its most allowed.
// tests/web/run.sh installs its driver.
'use strict';

const {Phone, places, sleep} = require('../../../tests/web/harness');

// Scene changes after the tour; the heap is read after the first tenth and after them all.
const kChanges = 1000;

// Runs in the page before the game: the moment the loading state goes is the first picture.
function watchFirstPicture() {
  // Room for every file of the whole download, beyond the 250 that the browser keeps.
  performance.setResourceTimingBufferSize(100000);
  new MutationObserver((changes, observer) => {
    const status = document.getElementById('status');
    if (status && status.hidden) {
      window.firstPicture = performance.now();
      observer.disconnect();
    }
  }).observe(document, {subtree: true, attributes: true, attributeFilter: ['hidden']});
}

// Runs in the page: the bytes that came over the network before the first picture.
function bytesBefore(time) {
  return performance.getEntries()
      .filter((entry) => 'transferSize' in entry && entry.responseEnd <= time)
      .reduce((sum, entry) => sum + entry.transferSize, 0);
}

// Runs in the page: the longest gap between two animation frames over that many milliseconds.
function slowestFrame(span) {
  return new Promise((resolve) => {
    let start, last, slowest = 0;
    const frame = (now) => {
      if (last !== undefined) slowest = Math.max(slowest, now - last);
      start ??= now;
      last = now;
      if (now - start < span) requestAnimationFrame(frame);
      else resolve(slowest);
    };
    requestAnimationFrame(frame);
  });
}

async function measure() {
  const phone = await Phone.open();
  try {
    // A game whose tutorial is done opens in the bedroom; the next load fetches everything anew.
    await phone.finishTutorial();
    await phone.context.addInitScript(watchFirstPicture);
    const cdp = await phone.context.newCDPSession(phone.page);
    await cdp.send('Network.clearBrowserCache');
    // The worker would serve the first visit's files from its own cache; the saves stay.
    await cdp.send('Storage.clearDataForOrigin', {
      origin: new URL(phone.page.url()).origin,
      storageTypes: 'cache_storage,service_workers',
    });
    await phone.reload();
    const firstPicture = await phone.page.evaluate(() => window.firstPicture);
    const bytes = await phone.page.evaluate(bytesBefore, firstPicture);
    await phone.page.waitForFunction(() => Module.page.resources.hasFetchedTheRest(), null,
                                     {timeout: 120000, polling: 200});
    const download = await phone.page.evaluate(bytesBefore, Infinity);

    // Round the ring, in and out of the market's shop, and on to the game room.
    for (let room = 0; room < 7; room++) {
      await phone.tap(...places.rightArrow, 'right_hit', 1500);
      if (room === 1) {
        await phone.tap(...places.roomButton, 'food_hit', 1500);
        await phone.tap(...places.shopClose, 'close_kitchen_hit', 1500);
      }
    }
    const heap = await phone.page.evaluate(() => Module.HEAP8.length);
    for (let room = 0; room < 4; room++) await phone.tap(...places.rightArrow, 'right_hit', 1500);
    await sleep(1000);
    const frame = await phone.page.evaluate(slowestFrame, 5000);

    await phone.page.evaluate(
        (count) => Module.ccall('changeScenes', null, ['number'], [count]), kChanges);
    await phone.page.waitForFunction(
        (count) => (Module.page.sceneChanges || []).some(([done]) => done === count), kChanges,
        {timeout: 900000, polling: 500});
    const heaps = new Map(await phone.page.evaluate(() => Module.page.sceneChanges));
    phone.check();
    return {
      firstPicture, bytes, download, heap, frame,
      heapAfterChanges: heaps.get(kChanges),
      growth: heaps.get(kChanges) - heaps.get(kChanges / 10),
    };
  } finally {
    await phone.close();
  }
}

const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function main() {
  const runs = Number(process.argv[2] || 3);
  const results = [];
  for (let run = 0; run < runs; run++) results.push(await measure());
  const ms = (value) => `${value.toFixed(0)} ms`;
  const mb = (value) => `${(value / 1e6).toFixed(1)} MB`;
  const mib = (value) => `${(value / 1048576).toFixed(0)} MiB`;
  // The slowest frame's bound is the desktop's, which its own bench measures.
  const rows = [
    ['first picture of the bedroom, cold', 'firstPicture', ms, 2000],
    ['bytes fetched before it', 'bytes', mb, 8e6],
    ['the whole download', 'download', mb, 40e6],
    ['wasm heap after the tour', 'heap', mib, 256 * 1048576],
    ['slowest frame in the game room', 'frame', (value) => `${value.toFixed(1)} ms`, null],
    [`wasm heap after ${kChanges} scene changes`, 'heapAfterChanges', mib, 256 * 1048576],
    [`its growth over the last ${kChanges * 0.9}`, 'growth',
     (value) => `${(value / 1048576).toFixed(1)} MiB`, 1048576],
  ];
  console.log(`${'measure'.padEnd(36)}${'median'.padStart(10)}${'at most'.padStart(10)}   runs`);
  for (const [name, key, show, most] of rows) {
    const all = results.map((r) => show(r[key])).join(', ');
    const bound = most === null ? '' : show(most);
    console.log(`${name.padEnd(36)}${show(median(results.map((r) => r[key]))).padStart(10)}` +
                `${bound.padStart(10)}   ${all}`);
  }
}

main().catch((error) => {
  console.error(`bench: ${error.message}`);
  process.exit(1);
});
