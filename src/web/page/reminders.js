// The game's reminders as the browser's notifications, while its tab is open but hidden: one
// timer for each, all of them cancelled when the game takes them back on its return. The player
// is asked once, at the first touch, since browsers let a page ask only then.
'use strict';

(function () {
  // A longer wait would overflow the browser's timers and come at once.
  const longestWait = 0x7fffffff;
  let timers = [];

  function canShow() {
    return typeof Notification === 'function' && Notification.permission === 'granted';
  }

  function showOnPage(text, options) {
    try {
      new Notification('Quillop', options);
    } catch (error) {
      console.warn('Quillop cannot show the reminder "' + text + '":', error);
    }
  }

  // Through the page's worker where there is one, as phones' browsers show notifications only
  // that way; on the page itself where there is none, as on plain http.
  function show(text) {
    const options = {body: text, icon: 'icon_192.png'};
    const workers = window.isSecureContext ? navigator.serviceWorker : undefined;
    if (!workers) return showOnPage(text, options);
    workers.getRegistration()
        .then(function (registration) {
          if (!registration || !registration.active) return showOnPage(text, options);
          return registration.showNotification('Quillop', options);
        })
        .catch(function () {
          showOnPage(text, options);
        });
  }

  function wait(due, text) {
    const left = due - Date.now();
    const timer = setTimeout(function () {
      timers = timers.filter(function (other) {
        return other !== timer;
      });
      if (left > longestWait) {
        wait(due, text);
      } else {
        show(text);
      }
    }, Math.min(Math.max(left, 0), longestWait));
    timers.push(timer);
  }

  function askOnce() {
    window.removeEventListener('touchend', askOnce, true);
    window.removeEventListener('pointerup', askOnce, true);
    if (typeof Notification === 'function' && Notification.permission === 'default') {
      Notification.requestPermission().catch(function () {});
    }
  }

  Module.page.reminders = {
    ask: function () {
      window.addEventListener('touchend', askOnce, true);
      window.addEventListener('pointerup', askOnce, true);
    },
    // False when none can be shown.
    add: function (delay, text) {
      if (!canShow()) return false;
      wait(Date.now() + delay, text);
      return true;
    },
    clear: function () {
      timers.forEach(clearTimeout);
      timers = [];
    },
  };
})();
