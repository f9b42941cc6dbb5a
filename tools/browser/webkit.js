// WebKit, the engine of every browser on an iPad, as WebKitGTK's MiniBrowser driven through
// WebKitWebDriver: plain W3C WebDriver over HTTP on 127.0.0.1, on an X display of its own. Each
// window of the session is given the calls of a Playwright page that the phone makes, so that a
// test plays the same way in every engine.
'use strict';

const {spawn, execFileSync} = require('child_process');
const fs = require('fs');
const net = require('net');
const {startDisplay, own} = require('./display');
const {refusingProxy} = require('./outside');

// The narrowest window that MiniBrowser keeps, its toolbar's width, and the toolbar's height, in
// page pixels.
const kNarrowest = 447;
const kToolbar = 38;
// No command takes longer but one that hangs.
const kLongest = 180000;

// A port that nothing listens on now.
function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const {port} = server.address();
      server.close(() => resolve(port));
    });
  });
}

// The MiniBrowser that libwebkit2gtk-4.1 installs into the system's multiarch library folder.
function findMiniBrowser() {
  const arch = execFileSync('dpkg-architecture', ['-qDEB_HOST_MULTIARCH'], {encoding: 'utf8'}).trim();
  const binary = `/usr/lib/${arch}/webkit2gtk-4.1/MiniBrowser`;
  if (!fs.existsSync(binary)) throw new Error(`No ${binary}: install libwebkit2gtk-4.1-0`);
  return binary;
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

class WebDriverError extends Error {}

// One automation session, its driver and its display. Commands go one at a time, each to the
// window it is for.
class Session {
  static async start({pixelRatio, width, height, proxy}) {
    const session = new Session();
    session.display = await startDisplay(Math.ceil((width + 64) * pixelRatio),
                                         Math.ceil((height + 128) * pixelRatio));
    const port = await freePort();
    session.driver = own(spawn('WebKitWebDriver', [`--port=${port}`, '--host=127.0.0.1'], {
      stdio: 'ignore',
      env: {...process.env, DISPLAY: session.display.display, GDK_SCALE: String(pixelRatio)},
    }));
    session.driver.on('error', () => {});
    session.base = `http://127.0.0.1:${port}`;
    session.queue = Promise.resolve();
    try {
      const created = await session.whenListening(() => session.call('POST', '/session', {
        capabilities: {alwaysMatch: {'webkitgtk:browserOptions': {
          binary: findMiniBrowser(),
          // Anything not for this machine goes to a proxy that refuses it and tells the phone.
          args: ['--automation', `--proxy=${proxy}`, '--ignore-host=127.0.0.1'],
        }}},
      }));
      session.id = created.sessionId;
      session.window = await session.call('GET', `/session/${session.id}/window`);
    } catch (error) {
      await session.close();
      throw error;
    }
    return session;
  }

  // The driver answers once it listens.
  async whenListening(ask) {
    for (let tries = 0; ; tries++) {
      try {
        return await ask();
      } catch (error) {
        if (error instanceof WebDriverError || tries === 100) throw error;
        await sleep(100);
      }
    }
  }

  async call(method, where, body) {
    const response = await fetch(this.base + where, {
      method,
      signal: AbortSignal.timeout(kLongest),
      headers: {'Content-Type': 'application/json'},
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const answer = await response.json();
    if (!response.ok) {
      const {error, message} = answer.value || {};
      throw new WebDriverError(`WebDriver ${method} ${where}: ${error}: ${message}`);
    }
    return answer.value;
  }

  // A command to the window, after those before it.
  command(window, method, where, body) {
    const run = async () => {
      if (window && window !== this.window) {
        await this.call('POST', `/session/${this.id}/window`, {handle: window});
        this.window = window;
      }
      return this.call(method, `/session/${this.id}${where}`, body);
    };
    const result = this.queue.then(run, run);
    this.queue = result.catch(() => {});
    return result;
  }

  async close() {
    if (this.id) await this.call('DELETE', `/session/${this.id}`).catch(() => {});
    this.driver?.kill();
    this.display?.stop();
  }
}

// One window of the session, with the page's calls that the phone makes. The page keeps its
// console lines (see `listening.js`); they are read a few times a second and told to `on` as
// Playwright tells them.
class WebKitPage {
  constructor(session, window, pixelRatio) {
    this.session = session;
    this.window = window;
    this.pixelRatio = pixelRatio;
    this.listeners = {console: [], pageerror: [], crash: []};
    this.heard = {page: null, count: 0};
    this.touchscreen = {
      tap: (x, y) => this.touch([...down(x, y), ...up()]),
      down: (x, y) => this.touch(down(x, y)),
      move: (x, y) => this.touch([{type: 'pointerMove', x: Math.round(x), y: Math.round(y)}]),
      up: () => this.touch(up()),
    };
    this.keyboard = {type: (text, options) => this.type(text, options)};
    this.polling = setInterval(() => this.listen().catch(() => {}), 250);
  }

  on(event, listener) {
    this.listeners[event]?.push(listener);
  }

  command(method, where, body) {
    return this.session.command(this.window, method, where, body);
  }

  // Runs the function in the page with the argument, and resolves with what it resolves with.
  async evaluate(fn, arg) {
    return this.command('POST', '/execute/sync', {
      script: `return (${fn}).apply(null, arguments);`,
      args: arg === undefined ? [] : [arg],
    });
  }

  // One read at a time, so that no line is told twice.
  async listen() {
    if (this.listening) return;
    this.listening = true;
    try {
      await this.readLines();
    } finally {
      this.listening = false;
    }
  }

  async readLines() {
    const {page, lines} = await this.evaluate((from) => {
      const kept = window.quillopConsole;
      if (!kept) return {page: null, lines: []};
      return {page: kept.page, lines: kept.lines.slice(from.page === kept.page ? from.count : 0)};
    }, this.heard);
    if (page !== this.heard.page) this.heard = {page, count: 0};
    this.heard.count += lines.length;
    for (const {type, text, url} of lines) {
      if (type === 'pageerror') {
        for (const listener of this.listeners.pageerror) listener(new Error(text));
      } else {
        const message = {text: () => text, type: () => type, location: () => ({url})};
        for (const listener of this.listeners.console) listener(message);
      }
    }
  }

  async goto(url) {
    await this.command('POST', '/url', {url});
  }

  // Waits until the element is there and shown, or, with state 'hidden', until it is not.
  async waitForSelector(selector, {state = 'visible', timeout = 30000} = {}) {
    const end = Date.now() + timeout;
    for (;;) {
      const shown = await this.evaluate((selector) => {
        const element = document.querySelector(selector);
        return Boolean(element && element.getClientRects().length &&
                       getComputedStyle(element).visibility !== 'hidden');
      }, selector);
      if (shown === (state !== 'hidden')) return;
      if (Date.now() > end) throw new Error(`Timed out waiting for ${selector} to be ${state}`);
      await sleep(100);
    }
  }

  async textContent(selector) {
    return this.evaluate((selector) => document.querySelector(selector)?.textContent ?? null,
                         selector);
  }

  // A finger's moves, given as pointer actions; WebKitGTK hands them to the page as a mouse.
  async touch(actions) {
    await this.command('POST', '/actions', {
      actions: [{type: 'pointer', id: 'finger', parameters: {pointerType: 'touch'}, actions}],
    });
  }

  // Types each character as a key of its own, into whatever has the focus.
  async type(text, {delay = 0} = {}) {
    const actions = [];
    for (const character of text) {
      actions.push({type: 'keyDown', value: character}, {type: 'keyUp', value: character});
      if (delay) actions.push({type: 'pause', duration: delay});
    }
    await this.command('POST', '/actions', {actions: [{type: 'key', id: 'keys', actions}]});
  }

  // The viewport at the device's pixels, or the clip of it given in page pixels.
  async screenshot({path: file, clip} = {}) {
    let png = Buffer.from(await this.command('GET', '/screenshot'), 'base64');
    if (clip) {
      const cut = await this.evaluate(cropPng, {data: png.toString('base64'), clip,
                                                ratio: this.pixelRatio});
      png = Buffer.from(cut, 'base64');
    }
    if (file) fs.writeFileSync(file, png);
    return png;
  }

  async close() {
    clearInterval(this.polling);
    if (this.window === this.session.firstWindow) return;
    await this.command('DELETE', '/window').catch(() => {});
  }
}

// Runs in the page: the part of a PNG given in page pixels, as a PNG in base 64.
async function cropPng({data, clip, ratio}) {
  const bytes = Uint8Array.from(atob(data), (c) => c.charCodeAt(0));
  const bitmap = await createImageBitmap(new Blob([bytes], {type: 'image/png'}));
  const [x, y] = [Math.round(clip.x * ratio), Math.round(clip.y * ratio)];
  const width = Math.min(Math.round(clip.width * ratio), bitmap.width - x);
  const height = Math.min(Math.round(clip.height * ratio), bitmap.height - y);
  const canvas = new OffscreenCanvas(width, height);
  canvas.getContext('2d').drawImage(bitmap, -x, -y);
  const blob = await canvas.convertToBlob({type: 'image/png'});
  const buffer = new Uint8Array(await blob.arrayBuffer());
  let text = '';
  for (let at = 0; at < buffer.length; at += 0x8000) {
    text += String.fromCharCode(...buffer.subarray(at, at + 0x8000));
  }
  return btoa(text);
}

const down = (x, y) => [{type: 'pointerMove', x: Math.round(x), y: Math.round(y)},
                        {type: 'pointerDown', button: 0}];
const up = () => [{type: 'pointerUp', button: 0}];

// The browser's windows as Playwright's context of pages.
class WebKitContext {
  constructor(session, pixelRatio) {
    this.session = session;
    this.pixelRatio = pixelRatio;
    this.first = new WebKitPage(session, session.window, pixelRatio);
    session.firstWindow = session.window;
    this.opened = [this.first];
  }

  pages() {
    return [this.first];
  }

  // A window beside the first, of its size: MiniBrowser draws no tab that is not in front, and a
  // screenshot of one waits for ever.
  async newPage() {
    const {handle} = await this.session.command(null, 'POST', '/window/new', {type: 'window'});
    await this.session.command(handle, 'POST', '/window/rect', this.rect);
    const page = new WebKitPage(this.session, handle, this.pixelRatio);
    this.opened.push(page);
    return page;
  }

  async close() {
    for (const page of this.opened) clearInterval(page.polling);
    await this.session.close();
    this.proxy.stop();
  }
}

// Opens MiniBrowser with a window whose page has the screen's shape and, as near as MiniBrowser
// lets it, its size: no narrower than its toolbar. Every request for another machine goes to a
// proxy that refuses it and tells `leaving`: MiniBrowser makes none of its own.
async function launchWebKit({screen, leaving}) {
  const pixelRatio = screen.deviceScaleFactor >= 2 ? 2 : 1;
  const width = Math.max(screen.viewport.width, kNarrowest);
  const height = Math.round(screen.viewport.height * width / screen.viewport.width);
  const proxy = await refusingProxy(leaving);
  let session;
  try {
    session = await Session.start({pixelRatio, width, height,
                                   proxy: `http://${proxy.host}:${proxy.port}`});
    const context = new WebKitContext(session, pixelRatio);
    context.rect = {width, height: height + kToolbar};
    await session.command(null, 'POST', '/window/rect', context.rect);
    context.proxy = proxy;
    return context;
  } catch (error) {
    await session?.close();
    proxy.stop();
    throw error;
  }
}

module.exports = {launchWebKit};
