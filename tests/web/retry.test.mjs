// A phone's network drops a request now and then: the game asks again for a file that did not come
// (no answer at all, or the server busy) and starts and plays as if nothing had happened. Here the
// main menu's interface page is refused twice by a busy server (the page's own early request and
// the game's) and the first picture's data is cut off once.
import path from "node:path";
import { fileURLToPath } from "node:url";
import { fail, press, until, withBrowser } from "./browser.mjs";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const click = (page, x, y) => page.mouse.click(x, y);

await withBrowser(root, { viewport: { width: 1334, height: 750 } }, async ({ page, url }) => {
  const said = [];
  page.on("console", (m) => said.push(m.text()));
  // How many times each troubled file has been asked for, and what each of those tries gets.
  const troubles = {
    "/content/atlas/ui-0.png": [(r) => r.fulfill({ status: 503, body: "busy" }), (r) => r.fulfill({ status: 503, body: "busy" })],
    "/content/pictures/4.json": [(r) => r.abort("connectionreset")],
  };
  const asked = {}, troubled = {};
  page.on("request", (r) => { const p = new URL(r.url()).pathname; asked[p] = (asked[p] || 0) + 1; });
  await page.route((u) => u.pathname in troubles, (route) => {
    const p = new URL(route.request().url()).pathname;
    const n = (troubled[p] = (troubled[p] || 0) + 1);
    return n <= troubles[p].length ? troubles[p][n - 1](route) : route.continue();
  });

  await page.goto(url);
  await until(page, "the first frame", () => window.quillory && window.quillory.firstFrameAt, null, 60000);
  await press(page, "ppAcceptButton", click);
  await press(page, "findPlayButton", click);
  await until(page, "the first picture drawn with all its props", () => window.quillory.status().pictureDrawnAt > 0, null, 60000);

  for (const p of Object.keys(troubles))
    if (!(asked[p] > troubles[p].length)) fail(`${p} was asked for ${asked[p] || 0} times, never once it could come`);
  const gaveUp = said.filter((t) => /could not be fetched|not fetched \(HTTP \d+\)$/.test(t));
  if (gaveUp.length) fail(`the game gave up on a file:\n  ${gaveUp.join("\n  ")}`);
  if (!said.some((t) => /asked for again/.test(t))) fail("the game never said it asked for a file again");
  console.log(`ok: files refused or cut off were asked for again (${Object.entries(asked).filter(([p]) => p in troubles).map(([p, n]) => `${p} ${n} times`).join(", ")}) and the first picture played`);
});
