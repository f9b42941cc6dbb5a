// Decodes the game's PNG pictures with the browser's own decoder, in workers (picture_worker.js),
// so that a frame does not spend its time on them. The game asks for a picture once its file is
// in the file system, with the part of it that it shows and the size that it wants; the pixels
// come back premultiplied, cut and resized as the game would do it, and are kept by name and want
// until the game takes them. Where the browser lacks what the workers need,
// or a picture cannot be decoded there, the game decodes it itself, and reports one that is
// damaged as it always has.
'use strict';

(function () {
  const folder = '/resources/';
  // One core is the game's.
  const kWorkers = Math.max(1, Math.min(3, (navigator.hardwareConcurrency || 2) - 1));
  // Decoded pixels that the game has not taken, in bytes: beyond it the oldest of those decoded
  // ahead are dropped, and decoded again if they are asked for.
  const kMostKept = 16 << 20;
  // How long, in ms, the pixels of a picture decoded ahead wait for the game, which takes them
  // on a frame that has nothing else to do. Those of a screen that it left before are dropped.
  const kKeptFor = 10000;
  // A frame that waits for several pictures is drawn again once they are all in, rather than as
  // each comes, which would draw it over and over; but it waits no longer than this, in ms, for
  // those that are slow.
  const kDrawnAgainAfter = 200;
  // As the game numbers them (platform::DecodingFiles::State).
  const kUndecoded = 0;
  const kDecoding = 1;
  const kReady = 2;

  let canDecode = typeof Worker === 'function' && typeof OffscreenCanvas === 'function' &&
                  typeof createImageBitmap === 'function';
  // By name and want (keyOf): whether a frame waits for it, and its pixels once decoded.
  const pictures = new Map();
  // The keys waiting for a worker, in the order asked.
  const waiting = [];
  const idle = [];
  let kept = 0;
  // When the first picture that a frame waits for came since the frame was last drawn again.
  let firstCame = null;
  // Until then the game decodes the pictures that its frames show, as the page's thread has
  // nothing else to do while the loading state is up; the workers decode those that may show
  // later.
  let isFirstScreenUp = false;

  function startWorkers() {
    for (let i = 0; i < kWorkers; i++) {
      const worker = new Worker('picture_worker.js');
      worker.onmessage = function (event) {
        finish(worker, event.data);
      };
      // Its script did not come, or the browser refused it: the game decodes from then on.
      worker.onerror = function (event) {
        event.preventDefault();
        console.warn('Quillop decodes its pictures itself:', event.message || 'no worker');
        giveUp();
      };
      idle.push(worker);
    }
  }

  function giveUp() {
    canDecode = false;
    waiting.length = 0;
    pictures.forEach(function (picture) {
      if (picture.pixels) kept -= picture.pixels.byteLength;
      if (picture.isShown) came();
    });
    pictures.clear();
  }

  // Those that a frame waits for go before those decoded ahead.
  function next() {
    const shown = waiting.findIndex(function (key) {
      return pictures.get(key).isShown;
    });
    return waiting.splice(Math.max(shown, 0), 1)[0];
  }

  function send() {
    while (idle.length > 0 && waiting.length > 0) {
      const key = next();
      const picture = pictures.get(key);
      let bytes;
      try {
        bytes = Module.FS.readFile(folder + picture.name);
      } catch (error) {
        // The game finds it missing.
        refuse(key);
        continue;
      }
      idle.pop().postMessage({key: key, bytes: bytes.buffer, want: picture.want}, [bytes.buffer]);
    }
  }

  // The game decodes it, and reports it if it cannot.
  function refuse(key) {
    const picture = pictures.get(key);
    picture.isRefused = true;
    if (picture.isShown) came();
  }

  function finish(worker, result) {
    idle.push(worker);
    if (result.isUnable) {
      console.warn('Quillop decodes its pictures itself:', result.error);
      return giveUp();
    }
    const picture = pictures.get(result.key);
    if (picture) {
      if (result.pixels) {
        picture.width = result.width;
        picture.height = result.height;
        picture.pixels = new Uint8Array(result.pixels);
        kept += picture.pixels.byteLength;
        if (picture.isShown) came();
        else setTimeout(drop, kKeptFor, result.key, picture);
        dropOldest();
      } else {
        refuse(result.key);
      }
    }
    send();
  }

  function came() {
    if (firstCame === null) firstCame = performance.now();
  }

  function isAwaited() {
    for (const picture of pictures.values()) {
      if (picture.isShown && !picture.pixels && !picture.isRefused) return true;
    }
    return false;
  }

  function dropOldest() {
    for (const [key, picture] of pictures) {
      if (kept <= kMostKept) return;
      if (!picture.isShown) drop(key, picture);
    }
  }

  function drop(key, picture) {
    if (pictures.get(key) !== picture || !picture.pixels) return;
    kept -= picture.pixels.byteLength;
    pictures.delete(key);
  }

  // A want is the part's left, top, width and height, the width negative for the whole picture,
  // then the largest width and height (web/services/page_files.cpp).
  function keyOf(name, want) {
    return name + ' ' + Array.from(want).join(' ');
  }

  // The picture as the game asks for it; one not asked for before starts decoding.
  function asked(name, want) {
    if (!canDecode || !name.endsWith('.png') || Module.page.resources.isAway(name)) return null;
    const key = keyOf(name, want);
    let picture = pictures.get(key);
    if (!picture) {
      picture = {name: name, want: Array.from(want), isShown: false, isRefused: false,
                 pixels: null};
      pictures.set(key, picture);
      waiting.push(key);
      send();
    }
    return picture;
  }

  // Their script comes while the game's code does, so that they are ready for its first frame.
  if (canDecode) startWorkers();

  Module.page.pictures = {
    // Where the game stands with the picture: decoding a picture that a frame shows draws the
    // frame again once it is done.
    state: function (name, want, isShown) {
      if (isShown && !isFirstScreenUp && !pictures.has(keyOf(name, want))) return kUndecoded;
      const picture = asked(name, want);
      if (!picture || picture.isRefused) return kUndecoded;
      if (picture.pixels) return kReady;
      if (isShown) picture.isShown = true;
      return kDecoding;
    },
    // True while the picture is being decoded for a later frame.
    decodeAhead: function (name, want) {
      const picture = asked(name, want);
      return Boolean(picture && !picture.isRefused && !picture.pixels);
    },
    // Of a picture whose state is ready.
    size: function (name, want) {
      const picture = pictures.get(keyOf(name, want));
      return [picture.width, picture.height];
    },
    // Hands the pixels of a picture whose state is ready to the game, blue, green, red and alpha,
    // and keeps them no longer.
    take: function (name, want) {
      const key = keyOf(name, want);
      const picture = pictures.get(key);
      const pixels = picture.pixels;
      pictures.delete(key);
      kept -= pixels.byteLength;
      // A timer that would drop them holds the picture until then.
      picture.pixels = null;
      return pixels;
    },
    firstScreenIsUp: function () {
      isFirstScreenUp = true;
    },
    isAwaited: isAwaited,
    // True once after the pictures that a frame waits for have been decoded, or refused, or
    // after some of them and a while.
    takeDecoded: function () {
      if (firstCame === null) return false;
      if (isAwaited() && performance.now() - firstCame < kDrawnAgainAfter) return false;
      firstCame = null;
      return true;
    },
  };
})();
