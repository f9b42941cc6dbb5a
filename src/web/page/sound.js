// Starts the game's sound. A browser lets a page's audio play only once the player has made a
// gesture that it counts, and they count different ones: WebKit, on every iPad, counts no touch's
// start, only its end; a tap whose touches the game handles brings no mouse events after it. So
// each audio context that the game opens is tried again on every touch's end, pointer's release,
// click and key until it runs, and again whenever the system stops it, as an iPad does for a call.
'use strict';

(function () {
  const gestures = ['touchend', 'pointerup', 'click', 'keydown'];
  const contexts = new Set();

  function tryToStart() {
    for (const context of contexts) {
      if (context.state === 'closed') {
        contexts.delete(context);
      } else if (context.state !== 'running') {
        // A gesture that this browser does not count is refused; the next one tries again.
        context.resume().catch(function () {});
      }
    }
  }

  // Before the game's own handlers, which may stop the event going further.
  for (const gesture of gestures) {
    window.addEventListener(gesture, tryToStart, {capture: true, passive: true});
  }

  Module.page.sound = {
    // An audio context that the game opened, to be kept running.
    keepRunning: function (context) {
      contexts.add(context);
    },
  };
})();
