// Starts the game in the page: a loading bar until the first frame, then the canvas alone. Also the
// page's small test hook, window.quillory, that the browser test asks where things are.
"use strict";

(function () {
  const canvas = document.getElementById("canvas");
  const loading = document.getElementById("loading");
  const bar = document.getElementById("bar");
  const message = document.getElementById("message");
  const pictureLoading = document.getElementById("picture-loading");

  const page = {
    module: null,
    firstFrameAt: null,  // milliseconds from navigation
    ask(question, argument) {
      const m = page.module;
      if (!m) return null;
      const answer = m.ccall("quillory_hook", "number", ["string", "string"], [question, argument || ""]);
      const text = m.UTF8ToString(answer);
      m._free(answer);
      return JSON.parse(text);
    },
    // Shown hidden objects with their points on the page (CSS pixels from the canvas's top-left).
    solutions() { return page.ask("solutions"); },
    // A scene object: whether it is shown and, for interface elements, its centre on the page.
    object(name) { return page.ask("object", name); },
    pref(key) { return page.ask("pref", key); },
    status() { return page.ask("status"); },
    // Every change of the data folder has reached the browser's storage.
    stored() {
      const s = page.module && page.module.quilloryStorage;
      return !!(s && s.ready && !s.busy && !s.again);
    },
  };
  window.quillory = page;

  canvas.addEventListener("contextmenu", (e) => e.preventDefault());

  const fail = (text) => {
    message.textContent = text;
    loading.classList.remove("done");
  };

  window.quilloryStart = async function () {
    if (typeof createQuillory !== "function") return fail("The game could not be loaded.");
    await window.quilloryBeforeStart;
    createQuillory({
      canvas,
      onProgress(share) { bar.style.width = (Math.max(0.05, share) * 100).toFixed(1) + "%"; },
      onFirstFrame() {
        page.firstFrameAt = performance.now();
        dispatchEvent(new Event("quillory-first-frame"));
        loading.classList.add("done");
        canvas.focus();
      },
      onFailure(reason) { fail(reason); },
      onPictureLoading(look) { pictureLoading.className = look ? "look-" + look : ""; },
      onAbort() { fail("The game stopped. Reload the page to play again."); },
    }).then((m) => {
      page.module = m;
      dispatchEvent(new Event("quillory-ready"));
    }, () => fail("This browser cannot run the game."));
  };

  if (!window.WebGLRenderingContext) fail("This browser has no WebGL.");
  bar.style.width = "5%";
})();
