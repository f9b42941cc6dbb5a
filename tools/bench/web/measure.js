// Measures the browser version in build/web/ as a phone sees it on 127.0.0.1, in the web tests'
// headless Chromium: the time from the address to the first picture of the bedroom with nothing
// cached, the bytes fetched before it, the bytes of the whole download once the pictures of the
// other screens have come in the background and how many of its files are sharp copies, the wasm
// heap after a walk round every room and into a shop, the slowest frame in the game room, and the
// wasm heap after 1000 more of the game's own scene changes round the ring, with its growth over
// the last 900. The web bench prints medians of these, and a web test fails on any over its most.
'use strict';

const {Phone, places, sleep} = require('../../../tests/web/harness');

// Scene changes after the tour; the heap is read after the first tenth and after them all.
const kChanges = 1000;
const kMiB = 1048576;

const ms = (value) => `${value.toFixed(0)} ms`;
const mb = (value) => `${(value / 1e6).toFixed(1)} MB`;
const mib = (value) => `${(value / kMiB).toFixed(0)} MiB`;
const count = (value) => String(value);

// The desktop's slowest frame in the game room, in milliseconds: the median of 5 runs of its bench's
// "frames" probe (build/release/bench --probe frames, under Xvfb), as the README's table gives it.
// Measure it again there when the game's drawing changes.
const kDesktopSlowestFrame = 13.0;

// Each figure by its name, how it is shown, and the most that it may be. The slowest frame's bound
// is the desktop's. A small screen's bytes are only shown, beside the phone's, and it pays for no
// sharp copy.
const figures = [
  {name: 'first picture of the bedroom, cold', key: 'firstPicture', show: ms, most: 2000},
  {name: 'bytes fetched before it', key: 'bytes', show: mb, most: 8e6},
  {name: 'the whole download', key: 'download', show: mb, most: 40e6},
  {name: 'wasm heap after the tour', key: 'heap', show: mib, most: 256 * kMiB},
  {name: 'slowest frame in the game room', key: 'frame', show: (value) => `${value.toFixed(1)} ms`,
   most: kDesktopSlowestFrame},
  {name: `wasm heap after ${kChanges} scene changes`, key: 'heapAfterChanges', show: mib,
   most: 256 * kMiB},
  {name: `its growth over the last ${kChanges * 0.9}`, key: 'growth',
   show: (value) => `${(value / kMiB).toFixed(1)} MiB`, most: kMiB},
  {name: 'sharp copies fetched', key: 'sharpCopies', show: count, most: null},
  {name: 'small screen: bytes before picture', key: 'smallBytes', show: mb, most: null},
  {name: 'small screen: the whole download', key: 'smallDownload', show: mb, most: null},
  {name: 'small screen: sharp copies fetched', key: 'smallSharpCopies', show: count, most: 0},
];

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

// Runs in the page: the bytes that came over the network before that time, and how many of the
// files were the double-size copies of pictures. A file that the worker passed on has the size of
// its headers alone as its transfer size, though the worker fetched it whole: that one counts
// with its body too, as a file that came straight does.
function fetchedBefore(time) {
  const kHeaders = 300;
  const entries = performance.getEntries()
      .filter((entry) => 'transferSize' in entry && entry.responseEnd <= time);
  const cost = (entry) =>
      entry.workerStart > 0 ? entry.encodedBodySize + kHeaders : entry.transferSize;
  return {
    bytes: entries.reduce((sum, entry) => sum + cost(entry), 0),
    sharpCopies: entries.filter((entry) => decodeURIComponent(entry.name).includes('@2x.')).length,
  };
}

// Runs in the page: the game's own work in its slowest frame over that many milliseconds, from
// advancing the stage to handing its picture to the display, as the desktop's bench measures it
// in its "frames" probe (tools/bench/probes/application.cpp) after the same walk. A frame longer
// than the display's period (16.7 ms at 60 Hz) holds the next picture back by a whole period.
async function slowestFrame(span) {
  const take = () => Module.ccall('takeSlowestFrame', 'number', [], []);
  take();
  await new Promise((resolve) => setTimeout(resolve, span));
  return take();
}

// Opens the game on that screen and plays its tutorial, so that the next start opens in the
// bedroom with its first picture watched.
async function openPlayed(screen) {
  const phone = await Phone.open({screen});
  await phone.finishTutorial();
  await phone.context.addInitScript(watchFirstPicture);
  return phone;
}

// Starts the game again with nothing cached but the saves, and resolves with the time to its
// first picture and the bytes fetched before it.
async function coldStart(phone) {
  // Away from the game first, so that no fetch of its is cut off by the clearing.
  const origin = new URL(phone.page.url()).origin;
  await phone.page.goto('about:blank');
  const cdp = await phone.context.newCDPSession(phone.page);
  await cdp.send('Network.clearBrowserCache');
  // The worker would serve the first visit's files from its own cache.
  await cdp.send('Storage.clearDataForOrigin', {
    origin,
    storageTypes: 'cache_storage,service_workers',
  });
  await cdp.detach();
  await phone.reload();
  const firstPicture = await phone.page.evaluate(() => window.firstPicture);
  const {bytes} = await phone.page.evaluate(fetchedBefore, firstPicture);
  return {firstPicture, bytes};
}

// Waits until the pictures of the other screens have come in the background, and resolves with
// the bytes of the whole download since the start and how many of its files are sharp copies.
async function wholeDownload(phone) {
  await phone.page.waitForFunction(() => Module.page.resources.hasFetchedTheRest(), null,
                                   {timeout: 120000, polling: 200});
  const {bytes, sharpCopies} = await phone.page.evaluate(fetchedBefore, Infinity);
  return {download: bytes, sharpCopies};
}

// Round the ring from the bedroom, in and out of the market's shop, and back to the bedroom;
// resolves with the wasm heap then.
async function tour(phone) {
  for (let room = 0; room < 7; room++) {
    await phone.tap(...places.rightArrow, 'right_hit', 1500);
    if (room === 1) {
      await phone.tap(...places.roomButton, 'food_hit', 1500);
      await phone.tap(...places.shopClose, 'close_kitchen_hit', 1500);
    }
  }
  return phone.page.evaluate(() => Module.HEAP8.length);
}

// From the bedroom to the game room, and its slowest frame over five seconds there.
async function gameRoomFrame(phone) {
  for (let room = 0; room < 4; room++) await phone.tap(...places.rightArrow, 'right_hit', 1500);
  await sleep(1000);
  return watchFrames(phone);
}

// The slowest frame over five more seconds where the game is.
async function watchFrames(phone) {
  return phone.page.evaluate(slowestFrame, 5000);
}

// The wasm heap after that many more scene changes, and its growth after the first tenth of them.
async function sceneChanges(phone) {
  await phone.page.evaluate(
      (count) => Module.ccall('changeScenes', null, ['number'], [count]), kChanges);
  await phone.page.waitForFunction(
      (count) => (Module.page.sceneChanges || []).some(([done]) => done === count), kChanges,
      {timeout: 900000, polling: 500});
  const heaps = new Map(await phone.page.evaluate(() => Module.page.sceneChanges));
  return {
    heapAfterChanges: heaps.get(kChanges),
    growth: heaps.get(kChanges) - heaps.get(kChanges / 10),
  };
}

// The figures of a small screen's start from a cold cache in the bedroom, named as in `figures`.
// The tour shows it every room before the whole download is counted.
async function measureSmallScreen(screen) {
  const phone = await openPlayed(screen);
  try {
    const {bytes} = await coldStart(phone);
    await tour(phone);
    const {download, sharpCopies} = await wholeDownload(phone);
    phone.check();
    return {smallBytes: bytes, smallDownload: download, smallSharpCopies: sharpCopies};
  } finally {
    await phone.close();
  }
}

const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Prints the median over the runs of each figure that they have, its most, and every run's.
function report(results) {
  console.log(`${'measure'.padEnd(36)}${'median'.padStart(10)}${'at most'.padStart(10)}   runs`);
  for (const {name, key, show, most} of figures.filter(({key}) => key in results[0])) {
    const all = results.map((r) => show(r[key])).join(', ');
    const bound = most === null ? '' : show(most);
    console.log(`${name.padEnd(36)}${show(median(results.map((r) => r[key]))).padStart(10)}` +
                `${bound.padStart(10)}   ${all}`);
  }
}

module.exports = {
  figures, kChanges, openPlayed, coldStart, wholeDownload, tour, gameRoomFrame, watchFrames,
  sceneChanges, measureSmallScreen, report,
};
