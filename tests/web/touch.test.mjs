// The browser game on a phone: headless Chromium emulating a touch screen of 844x390 CSS pixels at
// device scale 3, played with touches only. The first picture is played through to its completion
// popup by touch taps where the page shows each object, and one two-finger pinch spreads the
// fingers and zooms in. The page must see no mouse event at all: every tap is a touch. Touches the
// browser lets no page cancel (as right after the phone turned) are left alone: an attempt to
// cancel one logs an error in a real phone's browser.
//
//   node tests/web/touch.test.mjs [--screenshots FOLDER]
//
// Needs build-web/ (scripts/web --build-only).
import { writeFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { fail, playFirstPicture, sleep, until, untilStill, withBrowser } from "./browser.mjs";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const shotsAt = process.argv.indexOf("--screenshots");
const shots = shotsAt > 0 ? path.resolve(process.argv[shotsAt + 1]) : null;
const viewport = { width: 844, height: 390 };

const touchTap = (page, x, y) => page.touchscreen.tap(x, y);

// Fingers on the page through the DevTools protocol, as a phone sends them: each step is the list
// of fingers down then, and a step without fingers lifts them all.
async function touches(page, steps) {
  const cdp = await page.context().newCDPSession(page);
  const type = (i) => (i === 0 ? "touchStart" : steps[i].length === 0 ? "touchEnd" : "touchMove");
  for (let i = 0; i < steps.length; ++i) {
    if (i > 0) await sleep(50);
    await cdp.send("Input.dispatchTouchEvent", { type: type(i), touchPoints: steps[i] });
  }
  await cdp.detach();
}

// Two fingers about (x, y), `from` CSS pixels apart, spread to `to` in five moves, then lifted.
function pinch(page, x, y, from, to) {
  const points = (d) => [{ x: x - d / 2, y, id: 1 }, { x: x + d / 2, y, id: 2 }];
  const steps = [points(from)];
  for (let i = 1; i <= 5; ++i) steps.push(points(from + ((to - from) * i) / 5));
  return touches(page, [...steps, []]);
}

// One finger drags the picture so that an object off screen comes toward the middle.
function dragToward(page, object) {
  const cx = viewport.width / 2, cy = viewport.height / 2;
  const clamp = (v, most) => Math.max(-most, Math.min(most, v));
  const dx = clamp(cx - object.x, cx - 40), dy = clamp(cy - object.y, cy - 40);
  const steps = [];
  for (let i = 0; i <= 6; ++i) steps.push([{ x: cx + (dx * i) / 6, y: cy + (dy * i) / 6, id: 3 }]);
  return touches(page, [...steps, []]);
}

// A point of the page at least `clear` CSS pixels from every hidden object and off the play bar.
async function emptySpot(page, clear = 80) {
  const objects = await page.evaluate(() => window.quillory.solutions());
  for (let y = 120; y < viewport.height - 40; y += 20)
    for (let x = 40; x < viewport.width - 40; x += 20)
      if (objects.every((o) => Math.hypot(o.x - x, o.y - y) > clear)) return { x, y };
  fail("no empty spot on the picture");
}

async function main() {
  const phone = { viewport, deviceScaleFactor: 3, hasTouch: true, isMobile: true };
  await withBrowser(root, phone, async ({ context, page, url }) => {
    const errors = [];
    page.on("pageerror", (e) => errors.push(e.message));
    page.on("console", (m) => { if (m.type() === "error") errors.push(m.text()); });
    await page.addInitScript(() => {
      window.quilloryMouseEvents = 0;
      for (const type of ["mousedown", "mouseup", "click"])
        window.addEventListener(type, () => { window.quilloryMouseEvents += 1; }, true);
      window.quilloryUncancellable = [];
      const cancel = Event.prototype.preventDefault;
      Event.prototype.preventDefault = function () {
        if (!this.cancelable && this.type.startsWith("touch")) window.quilloryUncancellable.push(this.type);
        return cancel.call(this);
      };
    });

    await page.goto(url);
    await until(page, "the first frame", () => window.quillory && window.quillory.firstFrameAt, undefined, 60000);
    if (shots) writeFileSync(path.join(shots, "phone-notice.png"), await page.screenshot());

    let zoom = null;
    const pinchInFreePlay = async (p) => {
      // The dog comes with a hint when free play starts; a tap on empty picture sends it away.
      const dog = (shown) =>
        [...Array(8).keys()].some((i) => { const o = window.quillory.object(`doggyHints[${i}]`); return o && o.shown; }) === shown;
      await until(p, "the dog with its hint", dog, true, 60000);
      const spot = await emptySpot(p);
      await touchTap(p, spot.x, spot.y);
      await until(p, "the dog and its hint to go", dog, false, 60000);
      const before = await p.evaluate(() => window.quillory.ask("camera"));
      if (shots) writeFileSync(path.join(shots, "phone-before-pinch.png"), await p.screenshot());
      await pinch(p, viewport.width / 2, viewport.height / 2, 80, 240);
      await untilStill(p, "the zoom to settle");
      const after = await p.evaluate(() => window.quillory.ask("camera"));
      zoom = { before: before.size, after: after.size };
      if (shots) {
        await sleep(1500);  // the picture is drawn afresh at the new zoom, for the screenshot
        writeFileSync(path.join(shots, "phone-pinched.png"), await p.screenshot());
      }
    };
    await playFirstPicture(page, touchTap, viewport, {
      screenshot: shots && path.join(shots, "phone-play.png"), freePlay: pinchInFreePlay, bringIntoView: dragToward,
    });
    if (shots) writeFileSync(path.join(shots, "phone-done.png"), await page.screenshot());

    if (!zoom) fail("the picture never came to free play, so no pinch was made");
    if (!(zoom.after < zoom.before - 0.1))
      fail(`a two-finger pinch did not zoom in (camera size ${zoom.before} before, ${zoom.after} after)`);
    // A finger's touches that cannot be cancelled, as a phone sends them while it turns.
    await page.evaluate(() => {
      const canvas = document.getElementById("canvas");
      const t = new Touch({ identifier: 70, target: canvas, clientX: 420, clientY: 300 });
      for (const [type, down] of [["touchstart", [t]], ["touchmove", [t]], ["touchend", []]])
        canvas.dispatchEvent(new TouchEvent(type, { cancelable: false, bubbles: true, touches: down,
                                                    targetTouches: down, changedTouches: [t] }));
    });
    const uncancellable = await page.evaluate(() => window.quilloryUncancellable);
    if (uncancellable.length) fail(`the page tried to cancel touches that cannot be: ${uncancellable.join(", ")}`);
    const mice = await page.evaluate(() => window.quilloryMouseEvents);
    if (mice !== 0) fail(`the page saw ${mice} mouse events; a phone's taps are touches`);
    if (errors.length) fail(`the page reported errors:\n  ${errors.join("\n  ")}`);
    console.log(`ok: first picture played by touch on a phone screen, a pinch zoomed from ${zoom.before.toFixed(2)} ` +
                `to ${zoom.after.toFixed(2)}`);
  });
}

main().catch((e) => {
  console.error(`phone test failed: ${e.message}`);
  process.exit(1);
});
