// Lets the game play offline after its first visit: every file of the game is
// fetched from the network when there is one (so an update shows at once,
// and the browser's HTTP cache keeps that cheap) and kept; without a network
// the kept copy answers.
'use strict';

const CACHE = 'motolane-v2';
const FILES = [
  './', 'index.html', 'page.css', 'page.js', 'manifest.webmanifest', 'icon.svg',
  'motolane.js', 'motolane.wasm', 'motolane.data',
];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  // The leaderboard's answers are live: never kept, never answered from the cache.
  if (request.method !== 'GET' || url.origin !== self.location.origin || url.pathname.includes('/api/')) return;
  event.respondWith(
    fetch(request)
      .then((response) => {
        if (response.ok) {
          const copy = response.clone();
          caches.open(CACHE).then((cache) => cache.put(request, copy));
        }
        return response;
      })
      .catch(() => caches.match(request, { ignoreSearch: true })
        .then((kept) => kept || caches.match('index.html'))));
});
