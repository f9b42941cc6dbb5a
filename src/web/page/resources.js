// Fetches the game's pictures and fallback fonts into emscripten's file system: those that a frame
// shows when it first asks for them, all at once, and the rest in the background once the first
// screen is up, the fonts first, so that they are at hand later, and cached for a start without a
// network. resources.json names every file that is served alone, with its size and its first bytes.
'use strict';

(function () {
  const folder = '/resources/';
  // Fetches at a time in the background, which leaves the browser's other connections to the
  // pictures that a frame waits for.
  const kInBackground = 2;
  const kTries = 3;
  const kRetryAfter = 1000;

  const index = fetch('resources.json').then(function (response) {
    if (!response.ok) throw new Error('resources.json: ' + response.status);
    return response.json();
  });
  let known = {};
  // Those not in the file system yet.
  const away = new Set();
  const fetching = new Map();
  // The pictures that a frame has asked for and waits for.
  const awaited = new Set();
  // The fonts that were asked for: the first screen does not wait for them, but the texts that
  // were set without them are set again once they are here.
  const asked = new Set();
  let hasArrived = false;
  // Whether the first screen wanted the double-size copies: if so, so will the others.
  let isSharp = false;
  // Background fetches still going, once they have begun.
  let fetchingTheRest = null;

  Module.preRun = [].concat(Module.preRun || [], function () {
    Module.addRunDependency('resources');
    index.then(function (names) {
      known = names;
      Object.keys(names).forEach(function (name) { away.add(name); });
      Module.removeRunDependency('resources');
    }, function (error) {
      console.warn('Quillop cannot fetch the list of its pictures:', error);
      Module.page.fail('Its pictures could not be fetched.');
    });
  });

  function isPicture(name) {
    return name.startsWith('assets/images/');
  }

  function address(name) {
    return 'resources/' + name.split('/').map(encodeURIComponent).join('/');
  }

  function store(name, bytes) {
    const path = folder + name;
    Module.FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
    Module.FS.writeFile(path, new Uint8Array(bytes));
  }

  // Settles once the file is in the file system or, after some tries, is given up: then the
  // game reads it as missing rather than waiting for ever.
  function fetchOne(name) {
    if (!fetching.has(name)) {
      const attempt = function (tries) {
        return fetch(address(name)).then(function (response) {
          if (!response.ok) throw new Error(name + ': ' + response.status);
          return response.arrayBuffer();
        }).then(function (bytes) {
          store(name, bytes);
        }, function (error) {
          if (tries > 1) {
            return new Promise(function (resolve) { setTimeout(resolve, kRetryAfter); })
                .then(function () { return attempt(tries - 1); });
          }
          console.warn('Quillop cannot fetch a resource:', error.message);
        });
      };
      fetching.set(name, attempt(kTries).then(function () {
        away.delete(name);
        fetching.delete(name);
        if (awaited.delete(name) || asked.delete(name)) hasArrived = true;
      }));
    }
    return fetching.get(name);
  }

  function fetchTheRest() {
    const queue = Array.from(away).filter(function (name) {
      return isSharp || !name.includes('@2x.');
    }).sort(function (a, b) { return isPicture(a) - isPicture(b); });
    const next = function () {
      const name = queue.shift();
      if (name !== undefined) return fetchOne(name).then(next);
      fetchingTheRest--;
    };
    fetchingTheRest = kInBackground;
    for (let i = 0; i < kInBackground; i++) next();
  }

  Module.page.resources = {
    // Starts fetching a file that the game wants: true while it is on its way.
    want: function (name) {
      if (!away.has(name)) return false;
      if (name.includes('@2x.')) isSharp = true;
      (isPicture(name) ? awaited : asked).add(name);
      fetchOne(name);
      return true;
    },
    isAway: function (name) {
      return away.has(name);
    },
    // Copies at most that many of the first bytes of a picture that is still away into the
    // game's memory, and says how many; -1 for any other file.
    copyHeader: function (name, at, length) {
      if (!away.has(name)) return -1;
      const header = known[name][1];
      const count = Math.min(length, header.length / 2);
      for (let i = 0; i < count; i++) {
        Module.HEAPU8[at + i] = parseInt(header.substr(2 * i, 2), 16);
      }
      return count;
    },
    isAwaited: function () {
      return awaited.size > 0;
    },
    // True once after a file that the game asked for has arrived.
    takeArrival: function () {
      return hasArrived && !(hasArrived = false);
    },
    fetchTheRest: fetchTheRest,
    hasFetchedTheRest: function () {
      return fetchingTheRest === 0;
    },
  };
})();
