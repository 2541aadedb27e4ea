// What the browser tests and the browser benchmarks (bench/web/) share: scripts/web's server, Debian's
// headless Chromium, waiting on what the page's test hook reports, and the first picture played through with a
// given way of tapping the page.
import { execFileSync, spawn } from "node:child_process";
import { existsSync, mkdirSync, mkdtempSync, rmSync, symlinkSync, writeFileSync } from "node:fs";
import net from "node:net";
import { tmpdir } from "node:os";
import path from "node:path";
import { chromium } from "playwright-core";

export function fail(message) {
  throw new Error(message);
}

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// scripts/web's own server, on a free port of 127.0.0.1, serving the built site or another folder.
export function startServer(root, site = null) {
  const [command, args] = site
    ? ["python3", [path.join(root, "scripts/web-serve.py"), "--bind", "127.0.0.1", "--port", "0", site]]
    : [path.join(root, "scripts/web"), ["--no-build", "--port", "0"]];
  const server = spawn(command, args, { stdio: ["ignore", "pipe", "inherit"] });
  const address = new Promise((resolve, reject) => {
    let out = "";
    server.stdout.on("data", (chunk) => {
      out += chunk;
      const m = out.match(/serving (http:\/\/127\.0\.0\.1:\d+\/)/);
      if (m) resolve(m[1]);
    });
    server.on("exit", (code) => reject(new Error(`scripts/web stopped (${code}): ${out}`)));
  });
  const port = address.then((a) => Number(new URL(a).port));
  return { server, address, port };
}

// A free port of 127.0.0.1, for a server that cannot pick one itself.
function freePort() {
  return new Promise((resolve, reject) => {
    const probe = net.createServer();
    probe.on("error", reject);
    probe.listen(0, "127.0.0.1", () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

// Resolves once something accepts connections on the port; rejects when `stopped` does first.
async function accepting(port, stopped, timeout = 30000) {
  const until = Date.now() + timeout;
  for (;;) {
    const open = await new Promise((resolve) => {
      const socket = net.connect(port, "127.0.0.1", () => { socket.destroy(); resolve(true); });
      socket.on("error", () => resolve(false));
    });
    if (open) return;
    if (stopped.exited) throw new Error(`the server stopped: ${stopped.output}`);
    if (Date.now() > until) throw new Error(`nothing answered on port ${port} within ${timeout / 1000} s`);
    await sleep(50);
  }
}

// Debian's nginx serving build-web/site with the site's own configuration (scripts/nginx-site), on a
// free port of 127.0.0.1: in the foreground, with a prefix, temporary folders and log of its own,
// the brotli module loaded as Debian's enabled modules say. Stopped (and its folder removed) by
// server.kill(), as scripts/web's server is.
export function startNginx(root) {
  const prefix = mkdtempSync(path.join(tmpdir(), "quillory-nginx-"));
  const stopped = { exited: false, output: "" };
  let child = null, stopping = false;
  const address = (async () => {
    try {
      const port = await freePort();
      // Debian's module snippets name their files relative to nginx's prefix.
      symlinkSync("/usr/lib/nginx/modules", path.join(prefix, "modules"));
      mkdirSync(path.join(prefix, "temp"));
      const site = execFileSync(path.join(root, "scripts/nginx-site"), [path.join(root, "build-web/site"), `127.0.0.1:${port}`]);
      writeFileSync(path.join(prefix, "site.conf"), site);
      const temp = (name) => `${name}_temp_path ${path.join(prefix, "temp", name)};`;
      writeFileSync(path.join(prefix, "nginx.conf"), [
        "daemon off;", "worker_processes 1;", `pid ${path.join(prefix, "nginx.pid")};`, "error_log stderr warn;",
        existsSync("/etc/nginx/modules-enabled") ? "include /etc/nginx/modules-enabled/*.conf;" : "",
        "events { worker_connections 256; }",
        "http {", "access_log off;", ...["client_body", "proxy", "fastcgi", "uwsgi", "scgi"].map(temp),
        `include ${path.join(prefix, "site.conf")};`, "}", ""].join("\n"));
      if (stopping) throw new Error("stopped before it started");
      child = spawn("/usr/sbin/nginx", ["-p", prefix, "-c", path.join(prefix, "nginx.conf"), "-e", "stderr"],
                    { stdio: ["ignore", "ignore", "pipe"] });
      child.stderr.on("data", (chunk) => { stopped.output += chunk; process.stderr.write(chunk); });
      child.on("exit", () => { stopped.exited = true; rmSync(prefix, { recursive: true, force: true }); });
      await accepting(port, stopped);
      return `http://127.0.0.1:${port}/`;
    } catch (e) {
      if (!child) rmSync(prefix, { recursive: true, force: true });
      throw e;
    }
  })();
  const server = {
    kill() {
      stopping = true;
      if (child && !stopped.exited) child.kill("SIGTERM");
    },
  };
  const port = address.then((a) => Number(new URL(a).port));
  return { server, address, port };
}

// The server a test plays against: scripts/web's own, or nginx when the test is given --nginx.
export const serverName = () => (process.argv.includes("--nginx") ? "nginx" : "scripts/web");
export const startSite = (root) => (serverName() === "nginx" ? startNginx(root) : startServer(root));

export function chromiumFlags() {
  const flags = ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--use-angle=swiftshader",
                 "--enable-unsafe-swiftshader"];
  if (process.getuid && process.getuid() === 0) flags.push("--no-sandbox");
  return flags;
}

// Debian's headless Chromium on a profile folder; `options` go to the browser's context (viewport,
// device scale, touch).
export function launchChromium(profile, options = {}) {
  return chromium.launchPersistentContext(profile, {
    executablePath: "/usr/bin/chromium", headless: true, args: chromiumFlags(), ...options,
  });
}

// The test's server (startSite: scripts/web's or nginx, of the built site; or scripts/web's of the
// folder `site`) and Chromium on a fresh profile, given to `body` as { context, page, url }; both are
// closed and the profile removed however `body` ends.
export async function withBrowser(root, options, body, { site = null } = {}) {
  const { server, address } = site ? startServer(root, site) : startSite(root);
  const profile = mkdtempSync(path.join(tmpdir(), "quillory-chromium-"));
  let context;
  try {
    const url = await address;
    context = await launchChromium(profile, options);
    const page = context.pages()[0] || (await context.newPage());
    return await body({ context, page, url });
  } finally {
    if (context) await context.close();
    server.kill();
    rmSync(profile, { recursive: true, force: true });
  }
}

// Asks the page every tenth of a second until `predicate` (which may be async: its promise is
// awaited) holds. A page navigating meanwhile is asked again once it is there.
export async function until(page, what, predicate, arg, timeout = 30000) {
  const end = Date.now() + timeout;
  for (;;) {
    try {
      if (await page.evaluate(predicate, arg)) return;
    } catch (e) {
      if (!/context was destroyed|navigat|Target closed/i.test(String(e && e.message))) throw e;
    }
    if (Date.now() > end) fail(`timed out waiting for ${what}`);
    await sleep(100);
  }
}

// Waits until the picture stands still: the camera the same over five of the game's frames, however
// slowly a busy machine draws them.
export async function untilStill(page, what, timeout = 120000) {
  const look = () => page.evaluate(() => ({ frames: window.quillory.status().frames, camera: window.quillory.ask("camera") }));
  const same = (a, b) => a && b && Math.abs(a.x - b.x) < 1e-3 && Math.abs(a.y - b.y) < 1e-3 && Math.abs(a.size - b.size) < 1e-3;
  const end = Date.now() + timeout;
  for (let before = await look(); Date.now() < end;) {
    await until(page, `the game's frames while waiting for ${what}`, (f) => window.quillory.status().frames >= f + 5,
                before.frames, timeout);
    const now = await look();
    if (same(before.camera, now.camera)) return;
    before = now;
  }
  fail(`timed out waiting for ${what}`);
}

// Waits until the first picture's tutorial has steered the camera to the lantern: its finger points
// there once the camera has come to rest.
export async function untilTutorialPoints(page) {
  await until(page, "the tutorial's finger at the lantern", () => { const o = window.quillory.object("tFingerUp"); return o && o.shown; },
              undefined, 120000);
  await untilStill(page, "the tutorial's camera to come to rest");
}

// Waits until the game has counted every find so far: the pencil has circled the last one, its image
// has reached the find list and faded (the saved count is the number of ticks shown and the found
// object's popup, "fip", has closed), and what follows a find (a tip) has opened.
export const untilCounted = (page) =>
  until(page, "the find to be counted", () => {
    const popup = window.quillory.object("fip");
    return window.quillory.pref("found") === window.quillory.solutions().filter((s) => s.found).length && !(popup && popup.shown);
  }, undefined, 120000);

// Waits until a popup has closed and the game takes taps on the picture again, a fifth of a second
// of its own time later.
export async function untilClosed(page, name) {
  await until(page, `${name} to close`, (n) => { const o = window.quillory.object(n); return !(o && o.shown); }, name, 60000);
  const closedAt = await page.evaluate(() => window.quillory.status().time);
  await until(page, `taps taken again after ${name}`, (t) => window.quillory.status().time > t + 0.25, closedAt, 60000);
}

export const shown = (page, name) =>
  page.evaluate((n) => { const o = window.quillory.object(n); return !!(o && o.shown); }, name);

// Where the play bar ends, in CSS pixels from the page's top: below it a tap is a tap on the
// picture (the bar is deeper on a phone, where its buttons grow for a finger).
export async function playBarBottom(page) {
  const bar = await page.evaluate(() => window.quillory.object("playBarBack"));
  return bar && bar.shown ? bar.y + bar.height / 2 : 0;
}

// The play bar's buttons as the game lays them out: name, centre and size in CSS pixels.
export async function playBarButtons(page) {
  return page.evaluate(() => ["settingsButton", "findInfoButton", "hintButton"].map((n) => ({ name: n, ...window.quillory.object(n) })));
}

// Taps an interface element once it shows; tap(page, x, y) is a click or a touch.
export async function press(page, name, tap) {
  await until(page, `${name} to show`, (n) => { const o = window.quillory.object(n); return o && o.shown; }, name);
  const o = await page.evaluate((n) => window.quillory.object(n), name);
  await tap(page, o.x, o.y);
}

// Accepts the privacy notice and finds every object of the first picture by tapping where the page
// shows it, through the tutorial, until the completion popup. Optional: freePlay(page) runs once the
// tutorial lets the player play freely; bringIntoView(page, object) drags the picture toward an
// object when none is left on screen.
export async function playFirstPicture(page, tap, viewport, { screenshot = null, freePlay = null, bringIntoView = null } = {}) {
  await press(page, "ppAcceptButton", tap);
  await press(page, "findPlayButton", tap);
  await until(page, "the first picture's hidden objects", () => (window.quillory.solutions() || []).length > 0);
  await untilTutorialPoints(page);
  let shot = false;
  for (let round = 0; round < 40; ++round) {
    if (await shown(page, "congrats")) return;
    if (await shown(page, "tutorialContinue")) {
      await press(page, "tutorialContinueButton", tap);
      await untilClosed(page, "tutorialContinue");
      if (freePlay) await freePlay(page);
      freePlay = null;
      continue;
    }
    for (const [popup, close] of [["tutorial_tries", "tutorialTriesClose"], ["tutorial_hints", "tutorialHintsClose"]])
      if (await shown(page, popup)) {
        await press(page, close, tap);
        await untilClosed(page, popup);
      }
    const notFound = (await page.evaluate(() => window.quillory.solutions())).filter((s) => !s.found);
    // What the player sees: on the page and below the play bar.
    const bar = (await playBarBottom(page)) + 20;
    const left = notFound.filter((s) => s.x > 20 && s.y > bar && s.x < viewport.width - 20 && s.y < viewport.height - 20);
    if (left.length === 0) {
      if (bringIntoView && notFound.length > 0) await bringIntoView(page, notFound[0]);
      await untilStill(page, "the picture to stop after the drag");
      continue;
    }
    if (screenshot && !shot && round > 0) {
      writeFileSync(screenshot, await page.screenshot());
      shot = true;
    }
    const target = left[0];
    await tap(page, target.x, target.y);
    await until(page, `${target.name} to be found`,
                (n) => window.quillory.solutions().some((s) => s.name === n && s.found), target.name, 8000);
    await untilCounted(page);
  }
  fail("the first picture was not completed");
}
