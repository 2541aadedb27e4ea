// Measures the browser game in headless Chromium, for the notes (nothing here passes or fails):
// the bytes fetched before the first main-menu frame, each compressed with gzip as a server would
// send it; the time from navigation to that frame; and the median time a frame takes to step and
// draw during play. With --desktop it also times the desktop build playing the same frames under
// Xvfb, in the same run.
//
//   node tests/web/measure.mjs [--desktop]
import { spawn, spawnSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { gzipSync } from "node:zlib";
import { chromium } from "playwright-core";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const viewport = { width: 1334, height: 750 };
const playFrames = 600;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

async function measureBrowser() {
  const server = spawn(path.join(root, "scripts/web"), ["--no-build", "--port", "0"], { stdio: ["ignore", "pipe", "inherit"] });
  const url = await new Promise((resolve) => {
    let out = "";
    server.stdout.on("data", (c) => { out += c; const m = out.match(/serving (http:\S+)/); if (m) resolve(m[1]); });
  });
  const profile = mkdtempSync(path.join(tmpdir(), "quillory-chromium-"));
  const args = ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", "--use-angle=swiftshader", "--enable-unsafe-swiftshader"];
  if (process.getuid() === 0) args.push("--no-sandbox");
  const context = await chromium.launchPersistentContext(profile, { executablePath: "/usr/bin/chromium", headless: true, args, viewport });
  try {
    const page = context.pages()[0] || (await context.newPage());
    const responses = [];
    page.on("response", (r) => {
      const at = Date.now();
      responses.push(r.body().then((b) => ({ url: r.url(), at, raw: b.length, gz: gzipSync(b).length }), () => null));
    });
    const started = Date.now();
    await page.goto(url);
    await page.waitForFunction(() => window.quillory && window.quillory.firstFrameAt, null, { timeout: 30000 });
    const firstFrame = await page.evaluate(() => window.quillory.firstFrameAt);
    const firstFrameWall = started + firstFrame;
    const fetched = (await Promise.all(responses)).filter(Boolean);
    const before = fetched.filter((f) => f.at <= firstFrameWall + 50);
    const gz = before.reduce((n, f) => n + f.gz, 0), raw = before.reduce((n, f) => n + f.raw, 0);

    // Into the first picture, then frames of play.
    const press = async (name) => {
      await page.waitForFunction((n) => { const o = window.quillory.object(n); return o && o.shown; }, name, { timeout: 20000 });
      const o = await page.evaluate((n) => window.quillory.object(n), name);
      await page.mouse.click(o.x, o.y);
    };
    await press("ppAcceptButton");
    await press("findPlayButton");
    await sleep(3000);
    const from = await page.evaluate(() => window.quillory.status().frames);
    const t0 = Date.now();
    await page.waitForFunction((n) => window.quillory.status().frames >= n, from + playFrames, { timeout: 120000 });
    const interval = (Date.now() - t0) / playFrames;
    const status = await page.evaluate(() => window.quillory.status());
    return { firstFrame, gz, raw, files: before.length, frameMs: status.frameMilliseconds, interval,
             list: before.map((f) => `${f.gz}\t${new URL(f.url).pathname}`) };
  } finally {
    await context.close();
    server.kill();
    rmSync(profile, { recursive: true, force: true });
  }
}

// The desktop game playing the same frames in its window (the script driver on the real window):
// the cost of the extra frames is the difference between two runs.
function measureDesktop() {
  const intro = "start\nframe 30\npress ppAcceptButton\nwait 0.6\npress findPlayButton\nwait 3\n";
  const run = (script) => {
    const runs = [];
    for (let i = 0; i < 3; ++i) {
      const t = process.hrtime.bigint();
      const r = spawnSync("xvfb-run", ["-a", "-s", "-screen 0 1334x750x24", path.join(root, "build/quillory"), "--script", "-"],
                          { input: script, encoding: "utf8" });
      if (r.status !== 0) throw new Error(`desktop run failed: ${r.stderr}`);
      runs.push(Number(process.hrtime.bigint() - t) / 1e6);
    }
    return median(runs);
  };
  const base = run(intro);
  const played = run(intro + `frame ${playFrames}\n`);
  return (played - base) / playFrames;
}

const browser = await measureBrowser();
console.log(browser.list.join("\n"));
console.log(`before the first main-menu frame: ${browser.files} files, ${(browser.gz / 1e6).toFixed(2)} MB gzip ` +
            `(${(browser.raw / 1e6).toFixed(2)} MB as stored)`);
console.log(`first frame: ${browser.firstFrame.toFixed(0)} ms from navigation`);
console.log(`during play: a frame steps and draws in ${browser.frameMs.toFixed(2)} ms (median of the last 240); ` +
            `frames arrive every ${browser.interval.toFixed(2)} ms`);
if (process.argv.includes("--desktop"))
  console.log(`desktop build, same frames under Xvfb: ${measureDesktop().toFixed(2)} ms a frame`);
