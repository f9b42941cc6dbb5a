// The game as an app on a phone's home screen: once visited it starts and plays with the server
// gone, a rebuilt site takes over at the next start with the saves kept, its manifest names icons
// that are there at their sizes, Chromium finds it installable, and reminders come through the
// worker.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const {execFileSync} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const {Phone, places, serve, until, root, site, pictureFolder, kLongWait} = require('../../tools/browser/phone');
const {playWithServerGone} = require('./walks');

// Runs in the page: what its worker and caches are once the worker has installed and controls it.
async function workerState() {
  const registration = await navigator.serviceWorker.ready;
  return {
    controlled: Boolean(navigator.serviceWorker.controller),
    waiting: Boolean(registration.waiting),
    caches: await caches.keys(),
    page: document.documentElement.outerHTML,
  };
}

// The version that the build wrote into the site's worker.
function versionOf(folder) {
  const worker = fs.readFileSync(path.join(folder, 'service_worker.js'), 'utf8');
  return /const version = '([0-9a-f]+)'/.exec(worker)[1];
}

// Serves the folder where the phone's server was; the old one may take a moment to let go.
async function serveInstead(phone, folder) {
  phone.server.stop();
  const port = Number(new URL(phone.server.url).port);
  phone.server = await until(() => serve(folder, port).catch(() => null), `port ${port} is free`);
}

// Waits until the worker has fetched everything that the game needs to start, and serves the page.
async function waitForWorker(phone) {
  return until(async () => {
    const state = await phone.page.evaluate(workerState);
    return state.controlled && state;
  }, 'the worker serves the page');
}

// A first run through the tutorial, until the worker serves the page and every picture has come.
async function firstVisit(phone) {
  await phone.finishTutorial('Pip');
  const state = await waitForWorker(phone);
  await until(() => phone.page.evaluate(() => Module.page.resources.hasFetchedTheRest()),
              'every picture has come', 3 * kLongWait);
  return state;
}

test('once visited, the game starts and plays a room with the server gone', async (t) => {
  const phone = await Phone.open();
  t.after(() => phone.close());
  const online = await firstVisit(phone);
  assert.deepEqual(online.caches, [`quillop-${versionOf(site)}`]);

  await playWithServerGone(phone, (name) => phone.picture(path.join(pictureFolder, `offline_${name}.png`)));
  phone.check();
});

// The game of the folder with its page marked, in a folder of its own, finished by the build's last
// step as the build finishes its own folder, with the worker that `changeWorker` makes of the
// game's.
function rebuild(t, from, marker, changeWorker = (text) => text) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'quillop-rebuilt-'));
  t.after(() => fs.rmSync(folder, {recursive: true, force: true}));
  fs.cpSync(from, folder, {recursive: true});
  const page = fs.readFileSync(path.join(folder, 'index.html'), 'utf8');
  fs.writeFileSync(path.join(folder, 'index.html'), page.replace('</head>', marker + '</head>'));
  // The copied folder's compressed page can be as new as the marked page by the file system's
  // coarse clock, and the server would then send it: the build makes it again, and so does this.
  fs.writeFileSync(path.join(folder, 'index.html.gz'),
                   zlib.gzipSync(fs.readFileSync(path.join(folder, 'index.html'))));
  // The worker as the build wrote it before it gave it the site's version.
  const source = fs.mkdtempSync(path.join(os.tmpdir(), 'quillop-worker-'));
  t.after(() => fs.rmSync(source, {recursive: true, force: true}));
  const worker = path.join(source, 'service_worker.js');
  const built = fs.readFileSync(path.join(folder, 'service_worker.js'), 'utf8');
  const text = built.replace(`'${versionOf(folder)}'`, "'@QUILLOP_SITE_VERSION@'");
  fs.writeFileSync(worker, changeWorker(text));
  execFileSync('cmake', ['-DSITE=' + folder, '-DWORKER=' + worker, '-P',
                         path.join(root, 'src/web/stamp_worker.cmake')]);
  return folder;
}

test('a rebuilt site takes over at the next start, and the saves stay', async (t) => {
  const marker = '<!-- the second build -->';
  const second = rebuild(t, site, marker);
  const [first, rebuilt] = [versionOf(site), versionOf(second)];
  assert.notEqual(rebuilt, first, 'a changed file gives a new version');

  const phone = await Phone.open();
  t.after(() => phone.close());
  await firstVisit(phone);

  // The start after the rebuild plays the old game while the new one installs beside it.
  await serveInstead(phone, second);
  await phone.reload();
  await phone.page.evaluate(() => {
    window.isStillThisPage = true;
  });
  // Chromium as a phone holds its check for a new worker for about a minute after a start.
  await until(() => phone.page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    return registration.waiting !== null;
  }), 'the rebuilt worker is installed', 3 * kLongWait);
  await phone.tap(...places.rightArrow, 'right_hit', 1500);
  const during = await phone.page.evaluate(workerState);
  assert.ok(!during.page.includes(marker), 'the game in play is still the first build');
  assert.deepEqual(during.caches.sort(), [`quillop-${first}`, `quillop-${rebuilt}`].sort());
  assert.equal(await phone.page.evaluate(() => window.isStillThisPage), true,
               'the page was not reloaded during play');

  // The browser asks for the page's manifest and icons of its own accord, at about the moment when
  // a start asks the new version to take over; here the page asks for one of them again and again
  // from then on, so that a take-over that such a request holds back is held back at every run.
  await phone.context.addInitScript(() => {
    const post = ServiceWorker.prototype.postMessage;
    ServiceWorker.prototype.postMessage = function (message, ...rest) {
      post.call(this, message, ...rest);
      if (message !== 'take-over') return;
      for (let time = 1; time <= 20; time++) setTimeout(() => fetch('icon_192.png'), 50 * time);
    };
  });
  // The next start is the rebuilt game, alone in the caches, with the pet as it was. On a busy
  // machine the take-over and the start again under the new worker can take minutes.
  await phone.reload(3 * kLongWait);
  const after = await waitForWorker(phone);
  assert.ok(after.page.includes(marker), 'the game started is the second build');
  assert.ok(!after.waiting);
  assert.deepEqual(after.caches, [`quillop-${rebuilt}`]);
  const pet = await phone.savedJson('pet.json');
  assert.equal(pet.name, 'Pip');
  assert.equal(pet.sawTutorial, true);
  await phone.tap(...places.rightArrow, 'right_hit', 1500);
  phone.check();

  // A version whose worker does not take over when asked: after a while the start plays the game
  // that it has, and the next start asks again.
  const third = rebuild(t, second, '<!-- the third build -->', (text) => {
    const ignored = text.replace(/if \(event\.data === 'take-over'\) self\.skipWaiting\(\);/, '');
    assert.notEqual(ignored, text, 'the worker takes over when asked');
    return ignored;
  });
  await until(() => phone.page.evaluate(() => Module.page.resources.hasFetchedTheRest()),
              'every picture has come again', 3 * kLongWait);
  await serveInstead(phone, third);
  await phone.page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
  await until(() => phone.page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    return registration.waiting !== null;
  }), 'the third worker is installed', 3 * kLongWait);
  await phone.reload(3 * kLongWait);
  const stuck = await phone.page.evaluate(workerState);
  assert.ok(stuck.page.includes(marker) && !stuck.page.includes('the third build'),
            'the game started is still the second build');
  assert.ok(stuck.waiting, 'the third build still waits');
  assert.ok(phone.lines.some((line) => /did not take over in time/.test(line)));
  assert.equal((await phone.savedJson('pet.json')).name, 'Pip');
  await phone.tap(...places.rightArrow, 'right_hit', 1500);
  phone.check();
});

// The width and height that a PNG file's header gives.
function pngSize(file) {
  const bytes = fs.readFileSync(file);
  assert.equal(bytes.toString('latin1', 1, 4), 'PNG', `${file} is a PNG`);
  return `${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`;
}

test('the manifest names icons that are there at their sizes, and Chromium can install it', async (t) => {
  const manifest = JSON.parse(fs.readFileSync(path.join(site, 'manifest.webmanifest'), 'utf8'));
  assert.equal(manifest.name, 'Quillop');
  assert.ok(manifest.short_name && manifest.short_name.length <= 12, 'a short name fits under an icon');
  assert.ok(manifest.id);
  for (const field of ['start_url', 'scope']) {
    assert.match(manifest[field], /^\.\//, `${field} is relative, so the site can live in any folder`);
  }
  // Full screen where the phone can, else standalone: never a browser's tab with its bar.
  assert.equal(manifest.display, 'standalone');
  assert.deepEqual(manifest.display_override, ['fullscreen']);
  assert.equal(manifest.orientation, 'portrait');
  for (const field of ['theme_color', 'background_color']) {
    assert.match(manifest[field], /^#[0-9a-f]{6}$/, field);
  }
  for (const icon of manifest.icons) {
    assert.equal(icon.type, 'image/png');
    assert.equal(pngSize(path.join(site, icon.src)), icon.sizes, icon.src);
  }
  const sizes = (purpose) => manifest.icons.filter((icon) => icon.purpose === purpose)
                                           .map((icon) => icon.sizes);
  assert.deepEqual(sizes('any'), ['192x192', '512x512']);
  assert.ok(sizes('maskable').includes('512x512'));

  const phone = await Phone.open();
  t.after(() => phone.close());
  await waitForWorker(phone);
  const cdp = await phone.context.newCDPSession(phone.page);
  const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);
  const {errors} = await cdp.send('Page.getAppManifest');
  assert.deepEqual(errors, []);
  // The same question of a page of the site without the manifest, so that a browser that answers
  // "none" to everything fails.
  const bare = await phone.context.newPage();
  await bare.goto(phone.server.url + 'icon_512.png');
  const bareErrors = await (await phone.context.newCDPSession(bare)).send('Page.getInstallabilityErrors');
  assert.notDeepEqual(bareErrors.installabilityErrors, []);
  phone.check();
});

test('reminders come through the worker', async (t) => {
  const phone = await Phone.open();
  t.after(() => phone.close());
  await phone.context.grantPermissions(['notifications']);
  await waitForWorker(phone);
  const shown = await phone.page.evaluate(async () => {
    const original = Notification;
    window.Notification = function () {
      throw new TypeError('Illegal constructor');
    };
    window.Notification.permission = original.permission;
    Module.page.reminders.add(0, 'Pip is hungry');
    const registration = await navigator.serviceWorker.ready;
    for (let tries = 0; tries < 50; tries++) {
      const notifications = await registration.getNotifications();
      if (notifications.length > 0) return notifications.map((notification) => notification.body);
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
    return [];
  });
  assert.deepEqual(shown, ['Pip is hungry']);
  phone.check();
});
