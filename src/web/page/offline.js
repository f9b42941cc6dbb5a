// Puts the game's worker in place, so that a later start needs no network (see
// service_worker.js), and brings in a new version of the game at a start and only there: a new
// worker that was installed while the game played waits, and the next page that starts asks it to
// take over and reloads before the game has read a saved file. A game in play never changes
// under the player's fingers. Where there are no workers, as on plain http to an address of the
// network, the game plays as it is, online.
'use strict';

(function () {
  const workers = window.isSecureContext ? navigator.serviceWorker : undefined;
  // How long a start waits for a new version to take over before it plays the one it has.
  const kTakeOverTime = 15000;

  // On a first visit the worker begins to serve the page only once the game has fetched what
  // its first screen shows: it is told what that was, and what was still on its way then, to
  // keep it for the next start. It passes over what it has already.
  function handOver() {
    workers.removeEventListener('controllerchange', handOver);
    new PerformanceObserver(function (list) {
      const fetched = list.getEntries().map(function (entry) {
        return entry.name;
      });
      if (workers.controller) workers.controller.postMessage({fetched: fetched});
    }).observe({type: 'resource', buffered: true});
  }

  // The waiting worker takes over, and the page starts again under it once it has. If it has not
  // after a while, the game starts as it is, and the next start tries again. The page has fetched
  // all that the game needs to begin by now, so that the old worker has nothing of this page's on
  // its hands, and what the browser fetches for the page of its own accord goes past that worker
  // (see service_worker.js): Chromium lets a worker that was told to take over do so only once the
  // old one is idle, and a request that wakes the old one again holds it back far longer than this.
  function takeOver(waiting) {
    return new Promise(function (resolve) {
      let isWaiting = true;
      const startAsItIs = function () {
        isWaiting = false;
        resolve();
      };
      workers.addEventListener('controllerchange', function () {
        if (isWaiting) location.reload();
      });
      waiting.addEventListener('statechange', function () {
        if (waiting.state === 'redundant') startAsItIs();
      });
      waiting.postMessage('take-over');
      setTimeout(function () {
        if (!isWaiting) return;
        console.warn('Quillop starts as it was: its new version did not take over in time.');
        startAsItIs();
      }, kTakeOverTime);
    });
  }

  Module.page.offline = {
    // Resolves once the game here is the newest one; a newer one that takes over reloads the page
    // instead.
    newest: function () {
      if (!workers) return Promise.resolve();
      return workers.getRegistration().then(function (registration) {
        if (registration && registration.waiting && workers.controller) {
          return takeOver(registration.waiting);
        }
      }).catch(function () {});
    },
    // Only after the first frame, so that a first visit does not fetch the game twice at once:
    // by then the browser has it, and the worker's questions are answered with "unchanged". At
    // a later start the browser itself asks the server whether the worker changed.
    putWorkerInPlace: function () {
      if (!workers) return;
      if (!workers.controller) workers.addEventListener('controllerchange', handOver);
      workers.register('service_worker.js').catch(function (error) {
        console.warn('Quillop will need the network at every start:', error);
      });
    },
  };

  // Room to name every picture of a first screen.
  if (workers) performance.setResourceTimingBufferSize(4000);
})();
