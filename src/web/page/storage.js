// Keeps the game's saved files in the browser's IndexedDB: the documents folder is filled from it
// before the game starts, and copied back into it after every save.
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

  // One copy at a time; saves made during a copy go into the next.
  Module.page.storeDocuments = function store() {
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
        store();
      }
    });
  };
})();
