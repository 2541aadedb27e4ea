// How busy the page's main thread is on a screen left alone, in headless Chromium (for the notes;
// nothing here passes or fails): the share of wall time Chromium counts as the main thread's tasks
// (its own TaskDuration metric) over five seconds, after the screen has had two to come to rest.
// A new player's privacy notice standing over the main menu, the find-what popup standing over the
// first picture.
//
//   node bench/web/idle.mjs
import path from "node:path";
import { fileURLToPath } from "node:url";
import { sleep, until, withBrowser } from "../../tests/web/browser.mjs";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const viewport = { width: 1334, height: 750 };

async function busyShare(page, cdp, seconds) {
  const taskSeconds = async () => {
    const { metrics } = await cdp.send("Performance.getMetrics");
    return metrics.find((m) => m.name === "TaskDuration").value;
  };
  const frames = async () => page.evaluate(() => window.quillory.status().frames);
  const [t0, f0, w0] = [await taskSeconds(), await frames(), Date.now()];
  await sleep(seconds * 1000);
  const [t1, f1, w1] = [await taskSeconds(), await frames(), Date.now()];
  return { busy: (t1 - t0) / ((w1 - w0) / 1000), framesPerSecond: (f1 - f0) / ((w1 - w0) / 1000) };
}

const results = await withBrowser(root, { viewport }, async ({ page, url }) => {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send("Performance.enable");
  await page.goto(url);
  await until(page, "the first frame", () => window.quillory && window.quillory.firstFrameAt, null, 60000);
  const press = async (name) => {
    await until(page, name, (n) => { const o = window.quillory.object(n); return o && o.shown; }, name);
    const o = await page.evaluate((n) => window.quillory.object(n), name);
    await page.mouse.click(o.x, o.y);
  };
  const out = {};
  await sleep(2000);
  out["privacy notice"] = await busyShare(page, cdp, 5);
  await press("ppAcceptButton");
  await until(page, "the find-what popup", () => window.quillory.object("findPlayButton").shown, null, 30000);
  await sleep(2000);
  out["find-what popup"] = await busyShare(page, cdp, 5);
  return out;
});
for (const [screen, r] of Object.entries(results))
  console.log(`${screen}: main thread busy ${(100 * r.busy).toFixed(1)} % of the wall time, ` +
              `${r.framesPerSecond.toFixed(0)} game frames a second`);
