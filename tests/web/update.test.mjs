// A returning player gets a new build: the server hands out one build of the site, a player visits
// and accepts the privacy notice (a saved game), then the server moves to a second build (the same
// site with a changed page, a changed file the game has not fetched yet and the worker's new list
// of hashes, made here from the first: no second browser build). The next visit still plays the
// first build, whole (the changed file is refused to it rather than handed over from the second
// build), while the second installs in the background; the visit after runs the second, with the
// saved game kept and nothing of the first build left in the worker's copies.
//
//   node tests/web/update.test.mjs     (needs build-web/, see scripts/web)
import { createHash } from "node:crypto";
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { fail, press, shown, until, withBrowser } from "./browser.mjs";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const click = (page, x, y) => page.mouse.click(x, y);
const buildMark = (page) => page.evaluate(() => {
  const m = document.querySelector('meta[name="quillory-build"]');
  return m ? m.content : null;
});

// Rewrites a file of the served site; its compressed copies go, as a server updated by hand
// would not have them (the server sends the file itself).
function rewrite(site, file, text) {
  writeFileSync(path.join(site, file), text);
  rmSync(path.join(site, file + ".br"), { force: true });
  rmSync(path.join(site, file + ".gz"), { force: true });
}

// A file of the site that the game never fetches by itself.
const unfetched = "content/fonts/OFL.txt";
const secondMark = "\n(second build)\n";

// The second build, made in place from the first: its page carries a mark, the unfetched file
// another, and its worker lists their new hashes. Returns the second worker's list of files and
// hashes.
function moveToSecondBuild(site) {
  let worker = readFileSync(path.join(site, "sw.js"), "utf8");
  const change = (file, text) => {
    const hash = createHash("sha256").update(text).digest("hex").slice(0, 16);
    const entry = new RegExp(`("${file.replaceAll(".", "\\.")}": ")[0-9a-f]{16}(")`);
    if (!entry.test(worker)) fail(`the built worker lists no hash for ${file}`);
    worker = worker.replace(entry, `$1${hash}$2`);
    rewrite(site, file, text);
  };
  change("index.html", readFileSync(path.join(site, "index.html"), "utf8")
    .replace('<meta charset="utf-8">', '<meta charset="utf-8">\n<meta name="quillory-build" content="second">'));
  change(unfetched, readFileSync(path.join(site, unfetched), "utf8") + secondMark);
  rewrite(site, "sw.js", worker);
  return JSON.parse(worker.match(/const FILES = (\{[^}]*\});/)[1].replace(/,\s*\}$/, "}"));
}

// The unfetched file as the page gets it: its status and whether it is the second build's.
const fetchUnfetched = (page) => page.evaluate(async ([file, mark]) => {
  const r = await fetch(file);
  return { status: r.status, second: (await r.text()).endsWith(mark) };
}, [unfetched, secondMark]);

const registration = (page) => page.evaluate(async () => {
  const r = await navigator.serviceWorker.getRegistration();
  return { active: !!(r && r.active), waiting: !!(r && r.waiting), installing: !!(r && r.installing),
           controlled: !!navigator.serviceWorker.controller };
});

async function visit(page, url, what) {
  await page.goto(url);
  await until(page, `the first frame of ${what}`, () => window.quillory && window.quillory.firstFrameAt, null, 120000);
}

async function main() {
  const folder = mkdtempSync(path.join(tmpdir(), "quillory-builds-"));
  const site = path.join(folder, "site");
  try {
    cpSync(path.join(root, "build-web/site"), site, { recursive: true });
    await withBrowser(root, { viewport: { width: 1334, height: 750 } }, async ({ page, url }) => {
      const errors = [];
      page.on("pageerror", (e) => errors.push(e.message));

      // The first visit: the first build, taken over by its worker; the player's choice is saved.
      await visit(page, url, "the first visit");
      await press(page, "ppAcceptButton", click);
      await until(page, "the save to reach the browser's storage", () => window.quillory.stored());
      await until(page, "the first build's worker in charge", () => !!navigator.serviceWorker.controller, null, 30000);
      await until(page, "the first build's worker to keep the page", async () => {
        const r = await navigator.serviceWorker.getRegistration();
        return r && r.active && !r.installing && !r.waiting && !!(await (await caches.open("quillory")).match("index.html", { ignoreSearch: true }));
      }, null, 30000);
      if ((await buildMark(page)) !== null) fail("the first build already carries the second's mark");

      const second = moveToSecondBuild(site);

      // The next visit asks for an update as it starts: the second build installs in the background
      // and waits, while this visit plays the first build, its page from the first build's copies.
      await visit(page, url, "the visit after the update");
      await until(page, "the second build to install and wait", async () => {
        const r = await navigator.serviceWorker.getRegistration();
        return !!(r && r.waiting);
      }, null, 60000);
      if ((await buildMark(page)) !== null) fail("the second build's page showed while the first build was in charge");
      const early = await fetchUnfetched(page);
      if (early.second || early.status === 200)
        fail(`the first build's page was handed the second build's file (${JSON.stringify(early)})`);
      if (await shown(page, "pp")) fail("the privacy notice came back on the visit after the update");

      // The visit after that runs the second build, with the saved game. (The page reloads under it as
      // it takes over: what counts is the first frame under the second build.)
      await page.goto(url);
      await until(page, "the visit after the second build installed to run it", () =>
        !!(window.quillory && window.quillory.firstFrameAt && document.querySelector('meta[name="quillory-build"]')),
        null, 120000);
      const state = await registration(page);
      if (!state.controlled || state.waiting) fail(`the second build is not in charge: ${JSON.stringify(state)}`);
      if (await shown(page, "pp")) fail("the new build lost the saved game: the privacy notice came back");
      const late = await fetchUnfetched(page);
      if (late.status !== 200 || !late.second) fail(`the second build does not get its own file (${JSON.stringify(late)})`);
      // What the worker keeps is the second build's alone.
      const kept = await page.evaluate(async () => (await (await caches.open("quillory")).keys()).map((r) => r.url));
      const base = new URL(url);
      const foreign = kept.filter((u) => {
        const at = new URL(u);
        const file = decodeURIComponent(at.pathname.slice(base.pathname.length));
        return second[file] !== at.searchParams.get("v");
      });
      if (foreign.length) fail(`the worker still keeps files of the first build: ${foreign.join(", ")}`);
      if (errors.length) fail(`the page reported errors:\n  ${errors.join("\n  ")}`);
    }, { site });
    console.log("ok: a returning player got the new build on the visit after it installed, with the saved game kept");
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

main().catch((e) => {
  console.error(`update test failed: ${e.message}`);
  process.exit(1);
});
