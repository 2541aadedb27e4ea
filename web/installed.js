// The game as an installed app: its service worker (offline play, clean updates), storage the
// browser keeps, and the page's own save when it goes away.
"use strict";

(function () {
  const worker = "serviceWorker" in navigator ? navigator.serviceWorker : null;
  performance.setResourceTimingBufferSize(1000);

  // A newer build that finished installing while the last visit played takes over now, before the
  // game runs: the page reloads once under it. Otherwise the game starts at once. So it does, on
  // this build, when the new one has not taken over within a few seconds: the page never waits on
  // its loading screen for good, and reloads under the new build once it takes over (never running
  // on with the files of two builds).
  window.quilloryBeforeStart = !worker ? Promise.resolve() : worker.getRegistration().then((registration) => {
    if (!registration || !registration.waiting || !worker.controller) return;
    return new Promise((start) => {
      let nudging = 0;
      worker.addEventListener("controllerchange", () => { clearInterval(nudging); location.reload(); });
      registration.waiting.postMessage({ takeOver: true });
      // The browser swaps the builds once the old worker has gone quiet: it stops that worker as soon
      // as its last request is answered. A request of the page's own arriving just then (the icon
      // the browser fetches once the page has loaded, say) starts the old worker afresh, and the
      // browser then waits for it to go quiet in its ordinary way, which a page that is still
      // loading, or a running game, never lets it do; asking the new worker again changes nothing,
      // it is still waiting on the first ask. A navigation within the site makes the browser ask for
      // the swap afresh: so, until the new build takes over, a hidden frame opens the worker's
      // empty page now and then.
      const nudge = () => {
        const frame = document.createElement("iframe");
        frame.hidden = true;
        frame.src = "takeover";
        frame.onload = () => frame.remove();
        setTimeout(() => frame.remove(), 1500);
        document.body.appendChild(frame);
      };
      const nudgeNowAndThen = () => { nudge(); nudging = setInterval(nudge, 2500); };
      if (document.readyState === "complete") nudgeNowAndThen();
      else addEventListener("load", () => setTimeout(nudgeNowAndThen, 500), { once: true });
      setTimeout(() => { clearInterval(nudging); start(); }, 20000);
    });
  }).catch(() => {});

  // What the page fetched before the worker took it over (the first visit), handed to the worker
  // to keep; what comes later passes through it and is kept as it arrives.
  let told = 0;
  const tell = () => {
    if (!worker || !worker.controller) return;
    const fetched = [location.href, ...performance.getEntriesByType("resource").map((e) => e.name)];
    if (fetched.length === told) return;
    told = fetched.length;
    const base = new URL(".", location.href).href;
    const keep = fetched.filter((u) => u.startsWith(base)).map((u) => decodeURIComponent(new URL(u).pathname.slice(new URL(base).pathname.length)) || "index.html");
    worker.controller.postMessage({ keep });
  };

  addEventListener("quillory-first-frame", () => {
    // Storage the browser does not evict when space runs low: the saved game lives there.
    if (navigator.storage && navigator.storage.persist) {
      navigator.storage.persisted().then((already) => already || navigator.storage.persist()).then(
        (kept) => console.info(`quillory: saved game storage ${kept ? "kept by the browser" : "may be evicted by the browser"}`),
        () => {});
    }
    if (!worker) return;
    // A browser asks for a new worker only now and then, so a returning player could play an old
    // build for weeks: the page asks at each start and each time it comes back to the foreground.
    // A new build installs in the background while this one plays, and takes over at the next start.
    const registered = worker.register("sw.js");
    registered.catch((e) => console.warn("quillory: no offline play:", e && e.message));
    const update = () => registered.then((registration) => registration.update()).catch(() => {});
    update();
    addEventListener("visibilitychange", () => { if (document.visibilityState === "visible") update(); });
    worker.addEventListener("controllerchange", tell);
    // Each time the game's fetching goes quiet, the worker hears of anything new.
    setInterval(() => {
      const status = window.quillory && window.quillory.status();
      if (status && status.fetching === 0) tell();
    }, 2000);
  });

  // The page going away for good (closed, navigated off, frozen) saves as going out of sight does.
  addEventListener("pagehide", () => {
    const m = window.quillory && window.quillory.module;
    if (m) m._quillory_leaving();
  });
  addEventListener("pageshow", (e) => {
    const m = window.quillory && window.quillory.module;
    if (e.persisted && m) m._quillory_back();
  });
})();
