// The offline copy: every file of the site cached at installation, under a name that changes
// with the site's contents; pages and files are answered from the cache first, so after one
// visit the page loads and computes with no server at all.
declare const SITE_FILES: string[];
declare const SITE_VERSION: string;

const sw = self as unknown as ServiceWorkerGlobalScope;
const cacheName = `velomat-${SITE_VERSION}`;

sw.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(SITE_FILES)).then(() => sw.skipWaiting()));
});

sw.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('velomat-') && name !== cacheName) await caches.delete(name);
    }
    await sw.clients.claim();
  })());
});

sw.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith((async () => {
    const cache = await caches.open(cacheName);
    const cached = await cache.match(event.request, { ignoreSearch: true });
    if (cached !== undefined) return cached;
    try {
      return await fetch(event.request);
    } catch (error) {
      // Offline and not cached: the start page for a navigation, else the failure.
      if (event.request.mode === 'navigate') {
        const start = await cache.match('index.html');
        if (start !== undefined) return start;
      }
      throw error;
    }
  })());
});

export {};
