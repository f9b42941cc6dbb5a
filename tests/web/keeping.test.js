// The saves where the browser does not keep them: a full disk, storage that cannot be had, and
// records that are damaged beyond their contents. The game plays on in each, the page says so
// when nothing is being kept, and nothing that was kept is written over or lost.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const {Phone, places, until, kLongWait} = require('../../tools/browser/phone');
const {openUnloaded, start, cardText, savedFilesBeside} = require('./trouble');

// Turns the tutorial's pages by touch, which the game hears whether or not it can save.
async function turnTutorial(phone) {
  for (let page = 1; page <= 8; page++) await phone.tap(...places.tutorialNext, 'tutorial_next');
  await phone.tap(...places.alertOkay);
  await phone.typeName('Pip');
  await phone.tap(...places.nameDone, 'enter_name_hit');
}

for (const kilobytes of [50, 5]) {
  test(`with ${kilobytes} KB of storage the page says that the game is not kept, and keeps it once it can`,
       async (t) => {
         const phone = await openUnloaded();
         t.after(() => phone.close());
         const cdp = await phone.context.newCDPSession(phone.page);
         const origin = new URL(phone.server.url).origin;
         await cdp.send('Storage.overrideQuotaForOrigin', {origin, quotaSize: kilobytes * 1024});
         await start(phone);
         assert.match(await cardText(phone.page, 'unkept', `unkept_${kilobytes}kb`),
                      /not keeping Quillop's saves/);
         await phone.page.click('#unkept .card-button');
         await turnTutorial(phone);
         assert.equal(await phone.page.isVisible('#unkept'), false, 'the warning comes once');

         // Room again: the page tries the failed saves again by itself, and the warning goes.
         await cdp.send('Storage.overrideQuotaForOrigin', {origin});
         await phone.waitForFile('pet.json', '"name":"Pip"', 'the named pet is kept at last');
         await phone.page.waitForSelector('#unkept', {state: 'detached', timeout: kLongWait});
         phone.check();
       });
}

// Each makes the storage that the page reads its saves from fail, in the page alone.
const unavailable = {
  throws: () => {
    IDBFactory.prototype.open = function () {
      throw new DOMException('The site may not use IndexedDB', 'SecurityError');
    };
  },
  missing: () => {
    Object.defineProperty(window, 'indexedDB', {value: undefined, configurable: true});
  },
  'never answers': () => {
    IDBFactory.prototype.open = function () {
      return {};
    };
  },
};

test('storage that throws, is missing or never answers: the game plays and the page says that nothing is kept',
     async (t) => {
       const phone = await Phone.open();
       t.after(() => phone.close());
       await phone.finishTutorial('Pip');
       for (const [how, breakStorage] of Object.entries(unavailable)) {
         await phone.page.close();
         phone.page = await phone.context.newPage();
         phone.watch(phone.page);
         await phone.page.addInitScript(breakStorage);
         await start(phone);
         assert.match(await cardText(phone.page, 'unkept', `unkept_${how.replace(' ', '_')}`),
                      /will be forgotten/, how);
         await phone.page.click('#unkept .card-button');
         // Without its saves the game begins anew, at the tutorial.
         await phone.tap(...places.tutorialNext, 'tutorial_next');
         const kept = await savedFilesBeside(phone);
         assert.equal(JSON.parse(kept['pet.json']).name, 'Pip', `${how}: the kept pet is untouched`);
       }
       phone.check();
     });

// Runs in a page of the game's origin: changes the stored records of the saved files.
function damage(changes) {
  return new Promise((resolve, reject) => {
    const opening = indexedDB.open('/documents');
    opening.onsuccess = () => {
      const database = opening.result;
      const transaction = database.transaction('FILE_DATA', 'readwrite');
      const store = transaction.objectStore('FILE_DATA');
      for (const [name, change] of Object.entries(changes)) {
        const request = store.get('/documents/' + name);
        request.onsuccess = () => {
          const record = request.result;
          if (change === 'timestamp') record.timestamp = record.timestamp.getTime();
          if (change === 'mode') record.mode = 0o40755;
          // A folder in a file's place, as a file's record says when all but its mode is lost.
          if (change === 'folder') {
            record.mode = 0o40755;
            delete record.contents;
          }
          if (change === 'contents') delete record.contents;
          store.put(record, '/documents/' + name);
        };
      }
      transaction.oncomplete = () => {
        database.close();
        resolve();
      };
      transaction.onabort = () => reject(transaction.error);
    };
    opening.onerror = () => reject(opening.error);
  });
}

// Runs in a page of the game's origin: what each stored record is.
function recordKinds() {
  return new Promise((resolve, reject) => {
    const opening = indexedDB.open('/documents');
    opening.onsuccess = () => {
      const kinds = {};
      const cursor = opening.result.transaction('FILE_DATA').objectStore('FILE_DATA').openCursor();
      cursor.onsuccess = () => {
        const entry = cursor.result;
        if (!entry) {
          opening.result.close();
          return resolve(kinds);
        }
        const {timestamp, mode, contents} = entry.value;
        const isDated = timestamp instanceof Date;
        const type = (mode & 0o170000) === 0o40000 ? 'folder' : 'file';
        kinds[entry.key.slice('/documents/'.length)] =
            `${type}${isDated ? '' : ' undated'}${contents instanceof Uint8Array ? ' with bytes' : ''}`;
        entry.continue();
      };
      cursor.onerror = () => reject(cursor.error);
    };
    opening.onerror = () => reject(opening.error);
  });
}

test('records damaged beyond their contents are repaired, and a file without bytes is rebuilt from its good copy',
     async (t) => {
       const phone = await Phone.open();
       t.after(() => phone.close());
       await phone.finishTutorial('Pip');
       // A start keeps the named pet as the good copy.
       await phone.reload();
       await phone.waitForFile('last_good/pet.json', '"name":"Pip"', 'the good copy has the name');
       const before = await phone.savedFiles();
       await phone.page.close();

       const beside = await phone.context.newPage();
       await beside.goto(phone.server.url + 'icon.png');
       await beside.evaluate(damage, {'pet.json': 'contents', 'bedroom.json': 'mode',
                                      'kitchen.json': 'timestamp', 'options.json': 'folder'});
       phone.page = await phone.context.newPage();
       phone.watch(phone.page);
       await phone.load();

       // Rebuilt and saved again by the game, which shows that its saves get through.
       await phone.waitForJson('pet.json', (pet) => pet.name === 'Pip' && pet.sawTutorial,
                               'the pet without bytes comes from its good copy');
       const files = await phone.savedFiles();
       assert.equal(files['bedroom.json'], before['bedroom.json'], 'a file that was a folder');
       assert.equal(files['kitchen.json'], before['kitchen.json'], 'a file with a number for a time');
       assert.equal(files['options.json'], before['options.json'], 'a folder in a file\'s place');
       const kinds = await beside.evaluate(recordKinds);
       const unsound = Object.entries(kinds).filter(([, kind]) => !/^(file with bytes|folder)$/.test(kind));
       assert.deepEqual(unsound, [], 'every record is a sound file or folder');
       // The game says what it repaired, as it does for any damaged file.
       const repaired = /pet\.json is damaged|damaged file is kept as damaged\/1-pet\.json|options\.json is not readable/;
       assert.equal(phone.problems.filter((problem) => repaired.test(problem)).length, 3);
       phone.problems = phone.problems.filter((problem) => !repaired.test(problem));
       phone.check();
     });

test('persistent storage is asked for once the first save is made', async (t) => {
  const phone = await openUnloaded();
  t.after(() => phone.close());
  await phone.context.addInitScript(() => {
    window.persistenceAsks = 0;
    StorageManager.prototype.persisted = () => Promise.resolve(false);
    StorageManager.prototype.persist = () => {
      window.persistenceAsks++;
      return Promise.resolve(false);
    };
  });
  await start(phone);
  await phone.waitForFile('bedroom.json', '');
  await phone.tap(...places.tutorialNext, 'tutorial_next');
  assert.equal(await phone.page.evaluate(() => window.persistenceAsks), 1);
  phone.check();
});
