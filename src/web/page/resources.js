// Fetches the game's pictures, fallback fonts and sounds into emscripten's file system: those of
// the first screen as the boot fetched them before the game ran, those that a frame shows when it
// first asks for them, all at once, and the rest in the background once the first screen is up,
// the fonts and sounds first, so that they are at hand later, and cached for a start without a
// network. resources.json names every file that is served alone, with its size and its first bytes.
'use strict';

(function () {
  const folder = '/resources/';
  // Fetches at a time in the background, which leaves the browser's other connections to the
  // pictures that a frame waits for.
  const kInBackground = 2;
  const kTries = 3;
  const kRetryAfter = 1000;
  // How long a file that the network did not bring rests before it is asked for again.
  const kAskAgainAfter = 5000;
  // Fetched only for a letter that no other font has, as when a player types one into the pet's
  // name: they are large, and the game's own texts need neither.
  const kOnlyWhenAsked = new Set(['assets/fonts/Emoji.ttf', 'assets/fonts/Japanese.ttf']);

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
  // The fonts and sounds that were asked for: the first screen does not wait for them, but the
  // texts that were set without them are set again once they are here.
  const asked = new Set();
  // Those that the network did not bring, as when the phone is offline: they stay on their way,
  // drawn as nothing for now, and no frame waits for them until they are asked for again.
  const resting = new Set();
  let hasArrived = false;
  // Whether the first screen wanted the double-size copies: if so, so will the others, for every
  // picture that has one.
  let isSharp = false;
  // Background fetches still going, once they have begun.
  let fetchingTheRest = null;
  // The boot's fetches of the first screen's pictures, by name, until they are taken.
  const firstScreen = Module.page.firstScreen || new Map();

  // The game starts once the list is in: it reads from it which files are on their way.
  const listed = index.then(function (names) {
    known = names;
    Object.keys(names).forEach(function (name) { away.add(name); });
  });
  // Until the boot asks, a failure waits for it.
  listed.catch(function () {});

  function isPicture(name) {
    return name.startsWith('assets/images/');
  }

  // Named as the baker names it, with the picture's own extension, a JPEG's as a PNG's.
  function sharpCopyOf(name) {
    const dot = name.lastIndexOf('.');
    return name.slice(0, dot) + '@2x' + name.slice(dot);
  }

  function store(name, bytes) {
    const path = folder + name;
    Module.FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
    Module.FS.writeFile(path, new Uint8Array(bytes));
  }

  // Settles once the file is in the file system or, after some tries, is not. A file that the
  // server does not have is given up, and the game reads it as missing. One that the network did
  // not bring rests: once the rest is over, the frame is drawn again, which asks again for the
  // pictures that it shows, and a font that a text went without is fetched again.
  function fetchOne(name) {
    if (!fetching.has(name)) {
      const attempt = function (tries) {
        return fetch(Module.page.resourceAddress(name)).then(function (response) {
          if (!response.ok) {
            console.warn('Quillop cannot fetch a resource:', name + ': ' + response.status);
            return true;
          }
          return response.arrayBuffer().then(function (bytes) {
            store(name, bytes);
            return true;
          });
        }).catch(function (error) {
          if (tries > 1) {
            return new Promise(function (resolve) { setTimeout(resolve, kRetryAfter); })
                .then(function () { return attempt(tries - 1); });
          }
          console.warn('Quillop cannot fetch a resource for now:', name, error.message);
          return false;
        });
      };
      // One of the first screen's, which the boot has fetched or is fetching, is not fetched again.
      const early = firstScreen.get(name);
      firstScreen.delete(name);
      const fetched = early ? early.then(function (bytes) {
        if (bytes === null) return attempt(kTries);
        store(name, bytes);
        return true;
      }) : attempt(kTries);
      fetching.set(name, fetched.then(function (isSettled) {
        fetching.delete(name);
        const isPictureWanted = awaited.delete(name);
        const isFontWanted = asked.delete(name);
        if (isSettled) {
          away.delete(name);
          if (isPictureWanted || isFontWanted) hasArrived = true;
        } else if (isPictureWanted || isFontWanted) {
          resting.add(name);
          setTimeout(function () {
            resting.delete(name);
            hasArrived = true;
            if (isFontWanted) Module.page.resources.want(name);
          }, kAskAgainAfter);
        }
      }));
    }
    return fetching.get(name);
  }

  function fetchTheRest() {
    // A sharp screen draws every picture that has a double-size copy from that copy alone.
    const queue = Array.from(away).filter(function (name) {
      if (kOnlyWhenAsked.has(name)) return false;
      if (name.includes('@2x.')) return isSharp;
      return !(isSharp && isPicture(name) && sharpCopyOf(name) in known);
    }).sort(function (a, b) { return isPicture(a) - isPicture(b); });
    const next = function () {
      // One that a frame has fetched since is not fetched again.
      let name = queue.shift();
      while (name !== undefined && !away.has(name)) name = queue.shift();
      if (name !== undefined) return fetchOne(name).then(next);
      fetchingTheRest--;
    };
    fetchingTheRest = kInBackground;
    for (let i = 0; i < kInBackground; i++) next();
  }

  Module.page.resources = {
    listed: listed,
    // Starts fetching a file that the game wants: true while it is on its way.
    want: function (name) {
      // The game reads the first screen's pictures that came before it ran from the file system.
      if (name.includes('@2x.')) isSharp = true;
      if (!away.has(name)) return false;
      if (resting.has(name)) return true;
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
    // Once the file system is up, before the game runs: the first screen's pictures go into it as
    // they come, and those in already are there for its first frame.
    takeFirstScreen: function () {
      Array.from(firstScreen.keys()).forEach(fetchOne);
    },
    fetchTheRest: fetchTheRest,
    hasFetchedTheRest: function () {
      return fetchingTheRest === 0;
    },
  };
})();
