// The browser game end to end: serves the built site with scripts/web, opens it in Debian's headless
// Chromium, accepts the privacy notice and plays the first picture through with pointer events at
// the hidden objects' points on the page, reloads, and checks that the saved game holds the picture
// done (read by the game in the page, and the stored file deciphered by the native game); then
// damages the stored save and checks that the game goes on from its last good copy.
//
//   node tests/web/play.test.mjs [--screenshot docs/browser-first-picture.png]
//
// Needs build-web/ (scripts/web --build-only) and, for the file check, build/quillory.
import { spawnSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync, existsSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { fail, playFirstPicture, shown, sleep, until, withBrowser } from "./browser.mjs";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const screenshotAt = process.argv.indexOf("--screenshot");
const screenshot = screenshotAt > 0 ? path.resolve(process.argv[screenshotAt + 1]) : null;
const viewport = { width: 1334, height: 750 };
const click = (page, x, y) => page.mouse.click(x, y);

// A mouse drag of at most a third of the screen that moves the picture toward an object, held still
// before the button lifts so the picture does not glide on.
async function dragToward(page, object) {
  const cx = viewport.width / 2, cy = viewport.height / 2;
  const dx = Math.max(-viewport.width / 3, Math.min(viewport.width / 3, cx - object.x));
  const dy = Math.max(-viewport.height / 3, Math.min(viewport.height / 3, cy - object.y));
  await page.mouse.move(cx - dx / 2, cy - dy / 2);
  await page.mouse.down();
  await page.mouse.move(cx + dx / 2, cy + dy / 2, { steps: 8 });
  await sleep(200);
  await page.mouse.up();
}

// The page going out of sight is the app going to the background: no game frames run until it
// shows again. Headless Chromium never hides a page, so the page is told it is hidden.
async function goesToTheBackgroundAndBack(page) {
  const setHidden = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, "hidden", { value: h, configurable: true });
    Object.defineProperty(document, "visibilityState", { value: h ? "hidden" : "visible", configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);
  await setHidden(true);
  const hidden = await page.evaluate(() => window.quillory.status());
  await sleep(300);
  const later = await page.evaluate(() => window.quillory.status());
  if (!hidden.paused || later.frames !== hidden.frames) fail("a hidden page goes on running the game");
  await setHidden(false);
  await until(page, "the game to run again once the page shows",
              (n) => !window.quillory.status().paused && window.quillory.status().frames > n, later.frames);
}

async function savedFileTotal(page, dataDir) {
  const text = await page.evaluate(() => new TextDecoder().decode(window.quillory.module.FS.readFile("/data/hr2x.txt")));
  writeFileSync(path.join(dataDir, "hr2x.txt"), text);
  const game = path.join(root, "build/quillory");
  if (!existsSync(game)) return null;
  const run = spawnSync(game, ["--headless", "--data-dir", dataDir, "--script", "-"], {
    input: "start\nget pref:tic\n", encoding: "utf8",
  });
  if (run.status !== 0) fail(`the native game could not read the stored file: ${run.stderr}`);
  return JSON.parse(run.stdout.trim().split("\n").pop())["pref:tic"];
}

async function main() {
  const dataDir = mkdtempSync(path.join(tmpdir(), "quillory-saved-"));
  try {
    await withBrowser(root, { viewport }, async ({ page, url }) => {
      const errors = [];
      page.on("pageerror", (e) => errors.push(e.message));
      page.on("console", (m) => { if (m.type() === "error") errors.push(m.text()); });
      const unusedPreloads = [];
      page.on("console", (m) => { if (/preloaded using link preload but not used/.test(m.text())) unusedPreloads.push(m.text()); });

      // The page runs under the server's Content-Security-Policy: a violation would show in the errors.
      const violations = [];
      await page.exposeFunction("reportViolation", (v) => violations.push(v));
      await page.addInitScript(() => document.addEventListener("securitypolicyviolation",
        (e) => window.reportViolation(`${e.violatedDirective} refused ${e.blockedURI || "inline code"}`)));
      const answer = await page.goto(url);
      if (!/frame-ancestors 'none'/.test(answer.headers()["content-security-policy"] || ""))
        fail("the page is not served with its Content-Security-Policy");
      await until(page, "the first frame", () => window.quillory && window.quillory.firstFrameAt);
      const firstFrame = await page.evaluate(() => window.quillory.firstFrameAt);
      if (!(await shown(page, "pp"))) fail("a new player's first screen is not the privacy notice");
      // What the game waited for before it could start came from the page's preloads, asked for with
      // the page itself: nothing the game fetched before its first frame began was asked for again.
      const waitedOn = await page.evaluate(() => performance.getEntriesByType("resource")
        .filter((e) => ["xmlhttprequest", "fetch"].includes(e.initiatorType) && e.startTime < window.quillory.status().firstFrameAt)
        .map((e) => new URL(e.name).pathname));
      if (waitedOn.length) fail(`before its first frame the game fetched what the page did not preload: ${waitedOn.join(", ")}`);
      await goesToTheBackgroundAndBack(page);

      await playFirstPicture(page, click, viewport, { screenshot, bringIntoView: dragToward });
      const completed = await page.evaluate(() => window.quillory.pref("tic"));
      if (!(completed >= 1)) fail(`the game counts ${completed} pictures done after the first one`);
      await until(page, "the save to reach the browser's storage", () => window.quillory.stored());

      await page.reload();
      await until(page, "the first frame after the reload", () => window.quillory && window.quillory.firstFrameAt);
      const kept = await page.evaluate(() => window.quillory.pref("tic"));
      if (!(kept >= 1)) fail(`after a reload the saved game holds ${kept} pictures done`);
      if (await shown(page, "pp")) fail("the privacy notice came back after a reload");
      const inFile = await savedFileTotal(page, dataDir);
      if (inFile !== null && !(inFile >= 1)) fail(`the stored file deciphers to ${inFile} pictures done`);

      // A damaged save is put aside and the game goes on from its last good copy, as on the desktop.
      await page.evaluate(() => new Promise((resolve, reject) => {
        const FS = window.quillory.module.FS;
        FS.writeFile("/data/hr2x.txt", "not a saved game");
        FS.syncfs(false, (e) => (e ? reject(e) : resolve()));
      }));
      await page.reload();
      await until(page, "the first frame after a damaged save", () => window.quillory && window.quillory.firstFrameAt);
      const fromCopy = await page.evaluate(() => window.quillory.pref("tic"));
      if (!(fromCopy >= 1)) fail(`after a damaged save the game holds ${fromCopy} pictures done, not its last good copy's`);
      const asideFiles = await page.evaluate(() => window.quillory.module.FS.readdir("/data").filter((f) => f.includes(".damaged-")));
      if (asideFiles.length !== 1) fail(`the damaged save was not kept aside once (${asideFiles.join(", ")})`);
      // The good copy is back in the save's place at once, not at the next change.
      const writtenBack = await page.evaluate(() => {
        const FS = window.quillory.module.FS;
        const read = (f) => new TextDecoder().decode(FS.readFile(f));
        return FS.analyzePath("/data/hr2x.txt").exists && read("/data/hr2x.txt") === read("/data/hr2x.txt.bak");
      });
      if (!writtenBack) fail("after a damaged save the good copy was not written back in its place");
      // The damaged save is reported at error level, as it should be; nothing else is an error.
      if (unusedPreloads.length) fail(`the page preloads what the game does not use:\n  ${unusedPreloads.join("\n  ")}`);
      const unexpected = errors.filter((e) => !/hr2x\.txt does not load|Saved game damaged, kept as/.test(e));
      if (unexpected.length) fail(`the page reported errors:\n  ${unexpected.join("\n  ")}`);
      if (violations.length) fail(`the page broke its Content-Security-Policy:\n  ${violations.join("\n  ")}`);
      console.log(`ok: first picture played and kept over a reload, a damaged save put aside (first frame ` +
                  `${firstFrame.toFixed(0)} ms${inFile === null ? "" : ", stored file deciphered"})`);
    });
  } finally {
      rmSync(dataDir, { recursive: true, force: true });
  }
}

main().catch((e) => {
  console.error(`browser test failed: ${e.message}`);
  process.exit(1);
});
