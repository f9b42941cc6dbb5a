// The paths that matter most, played in the other engines that phones' browsers are built on:
// WebKit, which every browser on an iPad is, and Firefox. One phone in each goes through a first
// run by touch to a fed pet, its sound started, a reload that keeps every save, a second tab
// refused, Breakout played to its end, and a start with the server gone. Chromium plays the same
// walks in the first run's, the games' and the offline tests.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const path = require('path');
const {Phone, pictureFolder} = require('../../tools/browser/phone');
const walks = require('./walks');

// The pet's name that each engine's driver can type, with an accent for a letter beyond ASCII.
// WebKitGTK's driver drops every character beyond the first 65,536 as it types, so WebKit's has
// none; Firefox's types such a character as its two UTF-16 halves apart, which the page must put
// together again: the chick comes out a rat when it does not. WebKit's sound starts with the first
// taps; Firefox finds no sound device here, and keeps its sound waiting for one.
const kEngines = [
  {engine: 'webkit', name: 'Pipé', soundStarts: true},
  {engine: 'firefox', name: 'Pipé🐣', soundStarts: false},
];

for (const {engine, name: petName, soundStarts} of kEngines) {
  test(`the key paths play in ${engine}`, async (t) => {
    const phone = await Phone.open({engine});
    t.after(() => phone.close());
    const shooter = (walk) => (name) =>
      phone.picture(path.join(pictureFolder, `${engine}_${walk}_${name}.png`));
    // Each path goes on from where the one before left the phone, so none plays after a failure.
    let failed = false;
    const step = (name, walk) => t.test(name, {skip: failed && 'a path before it failed'}, () =>
      walk().catch((error) => {
        failed = true;
        throw error;
      }));

    await step('a first run by touch feeds the named pet, and a reload keeps it all', async () => {
      const shoot = shooter('first_run');
      await shoot('tutorial');
      await phone.finishTutorial(petName);
      await shoot('named');
      if (soundStarts) {
        const sound = await phone.page.evaluate(() => Module.SDL2?.audioContext?.state);
        assert.equal(sound, 'running', 'the first taps start the sound');
      }
      await walks.feedFirstMeal(phone, shoot);
      const pet = JSON.parse((await walks.reloadKeepsSaves(phone))['pet.json']);
      assert.equal(pet.name, petName);
      assert.equal(pet.coins, 985);
      phone.check();
    });

    await step('a second tab is refused while the first plays on', async () => {
      await walks.refuseSecondTab(phone, path.join(pictureFolder, `${engine}_second_tab.png`));
      phone.check();
    });

    await step('breakout played to its end pays coins that a reload keeps', async () => {
      const pet = await walks.playBreakout(phone, shooter('breakout'));
      await phone.reload();
      assert.equal((await phone.savedJson('pet.json')).coins, pet.coins);
      phone.check();
    });

    await step('the game starts and plays a room with the server gone', async () => {
      await walks.playWithServerGone(phone, shooter('offline'));
      assert.equal((await phone.savedJson('pet.json')).name, petName);
      phone.check();
    });
  });
}
