// Puts the game's worker in place, so that a later start needs no network (see
// service_worker.js), and brings in a new version of the game at a start and only there: a new
// worker that was installed while the game played waits, and the next page that starts asks it to
// take over and reloads before the game has read a saved file. A game in play never changes
// under the player's fingers. Where there are no workers, as on plain http to an address of the
// network, the game plays as it is, online.
'use strict';

(function () {
  const workers = window.isSecureContext ? navigator.serviceWorker : undefined;
  let isNewest = !workers;
  // How long a start waits for a new version to take over before it plays the one it has.
  const kTakeOverTime = 15000;
  const waiters = [];

  function newest() {
    isNewest = true;
    waiters.splice(0).forEach(function (waiter) {
      waiter();
    });
  }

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

  // Whether the game's start waits for this alone: all that it fetches before then is in.
  let isHolding = false;
  let isLastHold = false;
  const whenFetched = [];
  const monitor = Module.monitorRunDependencies;
  Module.monitorRunDependencies = function (left) {
    if (monitor) monitor(left);
    isLastHold = isHolding && left === 1;
    if (isLastHold) {
      whenFetched.splice(0).forEach(function (then) {
        then();
      });
    }
  };

  // Calls back once the page has fetched all that the game needs to begin, so that the old
  // worker has nothing of this page's on its hands: Chromium does not let a worker that was told
  // to take over do so while the old one still answers a request, and forgets that it was told.
  function onceFetched(then) {
    if (isLastHold) return then();
    whenFetched.push(then);
  }

  // The waiting worker takes over, and the page starts again under it once it has. If it has not
  // after a while, the game starts as it is, and the next start tries again.
  function takeOver(waiting) {
    let isWaiting = true;
    workers.addEventListener('controllerchange', function () {
      if (isWaiting) location.reload();
    });
    waiting.addEventListener('statechange', function () {
      if (waiting.state === 'redundant') newest();
    });
    onceFetched(function () {
      waiting.postMessage('take-over');
      setTimeout(function () {
        if (!isWaiting) return;
        isWaiting = false;
        console.warn('Quillop starts as it was: its new version did not take over in time.');
        newest();
      }, kTakeOverTime);
    });
  }

  if (workers) {
    // Room to name every picture of a first screen.
    performance.setResourceTimingBufferSize(4000);
    workers.getRegistration()
        .then(function (registration) {
          // A second tab changes nothing: the first one is playing.
          Module.page.whenSoleTab(function () {
            if (registration && registration.waiting && workers.controller) {
              takeOver(registration.waiting);
            } else {
              newest();
            }
          });
        })
        .catch(newest);

    // Only after the first frame, so that a first visit does not fetch the game twice at once:
    // by then the browser has it, and the worker's questions are answered with "unchanged". At
    // a later start the browser itself asks the server whether the worker changed.
    const started = Module.page.started;
    Module.page.started = function () {
      started();
      if (!workers.controller) workers.addEventListener('controllerchange', handOver);
      workers.register('service_worker.js').catch(function (error) {
        console.warn('Quillop will need the network at every start:', error);
      });
    };
  }

  // The game begins once it is known to be the newest one here.
  Module.preRun = [].concat(Module.preRun || [], function () {
    if (isNewest) return;
    isHolding = true;
    Module.addRunDependency('newest version');
    waiters.push(function () {
      isHolding = false;
      Module.removeRunDependency('newest version');
    });
  });
})();
