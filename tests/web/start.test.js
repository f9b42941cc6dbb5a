// A first visit whose network fails: each file that the start needs failing or cut short, or
// never coming. The page says why and offers to try again, which then starts the game; it never
// starts a game with half its files.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const {openUnloaded, visit, cardText} = require('./trouble');

const path = require('path');
const {pictureFolder} = require('../../tools/browser/phone');

// Answers with the first half of the file's bytes, as a connection cut halfway does.
function cutInHalf(contentType) {
  return async (route) => {
    const body = await (await route.fetch()).body();
    await route.fulfill({status: 200, contentType, body: body.subarray(0, body.length >> 1)});
  };
}

const said = (what, file) => new RegExp(`${what} \\(${file.replace('.', '\\.')}\\)`);
const failures = [
  ['quillop.data', 'answers 500', (route) => route.fulfill({status: 500, body: 'busy'}),
   said('could not be fetched', 'quillop.data')],
  ['quillop.data', 'is cut in half', cutInHalf('application/octet-stream'),
   said('came cut short', 'quillop.data')],
  ['quillop.data', 'loses its connection', (route) => route.abort('connectionreset'),
   said('could not be fetched', 'quillop.data')],
  ['quillop.wasm', 'is cut in half', cutInHalf('application/wasm'),
   said('came cut short', 'quillop.wasm')],
  ...['loading.js', 'one_tab.js', 'storage.js', 'resources.js', 'quillop-data.js', 'quillop.js',
      'quillop.wasm', 'resources.json'].map((file) => [
    file, 'answers 404', (route) => route.fulfill({status: 404, body: 'gone'}),
    said('could not be fetched', file)]),
];

test('a start file that fails or is cut short is said, and trying again starts the game', async (t) => {
  const phone = await openUnloaded({withoutWorker: true});
  t.after(() => phone.close());
  for (const [file, how, answer, message] of failures) {
    const page = phone.page;
    const pattern = new RegExp(`/${file.replace('.', '\\.')}(\\?|$)`);
    await page.route(pattern, answer);
    await visit(phone);
    const text = await page.textContent('#status');
    assert.match(text, message, `${file} ${how}`);
    assert.equal(await page.isVisible('#status-retry'), true, `${file} ${how}: a button tries again`);
    assert.equal(await page.evaluate(() => typeof Module === 'object' && Boolean(Module.calledRun)),
                 false,
                 `${file} ${how}: the game does not start`);
    await page.screenshot({path: path.join(pictureFolder, `start_${file}_${how.replace(/ /g, '_')}.png`)});

    await page.unroute(pattern);
    await page.click('#status-retry');
    await page.waitForSelector('#status', {state: 'hidden', timeout: 60000});
    const lines = phone.lines.join('\n');
    assert.doesNotMatch(lines, /Missing or unreadable/, `${file} ${how}: the game has its files`);
    // A fresh page for the next case: this one holds the game's only tab.
    await page.close();
    phone.page = await phone.context.newPage();
    phone.watch(phone.page);
    phone.lines.length = 0;
  }
  // What the failures themselves put in the console is the point of this test.
  phone.problems = phone.problems.filter((problem) => !/Failed to load resource|net::ERR_/.test(problem));
  phone.check();
});

test('a start whose package never comes says, after a while, what it waits for', async (t) => {
  const phone = await openUnloaded({withoutWorker: true});
  t.after(() => phone.close());
  await phone.page.route(/\/quillop\.data(\?|$)/, () => {});
  await phone.page.goto(phone.server.url);
  const text = await cardText(phone.page, 'status-retry', 'start_waiting');
  assert.match(await phone.page.textContent('#status'), /Still waiting for the network/);
  assert.match(text, /Try again/);
});
