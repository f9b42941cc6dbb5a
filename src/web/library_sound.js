// SDL hands each audio context that it opens to this, which emscripten would start on the first
// touch's start alone and then forget; the page's sound script keeps it running instead.
mergeInto(LibraryManager.library, {
  $autoResumeAudioContext: function (context) {
    Module.page.sound.keepRunning(context);
  },
});
