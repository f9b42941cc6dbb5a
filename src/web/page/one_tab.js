// One tab of the game at a time: two on the same storage would overwrite each other's saves. The
// first tab holds a lock for as long as it is open, taken before its saves are read; a second one
// says so and goes no further. Where the browser has no locks, the tabs ask each other.
'use strict';

(function () {
  const name = 'quillop-saves';
  const waiters = [];
  let answer = null;

  function settle(isSole) {
    if (answer !== null) return;
    answer = isSole;
    if (!isSole) refuse();
    waiters.splice(0).forEach(function (waiter) {
      if (isSole) waiter();
    });
  }

  function refuse() {
    document.getElementById('status').hidden = true;
    const card = document.createElement('div');
    card.id = 'refusal';
    card.setAttribute('role', 'alert');
    const panel = document.createElement('div');
    panel.className = 'card';
    const title = document.createElement('p');
    title.className = 'card-title';
    title.textContent = 'Quillop is already open';
    const text = document.createElement('p');
    text.className = 'card-text';
    text.textContent = 'The game is already open in another tab. Play it there, or close that ' +
                       'tab and reload this one.';
    panel.append(title, text);
    card.append(panel);
    document.body.append(card);
  }

  // The tab that answers first is the one that plays; a tab that hears nothing for a moment
  // plays, and answers the tabs that come after it.
  function askOtherTabs() {
    const channel = new BroadcastChannel(name);
    channel.onmessage = function (event) {
      if (event.data === 'here') settle(false);
      if (event.data === 'who' && answer === true) channel.postMessage('here');
    };
    channel.postMessage('who');
    setTimeout(function () {
      settle(true);
    }, 300);
  }

  if (navigator.locks) {
    navigator.locks.request(name, {ifAvailable: true}, function (lock) {
      settle(lock !== null);
      // Held until the page goes.
      return lock && new Promise(function () {});
    });
  } else if (typeof BroadcastChannel === 'function') {
    askOtherTabs();
  } else {
    settle(true);
  }

  // Calls back once this tab is the game's only one, and never for a refused one.
  Module.page.whenSoleTab = function (then) {
    if (answer === null) {
      waiters.push(then);
    } else if (answer) {
      then();
    }
  };
})();
