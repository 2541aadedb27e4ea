// One tab plays: two pages of one browser on the game. The second says the game is open in another
// tab and starts nothing; its "Play here" takes the game over: the first saves, stops and says so,
// and the second plays on from what the first saved. Then the first takes it back the same way.
// Once with the Web Locks API, once as a browser without it (a BroadcastChannel between the tabs).
//
//   node tests/web/tabs.test.mjs      (needs build-web/, see scripts/web)
import path from "node:path";
import { fileURLToPath } from "node:url";
import { fail, press, shown, sleep, until, withBrowser } from "./browser.mjs";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const viewport = { width: 1334, height: 750 };
const click = (page, x, y) => page.mouse.click(x, y);

const notice = (page) => page.evaluate(() => {
  const panel = document.getElementById("elsewhere");
  return panel && !panel.hidden ? document.getElementById("elsewhere-words").textContent : null;
});
const frames = (page) => page.evaluate(() => (window.quillory.module ? window.quillory.status().frames : null));

async function twoTabs(withLocks) {
  await withBrowser(root, { viewport }, async ({ context, page: first, url }) => {
    const how = withLocks ? "with Web Locks" : "without Web Locks";
    if (!withLocks) await context.addInitScript(() => Object.defineProperty(Navigator.prototype, "locks", { value: undefined }));
    const errors = [];
    await first.goto(url);
    await until(first, `the first tab's first frame (${how})`, () => window.quillory && window.quillory.firstFrameAt, null, 60000);
    if (await notice(first)) fail(`a lone tab says the game is open elsewhere (${how})`);
    await press(first, "ppAcceptButton", click);  // a change the first tab saves
    await until(first, "the accepted notice to be stored", () => window.quillory.pref("PP") === true && window.quillory.stored());

    const second = await context.newPage();
    second.on("pageerror", (e) => errors.push(e.message));
    await second.goto(url);
    await until(second, `the second tab to say the game is open in another tab (${how})`,
                () => { const p = document.getElementById("elsewhere"); return p && !p.hidden; });
    if ((await notice(second)) !== "Quillory is open in another tab") fail(`the second tab says "${await notice(second)}"`);
    await sleep(1000);
    if ((await second.evaluate(() => window.quillory.module)) !== null) fail(`the second tab started the game too (${how})`);
    await first.bringToFront();  // a tab out of sight runs no frames
    const running = await frames(first);
    await sleep(500);
    if (!((await frames(first)) > running)) fail("the first tab stopped while the second only looked");

    // The second takes over: the first saves, stops and says so; the second starts from that save.
    await second.bringToFront();
    await second.click("#play-here");
    await until(first, `the first tab to say it gave the game away (${how})`,
                () => { const p = document.getElementById("elsewhere"); return p && !p.hidden; }, null, 20000);
    if ((await notice(first)) !== "Quillory is now played in another tab") fail(`the first tab says "${await notice(first)}"`);
    if (!(await first.evaluate(() => window.quillory.status().stopped))) fail("the first tab's game did not stop");
    await until(second, `the second tab's first frame (${how})`, () => window.quillory && window.quillory.firstFrameAt, null, 60000);
    if (await shown(second, "pp")) fail(`the second tab did not start from the first tab's save (${how})`);
    await first.bringToFront();
    const stoppedAt = await frames(first);
    await sleep(500);
    if ((await frames(first)) !== stoppedAt) fail("the first tab's game runs on after giving it away");

    // And back: the first takes the game over again, from a fresh start of its page.
    await first.click("#play-here");
    await until(second, "the second tab to give the game back", () => {
      const p = document.getElementById("elsewhere"); return p && !p.hidden && window.quillory.status().stopped;
    }, null, 20000);
    await until(first, `the first tab's game to start again (${how})`,
                () => window.quillory && window.quillory.firstFrameAt && document.getElementById("elsewhere").hidden, null, 60000);
    if (await shown(first, "pp")) fail("the first tab came back without the saved game");
    if (errors.length) fail(`the second tab reported errors:\n  ${errors.join("\n  ")}`);
  });
}

try {
  await twoTabs(true);
  await twoTabs(false);
  console.log("ok: one tab plays; another says so, and takes the game over only once the first has saved and stopped");
} catch (e) {
  console.error(`tabs test failed: ${e.message}`);
  process.exit(1);
}
