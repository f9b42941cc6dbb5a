// A first visit over a slow network, on a sharp phone and on a small screen: the first screen's
// pictures are asked for beside the game's code, before it runs, in the copy that the screen
// draws and each once, and the loading bar follows the bytes as they arrive, up to its end.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const {Phone, screens, kLongWait} = require('../../tools/browser/phone');

// Slow enough that the game's code comes in many reads.
const kNetwork = {offline: false, latency: 20, downloadThroughput: 2e6, uploadThroughput: 2e6};
// The files that the bar counts beside the first screen's pictures: the code, its script and the
// package.
const kStartFiles = 3;

// Runs in the page before anything else: every value that the loading bar takes, in turn, and
// each fetch made while the loading state shows, with whether the game had begun to run.
function watchStart() {
  window.fetched = [];
  const fetchNow = window.fetch;
  window.fetch = function (input, ...rest) {
    const status = document.getElementById('status');
    if (!status || !status.hidden) {
      const path = new URL(String(input.url || input), location.href).pathname;
      window.fetched.push({path, hasRun: Boolean(window.Module && Module.calledRun)});
    }
    return fetchNow.call(this, input, ...rest);
  };
  window.barValues = [];
  new MutationObserver(() => {
    const value = document.getElementById('status-bar').getAttribute('aria-valuenow');
    if (value !== window.barValues[window.barValues.length - 1]) window.barValues.push(value);
  }).observe(document, {subtree: true, attributes: true, attributeFilter: ['aria-valuenow']});
}

const cases = [
  {name: 'a sharp phone', screen: screens.phone, isSharp: true},
  {name: 'a small screen', screen: screens.small, isSharp: false},
];

test('a first visit asks for its first screen with the code, and its bar follows the bytes', async (t) => {
  for (const {name, screen, isSharp} of cases) {
    await t.test(name, async () => {
      const phone = await Phone.open({screen, withoutWorker: true, unloaded: true});
      try {
        await phone.context.addInitScript(watchStart);
        const cdp = await phone.context.newCDPSession(phone.page);
        await cdp.send('Network.emulateNetworkConditions', kNetwork);
        await phone.page.goto(phone.server.url, {timeout: kLongWait});
        await phone.page.waitForSelector('#status', {state: 'hidden', timeout: kLongWait});
        const fetched = await phone.page.evaluate(() => window.fetched);

        const shown = fetched.map(({path}) => path);
        const pictures = shown.filter((path) => path.includes('/assets/images/'));
        assert.ok(pictures.length > 0, 'the first screen has pictures');
        assert.deepEqual(fetched.filter(({path, hasRun}) => hasRun && pictures.includes(path)), [],
                         'asked for only once the game ran');
        assert.deepEqual(shown.filter((path, at) => shown.indexOf(path) !== at), [],
                         'fetched twice');
        assert.deepEqual(pictures.filter((path) => path.includes('%402x.') !== isSharp), [],
                         isSharp ? 'plain copies on a sharp screen' : 'sharp copies on a small one');

        const values = (await phone.page.evaluate(() => window.barValues)).map(Number);
        assert.deepEqual(values, values.slice().sort((a, b) => a - b), 'the bar went back');
        assert.equal(values[values.length - 1], 100, 'the bar ends full');
        assert.ok(values.length > pictures.length + kStartFiles,
                  `the bar took ${values.length} values for ${pictures.length + kStartFiles} ` +
                  'files: it moves only as a whole file comes');
        phone.check();
      } finally {
        await phone.close();
      }
    });
  }
});
