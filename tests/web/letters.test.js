// The pet's name as phones' keyboards type it: an emoji that comes in two halves, as some
// browsers' drivers and keyboards send it, Backspace after a flag, and kana composed with an input
// method, shown in the field while composed and kept once committed.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const path = require('path');
const {Phone, places, until, pictureFolder} = require('../../tools/browser/phone');

// The name's field, inside its rounded border, in fractions of the content area.
const kNameField = {left: 0.17, top: 0.56, right: 0.83, bottom: 0.61};

// Runs in the page: each piece typed into the keyboard's element as its own input.
function typePieces(pieces) {
  const input = document.getElementById('keyboard');
  for (const data of pieces) {
    input.dispatchEvent(new InputEvent('beforeinput',
                                       {inputType: 'insertText', data, cancelable: true}));
  }
}

// The dark pixels of a picture that `picture` took, as the field's ink letters have, within an
// area in fractions of the content area.
function inkIn(phone, png, {left, top, right, bottom}) {
  return phone.page.evaluate(async ({data, left, top, right, bottom}) => {
    const bytes = Uint8Array.from(atob(data), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], {type: 'image/png'}));
    const context = new OffscreenCanvas(bitmap.width, bitmap.height).getContext('2d');
    context.drawImage(bitmap, 0, 0);
    const x0 = Math.round(left * bitmap.width), y0 = Math.round(top * bitmap.height);
    const pixels = context.getImageData(x0, y0, Math.round(right * bitmap.width) - x0,
                                        Math.round(bottom * bitmap.height) - y0).data;
    let count = 0;
    for (let at = 0; at < pixels.length; at += 4) {
      if (Math.max(pixels[at], pixels[at + 1], pixels[at + 2]) < 110) count++;
    }
    return count;
  }, {data: png.toString('base64'), left, top, right, bottom});
}

test('a name takes an emoji in halves, Backspace takes a whole flag, and kana are composed',
     async (t) => {
  const phone = await Phone.open();
  t.after(() => phone.close());
  const shoot = (name) => phone.picture(path.join(pictureFolder, `letters_${name}.png`));
  for (let page = 1; page <= 8; page++) await phone.tap(...places.tutorialNext, 'tutorial_next');
  await phone.tap(...places.alertOkay);
  await until(() => phone.page.evaluate(() => document.activeElement?.id === 'keyboard'),
              'the name field opens the keyboard');
  const empty = await inkIn(phone, await shoot('empty'), kNameField);

  await phone.page.evaluate(typePieces, ['🐣'.charAt(0), '🐣'.charAt(1), 'Pip']);
  await phone.page.keyboard.type('🇫🇷');
  await phone.page.keyboard.press('Backspace');

  const cdp = await phone.context.newCDPSession(phone.page);
  const compose = (text) => cdp.send('Input.imeSetComposition',
                                     {text, selectionStart: text.length, selectionEnd: text.length});
  await compose('か');
  await compose('かな');
  await until(async () => await inkIn(phone, await shoot('composing'), kNameField) > empty + 400,
              'the kana being composed show in the field', 10000);
  await cdp.send('Input.insertText', {text: 'かな'});
  await shoot('committed');
  await cdp.detach();

  await phone.tap(...places.nameDone, 'enter_name_hit');
  await phone.waitForJson('pet.json', (pet) => pet.name !== '', 'a name is saved');
  assert.equal((await phone.savedJson('pet.json')).name, '🐣Pipかな');
  phone.check();
});
