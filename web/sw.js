// The page's files for offline use: all of them are fetched once when this worker installs and
// then served from the browser's cache, so a later visit works without a network. A new build
// has a new cache name (site.cmake), which makes the browser install the new worker, and the old
// cache is dropped only once the new one is complete.
'use strict';

const cacheName = '@CACHE_NAME@';
const files = [
    @FILES@
];

self.addEventListener('install', event => {
    event.waitUntil(caches.open(cacheName).then(cache => cache.addAll(files))
        .then(() => self.skipWaiting()));
});

self.addEventListener('activate', event => {
    event.waitUntil(caches.keys()
        .then(names => Promise.all(names.filter(name => name !== cacheName)
            .map(name => caches.delete(name))))
        .then(() => self.clients.claim()));
});

// The page's own address with any query (?lang=uk) is the same page.
self.addEventListener('fetch', event => {
    if (event.request.method !== 'GET') {
        return;
    }
    event.respondWith(caches.open(cacheName)
        .then(cache => cache.match(event.request, {ignoreSearch: true}))
        .then(kept => kept ?? fetch(event.request)));
});
