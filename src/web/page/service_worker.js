// Lets the game start with no network once it has been visited, from a cache that belongs to one
// build of the site. The build writes its version into this file, a digest of every file that it
// put there, so any change to the site gives a new worker, and the browser installs that one in
// the background beside the old. The new one takes over only when a starting page asks it to (see
// offline.js), so a game being played keeps the files it began with. The saved files live in
// IndexedDB, which nothing here touches.
'use strict';

const version = '@QUILLOP_SITE_VERSION@';
const cacheName = 'quillop-' + version;

// What the game needs before its first frame, fetched at install: the build writes in the files
// that it puts into the site for the start. Anything else of this origin that the game asks for,
// such as its pictures, is kept the first time it comes.
const startFiles = ['./', @QUILLOP_START_FILES@];

// What the browser asks for of its own accord, around a page's load: the manifest and the icons
// that it and the page name. They come straight from this version's cache, without waking the
// worker: in Chromium, a request that wakes an old worker after it was stopped for a new one to
// take over keeps the new one waiting until the old one has been idle for a long while, longer
// than a start waits for it.
const browserFiles = ['manifest.webmanifest', 'icon.png', 'icon_192.png', 'icon_512.png',
                      'icon_maskable_192.png', 'icon_maskable_512.png'];

self.addEventListener('install', function (event) {
  // Asked again of the server, which answers "unchanged" for what an earlier build already sent.
  event.waitUntil(caches.open(cacheName).then(function (cache) {
    return cache.addAll(startFiles.map(function (file) {
      return new Request(file, {cache: 'no-cache'});
    }));
  }));
  // Where there are no routes, or they are refused, the fetch handler below answers these too.
  if (event.addRoutes) {
    event.waitUntil(event.addRoutes(browserFiles.map(function (file) {
      return {
        condition: {urlPattern: new URLPattern(new URL(file, self.location.href).href)},
        source: {cacheName: cacheName},
      };
    })).catch(function (error) {
      console.warn('Quillop\'s worker answers the browser\'s own requests itself:', error);
    }));
  }
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys()
                      .then(function (names) {
                        return Promise.all(names.map(function (name) {
                          if (name.startsWith('quillop-') && name !== cacheName) {
                            return caches.delete(name);
                          }
                        }));
                      })
                      .then(function () {
                        // A first visit's page is then served from here for what it fetches
                        // later.
                        return self.clients.claim();
                      }));
});

// A starting page that finds this worker waiting asks it to take over before the game begins.
// A first visit's page, once it is served from here, names what it fetched before, which the
// browser still has.
self.addEventListener('message', function (event) {
  if (event.data === 'take-over') self.skipWaiting();
  if (Array.isArray(event.data && event.data.fetched)) event.waitUntil(keep(event.data.fetched));
});

function keep(addresses) {
  return caches.open(cacheName).then(function (cache) {
    return Promise.all(addresses.map(function (address) {
      const request = new Request(address);
      if (new URL(request.url).origin !== self.location.origin) return null;
      return cache.match(request).then(function (kept) {
        if (kept) return null;
        return fetch(request).then(function (response) {
          if (isKept(response)) return cache.put(request, response);
        });
      }).catch(function () {});
    }));
  });
}

function isKept(response) {
  return response.ok && response.status === 200 && response.type === 'basic';
}

// A page is the same whatever its address's query says, as the game reads that itself.
function fromCache(request) {
  const isPage = request.mode === 'navigate';
  return caches.open(cacheName).then(function (cache) {
    return cache.match(request, {ignoreSearch: isPage}).then(function (kept) {
      if (kept) return kept;
      return fetch(request).then(function (response) {
        if (isKept(response)) cache.put(request, response.clone());
        return response;
      });
    });
  });
}

self.addEventListener('fetch', function (event) {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  if (request.headers.has('range')) return;
  event.respondWith(fromCache(request));
});

// A reminder tapped on a phone brings the game back, or starts it.
self.addEventListener('notificationclick', function (event) {
  event.notification.close();
  event.waitUntil(self.clients.matchAll({type: 'window'}).then(function (pages) {
    if (pages.length > 0) return pages[0].focus();
    return self.clients.openWindow('./');
  }));
});
