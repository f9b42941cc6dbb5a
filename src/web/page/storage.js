// Keeps the game's saved files in the browser's IndexedDB: the documents folder is filled from it
// before the game starts, and every save goes back into it at once.
'use strict';

(function () {
  const folder = '/documents';
  let isStoring = false;
  let isAskedAgain = false;

  Module.preRun = [].concat(Module.preRun || [], function () {
    const FS = Module.FS;
    FS.mkdir(folder);
    FS.mount(FS.filesystems.IDBFS, {}, folder);
    Module.addRunDependency('documents');
    // A second tab of the game reads nothing and never starts.
    Module.page.whenSoleTab(function () {
      FS.syncfs(true, function (error) {
        // Without IndexedDB, as in some private windows, the game plays on and forgets.
        if (error) console.warn('Quillop cannot read its saved files:', error);
        Module.removeRunDependency('documents');
      });
    });
  });

  // The whole folder, one copy at a time; saves made during a copy go into the next. A copy
  // first reads what IndexedDB holds and then writes what differs, which takes long enough for a
  // browser that is killed meanwhile to lose the save.
  function storeAll() {
    if (isStoring) {
      isAskedAgain = true;
      return;
    }
    isStoring = true;
    Module.FS.syncfs(false, function (error) {
      isStoring = false;
      if (error) console.warn('Quillop cannot store its saved files:', error);
      if (isAskedAgain) {
        isAskedAgain = false;
        storeAll();
      }
    });
  }

  // The saved file and the folders that hold it, in the form that the folder's copy keeps them.
  function entriesOf(name, then) {
    const IDBFS = Module.FS.filesystems.IDBFS;
    const paths = [];
    for (let end = name.indexOf('/'); end !== -1; end = name.indexOf('/', end + 1)) {
      paths.push(folder + '/' + name.slice(0, end));
    }
    paths.push(folder + '/' + name);
    const entries = [];
    (function next() {
      if (entries.length === paths.length) return then(null, paths, entries);
      IDBFS.loadLocalEntry(paths[entries.length], function (error, entry) {
        if (error) return then(error);
        entries.push(entry);
        next();
      });
    })();
  }

  // One save goes straight into IndexedDB, in one transaction that nothing waits for. The copy of
  // the whole folder follows, for whatever else has changed in it.
  Module.page.storeDocument = function (name) {
    const IDBFS = Module.FS.filesystems.IDBFS;
    IDBFS.getDB(folder, function (error, database) {
      if (error) return storeAll();
      entriesOf(name, function (error, paths, entries) {
        if (error) return storeAll();
        try {
          const transaction = database.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
          const store = transaction.objectStore(IDBFS.DB_STORE_NAME);
          entries.forEach(function (entry, i) {
            store.put(entry, paths[i]);
          });
          transaction.oncomplete = storeAll;
          transaction.onabort = storeAll;
          // Else it would wait for the page to hear that the puts went in, behind the game's
          // frames.
          if (transaction.commit) transaction.commit();
        } catch (error) {
          storeAll();
        }
      });
    });
  };
})();
