// Every room round the ring, and the market's shop, as a phone shows them, beside the desktop
// tour's pictures of the same screens drawn for the same content area: the same game, within a
// bound on the mean difference of their pixels. Each must also be nearer its own screen than any
// other, so that a wrong room, a blank or a missing picture fails.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const {execFileSync} = require('child_process');
const fs = require('fs');
const path = require('path');
const {Phone, places, pictureFolder, root, until, sleep} = require('../../tools/browser/phone');

const kRing = ['bedroom', 'potions', 'kitchen', 'bathroom', 'gameroom', 'mall', 'garden'];
// Of 255, over the three colours. The pet breathes and blinks, and the two draw text alike but
// not to the pixel.
const kMostDifference = 12;
// The HUD's coin turns: it is left out of the comparison, in fractions of the content area.
const kCoin = {x: 0.85, y: 0, width: 0.15, height: 0.1};
// The size at which the pictures are compared.
const kCompared = {width: 270, height: 480};

// Runs in a page: the mean absolute difference of each pair of pictures, scaled to one size.
async function differences({pictures, size, mask}) {
  const load = (data) => new Promise((resolve, reject) => {
    const image = new Image();
    image.onload = () => resolve(image);
    image.onerror = () => reject(new Error('a picture does not load'));
    image.src = 'data:image/png;base64,' + data;
  });
  const pixels = async (data) => {
    const canvas = document.createElement('canvas');
    canvas.width = size.width;
    canvas.height = size.height;
    const context = canvas.getContext('2d');
    context.drawImage(await load(data), 0, 0, size.width, size.height);
    return context.getImageData(0, 0, size.width, size.height).data;
  };
  const masked = (i) => {
    const x = (i / 4) % size.width / size.width, y = Math.floor(i / 4 / size.width) / size.height;
    return x >= mask.x && x < mask.x + mask.width && y >= mask.y && y < mask.y + mask.height;
  };
  const web = await Promise.all(pictures.web.map(pixels));
  const tour = await Promise.all(pictures.tour.map(pixels));
  return web.map((a) => tour.map((b) => {
    let sum = 0, count = 0;
    for (let i = 0; i < a.length; i += 4) {
      if (masked(i)) continue;
      sum += Math.abs(a[i] - b[i]) + Math.abs(a[i + 1] - b[i + 1]) + Math.abs(a[i + 2] - b[i + 2]);
      count += 3;
    }
    return sum / count;
  }));
}

// The desktop tour's pictures of the rooms and the shops, drawn for a screen of that size.
function tourPictures(size) {
  const tour = process.env.QUILLOP_TOUR || path.join(root, 'build/release/tour');
  const folder = path.join(pictureFolder, 'tour');
  fs.rmSync(folder, {recursive: true, force: true});
  execFileSync(tour, [folder, '--window', `${size.width}x${size.height}`, '--only', 'rooms',
                      '--only', 'shops'], {stdio: 'inherit'});
  return folder;
}

test('the rooms and a shop look as the desktop draws them', async (t) => {
  const phone = await Phone.open();
  t.after(() => phone.close());
  await phone.finishTutorial();

  const shots = {};
  const shoot = async (name) => {
    const file = path.join(pictureFolder, `web_${name}.png`);
    await phone.picture(file);
    shots[name] = file;
  };
  for (const room of kRing) {
    await shoot(`room_${room}`);
    if (room === 'kitchen') {
      await phone.tap(...places.roomButton, 'food_hit', 1500);
      await shoot('shop_kitchen');
      await phone.tap(...places.shopClose, 'close_kitchen_hit', 1500);
    }
    await phone.tap(...places.rightArrow, 'right_hit', 1500);
  }
  phone.check();

  const screen = await phone.page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    return {width: canvas.width, height: canvas.height};
  });
  const tour = tourPictures(screen);
  const names = Object.keys(shots);
  const read = (file) => fs.readFileSync(file).toString('base64');
  const compare = await phone.context.newPage();
  const table = await compare.evaluate(differences, {
    pictures: {web: names.map((name) => read(shots[name])),
               tour: names.map((name) => read(path.join(tour, `${name}.png`)))},
    size: kCompared,
    mask: kCoin,
  });
  await compare.close();

  console.log(`Mean difference of each phone picture from the tour's (of 255):`);
  console.log(['phone, tour:'.padEnd(18), ...names.map((_, i) => String(i + 1).padStart(6))].join(''));
  table.forEach((row, i) => console.log(
      [`${i + 1} ${names[i]}`.padEnd(18), ...row.map((value) => value.toFixed(1).padStart(6))].join('')));

  names.forEach((name, i) => {
    const own = table[i][i];
    assert.ok(own <= kMostDifference, `${name} differs by ${own.toFixed(1)}`);
    table[i].forEach((other, j) => {
      if (j !== i) assert.ok(own < other, `${name} looks more like the tour's ${names[j]}`);
    });
  });
});

test('a picture that the network did not bring is drawn once it comes', async (t) => {
  const phone = await Phone.open({withoutWorker: true});
  t.after(() => phone.close());
  // The garden's background, left of the bedroom, as a phone offline for a while fetches it.
  let isOffline = true;
  await phone.context.route(/garden\/background/, (route) =>
    isOffline ? route.abort('internetdisconnected') : route.fallback());
  await phone.finishTutorial();
  await phone.tap(...places.leftArrow, 'left_hit', 1500);
  await until(() => phone.lines.some((line) => /cannot fetch.*garden\/background/.test(line)),
              'the garden\'s background has failed to come');
  const read = async (name) => {
    const file = path.join(pictureFolder, `web_garden_${name}.png`);
    await phone.picture(file);
    return fs.readFileSync(file).toString('base64');
  };
  const without = await read('offline');

  isOffline = false;
  // The copy that the game asked for, whichever of the two it is.
  await until(() => phone.page.evaluate(() => ['background.png', 'background@2x.png'].some(
                  (copy) => !Module.page.resources.isAway('assets/images/garden/' + copy))),
              'the garden\'s background has come', 30000);
  // It is drawn at one of the next frames, which a busy machine may hold back a while.
  const compare = await phone.context.newPage();
  let difference = 0;
  for (let tries = 0; tries < 20 && difference <= kMostDifference; tries++) {
    await sleep(500);
    [[difference]] = await compare.evaluate(differences, {
      pictures: {web: [without], tour: [await read('online')]}, size: kCompared, mask: kCoin,
    });
  }
  await compare.close();
  assert.ok(difference > kMostDifference,
            `the garden with its background differs from it without by ${difference.toFixed(1)}`);
  // The browser tells of each fetch that the cut network failed, as it should.
  phone.problems = phone.problems.filter((problem) => !/ERR_INTERNET_DISCONNECTED/.test(problem));
  phone.check();
});
