// Gauges of the browser version that do not depend on the machine's speed, shared by the web tests
// and the web bench: the bytes fetched before the first picture of the bedroom with nothing cached,
// the bytes of the whole download once the pictures of the other screens have come in the
// background, how many of its files are sharp copies and of how many pictures both copies came,
// the wasm heap after a walk round every room and into a shop, and the wasm heap after 1000 more of
// the game's own scene changes round the ring, with its growth over the last 900. Each figure has
// its most, or none where it is only shown.
'use strict';

const {Phone, places} = require('./phone');

// Scene changes after the tour; the heap is read after the first tenth and after them all.
const kChanges = 1000;
const kMiB = 1048576;

const mb = (value) => `${(value / 1e6).toFixed(1)} MB`;
const mib = (value) => `${(value / kMiB).toFixed(0)} MiB`;
const count = (value) => String(value);

// Each figure by its name, how it is shown, and the most that it may be. A small screen's bytes
// before its first picture are only shown, beside the phone's, and it pays for no sharp copy.
const figures = [
  {name: 'bytes fetched before the first picture', key: 'bytes', show: mb, most: 1.6e6},
  {name: 'the whole download', key: 'download', show: mb, most: 20e6},
  {name: 'wasm heap after the tour', key: 'heap', show: mib, most: 256 * kMiB},
  {name: `wasm heap after ${kChanges} scene changes`, key: 'heapAfterChanges', show: mib,
   most: 256 * kMiB},
  {name: `its growth over the last ${kChanges * 0.9}`, key: 'growth',
   show: (value) => `${(value / kMiB).toFixed(1)} MiB`, most: kMiB},
  {name: 'sharp copies fetched', key: 'sharpCopies', show: count, most: null},
  {name: 'pictures fetched in both copies', key: 'bothCopies', show: count, most: 0},
  {name: 'small screen: bytes before picture', key: 'smallBytes', show: mb, most: null},
  {name: 'small screen: the whole download', key: 'smallDownload', show: mb, most: 13e6},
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

// Runs in the page: the bytes that came over the network before that time, how many of the files
// were the double-size copies of pictures, of how many pictures both copies came, and the picture
// files fetched, by their names among the resources, once for each time. A file that the worker
// passed on has the size of its headers alone as its transfer size, though the worker fetched it
// whole: that one counts with its body too, as a file that came straight does.
function fetchedBefore(time) {
  const kHeaders = 300;
  const entries = performance.getEntries()
      .filter((entry) => 'transferSize' in entry && entry.responseEnd <= time);
  const cost = (entry) =>
      entry.workerStart > 0 ? entry.encodedBodySize + kHeaders : entry.transferSize;
  const names = new Set(entries.map((entry) => decodeURIComponent(entry.name)));
  const sharp = [...names].filter((name) => name.includes('@2x.'));
  const kPictures = '/resources/assets/images/';
  return {
    bytes: entries.reduce((sum, entry) => sum + cost(entry), 0),
    sharpCopies: sharp.length,
    bothCopies: sharp.filter((name) => names.has(name.replace('@2x.', '.'))).length,
    pictures: entries.map((entry) => decodeURIComponent(new URL(entry.name).pathname))
        .filter((name) => name.startsWith(kPictures))
        .map((name) => name.slice('/resources/'.length)),
  };
}

// Opens the game from `site` on that screen and plays its tutorial, so that the next start opens
// in the bedroom with its first picture watched.
async function openPlayed(screen, site) {
  const phone = await Phone.open({screen, site});
  await phone.finishTutorial();
  await phone.context.addInitScript(watchFirstPicture);
  return phone;
}

// Starts the game again with nothing cached but the saves, and resolves with the moment of its
// first picture in the page's milliseconds and the bytes fetched before it.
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
// the bytes of the whole download since the start, how many of its files are sharp copies, of how
// many pictures both copies came, and the picture files that it fetched.
// A sharp phone's two thousand files take two minutes and more on a loaded machine.
async function wholeDownload(phone) {
  await phone.page.waitForFunction(() => Module.page.resources.hasFetchedTheRest(), null,
                                   {timeout: 300000, polling: 200});
  const {bytes, ...copies} = await phone.page.evaluate(fetchedBefore, Infinity);
  return {download: bytes, ...copies};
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

// The wasm heap after that many more scene changes, and its growth after the first tenth of them.
// Only a bench build of the page can be told to change scenes.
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
async function measureSmallScreen(screen, site) {
  const phone = await openPlayed(screen, site);
  try {
    const {bytes} = await coldStart(phone);
    await tour(phone);
    const {download, sharpCopies, pictures} = await wholeDownload(phone);
    phone.check();
    return {smallBytes: bytes, smallDownload: download, smallSharpCopies: sharpCopies,
            smallPictures: pictures};
  } finally {
    await phone.close();
  }
}

module.exports = {
  figures, kChanges, openPlayed, coldStart, wholeDownload, tour, sceneChanges, measureSmallScreen,
};
