// Plays the browser version as a phone would: a headless Chromium with a Pixel 7's screen, pixel
// ratio and touch, or another of the `screens`, on the game served from 127.0.0.1; or WebKit or
// Firefox, the other engines that phones' browsers are built on, as near that screen as they can
// be. The web tests
// and the web bench both drive the game through it. Each opens a `Phone`, touches the game at
// places given in fractions of the content area, reads the saved files from IndexedDB, and at the
// end is told of any error the page showed or any request that left this machine.
'use strict';

const {spawn, execFileSync} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const readline = require('readline');
const {chromium, devices} = require('playwright-core');
const {launchFirefox} = require('./firefox');
const {listeningCopy} = require('./listening');
const {launchWebKit} = require('./webkit');

const root = path.resolve(__dirname, '../..');
// What `./play.sh --web` serves, and the same game with the bench's hooks built in.
const site = path.join(root, 'build/web');
const benchSite = path.join(root, 'build/web-bench');

// Phones to play on: a Pixel 7 unless told, whose pixel ratio of 2.625 asks for the sharp copies
// of the pictures, and a small one that draws at one pixel for each of the page's.
const screens = {
  phone: devices['Pixel 7'],
  small: {
    ...devices['Pixel 7'],
    viewport: {width: 360, height: 640},
    screen: {width: 360, height: 640},
    deviceScaleFactor: 1,
  },
};

// Every wait has room for a loaded machine.
const kLongWait = 60000;

// The browser of the setting, else the first one on the PATH.
function findChromium() {
  const named = process.env.QUILLOP_CHROMIUM;
  if (named) return named;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], {encoding: 'utf8'}).trim();
    } catch {
      // Not this one.
    }
  }
  throw new Error('No Chromium on the PATH: install it, or name it in QUILLOP_CHROMIUM');
}

// Serves the folder, build/web unless told, on the port, else on one that the system picks, and
// resolves with its address.
function serve(folder = site, port = 0) {
  if (!fs.existsSync(path.join(folder, 'index.html'))) {
    throw new Error(`${folder} holds no game: run scripts/build-web.sh first`);
  }
  const server = spawn(process.execPath,
                       [path.join(root, 'scripts/serve-web.js'), folder, '--port', String(port)],
                       {stdio: ['ignore', 'pipe', 'inherit']});
  return new Promise((resolve, reject) => {
    server.on('exit', (code) => reject(new Error(`the server ended with ${code}`)));
    readline.createInterface({input: server.stdout}).on('line', (line) => {
      const address = /http:\/\/127\.0\.0\.1:\d+\//.exec(line);
      if (address) resolve({url: address[0], stop: () => server.kill()});
    });
  });
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Polls until `check` gives something true, and resolves with it.
async function until(check, what, timeout = kLongWait) {
  const end = Date.now() + timeout;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > end) throw new Error(`Timed out waiting until ${what}`);
    await sleep(100);
  }
}

// Runs in the page: every saved file, by its name, as text. IDBFS keeps the files of a mount point
// in the database named after it.
function readSavedFiles(folder) {
  return new Promise((resolve, reject) => {
    const opening = indexedDB.open(folder);
    opening.onerror = () => reject(opening.error);
    opening.onsuccess = () => {
      const db = opening.result;
      if (!db.objectStoreNames.contains('FILE_DATA')) {
        db.close();
        return resolve({});
      }
      const files = {};
      const cursor = db.transaction('FILE_DATA').objectStore('FILE_DATA').openCursor();
      cursor.onerror = () => reject(cursor.error);
      cursor.onsuccess = () => {
        const entry = cursor.result;
        if (!entry) {
          db.close();
          return resolve(files);
        }
        if (entry.value.contents) {
          files[entry.key.slice(folder.length + 1)] = new TextDecoder().decode(entry.value.contents);
        }
        entry.continue();
      };
    };
  });
}

// Places in fractions of the content area, from the layouts.
const places = {
  tutorialNext: [0.5, 0.9384],
  alertOkay: [0.5, 0.574],
  nameDone: [0.5, 0.7482],
  leftArrow: [0.08, 0.495],
  rightArrow: [0.92, 0.495],
  // Each room's button at the bottom left: the market's basket, the mall's bag.
  roomButton: [0.125, 0.925],
  shopClose: [0.905, 0.185],
};

// The engines that phones' browsers are built on, Chromium unless told. Chromium's page is
// Playwright's; the others' pages are given the same calls. WebKit's driver hears no console, so it
// plays a copy of the site whose page keeps its own.
const engines = {
  chromium: {site: (folder) => folder},
  webkit: {site: listeningCopy, launch: launchWebKit},
  firefox: {site: (folder) => folder, launch: launchFirefox},
};

class Phone {
  constructor(engine = 'chromium') {
    if (!engines[engine]) throw new Error(`There is no engine ${engine}`);
    this.engine = engine;
  }

  // Opens the game in a browser of its own with an empty profile, on one of the `screens`, served
  // from `site` (build/web unless told), in one of the `engines`. A phone `withoutWorker` fetches
  // straight from the server, where a test's routes see it all; `args` are more of Chromium's
  // switches. A phone opened `unloaded` has not gone to the game yet, so that a test can first
  // set up what the page will meet.
  static async open(options = {}) {
    const phone = new Phone(options.engine);
    phone.screen = options.screen || screens.phone;
    phone.withoutWorker = Boolean(options.withoutWorker);
    phone.args = options.args || [];
    phone.profile = fs.mkdtempSync(path.join(os.tmpdir(), 'quillop-phone-'));
    const given = options.site || site;
    const served = engines[phone.engine].site(given);
    if (served !== given) phone.copy = served;
    phone.server = await serve(served);
    phone.problems = [];
    phone.lines = [];
    try {
      await phone.launch();
      if (!options.unloaded) await phone.load(options.query);
    } catch (error) {
      await phone.close();
      throw error;
    }
    return phone;
  }

  // Starts the browser on the phone's profile, with a page that may ask for nothing outside this
  // machine.
  async launch() {
    const {launch} = engines[this.engine];
    if (launch) {
      const leaving = (url) => this.problems.push(`a request left the machine: ${url}`);
      this.context = await launch({screen: this.screen, profile: this.profile, leaving});
      this.page = this.context.pages()[0];
      this.watch(this.page);
      return;
    }
    this.context = await chromium.launchPersistentContext(this.profile, {
      executablePath: findChromium(),
      headless: true,
      args: ['--disable-gpu', '--no-first-run', '--disable-background-networking',
             '--disable-component-update', '--disable-sync', ...this.args],
      ...this.screen,
      ...(this.withoutWorker ? {serviceWorkers: 'block'} : {}),
    });
    await this.context.route('**/*', (route) => {
      const url = new URL(route.request().url());
      if (url.hostname === '127.0.0.1') return route.continue();
      this.problems.push(`a request left the machine: ${url}`);
      return route.abort('blockedbyclient');
    });
    this.page = this.context.pages()[0] || await this.context.newPage();
    this.watch(this.page);
  }

  // Kills the browser at once, as a phone does to one in the background, and opens the game
  // again on what its profile kept.
  async killAndReopen() {
    if (this.engine !== 'chromium') throw new Error('Only a Chromium is killed and reopened here');
    // The browser's own process is the one on this profile without a --type: the others are its
    // renderers and utilities.
    const browser = fs.readdirSync('/proc').filter((name) => /^\d+$/.test(name)).find((pid) => {
      try {
        const command = fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8');
        const isOwn = command.includes(`--user-data-dir=${this.profile}\0`);
        return isOwn && !command.includes('--type=');
      } catch {
        return false;
      }
    });
    if (!browser) throw new Error('The browser has no process to kill');
    process.kill(Number(browser), 'SIGKILL');
    await this.context.close().catch(() => {});
    await this.launch();
    await this.load();
  }

  // The game's log comes as console lines; its errors start with "quillop:".
  watch(page) {
    page.on('console', (message) => {
      const text = message.text();
      this.lines.push(text);
      if (message.type() === 'error' || text.startsWith('quillop:')) {
        this.problems.push(`the console said: ${text} (${message.location().url})`);
      }
    });
    page.on('pageerror', (error) => this.problems.push(`the page threw: ${error.message}`));
    page.on('crash', () => this.problems.push('the page crashed'));
  }

  // Loads the game with its log, and waits for its first frame and first save.
  async load(query = '', wait = kLongWait) {
    this.lines.length = 0;
    const url = `${this.server.url}?verbose${query ? '&' + query : ''}`;
    await this.page.goto(url, {timeout: kLongWait});
    await this.page.waitForSelector('#status', {state: 'hidden', timeout: wait});
    await this.waitForFile('bedroom.json', '');
    this.box = await this.contentBox();
  }

  // `wait` leaves room for a start that first lets a new version take over.
  async reload(wait = kLongWait) {
    await this.load('', wait);
  }

  // The content area in page pixels, as the game tells it.
  async contentBox() {
    return this.page.evaluate(() => {
      const {x, y, width, height} = Module.page.contentArea();
      return {x, y, width, height};
    });
  }

  // A point given in fractions of the content area, in page pixels.
  at(across, down) {
    return {x: this.box.x + across * this.box.width, y: this.box.y + down * this.box.height};
  }

  // Taps, and when given the name that the touched button sends, waits until the game has heard it.
  // A button still sliding in takes no tap, so one that is not heard is tapped again.
  async tap(across, down, dispatch, settle = 800) {
    const point = this.at(across, down);
    const heard = this.lines.length;
    for (let tries = 1;; tries++) {
      await this.page.touchscreen.tap(point.x, point.y);
      if (!dispatch) break;
      try {
        await until(() => this.lines.slice(heard).includes(dispatch), '', 3000);
        break;
      } catch {
        if (tries === 5) throw new Error(`The tap at ${across}, ${down} does not send ${dispatch}`);
      }
    }
    await sleep(settle);
  }

  // One finger's touch: `down` on a point, `move` to one, then `up`. Chromium's goes through its
  // DevTools protocol, as Playwright's touchscreen only taps.
  async finger() {
    if (this.page.touchscreen.down) {
      const {down, move, up} = this.page.touchscreen;
      return {down: (point) => down(point.x, point.y), move: (point) => move(point.x, point.y),
              up, done: async () => {}};
    }
    const cdp = await this.context.newCDPSession(this.page);
    const touch = (type, point) => cdp.send('Input.dispatchTouchEvent', {
      type,
      touchPoints: point ? [{x: point.x, y: point.y}] : [],
    });
    return {down: (point) => touch('touchStart', point), move: (point) => touch('touchMove', point),
            up: () => touch('touchEnd'), done: () => cdp.detach()};
  }

  // One finger from one place to the other in small steps, held at both ends.
  async drag(from, to, steps = 12) {
    const finger = await this.finger();
    const a = this.at(...from), b = this.at(...to);
    await finger.down(a);
    await sleep(150);
    for (let step = 1; step <= steps; step++) {
      await finger.move({x: a.x + (b.x - a.x) * step / steps, y: a.y + (b.y - a.y) * step / steps});
      await sleep(50);
    }
    await sleep(150);
    await finger.up();
    await finger.done();
  }

  // Holds one finger down at the place for that long.
  async hold(place, ms) {
    const finger = await this.finger();
    await finger.down(this.at(...place));
    await sleep(ms);
    await finger.up();
    await finger.done();
  }

  // The tutorial's pages and the pet's name, as on a first run.
  async finishTutorial(name = 'Pip') {
    for (let page = 1; page <= 8; page++) await this.tap(...places.tutorialNext, 'tutorial_next');
    await this.tap(...places.alertOkay);
    await this.typeName(name);
    await this.tap(...places.nameDone, 'enter_name_hit');
    await this.waitForFile('pet.json', '"sawTutorial":true', 'the tutorial is marked as seen');
  }

  // Types as a phone's keyboard does: into the page's own input element, which the name's field
  // has focused.
  async typeName(name) {
    await until(() => this.page.evaluate(() => document.activeElement?.id === 'keyboard'),
                'the name field opens the keyboard');
    await this.page.keyboard.type(name, {delay: 120});
  }

  async savedFiles() {
    return this.page.evaluate(readSavedFiles, '/documents');
  }

  async savedJson(name) {
    const files = await this.savedFiles();
    return name in files ? JSON.parse(files[name]) : undefined;
  }

  // Waits until the saved file, without its spaces, holds the text.
  async waitForFile(name, text, what = `${name} holds ${text}`) {
    return until(async () => {
      const files = await this.savedFiles();
      return name in files && files[name].replace(/\s/g, '').includes(text);
    }, what);
  }

  // Waits until the saved file's parsed contents pass the check.
  async waitForJson(name, check, what) {
    return until(async () => {
      const json = await this.savedJson(name);
      return json !== undefined && check(json) && json;
    }, what);
  }

  // The content area as the screen shows it now, at the device's pixels.
  async picture(file) {
    const clip = {x: this.box.x, y: this.box.y, width: this.box.width, height: this.box.height};
    return this.page.screenshot({path: file, clip, scale: 'device'});
  }

  // The strongly coloured pixels of a picture that `picture` took, as emoji have and the game's
  // ink has not, within an area in fractions of the content area: how many, and how wide a span
  // of the content's 320 units they cover.
  async colourIn(png, {left, top, right, bottom}) {
    return this.page.evaluate(async ({data, left, top, right, bottom}) => {
      const bytes = Uint8Array.from(atob(data), (c) => c.charCodeAt(0));
      const bitmap = await createImageBitmap(new Blob([bytes], {type: 'image/png'}));
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext('2d');
      context.drawImage(bitmap, 0, 0);
      const x0 = Math.round(left * bitmap.width), y0 = Math.round(top * bitmap.height);
      const width = Math.round(right * bitmap.width) - x0;
      const height = Math.round(bottom * bitmap.height) - y0;
      const pixels = context.getImageData(x0, y0, width, height).data;
      let count = 0, first = width, last = -1;
      for (let at = 0; at < pixels.length; at += 4) {
        const [r, g, b] = pixels.subarray(at, at + 3);
        if (Math.max(r, g, b) - Math.min(r, g, b) <= 80) continue;
        count++;
        const x = (at / 4) % width;
        first = Math.min(first, x);
        last = Math.max(last, x);
      }
      return {count, span: count ? (last + 1 - first) * 320 / bitmap.width : 0};
    }, {data: png.toString('base64'), left, top, right, bottom});
  }

  // Throws when the page showed an error or asked for anything outside this machine.
  check() {
    if (this.problems.length) throw new Error(this.problems.join('\n'));
  }

  async close() {
    await this.context?.close();
    this.server?.stop();
    fs.rmSync(this.profile, {recursive: true, force: true});
    if (this.copy) fs.rmSync(this.copy, {recursive: true, force: true});
  }
}

// Where the tests leave the pictures they took, to be looked at.
const pictureFolder = path.join(root, 'build/web-test-pictures');
fs.mkdirSync(pictureFolder, {recursive: true});

module.exports = {
  Phone, engines, places, screens, serve, until, sleep, root, site, benchSite, pictureFolder, kLongWait,
};
