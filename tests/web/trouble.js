// Opens the game on a phone whose browser or network fails as a player's can: the browser is
// started and told what to break (an init script, a route, a quota) before the page is loaded,
// and the page's own messages are read and photographed.
'use strict';

const path = require('path');
const {Phone, until, pictureFolder, kLongWait} = require('../../tools/browser/phone');

// A phone whose browser is up and whose page has not loaded the game yet.
function openUnloaded(options = {}) {
  return Phone.open({...options, unloaded: true});
}

// Goes to the game and waits until it has started or has said why it cannot.
async function visit(phone, page = phone.page) {
  await page.goto(`${phone.server.url}?verbose`, {timeout: kLongWait});
  await page.waitForFunction(() => {
    const status = document.getElementById('status');
    return (status && status.hidden) || document.querySelector('#status.failed, #refusal');
  }, null, {timeout: kLongWait});
}

// Goes to the game, waits for its first frame, and readies the phone's taps.
async function start(phone) {
  await visit(phone);
  await phone.page.waitForSelector('#status', {state: 'hidden', timeout: kLongWait});
  phone.box = await phone.contentBox();
}

// The text of the page's card of that id, once it shows, photographed under that name.
async function cardText(page, id, picture) {
  await page.waitForSelector(`#${id}`, {state: 'visible', timeout: kLongWait});
  await page.screenshot({path: path.join(pictureFolder, `${picture}.png`)});
  return page.textContent(`#${id}`);
}

// The saved files of the game's origin as another page of it reads them, one that is not the
// game and so neither breaks nor takes the one tab.
async function savedFilesBeside(phone) {
  const page = await phone.context.newPage();
  try {
    await page.goto(phone.server.url + 'icon.png');
    const reader = phone.page;
    phone.page = page;
    try {
      return await phone.savedFiles();
    } finally {
      phone.page = reader;
    }
  } finally {
    await page.close();
  }
}

module.exports = {openUnloaded, visit, start, cardText, savedFilesBeside, until};
