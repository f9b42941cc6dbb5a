// Two pages of the game in a browser without Web Locks: whatever the order in which they start,
// exactly one plays and the other says that the game is open elsewhere.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const {sleep} = require('../../tools/browser/phone');
const {openUnloaded, visit} = require('./trouble');

// How long a refused page is watched for a start that comes late.
const kWatch = 4000;

// Runs in the page: what it has come to so far.
function outcome() {
  if (document.getElementById('refusal')) return 'refused';
  const status = document.getElementById('status');
  return status && status.hidden && window.Module && Module.calledRun ? 'plays' : 'starting';
}

// What each page came to, watched a while longer after each has settled.
async function outcomes(pages) {
  await Promise.all(pages.map((page) => page.waitForFunction(
      `(${outcome})() !== 'starting'`, null, {timeout: 60000, polling: 100})));
  await sleep(kWatch);
  return Promise.all(pages.map((page) => page.evaluate(outcome)));
}

function assertOne(results, order) {
  assert.deepEqual([...results].sort(), ['plays', 'refused'], order);
}

test('without Web Locks exactly one of two pages plays, in every order', async (t) => {
  // In the page itself rather than an init script, which a popup can miss.
  const phone = await openUnloaded({withoutWorker: true});
  t.after(() => phone.close());
  await phone.context.route((url) => url.pathname === '/', async (route) => {
    const response = await route.fetch();
    const page = (await response.text()).replace(
        '<script src="loading.js"',
        '<script>Object.defineProperty(navigator, "locks", {value: undefined});</script>$&');
    await route.fulfill({response, body: page});
  });
  const fresh = async () => {
    for (const page of phone.context.pages()) await page.close();
    const pages = [await phone.context.newPage(), await phone.context.newPage()];
    pages.forEach((page) => phone.watch(page));
    phone.page = pages[0];
    return pages;
  };

  let [first, second] = await fresh();
  await Promise.all([visit(phone, first), visit(phone, second)]);
  assertOne(await outcomes([first, second]), 'started together');

  [first, second] = await fresh();
  const earlier = visit(phone, first);
  await sleep(30);
  await Promise.all([earlier, visit(phone, second)]);
  assertOne(await outcomes([first, second]), '30 ms apart');

  [first, second] = await fresh();
  await visit(phone, first);
  await visit(phone, second);
  assert.deepEqual(await outcomes([first, second]), ['plays', 'refused'], 'one after the other');

  await Promise.all([first.reload(), second.reload()]);
  assertOne(await outcomes([first, second]), 'both reloaded at once');

  const player = (await first.evaluate(outcome)) === 'plays' ? first : second;
  await (player === first ? second : first).close();
  const [popup] = await Promise.all([phone.context.waitForEvent('page'),
                                     player.evaluate(() => window.open(location.href))]);
  phone.watch(popup);
  assert.deepEqual(await outcomes([player, popup]), ['plays', 'refused'], 'from a popup');
  phone.check();
});
