// Starts the game on the page: the canvas it draws on, the loading state until its first frame,
// and the message that says why it cannot start.
'use strict';

var Module = (function () {
  const status = document.getElementById('status');
  const text = document.getElementById('status-text');
  const done = document.getElementById('status-done');
  let hasFailed = false;

  function fail(message) {
    if (hasFailed) return;
    hasFailed = true;
    status.classList.add('failed');
    status.hidden = false;
    text.textContent = 'Quillop cannot start here. ' + message;
  }

  // The resource package reports "Downloading data... (done/total)".
  function setStatus(message) {
    if (hasFailed) return;
    const progress = /\((\d+)\/(\d+)\)/.exec(message);
    if (progress && Number(progress[2]) > 0) {
      done.style.width = (100 * Number(progress[1]) / Number(progress[2])) + '%';
    }
  }

  return {
    canvas: document.getElementById('canvas'),
    setStatus: setStatus,
    onAbort: function () {
      fail(typeof WebAssembly === 'object' ? 'It stopped with an error.'
                                            : 'This browser has no WebAssembly.');
    },
    page: {
      started: function () {
        status.hidden = true;
      },
      fail: fail,
    },
  };
})();

// A long press would open the canvas's menu.
Module.canvas.addEventListener('contextmenu', function (event) {
  event.preventDefault();
});
