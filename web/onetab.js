// One tab plays the game: the tab that holds the game's lock (the Web Locks API; a BroadcastChannel
// where the browser has no locks) is the only one that runs it and writes the save. A tab opened
// while another plays says so and offers to play here; taking over asks the playing tab to save and
// stop, and starts once that tab has let the game go, so no two tabs ever write the save.
"use strict";

(function () {
  const LOCK = "quillory-game";
  const panel = document.getElementById("elsewhere");
  const words = document.getElementById("elsewhere-words");
  const playHere = document.getElementById("play-here");
  const channel = "BroadcastChannel" in window ? new BroadcastChannel("quillory-tabs") : null;
  const locks = navigator.locks && navigator.locks.request ? navigator.locks : null;
  let release = null;  // lets the lock go, while this tab holds it
  let playing = false;  // this tab holds the game (it may still be loading)
  let startGame = null;

  const show = (text) => {
    words.textContent = text;
    panel.hidden = false;
  };

  // The lock, held until release() is called; resolves true once held, false when another tab holds
  // it and `ifAvailable` was asked.
  function lock(ifAvailable) {
    if (!locks) return claimByChannel(ifAvailable);
    return new Promise((resolve) => {
      locks.request(LOCK, { ifAvailable }, (held) => {
        if (!held) return resolve(false);
        resolve(true);
        return new Promise((letGo) => { release = letGo; });
      }).catch(() => {});
    });
  }

  // Without Web Locks: a tab that plays answers those that ask; a newcomer that hears no answer plays.
  function claimByChannel(ifAvailable) {
    if (!channel) return Promise.resolve(true);
    return new Promise((resolve) => {
      let answered = false;
      const listen = (e) => { if (e.data && e.data.type === (ifAvailable ? "playing" : "released")) answered = true; };
      channel.addEventListener("message", listen);
      if (ifAvailable) channel.postMessage({ type: "who-plays" });
      setTimeout(() => {
        channel.removeEventListener("message", listen);
        release = () => channel.postMessage({ type: "released" });
        resolve(ifAvailable ? !answered : true);
      }, ifAvailable ? 300 : 5000);
      if (!ifAvailable) channel.addEventListener("message", (e) => {
        if (e.data && e.data.type === "released") resolve(true);
      }, { once: true });
    });
  }

  // Asked to let the game go: the game saves and stops, its files reach the browser's storage, and
  // only then is the lock let go.
  async function handOver() {
    if (!playing) return;
    playing = false;
    const page = window.quillory;
    const m = page && page.module;
    if (m) {
      m._quillory_stop(1);
      for (let i = 0; i < 100 && !page.stored(); ++i) await new Promise((r) => setTimeout(r, 50));
    }
    show("Quillory is now played in another tab");
    if (release) release();
    release = null;
    dispatchEvent(new Event("quillory-handed-over"));
  }

  if (channel) {
    channel.addEventListener("message", (e) => {
      if (!e.data) return;
      if (e.data.type === "take-over") handOver();
      if (e.data.type === "who-plays" && playing && !locks) channel.postMessage({ type: "playing" });
    });
  }

  playHere.addEventListener("click", async () => {
    playHere.disabled = true;
    words.textContent = "Taking the game over from the other tab…";
    if (channel) channel.postMessage({ type: "take-over" });
    await lock(false);
    panel.hidden = true;
    playing = true;
    // A tab that played before and gave the game away starts it afresh from the saved game.
    if (startGame) startGame();
    else location.reload();
  });

  // The game starts in this tab only once it holds the game.
  const started = window.quilloryBeforeStart || Promise.resolve();
  window.quilloryBeforeStart = Promise.all([started, new Promise((resolve) => {
    lock(true).then((held) => {
      if (held) {
        playing = true;
        return resolve();
      }
      startGame = resolve;
      playHere.disabled = false;
      show("Quillory is open in another tab");
    });
  })]);
  addEventListener("quillory-handed-over", () => {
    startGame = null;
    playHere.disabled = false;
  });
})();
