// Starts the game on the page, one step after another, each waiting for the one before:
//   the page's parts     the scripts below, each of which adds its part to Module.page
//   one tab              a second tab of the game goes no further (one_tab.js)
//   the game's files     the resource package, the game and its list of pictures, each checked;
//                        they are fetched from the start, beside the pictures of the first screen,
//                        and waited for here
//   the newest version   a new version that waits takes over, and the page starts again (offline.js)
//   the saves            read from IndexedDB into the documents folder (storage.js)
//   the game runs        its main(), which draws frames from then on
//   the first picture    the game says that its first screen is up
//   the worker           put in place for the next start (offline.js)
// The loading bar follows the bytes of the files that the start fetches at once, as they arrive. A
// step that fails says why with a button that tries again, and one that takes long says what it
// waits for. The game is emscripten's Module, given the hooks that it offers: the package's bytes,
// the wasm's instantiation and a run dependency that holds main() until the saves are in.
'use strict';

var Module = (function () {
  const status = document.getElementById('status');
  const text = document.getElementById('status-text');
  const bar = document.getElementById('status-bar');
  const done = document.getElementById('status-done');
  const retry = document.getElementById('status-retry');
  let hasFailed = false;

  retry.addEventListener('click', function () {
    location.reload();
  });

  function fail(message) {
    if (hasFailed) return;
    hasFailed = true;
    status.classList.remove('slow');
    status.classList.add('failed');
    status.hidden = false;
    retry.hidden = false;
    text.textContent = 'Quillop cannot start here. ' + message;
  }

  // A start that waits long says for what, and offers to start again, while it goes on waiting.
  function waitingLong(message) {
    if (hasFailed) return;
    status.classList.add('slow');
    retry.hidden = false;
    text.textContent = message;
  }

  function progress(share) {
    if (hasFailed) return;
    const shown = Math.min(1, share);
    done.style.transform = 'scaleX(' + shown + ')';
    bar.setAttribute('aria-valuenow', (100 * shown).toFixed(1));
  }

  // A card over the page, in the game's panel: a title, a text, and the buttons it is given.
  function showCard(id, title, message, buttons) {
    const card = document.createElement('div');
    card.id = id;
    card.className = 'page-card';
    card.setAttribute('role', 'alert');
    const panel = document.createElement('div');
    panel.className = 'card';
    const heading = document.createElement('p');
    heading.className = 'card-title';
    heading.textContent = title;
    const body = document.createElement('p');
    body.className = 'card-text';
    body.textContent = message;
    panel.append(heading, body);
    (buttons || []).forEach(function (button) {
      const element = document.createElement('button');
      element.className = 'card-button';
      element.textContent = button.text;
      element.addEventListener('click', function () {
        button.then(card);
      });
      panel.append(element);
    });
    card.append(panel);
    document.body.append(card);
    return card;
  }

  return {
    canvas: document.getElementById('canvas'),
    onAbort: function () {
      fail(typeof WebAssembly === 'object' ? 'It stopped with an error.'
                                            : 'This browser has no WebAssembly.');
    },
    page: {
      fail: fail,
      waitingLong: waitingLong,
      progress: progress,
      showCard: showCard,
      hideStatus: function () {
        status.hidden = true;
      },
    },
  };
})();

// A long press would open the canvas's menu.
Module.canvas.addEventListener('contextmenu', function (event) {
  event.preventDefault();
});

(function () {
  const page = Module.page;
  // The page's own parts, in the order that they add to Module.page, as the build lists them.
  const parts = [@QUILLOP_PAGE_PARTS@];
  // The files that the start fetches at once, each with its size and the bytes that it takes on
  // the network, and the pictures of the first screen, as the build lists them.
  const firstFiles = @QUILLOP_BOOT_FILES@;
  // How long a step may take before the page says what it waits for.
  const kSayAfter = 15000;
  // Pictures read ahead that are fetched at a time once the first screen is up.
  const kAheadAtOnce = 3;

  class Failure extends Error {}

  // Resolves once the script has run; a script that cannot be fetched fails the start.
  function addScript(file, isAsync) {
    return new Promise(function (resolve, reject) {
      const script = document.createElement('script');
      script.src = file;
      script.async = Boolean(isAsync);
      script.onload = resolve;
      script.onerror = function () {
        reject(notFetched(file));
      };
      document.body.append(script);
    });
  }

  // The player is told what to do; the file's name is for whoever helps them.
  function notFetched(file) {
    return new Failure('Part of the game could not be fetched (' + file + '). Check the ' +
                       'connection, then try again.');
  }

  function cutShort(file) {
    return new Failure('Part of the game came cut short (' + file + '). Check the connection, ' +
                       'then try again.');
  }

  function fetchChecked(file) {
    return fetch(file).then(function (response) {
      if (!response.ok) {
        console.warn('Quillop cannot fetch ' + file + ': ' + response.status);
        throw notFetched(file);
      }
      return response;
    }, function (error) {
      console.warn('Quillop cannot fetch ' + file + ':', error);
      throw notFetched(file);
    });
  }

  function readAll(response, file) {
    return response.arrayBuffer().catch(function () {
      throw cutShort(file);
    });
  }

  // The share of the start's bytes that has arrived, each file's bytes weighed by what the file
  // takes on the network, so that the bar moves as the network brings them.
  const arrived = (function () {
    const files = new Map();
    let total = 0;
    let done = 0;
    // Those waiting for files to be in: each with the files that it waits for.
    const waiting = [];
    const isIn = function (file) {
      const expected = files.get(file);
      return !expected || expected.seen >= expected.size;
    };
    return {
      expect: function (file, size, weight) {
        if (files.has(file)) return;
        files.set(file, {size: size, weight: weight, seen: 0});
        total += weight;
      },
      add: function (file, count) {
        const expected = files.get(file);
        if (!expected || expected.seen >= expected.size) return;
        const seen = Math.min(expected.size, expected.seen + count);
        done += expected.weight * (seen - expected.seen) / expected.size;
        expected.seen = seen;
        page.progress(done / total);
        for (let i = waiting.length - 1; i >= 0; i--) {
          if (waiting[i].files.every(isIn)) waiting.splice(i, 1)[0].resolve();
        }
      },
      // Resolves once every byte of those files has come.
      when: function (names) {
        return new Promise(function (resolve) {
          if (names.every(isIn)) resolve();
          else waiting.push({files: names, resolve: resolve});
        });
      },
      whole: function (file) {
        const expected = files.get(file);
        if (expected) this.add(file, expected.size);
      },
    };
  })();
  Object.keys(firstFiles.start).forEach(function (file) {
    arrived.expect(file, firstFiles.start[file][0], firstFiles.start[file][1]);
  });

  // The same response, its bytes counted as they are read.
  function counted(response, file) {
    if (!response.body || typeof TransformStream !== 'function') {
      return response.clone().arrayBuffer().then(function () {
        arrived.whole(file);
      }, function () {}).then(function () {
        return response;
      });
    }
    const counting = new TransformStream({
      transform: function (chunk, controller) {
        arrived.add(file, chunk.byteLength);
        controller.enqueue(chunk);
      },
      // A file of another size than the build's, as the bench's code is, is in all the same.
      flush: function () {
        arrived.whole(file);
      },
    });
    return Promise.resolve(new Response(response.body.pipeThrough(counting), {
      status: response.status,
      statusText: response.statusText,
      headers: response.headers,
    }));
  }

  // Where a resource that is served alone is fetched from.
  page.resourceAddress = function (name) {
    return 'resources/' + name.split('/').map(encodeURIComponent).join('/');
  };

  // The pictures that the first screen draws, fetched before the game runs, so that they are in
  // before its first frame asks: in their sharp copies where this screen is drawn sharp. A page
  // that the worker serves is a returning player's, given the pictures of the room that a new
  // save opens in. They are asked for once the code and the package have come, so that they
  // take the network while the code compiles and starts, rather than share it with the code.
  // Each gives its bytes, or null if it did not come, and is then fetched again as any other;
  // resources.js takes them. Gives those that the screen reads ahead.
  function fetchFirstScreen() {
    const isPlayed = Boolean(navigator.serviceWorker && navigator.serviceWorker.controller);
    const screen = firstFiles.firstScreen[isPlayed ? 'played' : 'firstVisit'];
    // The game is drawn upright, in its content area, at the screen's own pixels.
    const ratio = window.devicePixelRatio || 1;
    const width = Math.min(innerWidth, innerHeight) * ratio;
    const height = Math.max(innerWidth, innerHeight) * ratio;
    const scale = Math.min(width / screen.contentArea[0], height / screen.contentArea[1]);
    const isSharp = scale >= screen.sharpFrom;
    const early = new Map();
    const codeIn = arrived.when(['quillop.wasm', 'quillop.data']);
    (isSharp ? screen.sharp : screen.plain).forEach(function (picture) {
      const name = picture[0];
      arrived.expect(name, picture[1], picture[1]);
      const fetched = codeIn.then(function () {
        return fetch(page.resourceAddress(name));
      });
      early.set(name, fetched.then(function (response) {
        if (!response.ok) return null;
        return counted(response, name).then(function (response) {
          return response.arrayBuffer();
        });
      }).catch(function (error) {
        console.warn('Quillop cannot fetch a picture of the first screen for now:', name,
                     error.message);
        return null;
      }));
    });
    page.firstScreen = early;
    return (isSharp ? screen.sharpAhead : screen.plainAhead).map(function (picture) {
      return picture[0];
    });
  }

  // What the first screen reads ahead, such as the room under the lessons of a first visit and
  // the panels that slide in, fetched once that screen is up, a few at a time, so that a frame's
  // own fetches pass them; resources.js takes them as it takes the first screen's. One that a
  // frame has fetched already, as when the first screen was another than the boot took it for,
  // is not fetched again.
  function fetchAhead(names) {
    const queue = names.filter(page.resources.isAway).map(function (name) {
      let settle;
      page.firstScreen.set(name, new Promise(function (resolve) {
        settle = resolve;
      }));
      return {name: name, settle: settle};
    });
    const next = function () {
      const picture = queue.shift();
      if (!picture) return;
      fetch(page.resourceAddress(picture.name)).then(function (response) {
        return response.ok ? response.arrayBuffer() : null;
      }).catch(function () {
        return null;
      }).then(function (bytes) {
        picture.settle(bytes);
        next();
      });
    };
    for (let i = 0; i < kAheadAtOnce; i++) next();
    page.resources.takeFirstScreen();
  }

  // The resources that every screen needs, packed into one file. The package's script checks
  // its size when it takes the bytes: one that was cut short never reaches the game.
  function fetchPackage() {
    const file = 'quillop.data';
    return fetchChecked(file).then(function (response) {
      return counted(response, file);
    }).then(function (response) {
      return readAll(response, file);
    }).then(function (bytes) {
      return new Promise(function (resolve, reject) {
        Module.getPreloadedPackage = function (name, size) {
          if (bytes.byteLength === size) {
            resolve();
          } else {
            console.warn('Quillop has ' + bytes.byteLength + ' of the ' + size + ' bytes of ' + file);
            reject(cutShort(file));
          }
          return bytes;
        };
        addScript('quillop-data.js').catch(reject);
      });
    });
  }

  // The game's code, compiled while the package comes, and instantiated only once the package's
  // script has run, since that adds its own step to the game's run.
  function fetchGame(packageIn) {
    const file = 'quillop.wasm';
    const compiled = fetchChecked(file).then(function (response) {
      return counted(response, file);
    }).then(function (response) {
      const type = response.headers.get('content-type') || '';
      if (WebAssembly.compileStreaming && type.startsWith('application/wasm')) {
        return WebAssembly.compileStreaming(response).catch(function () {
          throw cutShort(file);
        });
      }
      return readAll(response, file).then(function (bytes) {
        return WebAssembly.compile(bytes);
      });
    });
    // Its failure is the start's, heard once the game's script asks for the code.
    compiled.catch(function () {});
    let instantiated;
    const isIn = new Promise(function (resolve, reject) {
      instantiated = {resolve: resolve, reject: reject};
    });
    Module.instantiateWasm = function (imports, receive) {
      Promise.all([compiled, packageIn]).then(function (results) {
        return WebAssembly.instantiate(results[0], imports).then(function (instance) {
          receive(instance, results[0]);
          instantiated.resolve();
        });
      }).catch(instantiated.reject);
      return {};
    };
    const scriptIn = addScript('quillop.js', true).then(function () {
      arrived.whole('quillop.js');
    });
    return Promise.all([scriptIn, isIn]);
  }

  function listed() {
    return page.resources.listed.catch(function (error) {
      console.warn('Quillop cannot fetch the list of its pictures:', error);
      throw notFetched('resources.json');
    });
  }

  // The game's own start waits for this, which the boot lets go once the saves are in; the
  // documents folder is there before.
  let runtimeIsUp;
  const runtimeUp = new Promise(function (resolve) {
    runtimeIsUp = resolve;
  });
  Module.preRun = [function () {
    Module.FS.mkdir('/documents');
    Module.addRunDependency('boot');
    runtimeIsUp();
  }];

  let firstPictureIsUp;
  const firstPicture = new Promise(function (resolve) {
    firstPictureIsUp = resolve;
  });
  // The game calls it once its first screen has its pictures.
  page.started = function () {
    page.hideStatus();
    document.getElementById('tab-icon').href = 'icon_192.png';
    firstPictureIsUp();
  };

  // Each step says what it waits for once it has waited long.
  function step(waitingFor, promise) {
    const timer = setTimeout(function () {
      page.waitingLong('Still waiting for ' + waitingFor + '…');
    }, kSayAfter);
    return promise.finally(function () {
      clearTimeout(timer);
    });
  }

  async function boot() {
    // The game's files are on their way from the first moment, beside the page's parts; the
    // steps below wait for them in their turn, and only then hear how they came.
    const packageIn = fetchPackage();
    const filesIn = Promise.all([packageIn, fetchGame(packageIn)]);
    filesIn.catch(function () {});
    const ahead = fetchFirstScreen();

    // Fetched at once, run in this order.
    await step('the page', Promise.all(parts.map(function (file) {
      return addScript(file);
    })));

    if (!await step('the other tab', page.oneTab.claim())) return;

    await step('the network', Promise.all([filesIn, listed(), runtimeUp]));
    page.resources.takeFirstScreen();

    await step('the new version', page.offline.newest());
    await step('the saved game', page.saves.read());

    Module.removeRunDependency('boot');
    await step('the pictures', firstPicture);
    fetchAhead(ahead);
    page.offline.putWorkerInPlace();
  }

  boot().catch(function (error) {
    console.warn('Quillop cannot start:', error);
    page.fail(error instanceof Failure ? error.message : 'It stopped with an error.');
  });
})();
