// The play bar's buttons on screens of other sizes, measured as the page lays them out: a finger's
// target is at least 44 CSS pixels on a touch screen of any size (a phone's and a tablet's), and a
// mouse's 32 in a small desktop browser window (where the bar's middle takes a row of its own).
//
//   node tests/web/sizes.test.mjs [--shots DIR]     (needs build-web/, see scripts/web)
import { mkdirSync, writeFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { fail, playBarButtons, press, until, withBrowser } from "./browser.mjs";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const shotsAt = process.argv.indexOf("--shots");
const shots = shotsAt > 0 ? path.resolve(process.argv[shotsAt + 1]) : null;

const touchTap = (page, x, y) => page.touchscreen.tap(x, y);
const click = (page, x, y) => page.mouse.click(x, y);

const screens = [
  { name: "tablet", least: 44, tap: touchTap,
    options: { viewport: { width: 1024, height: 768 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true } },
  { name: "phone", least: 44, tap: touchTap,
    options: { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true } },
  { name: "small desktop window", least: 32, tap: click, options: { viewport: { width: 500, height: 700 } } },
];

async function measure({ name, least, tap, options }) {
  return withBrowser(root, options, async ({ page, url }) => {
    await page.goto(url);
    await until(page, "the first frame", () => window.quillory && window.quillory.firstFrameAt, null, 60000);
    await press(page, "ppAcceptButton", tap);
    await press(page, "findPlayButton", tap);
    await until(page, "the picture in play", () => (window.quillory.solutions() || []).length > 0, null, 60000);
    await until(page, "the picture drawn with its props", () => window.quillory.status().pictureDrawnAt > 0, null, 60000);
    const buttons = await playBarButtons(page);
    if (shots) {
      mkdirSync(shots, { recursive: true });
      writeFileSync(path.join(shots, `${name.replaceAll(" ", "-")}-play-bar.png`), await page.screenshot());
    }
    console.log(`play bar on a ${name} (CSS px): ${buttons.map((b) => `${b.name} ${b.width.toFixed(1)}x${b.height.toFixed(1)}`).join(", ")}`);
    for (const b of buttons)
      if (!b.shown || !(Math.min(b.width, b.height) >= least - 0.01))
        fail(`${b.name} is ${b.width}x${b.height} CSS px on a ${name}, under ${least}`);
  });
}

async function main() {
  for (const screen of screens) await measure(screen);
  console.log("ok: the play bar's buttons are big enough on every screen");
}

main().catch((e) => {
  console.error(`sizes test failed: ${e.message}`);
  process.exit(1);
});
