// A first run on a phone, by touches alone: the tutorial's pages, the pet's name with emoji in
// their own colours, a walk to the market, a bowl of cereal bought and fed. The saved files in
// IndexedDB must say so, and say the same, file for file, after a reload.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const path = require('path');
const {Phone, places, pictureFolder} = require('../../tools/browser/phone');

// In the market, in fractions of the content area.
const kMeals = [0.28, 0.38];
const kFirstBuy = [0.815, 0.366];
const kFirstInBar = [0.83, 0.87];
const kPet = [0.5, 0.62];

// A chick, a cook joined from a man and a pan, and a flag joined from two letters. The name's
// field, inside its rounded border.
const kName = 'Pipé🐣👨‍🍳🇫🇷';
const kNameField = {left: 0.17, top: 0.56, right: 0.83, bottom: 0.61};

test('a first run by touch feeds the named pet and keeps it all after a reload', async (t) => {
  const phone = await Phone.open();
  t.after(() => phone.close());
  const shoot = (name) => phone.picture(path.join(pictureFolder, `first_run_${name}.png`));

  await shoot('tutorial');
  for (let page = 1; page <= 8; page++) await phone.tap(...places.tutorialNext, 'tutorial_next');
  await shoot('naming');
  await phone.tap(...places.alertOkay);
  const empty = await phone.colourIn(await shoot('naming_empty'), kNameField);
  await phone.typeName(kName);
  const named = await phone.colourIn(await shoot('named'), kNameField);
  // The empty field's one colour is its blinking caret, a thin line. Each emoji comes in its own
  // colours at the text's size, and they are as wide as three: five pieces if the cook and the
  // flag fell apart.
  assert.ok(empty.span < 3, `the empty field has colour ${empty.span} units wide`);
  assert.ok(named.count > empty.count + 3000, `${named.count} pixels of the name are coloured`);
  assert.ok(named.span > 60 && named.span < 90, `the emoji are ${named.span} units wide`);
  await phone.tap(...places.nameDone, 'enter_name_hit');
  await phone.waitForFile('pet.json', `"name":"${kName}"`, 'the typed name is saved');
  await phone.waitForFile('pet.json', '"sawTutorial":true', 'the tutorial is marked as seen');

  // Two rooms to the right is the market; its basket opens the shop and Meals its first list.
  await phone.tap(...places.rightArrow, 'right_hit', 1500);
  await phone.tap(...places.rightArrow, 'right_hit', 1500);
  await phone.tap(...places.roomButton, 'food_hit', 1500);
  await phone.tap(...kMeals, 'primary_hit', 1000);
  await shoot('meals');
  await phone.tap(...kFirstBuy);
  await phone.waitForFile('pet.json', '"coins":985', 'a bowl of cereal costs 15 coins');
  await phone.waitForFile('kitchen.json', '"inventory":[{', "the cereal is in the market's bar");

  await phone.tap(...places.shopClose, 'close_kitchen_hit', 1500);
  await shoot('bought');
  await phone.drag(kFirstInBar, kPet);
  await phone.waitForFile('kitchen.json', '"inventory":[]', 'the cereal is eaten');
  await phone.waitForFile('pet.json', '"currentExp":2', 'eating earns experience');
  await shoot('fed');

  // The game copies its files into last_good/ as it starts, and keeps the time played and the time
  // it was last seen as it goes; everything else stays as it was.
  const saves = (files) => Object.fromEntries(Object.entries(files).flatMap(([name, text]) => {
    if (name.startsWith('last_good/')) return [];
    if (name === 'user_time.json') return [[name, 'a time']];
    if (name === 'gametime.json') return [[name, JSON.stringify({...JSON.parse(text), totalTime: 0})]];
    return [[name, text]];
  }));
  const before = saves(await phone.savedFiles());
  assert.equal(Object.keys(before).length, 14, Object.keys(before).join(' '));
  await phone.reload();
  const after = saves(await phone.savedFiles());
  const changed = Object.keys(before).filter((name) => after[name] !== before[name]);
  assert.deepEqual(changed, [], changed.map((name) => `${name}: ${before[name]} became ${after[name]}`).join('\n'));
  const pet = JSON.parse(before['pet.json']);
  assert.equal(pet.name, kName);
  assert.equal(pet.coins, 985);
  phone.check();
});

test('a second tab of the game is refused while the first plays on', async (t) => {
  const phone = await Phone.open();
  t.after(() => phone.close());
  const second = await phone.context.newPage();
  phone.watch(second);
  await second.goto(phone.server.url);
  await second.waitForSelector('#refusal', {timeout: 60000});
  assert.match(await second.textContent('#refusal'), /already open in another tab/);
  await second.screenshot({path: path.join(pictureFolder, 'second_tab.png')});
  const started = await second.evaluate(() => Boolean(window.Module && Module.calledRun));
  assert.equal(started, false, 'the second tab starts no game');
  await second.close();

  await phone.tap(...places.tutorialNext, 'tutorial_next');
  phone.check();
});

// A phone kills a browser in the background without warning. What the game saved is in IndexedDB
// by the time the page's log has told of the tap, which is as soon as the test can kill it.
test('a name confirmed just before the browser is killed is kept', async (t) => {
  const phone = await Phone.open();
  t.after(() => phone.close());
  for (let page = 1; page <= 8; page++) await phone.tap(...places.tutorialNext, 'tutorial_next');
  await phone.tap(...places.alertOkay);
  await phone.typeName('Kit');
  await phone.tap(...places.nameDone, 'enter_name_hit', 0);
  await phone.killAndReopen();
  const pet = await phone.savedJson('pet.json');
  assert.equal(pet.name, 'Kit');
  assert.equal(pet.sawTutorial, true);
  phone.check();
});
