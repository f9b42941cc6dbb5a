// A minigame played by touch to its end on a phone: Breakout, from the mall's arcade, with the
// paddle held aside so that the ball is soon lost. The coins it pays are saved and kept after a
// reload.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const path = require('path');
const {Phone, pictureFolder} = require('../../tools/browser/phone');
const {playBreakout} = require('./walks');

test('breakout played to its end pays coins that a reload keeps', async (t) => {
  const phone = await Phone.open();
  t.after(() => phone.close());
  const shoot = (name) => phone.picture(path.join(pictureFolder, `breakout_${name}.png`));
  await phone.finishTutorial();
  const pet = await playBreakout(phone, shoot);
  await phone.reload();
  assert.equal((await phone.savedJson('pet.json')).coins, pet.coins);
  phone.check();
});
