// Measures the browser game in headless Chromium, for the notes (nothing here passes or fails):
// the bytes fetched before the first main-menu frame, each compressed with gzip as a server would
// send it; the time from navigation to that frame; and the median time a frame takes to step and
// draw during play. With --desktop it also runs the desktop build's render benchmark on the same
// picture, in the same run (build/quillory_bench).
//
//   node bench/web/measure.mjs [--desktop]
import { spawnSync } from "node:child_process";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { gzipSync } from "node:zlib";
import { sleep, withBrowser } from "../../tests/web/browser.mjs";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const viewport = { width: 1334, height: 750 };
const playFrames = 600;

function measureBrowser() {
  return withBrowser(root, { viewport }, async ({ page, url }) => {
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
  });
}

// The desktop build's renderer on the same first picture in play (the render benchmark: a frame
// step and its drawing, finished, on Mesa's software GL), median of its repetitions.
function measureDesktop() {
  const r = spawnSync(path.join(root, "build/quillory_bench"), ["--benchmark_filter=BM_DrawnPlayFrame"],
                      { encoding: "utf8", env: { ...process.env, LIBGL_ALWAYS_SOFTWARE: "1" } });
  const m = r.stdout.match(/BM_DrawnPlayFrame\S*_median\s+(\d+) us\s+(\d+) us/);
  if (!m) throw new Error(`the render benchmark gave no median: ${r.stderr || r.stdout}`);
  return { wall: Number(m[1]) / 1000, cpu: Number(m[2]) / 1000 };
}

const browser = await measureBrowser();
console.log(browser.list.join("\n"));
console.log(`before the first main-menu frame: ${browser.files} files, ${(browser.gz / 1e6).toFixed(2)} MB gzip ` +
            `(${(browser.raw / 1e6).toFixed(2)} MB as stored)`);
console.log(`first frame: ${browser.firstFrame.toFixed(0)} ms from navigation`);
console.log(`during play: a frame steps and draws in ${browser.frameMs.toFixed(2)} ms (median of the last 240); ` +
            `frames arrive every ${browser.interval.toFixed(2)} ms`);
if (process.argv.includes("--desktop")) {
  const d = measureDesktop();
  console.log(`desktop build, same picture: a frame steps, draws and finishes in ${d.wall.toFixed(2)} ms ` +
              `(${d.cpu.toFixed(2)} ms of it on the game's thread)`);
}
