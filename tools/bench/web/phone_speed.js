// Usage: tools/bench/web/run.sh --phone [--openings] [--site=FOLDER] [RUNS], after
// scripts/build-web.sh. Measures the browser version at a phone's speed, side by side with the
// floor (floor/, the least page that shows one of the game's pictures, built from the same
// libraries) in one run, turn by turn: a first visit with nothing cached under a mobile network's
// profile and a typical 4G's, each with the CPU four times slower, to the first picture and to the
// first tap answered; the bytes before the first picture; a later start, installed and offline,
// at CPU 4x against the floor's whole start at CPU 4x; and the longest frame of the first opening
// of the rooms' panels at CPU 4x, which --openings measures alone. Prints the medians over the
// runs (3 unless told) and the game's as a multiple of the floor's.
'use strict';

const {execFileSync} = require('child_process');
const path = require('path');
const {Phone, places, site, until, sleep, root} = require('../../browser/phone');

// Round trip in ms, and bytes per second down and up; the CPU's slowing applies to both.
const profiles = {
  mobile: {latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8},
  fourG: {latency: 40, downloadThroughput: 9e6 / 8, uploadThroughput: 9e6 / 8},
};
const kCpuSlowing = 4;

// The panels, shops, pages and a minigame that the rooms open, in a walk from the bedroom round
// the rooms: each by the taps that reach it from where the one before it left the game, the last of
// which opens it for the first time and is timed. The panels that slide up from the bottom hold
// their buttons where their layouts place them, from the panel's resting height.
const kShop = {close: places.shopClose, back: [0.095, 0.187], first: [0.5, 0.385]};
const kBedroom = {wardrobe: [0.115, 0.932], wardrobeClose: [0.92, 0.595], menu: [0.92, 0.944],
                  options: [0.5, 0.368], help: [0.5, 0.606], pageClose: [0.9115, 0.169],
                  menuClose: [0.9115, 0.169]};
const kGarden = {pot: [0.2, 0.868], seeds: [0.122, 0.9], seedsClose: [0.905, 0.132],
                 greenhouseClose: [0.942, 0.039]};
const kMarket = {meals: [0.28, 0.38]};
const kArcade = {arcade: [0.5, 0.85], breakout: [0.5, 0.6]};
const left = [places.leftArrow, 'left_hit'];
const right = [places.rightArrow, 'right_hit'];
const panels = [
  {name: 'wardrobe', taps: [[kBedroom.wardrobe, 'wardrobe_hit']]},
  {name: 'bedroom menu', before: [[kBedroom.wardrobeClose, 'close_hit']],
   taps: [[kBedroom.menu, 'menu_hit']]},
  {name: 'options page', taps: [[kBedroom.options, 'options_hit']]},
  {name: 'help page', before: [[kBedroom.pageClose, 'close_options_hit']],
   taps: [[kBedroom.help, 'tutorial_hit']]},
  {name: 'greenhouse', before: [[kBedroom.pageClose, 'close_tutorial_hit'],
                                [kBedroom.menuClose, 'close_menu'], left],
   taps: [[kGarden.pot, 'pot_hit']]},
  {name: 'seed shop', taps: [[kGarden.seeds, 'buy_seeds_hit']]},
  {name: 'potions shop', before: [[kGarden.seedsClose, 'close_seeds_hit'],
                                  [kGarden.greenhouseClose, 'close_greenhouse_hit'], right, right],
   taps: [[places.roomButton, 'medicine_hit']]},
  {name: 'kitchen market', before: [[kShop.close, 'close_potions_hit'], right],
   taps: [[places.roomButton, 'food_hit']]},
  {name: 'market meals', taps: [[kMarket.meals, 'primary_hit']]},
  {name: 'games room list', before: [[kShop.close, 'close_kitchen_hit'], right, right],
   taps: [[places.roomButton, 'games_hit']]},
  {name: 'mall bag', before: [[kShop.close, 'close_games_hit'], right],
   taps: [[places.roomButton, 'mall_hit']]},
  {name: 'mall cafe', taps: [[kShop.first, 'primary_hit']]},
  {name: 'arcade', before: [[kShop.back, 'back_mall_shop_hit']],
   taps: [[kArcade.arcade, 'primary_hit']]},
  {name: 'Breakout', taps: [[kArcade.breakout, 'game_hit']]},
];

// Runs in the page before anything else: the moment the loading state goes is the first picture,
// and every gap between animation frames is kept so that the longest after a tap can be read.
function watchPage() {
  performance.setResourceTimingBufferSize(100000);
  new MutationObserver((changes, observer) => {
    const status = document.getElementById('status');
    if (status && status.hidden) {
      window.firstPicture = performance.now();
      observer.disconnect();
    }
  }).observe(document, {subtree: true, attributes: true, attributeFilter: ['hidden']});
  window.heard = {};
  const log = console.log;
  console.log = (...words) => {
    const line = words.join(' ');
    if (!(line in window.heard)) window.heard[line] = performance.now();
    log(...words);
  };
  window.frameGaps = [];
  let last = performance.now();
  const next = (now) => {
    window.frameGaps.push([now, now - last]);
    last = now;
    requestAnimationFrame(next);
  };
  requestAnimationFrame(next);
}

// Runs in the page: the bytes that came over the network before that time, a file the worker
// passed on counted with its body.
function bytesBefore(time) {
  return performance.getEntries()
      .filter((entry) => 'transferSize' in entry && entry.responseEnd <= time)
      .reduce((sum, entry) => sum + (entry.workerStart > 0 ? entry.encodedBodySize + 300
                                                            : entry.transferSize), 0);
}

async function throttle(phone, network) {
  const cdp = await phone.context.newCDPSession(phone.page);
  await cdp.send('Emulation.setCPUThrottlingRate', {rate: network === null ? 1 : kCpuSlowing});
  await cdp.send('Network.emulateNetworkConditions',
                 {offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1,
                  ...(network || {})});
  return cdp;
}

// Goes to the page, taps it as soon as its first picture is up until the tap is answered, and
// resolves with the moments of both in the page's milliseconds and the bytes before the picture.
async function visit(phone, tapAt, answer) {
  await phone.page.goto(`${phone.server.url}?verbose`, {timeout: 300000});
  await phone.page.waitForFunction(() => window.firstPicture, null, {timeout: 300000, polling: 50});
  phone.box = await phone.contentBox().catch(() => phone.box);
  const point = phone.at(...tapAt);
  for (let tries = 0; tries < 30; tries++) {
    await phone.page.touchscreen.tap(point.x, point.y);
    const answered = await until(() => phone.page.evaluate((line) => window.heard[line], answer),
                                 '', 2000).catch(() => false);
    if (answered) break;
  }
  const [firstPicture, firstTap] =
      await phone.page.evaluate((line) => [window.firstPicture, window.heard[line]], answer);
  return {firstPicture, firstTap, bytes: await phone.page.evaluate(bytesBefore, firstPicture)};
}

// A phone on a page of its own that watches its first picture, its frames and its lines.
async function openPhone(folder) {
  const phone = await Phone.open({site: folder, unloaded: true});
  await phone.context.addInitScript(watchPage);
  const {width, height} = phone.screen.viewport;
  phone.box = {x: 0, y: 0, width, height};
  return phone;
}

// --site=FOLDER measures another build of the page, such as one kept from before a change.
const givenSite = process.argv.find((word) => word.startsWith('--site='));
const game = {folder: givenSite ? path.resolve(givenSite.slice('--site='.length)) : site,
              tapAt: places.tutorialNext, answer: 'tutorial_next'};
const floor = {folder: path.join(root, 'build/web-floor'), tapAt: [0.5, 0.5],
               answer: 'floor_hit'};

// A first visit with nothing cached on that network, at CPU 4x.
async function firstVisit({folder, tapAt, answer}, network) {
  const phone = await openPhone(folder);
  try {
    await throttle(phone, network);
    return await visit(phone, tapAt, answer);
  } finally {
    await phone.close();
  }
}

// The longest gap between frames over the few seconds after the taps, the last of which opens
// a panel for the first time.
async function longestFrame(phone, taps) {
  for (const [place, dispatch] of taps.slice(0, -1)) await phone.tap(...place, dispatch, 1500);
  const [place, dispatch] = taps[taps.length - 1];
  const from = await phone.page.evaluate(() => performance.now());
  await phone.tap(...place, dispatch, 3000);
  return phone.page.evaluate((since) => Math.max(
      ...window.frameGaps.filter(([at]) => at > since).map(([, gap]) => gap)), from);
}

// The game installed by a first visit, then started with the server gone at CPU 4x, and its
// panels' first openings there.
async function laterStart() {
  const phone = await openPhone(game.folder);
  try {
    await phone.load();
    await phone.finishTutorial();
    await until(() => phone.page.evaluate(() => Boolean(navigator.serviceWorker.controller)),
                'the worker serves the page');
    await until(() => phone.page.evaluate(() => Module.page.resources.hasFetchedTheRest()),
                'every picture has come', 300000);
    phone.server.stop();
    const cdp = await throttle(phone, null);
    await cdp.send('Emulation.setCPUThrottlingRate', {rate: kCpuSlowing});
    await phone.page.reload({timeout: 300000});
    await phone.page.waitForFunction(() => window.firstPicture, null,
                                     {timeout: 300000, polling: 50});
    const start = await phone.page.evaluate(() => window.firstPicture);
    await phone.waitForFile('bedroom.json', '');
    phone.box = await phone.contentBox();
    await sleep(3000);
    const frames = {};
    for (const {name, before = [], taps} of panels) {
      frames[name] = await longestFrame(phone, [...before, ...taps]);
    }
    return {start, frames};
  } finally {
    await phone.close();
  }
}

// The floor's whole start at CPU 4x from its own cache, after a first load.
async function floorStart() {
  const phone = await openPhone(floor.folder);
  try {
    await phone.page.goto(phone.server.url);
    await phone.page.waitForFunction(() => window.firstPicture, null, {polling: 50});
    await throttle(phone, {});
    await phone.page.reload();
    await phone.page.waitForFunction(() => window.firstPicture, null, {polling: 50});
    return await phone.page.evaluate(() => window.firstPicture);
  } finally {
    await phone.close();
  }
}

const say = (line) => console.error(`bench: ${line}`);

// One run, the game's turn and the floor's after it for each figure, so that both meet the
// machine's load alike.
async function measureRun() {
  const figures = {};
  for (const [name, network] of Object.entries(profiles)) {
    figures[name] = {game: await firstVisit(game, network)};
    say(`${name}, the game: ${JSON.stringify(figures[name].game)}`);
    figures[name].floor = await firstVisit(floor, network);
    say(`${name}, the floor: ${JSON.stringify(figures[name].floor)}`);
  }
  figures.later = {game: await laterStart()};
  say(`later, the game: ${JSON.stringify(figures.later.game)}`);
  figures.later.floor = await floorStart();
  say(`later, the floor: ${figures.later.floor}`);
  return figures;
}

const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];
const seconds = (ms) => `${(ms / 1000).toFixed(2)} s`;
const mb = (bytes) => `${(bytes / 1e6).toFixed(2)} MB`;

function report(runs) {
  const rows = [];
  const row = (what, pick, show) => {
    const game = median(runs.map((run) => pick(run, 'game')));
    const floorFigure = median(runs.map((run) => pick(run, 'floor')));
    const all = runs.map((run) => show(pick(run, 'game'))).join(', ');
    rows.push([what, show(game), floorFigure === undefined ? '' : show(floorFigure),
               floorFigure ? `${(game / floorFigure).toFixed(1)}x` : '', all]);
  };
  const names = {mobile: 'mobile network', fourG: 'typical 4G'};
  for (const name of Object.keys(profiles)) {
    row(`first visit, ${names[name]}: first picture`, (run, who) => run[name][who].firstPicture,
        seconds);
    row(`first visit, ${names[name]}: first tap answered`, (run, who) => run[name][who].firstTap,
        seconds);
  }
  row('later start, installed, offline', (run, who) =>
      who === 'game' ? run.later.game.start : run.later.floor, seconds);
  row('bytes before the first picture', (run, who) => run.mobile[who].bytes, mb);
  for (const {name} of panels) {
    row(`first opening, longest frame: ${name}`, (run, who) =>
        who === 'game' ? run.later.game.frames[name] : undefined, (ms) => `${ms.toFixed(0)} ms`);
  }
  console.log('| what | Quillop | floor | ratio | runs |');
  console.log('|---|---|---|---|---|');
  for (const cells of rows) console.log(`| ${cells.join(' | ')} |`);
}

// With --openings, only the first openings, as a later start sees them.
function reportOpenings(runs) {
  console.log('| first opening at CPU 4x | longest frame | runs |');
  console.log('|---|---|---|');
  for (const {name} of panels) {
    const all = runs.map((run) => run.frames[name]);
    console.log(`| ${name} | ${median(all).toFixed(0)} ms | ${all.map((ms) => ms.toFixed(0))
        .join(', ')} |`);
  }
}

async function main() {
  const openingsOnly = process.argv.includes('--openings');
  const runs = Number(process.argv.slice(2).find((word) => !word.startsWith('--')) || 3);
  if (openingsOnly) {
    const results = [];
    for (let run = 0; run < runs; run++) {
      results.push(await laterStart());
      say(`openings: ${JSON.stringify(results[run].frames)}`);
    }
    return reportOpenings(results);
  }
  execFileSync(path.join(__dirname, 'floor/build.sh'), [floor.folder], {stdio: 'inherit'});
  const results = [];
  for (let run = 0; run < runs; run++) {
    results.push(await measureRun());
  }
  report(results);
}

main().catch((error) => {
  console.error(`bench: ${error.stack}`);
  process.exit(1);
});
