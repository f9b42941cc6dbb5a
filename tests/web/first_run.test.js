// A first run on a phone, by touches alone: the tutorial's pages, the pet's name with emoji in
// their own colours, a walk to the market, a bowl of cereal bought and fed. The saved files in
// IndexedDB must say so, and say the same, file for file, after a reload.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const path = require('path');
const {Phone, places, pictureFolder, until} = require('../../tools/browser/phone');
const {feedFirstMeal, reloadKeepsSaves, refuseSecondTab} = require('./walks');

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
  // The empty field's one colour is its blinking caret, a thin line. Each emoji comes in its own
  // colours at the text's size, once the emoji font that the first one asked for has arrived, and
  // they are as wide as three: five pieces if the cook and the flag fell apart.
  assert.ok(empty.span < 3, `the empty field has colour ${empty.span} units wide`);
  const named = await until(async () => {
    const seen = await phone.colourIn(await shoot('named'), kNameField);
    return seen.count > empty.count + 3000 && seen;
  }, 'the name\'s emoji are drawn in their own colours');
  assert.ok(named.span > 60 && named.span < 90, `the emoji are ${named.span} units wide`);
  await phone.tap(...places.nameDone, 'enter_name_hit');
  await phone.waitForFile('pet.json', `"name":"${kName}"`, 'the typed name is saved');
  await phone.waitForFile('pet.json', '"sawTutorial":true', 'the tutorial is marked as seen');

  await feedFirstMeal(phone, shoot);
  const before = await reloadKeepsSaves(phone);
  assert.equal(Object.keys(before).length, 14, Object.keys(before).join(' '));
  const pet = JSON.parse(before['pet.json']);
  assert.equal(pet.name, kName);
  assert.equal(pet.coins, 985);
  phone.check();
});

test('a second tab of the game is refused while the first plays on', async (t) => {
  const phone = await Phone.open();
  t.after(() => phone.close());
  await refuseSecondTab(phone, path.join(pictureFolder, 'second_tab.png'));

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
