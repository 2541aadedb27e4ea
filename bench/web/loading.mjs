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
import net from "node:net";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { chromium, chromiumFlags, sleep, startServer } from "../../tests/web/browser.mjs";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const loadsAt = process.argv.indexOf("--loads");
const loads = loadsAt > 0 ? Number(process.argv[loadsAt + 1]) : 5;
const phone = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const link = { latency: 40, bytesPerSecond: 9e6 / 8 };

// The phone's network, on loopback: a relay between the browser and the server that holds each
// chunk for half the round trip either way and lets the server's bytes through at the link's rate,
// shared by every connection (the service worker's too), and counts what it has let through.
// Chromium's own throttling would not do: it slows what the page sees, not the bytes on the wire.
function startRelay(serverPort) {
  const relay = { received: 0 };
  let linkFreeAt = 0;
  const later = (ms, f) => setTimeout(f, Math.max(0, ms));
  relay.server = net.createServer((client) => {
    const upstream = net.connect(serverPort, "127.0.0.1");
    const close = () => { client.destroy(); upstream.destroy(); };
    client.on("data", (chunk) => later(link.latency / 2, () => upstream.write(chunk)));
    upstream.on("data", (chunk) => {
      const now = performance.now();
      linkFreeAt = Math.max(linkFreeAt, now + link.latency / 2) + (chunk.length / link.bytesPerSecond) * 1000;
      later(linkFreeAt - now, () => { relay.received += chunk.length; if (!client.destroyed) client.write(chunk); });
    });
    upstream.on("end", () => later(linkFreeAt - performance.now() + 1, () => client.end()));
    client.on("error", close);
    upstream.on("error", close);
    client.on("close", close);
  });
  return new Promise((resolve) => relay.server.listen(0, "127.0.0.1", () => { relay.port = relay.server.address().port; resolve(relay); }));
}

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
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: "/usr/bin/chromium", headless: true, args: chromiumFlags(), ...phone,
  });
  try {
    const page = context.pages()[0] || (await context.newPage());
    const cdp = await context.newCDPSession(page);
    await cdp.send("Emulation.setCPUThrottlingRate", { rate: 4 });
    let bytesAtFirstFrame = null;
    await page.exposeFunction("quilloryMeasureFirstFrame", () => { bytesAtFirstFrame = relay.received; });
    await page.addInitScript(() => addEventListener("quillory-first-frame", () => window.quilloryMeasureFirstFrame()));
    const from = relay.received;
    await page.goto(url);
    await page.waitForFunction(() => window.quillory && window.quillory.firstFrameAt, null, { timeout: 120000, polling: 50 });
    const firstFrame = await page.evaluate(() => window.quillory.firstFrameAt);
    while (bytesAtFirstFrame === null) await sleep(10);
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
const relay = await startRelay(await port);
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
