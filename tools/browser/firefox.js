// Firefox, as Debian's firefox-esr driven by puppeteer-core over WebDriver BiDi. Headful on an X
// display of its own, as its headless mode draws no WebGL. Its page is given the calls of a
// Playwright page that the phone makes, so that a test plays the same way in every engine.
'use strict';

const {execFileSync} = require('child_process');
const puppeteer = require('puppeteer-core');
const {startDisplay} = require('./display');
const {refusingProxy} = require('./outside');

// The browser of the setting, else the first one on the PATH.
function findFirefox() {
  const named = process.env.QUILLOP_FIREFOX;
  if (named) return named;
  for (const name of ['firefox-esr', 'firefox']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], {encoding: 'utf8'}).trim();
    } catch {
      // Not this one.
    }
  }
  throw new Error('No Firefox on the PATH: install firefox-esr, or name it in QUILLOP_FIREFOX');
}

// A Puppeteer page with the names of Playwright's calls.
class FirefoxPage {
  // `leaving` hears of each request of the page for another machine.
  constructor(page, leaving) {
    this.page = page;
    page.on('request', (request) => {
      const url = new URL(request.url());
      if (/^(http|ws)s?:$/.test(url.protocol) && url.hostname !== '127.0.0.1') leaving(String(url));
    });
    const touchscreen = page.touchscreen;
    this.touchscreen = {
      tap: (x, y) => touchscreen.tap(x, y),
      down: (x, y) => touchscreen.touchStart(x, y),
      move: (x, y) => touchscreen.touchMove(x, y),
      up: () => touchscreen.touchEnd(),
    };
    this.keyboard = page.keyboard;
  }

  on(event, listener) {
    if (event === 'crash') event = 'error';
    this.page.on(event, listener);
  }

  evaluate(fn, arg) {
    return this.page.evaluate(fn, arg);
  }

  goto(url, {timeout} = {}) {
    return this.page.goto(url, {timeout});
  }

  waitForSelector(selector, {state = 'visible', timeout} = {}) {
    return this.page.waitForSelector(selector, {hidden: state === 'hidden',
                                                visible: state !== 'hidden', timeout});
  }

  textContent(selector) {
    return this.page.$eval(selector, (element) => element.textContent);
  }

  screenshot({path, clip} = {}) {
    return this.page.screenshot({path, clip});
  }

  close() {
    return this.page.close();
  }
}

class FirefoxContext {
  constructor(browser, screen, leaving) {
    this.browser = browser;
    this.screen = screen;
    this.leaving = leaving;
  }

  pages() {
    return [this.first];
  }

  async newPage() {
    const page = await this.browser.newPage();
    await page.setViewport({width: this.screen.viewport.width, height: this.screen.viewport.height,
                            deviceScaleFactor: this.screen.deviceScaleFactor,
                            isMobile: true, hasTouch: true});
    return new FirefoxPage(page, this.leaving);
  }

  async close() {
    await this.browser.close().catch(() => {});
    this.proxy.stop();
    this.display.stop();
  }
}

// Opens Firefox on the profile with a page of the screen's size and pixel ratio. Requests for other
// machines, the page's and the browser's own, go to a proxy that refuses them; those of the page
// are told to `leaving`.
async function launchFirefox({screen, profile, leaving}) {
  const {viewport} = screen;
  const proxy = await refusingProxy(() => {});
  const display = await startDisplay(viewport.width * 3 + 200, viewport.height * 3 + 400);
  try {
    const browser = await puppeteer.launch({
      browser: 'firefox',
      protocol: 'webDriverBiDi',
      executablePath: findFirefox(),
      headless: false,
      userDataDir: profile,
      env: {...process.env, DISPLAY: display.display},
      extraPrefsFirefox: {
        'network.proxy.type': 1,
        'network.proxy.http': proxy.host,
        'network.proxy.http_port': proxy.port,
        'network.proxy.ssl': proxy.host,
        'network.proxy.ssl_port': proxy.port,
        'network.proxy.no_proxies_on': '127.0.0.1',
        'network.proxy.allow_hijacking_localhost': false,
      },
    });
    const context = new FirefoxContext(browser, screen, leaving);
    Object.assign(context, {proxy, display});
    const [first] = await browser.pages();
    context.first = await context.newPage();
    await first?.close().catch(() => {});
    return context;
  } catch (error) {
    proxy.stop();
    display.stop();
    throw error;
  }
}

module.exports = {launchFirefox};
