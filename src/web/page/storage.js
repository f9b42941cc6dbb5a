// Keeps the game's saved files in the browser's IndexedDB: the documents folder is filled from it
// before the game starts, and every save goes back into it at once: those of one moment (a tap that
// saves a file twice, or two files) in one transaction, whose end the page hears, so that a browser
// killed at any point keeps either all of that moment's saves or none of them. The database, its store, its keys (a file's whole path) and its
// records ({timestamp, mode, contents}, a folder without contents) are those that the game's
// earlier pages kept, so their saves load.
//
// Where the browser keeps nothing (no IndexedDB, one that throws or never answers, a full disk),
// the game plays on and the page says, once, that it is not being kept; a failed save is tried
// again until one gets through, and then the warning goes.
'use strict';

(function () {
  const folder = '/documents';
  const kStore = 'FILE_DATA';
  const kVersion = 21;
  // How long the saves may take to be read before the game starts without them.
  const kReadTime = 10000;
  // How long after a failed save the page tries it again, and then every failed one.
  const kRetryAfter = 5000;

  let database = null;
  // Why nothing is kept, once that is known: then it stays so for the page's life, since a game
  // that began without its saves must not write over them later.
  let whyNotKept = null;
  // The files whose last save did not get through.
  const failing = new Set();
  let retryTimer = null;
  let warning = null;
  let isPersistenceAsked = false;

  function FS() {
    return Module.FS;
  }

  function warn(title, text) {
    if (warning) return;
    warning = Module.page.showCard('unkept', title, text, [{
      text: 'Play anyway',
      then: function (card) {
        card.hidden = true;
      },
    }]);
  }

  function unwarn() {
    if (!warning) return;
    warning.remove();
    warning = null;
  }

  function forgo(reason) {
    if (whyNotKept) return;
    whyNotKept = reason || 'unknown';
    console.warn('Quillop cannot keep its saved files here:', whyNotKept);
    if (database) database.close();
    database = null;
    // A failed save's card, which the player may have put away, would stay for good: this one,
    // which says that nothing more will be kept, takes its place.
    failing.clear();
    unwarn();
    warn('Your game is not being kept',
         'This browser does not let Quillop keep its saves, as in a private window, so the ' +
             'game will be forgotten when this page closes.');
  }

  // A site's storage may be cleared by the browser to make room, unless it is asked to persist.
  function askToPersist() {
    if (isPersistenceAsked) return;
    isPersistenceAsked = true;
    const storage = navigator.storage;
    if (!storage || !storage.persist) return;
    storage.persisted().then(function (isPersisted) {
      return isPersisted || storage.persist();
    }).catch(function () {});
  }

  function isDirectory(mode) {
    return typeof mode === 'number' && FS().isDir(mode);
  }

  function isFile(mode) {
    return typeof mode === 'number' && FS().isFile(mode);
  }

  // A record is a folder or a file as the store keeps them; anything else is damaged.
  function isSound(record) {
    if (!record || !(record.timestamp instanceof Date) || isNaN(record.timestamp)) return false;
    if (isDirectory(record.mode)) return record.contents === undefined;
    return isFile(record.mode) && record.contents instanceof Uint8Array;
  }

  function open() {
    return new Promise(function (resolve, reject) {
      if (typeof indexedDB !== 'object' || indexedDB === null) {
        return reject(new Error('this browser has no IndexedDB'));
      }
      const opening = indexedDB.open(folder, kVersion);
      opening.onupgradeneeded = function () {
        const store = opening.result.objectStoreNames.contains(kStore)
                          ? opening.transaction.objectStore(kStore)
                          : opening.result.createObjectStore(kStore);
        if (!store.indexNames.contains('timestamp')) {
          store.createIndex('timestamp', 'timestamp', {unique: false});
        }
      };
      opening.onsuccess = function () {
        resolve(opening.result);
      };
      opening.onerror = function (event) {
        event.preventDefault();
        reject(opening.error);
      };
    });
  }

  function readRecords(db) {
    return new Promise(function (resolve, reject) {
      const records = [];
      const transaction = db.transaction(kStore, 'readonly');
      const cursor = transaction.objectStore(kStore).openCursor();
      cursor.onsuccess = function () {
        const entry = cursor.result;
        if (!entry) return;
        records.push({path: String(entry.key), record: entry.value});
        entry.continue();
      };
      transaction.oncomplete = function () {
        resolve(records);
      };
      transaction.onabort = function () {
        reject(transaction.error);
      };
    });
  }

  // Puts a sound record into the folder; false for a damaged one, or one that the folder cannot
  // hold, as a file inside a file.
  function put(path, record) {
    if (!isSound(record)) return false;
    try {
      if (isDirectory(record.mode)) {
        FS().mkdirTree(path);
      } else {
        FS().mkdirTree(path.slice(0, path.lastIndexOf('/')));
        FS().writeFile(path, record.contents);
      }
      FS().utime(path, record.timestamp.getTime(), record.timestamp.getTime());
      return true;
    } catch (error) {
      console.warn('Quillop cannot read the saved record ' + path + ':', error);
      return false;
    }
  }

  // A record whose form is damaged becomes the file that its bytes make, none when it has none,
  // and the game reads that as it reads any file: one whose contents are damaged too it puts
  // aside and rebuilds from its good copy. A record that names the folder of others is a folder.
  // The record is stored again in its sound form at once. A folder that holds nothing is dropped:
  // every save makes the folders it goes in, and one left in a file's place would refuse that
  // file's saves, which the game then rebuilds from its good copy as a file that is missing.
  function repair(db, damaged, hollow, paths) {
    if (damaged.length === 0 && hollow.length === 0) return Promise.resolve();
    return new Promise(function (resolve) {
      const transaction = db.transaction(kStore, 'readwrite');
      const store = transaction.objectStore(kStore);
      hollow.forEach(function (entry) {
        console.warn('Quillop drops the saved record of an empty folder ' + entry.path);
        store.delete(entry.path);
      });
      damaged.forEach(function (entry) {
        const path = entry.path;
        const contents = entry.record && entry.record.contents;
        console.warn('Quillop repairs the damaged saved record ' + path);
        try {
          const isFolder = paths.some(function (other) {
            return other.startsWith(path + '/');
          });
          if (isFolder) {
            FS().mkdirTree(path);
          } else {
            FS().mkdirTree(path.slice(0, path.lastIndexOf('/')));
            const bytes = contents instanceof Uint8Array || typeof contents === 'string'
                              ? contents
                              : new Uint8Array(0);
            FS().writeFile(path, bytes);
          }
          entriesOf(path).forEach(function (sound) {
            store.put(sound.record, sound.path);
          });
        } catch (error) {
          console.warn('Quillop cannot repair the saved record ' + path + ':', error);
          store.delete(path);
        }
      });
      transaction.oncomplete = resolve;
      transaction.onabort = function () {
        console.warn('Quillop cannot store its repaired records:', transaction.error);
        resolve();
      };
    });
  }

  function fill(db) {
    return readRecords(db).then(function (records) {
      // Read too late: the game has begun without them, and must not find them under it.
      if (whyNotKept) return;
      const own = records.filter(function (entry) {
        return entry.path.startsWith(folder + '/');
      });
      // Folders before the files in them.
      own.sort(function (a, b) {
        return a.path < b.path ? -1 : a.path > b.path ? 1 : 0;
      });
      const paths = own.map(function (entry) { return entry.path; });
      const hollow = own.filter(function (entry) {
        return isSound(entry.record) && isDirectory(entry.record.mode) &&
               !paths.some(function (other) { return other.startsWith(entry.path + '/'); });
      });
      const damaged = own.filter(function (entry) {
        return !hollow.includes(entry) && !put(entry.path, entry.record);
      });
      return repair(db, damaged, hollow, paths);
    });
  }

  // The saved file and the folders that hold it, as records.
  function entriesOf(path) {
    const paths = [];
    for (let end = path.indexOf('/', folder.length + 1); end !== -1;
         end = path.indexOf('/', end + 1)) {
      paths.push(path.slice(0, end));
    }
    paths.push(path);
    return paths.map(function (at) {
      const stat = FS().stat(at);
      const record = {timestamp: stat.mtime, mode: stat.mode};
      if (FS().isFile(stat.mode)) record.contents = FS().readFile(at);
      return {path: at, record: record};
    });
  }

  function retryLater() {
    if (retryTimer !== null) return;
    retryTimer = setTimeout(function () {
      retryTimer = null;
      Array.from(failing).forEach(store);
    }, kRetryAfter);
  }

  function failed(name, error) {
    console.warn('Quillop cannot store ' + name + ':', error);
    failing.add(name);
    warn('Your game is not being kept',
         'This browser is not keeping Quillop\'s saves: the device may be full. What you do ' +
             'now may be forgotten. Quillop keeps trying.');
    retryLater();
  }

  function stored(name) {
    failing.delete(name);
    if (failing.size === 0) unwarn();
    askToPersist();
  }

  // The files saved since the last transaction began, which the next one takes.
  const waiting = new Set();

  // Hands what was saved at this moment to IndexedDB in one transaction, which nothing waits for.
  function storeWaiting() {
    const names = Array.from(waiting);
    waiting.clear();
    try {
      const entries = new Map();
      names.forEach(function (name) {
        entriesOf(folder + '/' + name).forEach(function (entry) {
          entries.set(entry.path, entry.record);
        });
      });
      const transaction = database.transaction(kStore, 'readwrite');
      const objects = transaction.objectStore(kStore);
      entries.forEach(function (record, path) {
        objects.put(record, path);
      });
      transaction.oncomplete = function () {
        names.forEach(stored);
      };
      transaction.onabort = function () {
        names.forEach(function (name) {
          failed(name, transaction.error);
        });
      };
      // Else it would wait for the page to hear that the puts went in, behind the game's frames.
      if (transaction.commit) transaction.commit();
    } catch (error) {
      names.forEach(function (name) {
        failed(name, error);
      });
    }
  }

  // Takes the saved file into the transaction that ends this moment, and says whether the saves
  // are being kept as far as is known now.
  function store(name) {
    if (!database) return false;
    if (waiting.size === 0) queueMicrotask(storeWaiting);
    waiting.add(name);
    return failing.size === 0;
  }

  Module.page.saves = {
    // Resolves once the documents folder holds what IndexedDB keeps, or once it is known that
    // nothing is kept here, or after a while without an answer.
    read: function () {
      if (whyNotKept) return Promise.resolve();
      let opened;
      try {
        opened = open();
      } catch (error) {
        opened = Promise.reject(error);
      }
      const reading = opened.then(function (db) {
        if (whyNotKept) return db.close();
        database = db;
        // A page of a later version that changes the database's form takes the saves over: this
        // one lets go of them, and says so.
        db.onversionchange = function () {
          forgo('a later version of the game took its saves over');
        };
        return fill(db);
      });
      const late = new Promise(function (resolve) {
        setTimeout(resolve, kReadTime, 'late');
      });
      return Promise.race([reading, late]).then(function (result) {
        if (result === 'late') forgo('IndexedDB did not answer in time');
      }, forgo);
    },
    store: store,
    forgo: forgo,
  };
})();
