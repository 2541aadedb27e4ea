// The browser game on a phone, by touch only, in headless Chromium emulating a phone (844x390 CSS
// px at 3x): a new player's first visit plays the first picture; held upright midway, the game
// waits behind the turn-your-phone screen and goes on where it was once the phone is on its side
// again; the play bar's buttons are big enough for a finger; a second visit with the network off
// starts from the service worker's copies, keeps the saved game, shows the picture list with its
// thumbnails and plays the next picture.
//
//   node tests/web/phone.test.mjs [--nginx] [--shots DIR]     (needs build-web/, see scripts/web;
//                                                           --nginx: served by nginx)
import { mkdirSync, writeFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { fail, playBarBottom, playBarButtons, sleep, until, untilClosed, untilCounted, untilStill, untilTutorialPoints,
         withBrowser } from "./browser.mjs";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const shotsAt = process.argv.indexOf("--shots");
const shots = shotsAt > 0 ? path.resolve(process.argv[shotsAt + 1]) : null;
const landscape = { width: 844, height: 390 };
const upright = { width: 390, height: 844 };

// A finger's tap: down, held about a tenth of a second as a person's is, then up.
async function fingerTap(page, x, y) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x, y, id: 1 }] });
  await sleep(100);
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await cdp.detach();
}

// One finger drags the picture so that an object off screen comes toward the middle, held still at
// the end so that it does not fling on.
async function dragToward(page, object) {
  const { width, height } = page.viewportSize();
  const cx = width / 2, cy = height / 2;
  const clamp = (v, most) => Math.max(-most, Math.min(most, v));
  const dx = clamp(cx - object.x, cx - 40), dy = clamp(cy - object.y, cy - 40);
  const cdp = await page.context().newCDPSession(page);
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: cx, y: cy, id: 3 }] });
  for (let i = 1; i <= 6; ++i) {
    await sleep(50);
    await cdp.send("Input.dispatchTouchEvent",
                   { type: "touchMove", touchPoints: [{ x: cx + (dx * i) / 6, y: cy + (dy * i) / 6, id: 3 }] });
  }
  await sleep(300);
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await cdp.detach();
}

const shown = (page, name) => page.evaluate((n) => { const o = window.quillory.object(n); return !!(o && o.shown); }, name);
const status = (page) => page.evaluate(() => window.quillory.status());

async function tap(page, name) {
  await until(page, `${name} to show`, (n) => { const o = window.quillory.object(n); return o && o.shown; }, name);
  const o = await page.evaluate((n) => window.quillory.object(n), name);
  await fingerTap(page, o.x, o.y);
}

async function shot(page, name) {
  if (!shots) return;
  mkdirSync(shots, { recursive: true });
  writeFileSync(path.join(shots, name), await page.screenshot());
}

// Plays the picture on screen through to its completion popup by tapping its hidden objects;
// midway (once), calls during().
async function playPicture(page, during) {
  await until(page, "the picture's hidden objects", () => (window.quillory.solutions() || []).length > 0);
  await until(page, "the picture drawn with its props", () => window.quillory.status().pictureDrawnAt > 0);
  await untilTutorialPoints(page);
  for (let round = 0; round < 200; ++round) {
    if (await shown(page, "congrats")) return;
    if (await shown(page, "tutorialContinue")) {
      await tap(page, "tutorialContinueButton");
      await untilClosed(page, "tutorialContinue");
      continue;
    }
    if (await shown(page, "tutorial_tries")) {
      await tap(page, "tutorialTriesClose");
      await untilClosed(page, "tutorial_tries");
      continue;
    }
    // The camera may still be moving (SwiftShader draws a 3x phone page at a few frames a second):
    // tap once the picture stands still.
    await untilStill(page, "the picture to stand still");
    const now = await page.evaluate(() => window.quillory.solutions());
    const viewport = page.viewportSize();
    const notFound = now.filter((s) => !s.found);
    // What the player sees: on the page and below the play bar.
    const bar = (await playBarBottom(page)) + 20;
    const left = notFound.filter((s) => s.x > 20 && s.y > bar && s.x < viewport.width - 20 && s.y < viewport.height - 20);
    if (left.length === 0) {
      if (notFound.length > 0) await dragToward(page, notFound[0]);
      continue;
    }
    const target = left[0];
    await fingerTap(page, target.x, target.y);
    await until(page, `${target.name} to be found by a touch`,
                (n) => window.quillory.solutions().some((s) => s.name === n && s.found), target.name, 8000);
    if (during) {
      await during();
      during = null;
    }
    await untilCounted(page);
  }
  await shot(page, "phone-not-completed.png");
  fail(`the picture was not completed: ${JSON.stringify(await page.evaluate(() => window.quillory.solutions()))}`);
}

// Held upright: the turn-your-phone screen covers the game, which stops; on its side again the
// game goes on from the same point.
async function turnedUprightAndBack(page) {
  const before = { found: await page.evaluate(() => window.quillory.solutions().filter((s) => s.found).map((s) => s.name)) };
  await page.setViewportSize(upright);
  await until(page, "the turn-your-phone screen", () => getComputedStyle(document.getElementById("turn")).display !== "none");
  await until(page, "the game to wait while upright", () => window.quillory.status().paused);
  const held = await status(page);
  await sleep(400);
  if ((await status(page)).frames !== held.frames) fail("the game runs on behind the turn-your-phone screen");
  await shot(page, "phone-portrait.png");
  await page.setViewportSize(landscape);
  await until(page, "the turn-your-phone screen to go", () => getComputedStyle(document.getElementById("turn")).display === "none");
  await until(page, "the game to go on", (n) => !window.quillory.status().paused && window.quillory.status().frames > n, held.frames);
  const after = await page.evaluate(() => window.quillory.solutions().filter((s) => s.found).map((s) => s.name));
  if (JSON.stringify(after) !== JSON.stringify(before.found) || !(await page.evaluate(() => window.quillory.solutions().length > 0)))
    fail(`turning the phone lost the picture in play (found ${before.found} before, ${after} after)`);
  await shot(page, "phone-landscape-play.png");
}

// The play bar's buttons are big enough for a finger (44 CSS pixels) and lie side by side in the
// bar, clear of each other.
async function barFitsAFinger(page) {
  const buttons = await playBarButtons(page);
  const bottom = await playBarBottom(page);
  for (const b of buttons) {
    if (!b.shown || !(Math.min(b.width, b.height) >= 44)) fail(`${b.name} is ${b.width}x${b.height} CSS px on a phone, under 44`);
    if (b.y + b.height / 2 > bottom + 0.5) fail(`${b.name} reaches below the play bar`);
  }
  const box = (b) => [b.x - b.width / 2, b.x + b.width / 2];
  for (let i = 0; i < buttons.length; ++i)
    for (let j = i + 1; j < buttons.length; ++j) {
      const [a0, a1] = box(buttons[i]), [c0, c1] = box(buttons[j]);
      if (a1 > c0 + 0.5 && c1 > a0 + 0.5) fail(`${buttons[i].name} and ${buttons[j].name} overlap on a phone`);
    }
  return buttons;
}

// Every file the page fetched is kept by the service worker.
async function keptForOffline(page) {
  await until(page, "the service worker to take the page over", () => !!navigator.serviceWorker.controller, null, 30000);
  await until(page, "the service worker to keep every file fetched", async () => {
    const cache = await caches.open("quillory");
    const kept = new Set((await cache.keys()).map((r) => new URL(r.url).pathname));
    const base = new URL(".", location.href).pathname;
    const fetched = performance.getEntriesByType("resource").map((e) => new URL(e.name))
      .filter((u) => u.origin === location.origin && u.pathname !== base + "sw.js").map((u) => u.pathname);
    return window.quillory.status().fetching === 0 && fetched.every((p) => kept.has(p)) && kept.has(base + "index.html");
  }, null, 60000);
}

async function main() {
  const phone = { viewport: landscape, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
  await withBrowser(root, phone, async ({ context, page, url }) => {
    const errors = [];
    page.on("pageerror", (e) => errors.push(e.message));
    page.on("console", (m) => { if (m.type() === "error") errors.push(m.text()); });
    const failedLoads = [];
    page.on("requestfailed", (r) => failedLoads.push(`${r.url()} (${r.failure() && r.failure().errorText})`));

    // First visit.
    await page.goto(url);
    await until(page, "the first frame", () => window.quillory && window.quillory.firstFrameAt);
    if (!(await shown(page, "pp"))) fail("a new player's first screen is not the privacy notice");
    await shot(page, "phone-landscape-first-screen.png");
    await tap(page, "ppAcceptButton");
    await tap(page, "findPlayButton");
    let bar = null;
    await playPicture(page, async () => {
      bar = await barFitsAFinger(page);
      await turnedUprightAndBack(page);
    });
    console.log(`play bar on a phone (CSS px): ${bar.map((b) => `${b.name} ${b.width.toFixed(1)}x${b.height.toFixed(1)}`).join(", ")}`);
    await shot(page, "phone-landscape-done.png");
    if (!((await page.evaluate(() => window.quillory.pref("tic"))) >= 1)) fail("the first picture is not counted done");
    await until(page, "the save to reach the browser's storage", () => window.quillory.stored());
    await keptForOffline(page);

    if (errors.length) fail(`the page reported errors:\n  ${errors.join("\n  ")}`);

    // The thumbnails were kept too, though the list never showed.
    const kept = await page.evaluate(async () => (await (await caches.open("quillory")).keys()).map((r) => new URL(r.url).pathname));
    const thumbnail = /\/content\/atlas\/thumbs-\d+\.png$/;
    if (!kept.some((p) => thumbnail.test(p))) fail("the thumbnails were not kept for offline play before the list first showed");

    // Second visit, offline. Only what the first visit never fetched can fail (the picture after the
    // one played, fetched ahead in the background), never a thumbnail; the browser says so for each.
    failedLoads.length = 0;
    await context.setOffline(true);
    await page.reload();
    await until(page, "the first frame offline", () => window.quillory && window.quillory.firstFrameAt);
    if (await shown(page, "pp")) fail("offline, the privacy notice came back: the save was lost");
    if (!((await page.evaluate(() => window.quillory.pref("tic"))) >= 1)) fail("offline, the saved game does not hold the first picture");
    await tap(page, "playButton");
    // The picture list, with its thumbnails from the service worker's copies; the next picture was
    // fetched as soon as the first was done.
    await until(page, "the picture list offline", () => { const o = window.quillory.object("thumbnailImages[1]"); return o && o.shown; });
    if (shots) await sleep(1500);  // time to draw the thumbnails, for the screenshot
    await shot(page, "phone-landscape-offline-list.png");
    await tap(page, "thumbnailImages[1]");
    await tap(page, "findPlayButton");
    await until(page, "the next picture's hidden objects offline", () => (window.quillory.solutions() || []).length > 0);
    await until(page, "the next picture drawn offline", () => window.quillory.status().pictureDrawnAt > 0);
    await untilStill(page, "the next picture to stand still");
    await shot(page, "phone-landscape-offline.png");
    const neverFetched = (u) => { const p = new URL(u.split(" ")[0]).pathname; return !kept.includes(p) && !thumbnail.test(p); };
    const said = errors.filter((e) => /^Failed to load resource: net::ERR_(FAILED|INTERNET_DISCONNECTED)$/.test(e)).length;
    if (errors.length !== said || !failedLoads.every(neverFetched))
      fail(`offline, the page reported errors:\n  ${[...errors, ...failedLoads].join("\n  ")}`);
    console.log("ok: a phone played the first picture by touch, waited while upright, and started and played offline");
  });
}

main().catch((e) => {
  console.error(`phone test failed: ${e.message}`);
  process.exit(1);
});
