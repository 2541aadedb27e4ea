// The game on a phone: the turn-your-phone screen pauses the game while the phone is upright; the
// first touch asks for full screen with landscape locked (where the browser allows it) and lets the
// game's sound play, as mobile browsers allow only after a touch; touches on the game are kept from
// the browser (no page scroll or zoom, no mouse events made up from them).
"use strict";

(function () {
  const upright = matchMedia("(orientation: portrait) and (pointer: coarse)");
  const apply = () => {
    const m = window.quillory && window.quillory.module;
    if (m) m._quillory_turned(upright.matches ? 1 : 0);
  };
  upright.addEventListener("change", apply);
  addEventListener("quillory-ready", apply);

  // Every audio context the game makes, so the first touch can let it play.
  const contexts = [];
  for (const name of ["AudioContext", "webkitAudioContext"]) {
    const Original = window[name];
    if (typeof Original !== "function") continue;
    window[name] = class extends Original {
      constructor(...args) {
        super(...args);
        contexts.push(this);
      }
    };
  }
  const unlock = () => {
    for (const c of contexts) if (c.state === "suspended") c.resume().catch(() => {});
  };

  let asked = false;
  const firstTouch = (e) => {
    unlock();
    if (asked || e.pointerType !== "touch") return;
    asked = true;
    const root = document.documentElement;
    if (!document.fullscreenElement && root.requestFullscreen) {
      root.requestFullscreen({ navigationUI: "hide" })
        .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock("landscape"))
        .catch(() => {});  // not allowed here (an installed app already is full screen, some browsers refuse)
    }
  };
  // Only a touch that can be cancelled is: the browser logs an error for each attempt to cancel one
  // that cannot (the touches right after the phone turned, a scroll under way).
  const canvas = document.getElementById("canvas");
  const keep = (e) => { if (e.cancelable) e.preventDefault(); };
  for (const type of ["touchstart", "touchmove", "touchend", "touchcancel"])
    canvas.addEventListener(type, keep, { passive: false });

  addEventListener("pointerup", firstTouch, true);
  addEventListener("touchend", unlock, true);
  addEventListener("click", unlock, true);
})();
