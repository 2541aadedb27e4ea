// The game's service worker: keeps a copy of every file of the site the game has fetched, by its
// content hash, so a later visit starts and plays with no network. The build writes the list of the
// site's files and hashes below, so a rebuilt game is a new worker: it fetches the files that changed
// while the old build plays on, and takes over once no page of the old build is open (the page asks
// for that at its next start, before the game runs).
"use strict";

const FILES = {}; // path within the site -> content hash (the first 16 hex digits of its SHA-256)
const CACHE = "quillory";
// What a start needs before anything else, kept by every new build while it installs.
const START = ["index.html", "loader.js", "quillory.js", "quillory.wasm", "manifest.webmanifest",
               "assets/scene.json", "assets/pictures.json", "content/files.txt"];

const scope = new URL(self.registration.scope);
const keyOf = (path) => new URL(path + "?v=" + FILES[path], scope).href;

// The site path a request names, or null for one that is not the game's file.
function pathOf(request) {
  const url = new URL(request.url);
  if (request.method !== "GET" || url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return null;
  let path = decodeURIComponent(url.pathname.slice(scope.pathname.length));
  if (path === "" || path.endsWith("/")) path += "index.html";
  return Object.prototype.hasOwnProperty.call(FILES, path) ? path : null;
}

async function hashOf(response) {
  const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", await response.arrayBuffer()));
  return Array.from(digest.slice(0, 8), (b) => b.toString(16).padStart(2, "0")).join("");
}

// Fetches a file and keeps it when it is the build's own (its hash matches the list). A server half
// way through an update, or already on a newer build, hands out another build's file: that is never
// kept nor given to this build's page, which would mix the files of two builds; the page is told the
// file is unavailable for now (the game asks again later, and the newer build takes over at the next
// start).
async function fetchAndKeep(cache, path, navigation = false) {
  const response = await fetch(new URL(path, scope), { cache: "no-cache" });
  if (!response.ok) return response;
  if ((await hashOf(response.clone())) !== FILES[path]) {
    // A page is better than none: the page asks for the newer build as it starts.
    if (navigation) return response;
    return new Response("another build's file", { status: 503, statusText: "Another build" });
  }
  await cache.put(keyOf(path), response.clone());
  return response;
}

async function keepAll(paths) {
  const cache = await caches.open(CACHE);
  await Promise.all(paths.filter((p) => FILES[p]).map(async (p) => {
    if (!(await cache.match(keyOf(p)))) await fetchAndKeep(cache, p).catch(() => null);
  }));
}

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    // What an earlier build kept stays available offline: each file it held is fetched anew when
    // it changed (the same content keeps its key, so it is not fetched again).
    const cache = await caches.open(CACHE);
    const held = new Set((await cache.keys()).map((r) => decodeURIComponent(new URL(r.url).pathname.slice(scope.pathname.length))));
    await keepAll([...new Set([...START, ...held])]);
    // The first install has no page of an older build to wait for.
    if (!self.registration.active) await self.skipWaiting();
  })());
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    const current = new Set(Object.keys(FILES).map(keyOf));
    for (const request of await cache.keys()) if (!current.has(request.url)) await cache.delete(request);
    await self.clients.claim();
  })());
});

// The empty page a starting page opens in a hidden frame while a waiting new build takes over (see
// installed.js): the navigation alone does what it is for.
const TAKE_OVER = new URL("takeover", scope).href;

self.addEventListener("fetch", (event) => {
  if (event.request.mode === "navigate" && event.request.url === TAKE_OVER) {
    event.respondWith(new Response("", { headers: { "Content-Type": "text/html" } }));
    return;
  }
  const path = pathOf(event.request);
  if (!path) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const kept = await cache.match(keyOf(path));
    if (kept) return kept;
    const response = fetchAndKeep(cache, path, event.request.mode === "navigate");
    event.waitUntil(response.catch(() => null));
    return response;
  })());
});

self.addEventListener("message", (event) => {
  const message = event.data || {};
  // The page lists what it fetched before this worker took it over.
  if (message.keep) event.waitUntil(keepAll(message.keep));
  // A page starting up, with no game running yet, lets a waiting new build take over.
  if (message.takeOver) event.waitUntil(self.skipWaiting());
});
