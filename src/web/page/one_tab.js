// One tab of the game at a time: two on the same storage would overwrite each other's saves. The
// first tab holds a lock for as long as it is open, taken before its saves are read; a second one
// says so and goes no further. Where the browser has no locks, IndexedDB gives the same: a tab
// that raises the version of a database of its own and keeps it open holds it, since nobody can
// raise it again until it closes.
'use strict';

(function () {
  const name = 'quillop-saves';
  // How long a tab waits for a tab that holds the database to let go of it, as one that is being
  // reloaded or left does; one that plays never does.
  const kLetGoTime = 3000;
  // How long IndexedDB may take to answer at all.
  const kAnswerTime = 5000;
  // The database that this tab holds, kept from the garbage collector, which would close it.
  let held = null;

  function refuse() {
    Module.page.hideStatus();
    Module.page.showCard('refusal', 'Quillop is already open',
                         'The game is already open in another tab. Play it there, or close that ' +
                             'tab and reload this one.');
  }

  function withLocks() {
    return new Promise(function (resolve) {
      navigator.locks.request(name, {ifAvailable: true}, function (lock) {
        resolve(lock !== null);
        // Held until the page goes.
        return lock && new Promise(function () {});
      });
    });
  }

  function openDatabase(version) {
    return new Promise(function (resolve, reject) {
      const opening = version ? indexedDB.open(name, version) : indexedDB.open(name);
      opening.onsuccess = function () {
        resolve(opening.result);
      };
      opening.onerror = function () {
        reject(opening.error);
      };
    });
  }

  // The database's version now, then the next one: the tab whose opening raises it holds it.
  // Another tab's opening of that same version waits behind this one's and then raises nothing;
  // one of a later version waits while this tab keeps its database open, which it does as long
  // as it plays.
  function withDatabase() {
    return openDatabase().then(function (probe) {
      const next = probe.version + 1;
      probe.close();
      return new Promise(function (resolve) {
        let hasRaised = false;
        let answer = null;
        const settle = function (isSole) {
          if (answer === null) resolve(answer = isSole);
        };
        const opening = indexedDB.open(name, next);
        opening.onupgradeneeded = function () {
          // A refused tab's opening that went through once the other tab had gone raises
          // nothing.
          if (answer === false) return opening.transaction.abort();
          hasRaised = true;
        };
        opening.onsuccess = function () {
          const database = opening.result;
          if (!hasRaised || answer === false) {
            database.close();
            return settle(false);
          }
          // Held until the page goes.
          held = database;
          held.onversionchange = function () {};
          settle(true);
        };
        opening.onerror = function () {
          settle(false);
        };
        opening.onblocked = function () {
          setTimeout(function () {
            settle(false);
          }, kLetGoTime);
        };
      });
    });
  }

  // A refused tab's opening stays queued, even once that tab is closed, until the tab that holds
  // the database lets go of it, and every opening after it waits behind it. A tab that hears
  // nothing for a while so cannot tell that it is alone, and is refused too: never two at once.
  function withinTime(claim) {
    return new Promise(function (resolve) {
      const timer = setTimeout(function () {
        console.warn('Quillop cannot tell whether it is open elsewhere: IndexedDB does not answer.');
        resolve(false);
      }, kAnswerTime);
      claim().then(function (isSole) {
        clearTimeout(timer);
        resolve(isSole);
      }, function (error) {
        // Without IndexedDB no tab keeps saves, so none can harm another's.
        clearTimeout(timer);
        Module.page.saves.forgo(error);
        resolve(true);
      });
    });
  }

  function claim() {
    if (navigator.locks) return withLocks();
    let hasDatabase = false;
    try {
      hasDatabase = typeof indexedDB === 'object' && indexedDB !== null;
    } catch (error) {
      // A browser that blocks the site's storage throws on the very name.
    }
    if (!hasDatabase) return Promise.resolve(true);
    return withinTime(withDatabase);
  }

  Module.page.oneTab = {
    // Resolves with true once this tab is the game's only one, and with false for a refused one,
    // which says so.
    claim: function () {
      return claim().then(function (isSole) {
        if (!isSole) refuse();
        return isSole;
      });
    },
  };
})();
