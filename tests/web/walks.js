// Walks through the game that more than one test takes, in whichever engine the phone plays: a
// bowl of cereal bought at the market and fed, Breakout from the mall's arcade played to its end,
// both by touch, a reload that keeps every save, a second tab refused, and a start with the server
// gone. A walk that takes
// `shoot` keeps pictures through it under their names.
'use strict';

const assert = require('node:assert/strict');
const {places, until, sleep, kLongWait} = require('../../tools/browser/phone');

// In fractions of the content area.
const kMarket = {meals: [0.28, 0.38], firstBuy: [0.815, 0.366], firstInBar: [0.83, 0.87],
                 pet: [0.5, 0.62]};
const kArcade = {arcade: [0.5, 0.85], breakout: [0.5, 0.6], play: [0.685, 0.757],
                 sky: [0.5, 0.4], paddleLeft: [0.255, 0.946], paddleRight: [0.745, 0.946]};

// From the bedroom two rooms to the right is the market; its basket opens the shop and Meals its
// first list. The cereal goes into the market's bar and from there, by a drag, to the pet.
async function feedFirstMeal(phone, shoot) {
  await phone.tap(...places.rightArrow, 'right_hit', 1500);
  await phone.tap(...places.rightArrow, 'right_hit', 1500);
  await phone.tap(...places.roomButton, 'food_hit', 1500);
  await phone.tap(...kMarket.meals, 'primary_hit', 1000);
  await shoot('meals');
  await phone.tap(...kMarket.firstBuy);
  await phone.waitForFile('pet.json', '"coins":985', 'a bowl of cereal costs 15 coins');
  await phone.waitForFile('kitchen.json', '"inventory":[{', "the cereal is in the market's bar");

  await phone.tap(...places.shopClose, 'close_kitchen_hit', 1500);
  await shoot('bought');
  await phone.drag(kMarket.firstInBar, kMarket.pet);
  await phone.waitForFile('kitchen.json', '"inventory":[]', 'the cereal is eaten');
  await phone.waitForFile('pet.json', '"currentExp":2', 'eating earns experience');
  await shoot('fed');
}

// From the bedroom, two rooms to the left, the mall's arcade and its Breakout, with the paddle held
// aside so that the ball is soon lost. Resolves with the pet once the game has paid.
async function playBreakout(phone, shoot) {
  const before = (await phone.savedJson('pet.json')).coins;
  await phone.tap(...places.leftArrow, 'left_hit', 1500);
  await phone.tap(...places.leftArrow, 'left_hit', 1500);
  await phone.tap(...places.roomButton, 'mall_hit', 1500);
  await phone.tap(...kArcade.arcade, 'primary_hit', 1000);
  await phone.tap(...kArcade.breakout, 'game_hit', 2000);
  await shoot('instructions');
  await phone.tap(...kArcade.play, undefined, 1500);
  await phone.tap(...kArcade.sky, undefined, 500);
  await shoot('play');

  // Held at one side the paddle misses the ball before long; the other side, should it not.
  let side = kArcade.paddleLeft;
  const pet = await until(async () => {
    await phone.hold(side, 3000);
    side = side === kArcade.paddleLeft ? kArcade.paddleRight : kArcade.paddleLeft;
    const saved = await phone.savedJson('pet.json');
    return saved.coins > before && saved;
  }, 'the game ends and pays', 120000);
  await sleep(2000);
  await shoot('end');
  return pet;
}

// Reloads, and throws unless every saved file is as it was. The game copies its files into
// last_good/ as it starts, and keeps the time played and the time it was last seen as it goes;
// everything else stays. Resolves with the files as they were, less those.
async function reloadKeepsSaves(phone) {
  const lasting = (files) => Object.fromEntries(Object.entries(files).flatMap(([name, text]) => {
    if (name.startsWith('last_good/')) return [];
    if (name === 'user_time.json') return [[name, 'a time']];
    if (name === 'gametime.json') return [[name, JSON.stringify({...JSON.parse(text), totalTime: 0})]];
    return [[name, text]];
  }));
  const before = lasting(await phone.savedFiles());
  await phone.reload();
  const after = lasting(await phone.savedFiles());
  const changed = Object.keys(before).filter((name) => after[name] !== before[name]);
  assert.deepEqual(changed, [],
                   changed.map((name) => `${name}: ${before[name]} became ${after[name]}`).join('\n'));
  return before;
}

// Opens the game in a second tab beside the phone's, which must refuse to start it, and closes it.
async function refuseSecondTab(phone, picture) {
  const second = await phone.context.newPage();
  phone.watch(second);
  await second.goto(phone.server.url);
  await second.waitForSelector('#refusal', {timeout: kLongWait});
  assert.match(await second.textContent('#refusal'), /already open in another tab/);
  await second.screenshot({path: picture});
  const started = await second.evaluate(() => Boolean(window.Module && Module.calledRun));
  assert.equal(started, false, 'the second tab starts no game');
  await second.close();
}

// Once the page's worker serves it and every picture has come, stops the server and starts the
// game again, which must play a room with nothing missing.
async function playWithServerGone(phone, shoot) {
  await until(() => phone.page.evaluate(() => Boolean(navigator.serviceWorker.controller)),
              'the worker serves the page');
  await until(() => phone.page.evaluate(() => Module.page.resources.hasFetchedTheRest()),
              'every picture has come', 3 * kLongWait);
  phone.server.stop();
  await phone.reload();
  await shoot('bedroom');
  // In the potions room, the button at the bottom left opens its shop; no other room sends this.
  await phone.tap(...places.rightArrow, 'right_hit', 1500);
  await phone.tap(...places.roomButton, 'medicine_hit', 1500);
  await shoot('potions');
  const missing = phone.lines.filter((line) => /cannot fetch/.test(line));
  assert.deepEqual(missing, [], 'every picture of the first visit is kept, the first screen\'s too');
}

module.exports = {feedFirstMeal, playBreakout, reloadKeepsSaves, refuseSecondTab, playWithServerGone};
