// Sound starts with the first gesture that the browser counts, even where the game handles the
// touches of a tap, so that no mouse event follows them.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const {Phone, places, until} = require('../../tools/browser/phone');

// The state of the audio context that SDL opened for the game, once the game has started. It is
// read through the browser's protocol, since the driver's own calls into the page count as a
// gesture that lets sound start.
async function soundState(cdp) {
  const {result} = await cdp.send('Runtime.evaluate', {
    expression: `document.getElementById('status').hidden && Module.SDL2 && Module.SDL2.audioContext
                   ? Module.SDL2.audioContext.state : ''`,
    returnByValue: true,
  });
  return result.value;
}

test('a tap that the game handles starts the sound where sound waits for a gesture', async (t) => {
  // Sound waits for a gesture, as in a phone's browser; and WebKit, on every iPad, counts no
  // touch's start as one.
  const phone = await Phone.open({args: ['--autoplay-policy=document-user-activation-required']});
  t.after(() => phone.close());
  // A tab of its own that nothing has touched yet, on the tutorial again: the browser lets a page
  // keep the gestures of the one before it in the same tab.
  await phone.page.close();
  phone.page = await phone.context.newPage();
  phone.watch(phone.page);
  const cdp = await phone.context.newCDPSession(phone.page);
  await phone.page.goto(`${phone.server.url}?verbose`);
  assert.equal(await until(() => soundState(cdp), 'the game starts'), 'suspended',
               'sound waits for a gesture');

  const heard = phone.lines.length;
  const point = phone.at(...places.tutorialNext);
  // The tutorial's button may still be sliding in, and takes no tap until it rests.
  const isTaken = () => phone.lines.slice(heard).includes('tutorial_next');
  for (let tries = 0; tries < 3 && !isTaken(); tries++) {
    await phone.page.touchscreen.tap(point.x, point.y);
    await until(isTaken, '', 1000).catch(() => {});
  }
  assert.ok(isTaken(), 'the game takes the tap');
  await until(async () => await soundState(cdp) === 'running', 'the sound runs after the tap',
              5000);
  phone.check();
});
