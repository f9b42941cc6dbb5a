// A phone turned on its side would squeeze the game into a strip with buttons too small to touch:
// the page asks for it upright and the game rests beneath until it is. A wide window on a computer
// is no phone and plays on.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const path = require('path');
const {Phone, places, screens, sleep, until, pictureFolder} = require('../../tools/browser/phone');

const kUpright = screens.phone.viewport;
const kSideways = {width: kUpright.height, height: kUpright.width};

// Whether a tap on the tutorial's button is heard within a few seconds, in one of three tries: the
// button may still be sliding in, after the start or after the screen has turned, and takes no tap
// until it rests.
async function isTapHeard(phone, tap) {
  for (let tries = 0; tries < 3; tries++) {
    const heard = phone.lines.length;
    phone.box = await phone.contentBox();
    await tap(phone.at(...places.tutorialNext));
    await sleep(3000);
    if (phone.lines.slice(heard).includes('tutorial_next')) return true;
  }
  return false;
}

test('a phone held sideways is asked to turn back, and the game rests beneath', async (t) => {
  const phone = await Phone.open();
  t.after(() => phone.close());
  const tap = ({x, y}) => phone.page.touchscreen.tap(x, y);
  assert.equal(await phone.page.isVisible('#upright'), false, 'upright, the game shows');

  await phone.page.setViewportSize(kSideways);
  await phone.page.waitForSelector('#upright', {state: 'visible'});
  await phone.page.screenshot({path: path.join(pictureFolder, 'sideways.png')});
  assert.match(await phone.page.textContent('#upright'), /Turn your phone upright/);
  // Under the card, which is lifted for a moment to touch the game itself.
  const lift = await phone.page.addStyleTag({content: '#upright { display: none !important; }'});
  assert.equal(await isTapHeard(phone, tap), false, 'a tap on the resting game is not heard');
  await lift.evaluate((style) => style.remove());

  await phone.page.setViewportSize(kUpright);
  await phone.page.waitForSelector('#upright', {state: 'hidden'});
  // The card goes at once; the game lays itself out for the new size on its next frame.
  await until(async () => (await phone.contentBox()).width === kUpright.width,
      'the game fills the upright screen', 5000);
  assert.equal(await isTapHeard(phone, tap), true, 'upright again, the game plays on');
  phone.check();
});

test('a wide window on a computer plays on', async (t) => {
  const computer = {viewport: kSideways, deviceScaleFactor: 1, isMobile: false, hasTouch: false};
  const phone = await Phone.open({screen: computer});
  t.after(() => phone.close());
  assert.equal(await phone.page.isVisible('#upright'), false);
  const click = ({x, y}) => phone.page.mouse.click(x, y);
  assert.equal(await isTapHeard(phone, click), true, 'a click in a wide window is heard');
  phone.check();
});
