// A minigame played by touch to its end on a phone: Breakout, from the mall's arcade, with the
// paddle held aside so that the ball is soon lost. The coins it pays are saved and kept after a
// reload.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const path = require('path');
const {Phone, places, pictureFolder, until, sleep} = require('../../tools/browser/phone');

// In fractions of the content area.
const kArcade = [0.5, 0.85];
const kBreakout = [0.5, 0.6];
const kPlay = [0.685, 0.757];
const kSky = [0.5, 0.4];
const kPaddleLeft = [0.255, 0.946];
const kPaddleRight = [0.745, 0.946];

test('breakout played to its end pays coins that a reload keeps', async (t) => {
  const phone = await Phone.open();
  t.after(() => phone.close());
  const shoot = (name) => phone.picture(path.join(pictureFolder, `breakout_${name}.png`));
  await phone.finishTutorial();
  const before = (await phone.savedJson('pet.json')).coins;

  // The mall is two rooms to the left of the bedroom.
  await phone.tap(...places.leftArrow, 'left_hit', 1500);
  await phone.tap(...places.leftArrow, 'left_hit', 1500);
  await phone.tap(...places.roomButton, 'mall_hit', 1500);
  await phone.tap(...kArcade, 'primary_hit', 1000);
  await phone.tap(...kBreakout, 'game_hit', 2000);
  await shoot('instructions');
  await phone.tap(...kPlay, undefined, 1500);
  await phone.tap(...kSky, undefined, 500);
  await shoot('play');

  // Held at one side the paddle misses the ball before long; the other side, should it not.
  let side = kPaddleLeft;
  const pet = await until(async () => {
    await phone.hold(side, 3000);
    side = side === kPaddleLeft ? kPaddleRight : kPaddleLeft;
    const saved = await phone.savedJson('pet.json');
    return saved.coins > before && saved;
  }, 'the game ends and pays', 120000);
  await sleep(2000);
  await shoot('end');

  await phone.reload();
  assert.equal((await phone.savedJson('pet.json')).coins, pet.coins);
  phone.check();
});
