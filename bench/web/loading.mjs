// How quickly a new player on a phone gets to play, for the notes (nothing here passes or fails):
// cold loads of the browser game in headless Chromium emulating a phone (844x390 CSS px at 3x, touch
// only) on a throttled network (9 Mbit/s, 40 ms latency) with the CPU slowed 4x. Each load starts
// from an empty profile, accepts the privacy notice and taps Play, by touch. Reported, medians of
// the loads:
//   - bytes transferred before the first main-menu frame (headers and bodies as they crossed the
//     wire, counted by the relay that plays the phone's network between the browser and scripts/web),
//   - bytes of the whole visit, once the first picture is drawn and the network has gone quiet,
//   - the first frame's time from navigation, and how long after the tap on Play the first
//     picture is drawn with all its props (0 when they were all in by then).
//
//   node bench/web/loading.mjs [--loads N]     (default 5; needs build-web/, see scripts/web)
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { launchChromium, sleep, startServer } from "../../tests/web/browser.mjs";
import { startRelay } from "./relay.mjs";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const loadsAt = process.argv.indexOf("--loads");
const loads = loadsAt > 0 ? Number(process.argv[loadsAt + 1]) : 5;
const phone = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const link = { latency: 40, bytesPerSecond: 9e6 / 8 };

async function tapWhenShown(page, name) {
  await page.waitForFunction((n) => { const o = window.quillory.object(n); return o && o.shown; }, name, { timeout: 60000, polling: 50 });
  const o = await page.evaluate((n) => window.quillory.object(n), name);
  const at = await page.evaluate(() => performance.now());
  await page.touchscreen.tap(o.x, o.y);
  return at;
}

// Bytes and times of one cold load.
async function coldLoad(url, relay) {
  const profile = mkdtempSync(path.join(tmpdir(), "quillory-chromium-"));
  const context = await launchChromium(profile, phone);
  try {
    const page = context.pages()[0] || (await context.newPage());
    const cdp = await context.newCDPSession(page);
    await cdp.send("Emulation.setCPUThrottlingRate", { rate: 4 });
    // What went wrong on the page, said when a load stops short.
    const troubles = [];
    page.on("requestfailed", (r) => troubles.push(`${new URL(r.url()).pathname} failed (${r.failure()?.errorText})`));
    page.on("pageerror", (e) => troubles.push(`page error: ${e.message}`));
    page.on("console", (m) => { if (m.type() === "error") troubles.push(`console: ${m.text()}`); });
    // The first frame is heard from the page, not polled for: polling would take the slowed main
    // thread's time while it loads.
    let bytesAtFirstFrame = null, firstFrameSeen;
    const firstFrameShown = new Promise((resolve) => { firstFrameSeen = resolve; });
    await page.exposeFunction("quilloryMeasureFirstFrame", () => { bytesAtFirstFrame = relay.received; firstFrameSeen(); });
    await page.addInitScript(() => addEventListener("quillory-first-frame", () => window.quilloryMeasureFirstFrame()));
    const from = relay.received;
    await page.goto(url);
    let timer;
    const reached = await Promise.race([firstFrameShown.then(() => true),
                                        new Promise((resolve) => { timer = setTimeout(resolve, 120000, false); })]);
    clearTimeout(timer);
    if (!reached) {
      const said = await page.evaluate(() => document.getElementById("message").textContent).catch(() => "");
      throw new Error(`no first frame in 120 s; the page says "${said}"; ${troubles.join("; ") || "no request failed"}`);
    }
    const firstFrame = await page.evaluate(() => window.quillory.firstFrameAt);
    await tapWhenShown(page, "ppAcceptButton");
    const play = await tapWhenShown(page, "findPlayButton");
    await page.waitForFunction(() => window.quillory.status().pictureDrawnAt > 0, null, { timeout: 180000, polling: 50 });
    const drawn = await page.evaluate(() => window.quillory.status().pictureDrawnAt);
    // The visit's bytes: wait for the game's fetching to end and the wire to go quiet.
    let last = -1;
    for (;;) {
      const fetching = await page.evaluate(() => window.quillory.status().fetching);
      if (fetching === 0 && relay.received === last) break;
      last = relay.received;
      await sleep(1500);
    }
    return { firstFrame, picture: Math.max(0, drawn - play), before: bytesAtFirstFrame - from, visit: relay.received - from };
  } finally {
    await context.close();
    rmSync(profile, { recursive: true, force: true });
  }
}

const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };
const mb = (n) => `${(n / 1e6).toFixed(2)} MB`;

const { server, port } = startServer(root);
const relay = await startRelay(await port, link);
try {
  const runs = [];
  for (let i = 0; i < loads; ++i) {
    // A load that times out is said and left out of the medians: these are figures, not a test.
    let r;
    try {
      r = await coldLoad(`http://127.0.0.1:${relay.port}/`, relay);
    } catch (e) {
      console.log(`load ${i + 1}: not measured (${e.message.split("\n")[0]})`);
      continue;
    }
    console.log(`load ${i + 1}: before the first frame ${mb(r.before)}, visit ${mb(r.visit)}, first frame ` +
                `${r.firstFrame.toFixed(0)} ms, first picture drawn ${r.picture.toFixed(0)} ms after Play`);
    runs.push(r);
  }
  if (runs.length === 0) console.log("no load was measured");
  else console.log(`median of ${runs.length} cold loads (phone, 9 Mbit/s, 40 ms, CPU 4x): ` +
              `before the first frame ${mb(median(runs.map((r) => r.before)))}, ` +
              `first visit ${mb(median(runs.map((r) => r.visit)))}, ` +
              `first frame ${median(runs.map((r) => r.firstFrame)).toFixed(0)} ms, ` +
              `first picture drawn ${median(runs.map((r) => r.picture)).toFixed(0)} ms after Play`);
} finally {
  relay.server.close();
  server.kill();
}
