// A still screen costs the page next to nothing: once the privacy notice has come to rest, the game
// runs its frames but paints none, until something changes the look (a press on a button) or the
// canvas loses what it showed (the WebGL context lost and given back), which paint again.
import path from "node:path";
import { fileURLToPath } from "node:url";
import { fail, sleep, until, withBrowser } from "./browser.mjs";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const status = (page) => page.evaluate(() => window.quillory.status());

await withBrowser(root, { viewport: { width: 1334, height: 750 } }, async ({ page, url }) => {
  const errors = [];
  page.on("console", (m) => { if (m.type() === "error") errors.push(m.text()); });
  await page.goto(url);
  await until(page, "the first frame", () => window.quillory && window.quillory.firstFrameAt, null, 60000);
  await until(page, "the privacy notice", () => { const o = window.quillory.object("ppAcceptButton"); return o && o.shown; });
  // Rest: a second of frames that painted nothing, within half a minute.
  let rested = false;
  for (let i = 0; i < 30 && !rested; ++i) {
    const before = await status(page);
    await sleep(1000);
    const after = await status(page);
    rested = after.painted === before.painted && after.frames > before.frames;
  }
  if (!rested) fail("the privacy notice never came to rest: every second painted a frame");
  const still = await status(page);
  await sleep(2000);
  const later = await status(page);
  if (later.frames - still.frames < 30) fail(`the game ran ${later.frames - still.frames} frames in two seconds`);
  if (later.painted !== still.painted) fail(`a still screen was painted ${later.painted - still.painted} times`);

  // The canvas's context lost and given back: the frame is painted again.
  await page.evaluate(() => {
    window.lose = document.querySelector("#canvas").getContext("webgl").getExtension("WEBGL_lose_context");
    window.lose.loseContext();
  });
  await sleep(500);
  const lost = await status(page);
  await page.evaluate(() => window.lose.restoreContext());
  await until(page, "a frame painted after the context came back", (n) => window.quillory.status().painted > n,
              lost.painted);

  // A press on the notice's button shows it pressed: painted.
  const pressed = await status(page);
  const accept = await page.evaluate(() => window.quillory.object("ppAcceptButton"));
  await page.mouse.move(accept.x, accept.y);
  await page.mouse.down();
  await until(page, "the pressed button painted", (n) => window.quillory.status().painted > n, pressed.painted);
  await page.mouse.up();
  if (errors.length) fail(`errors on the console: ${errors.join(" | ")}`);
  console.log(`ok: a still screen painted nothing over ${later.frames - still.frames} frames; a context given back ` +
              "and a press painted again");
});
