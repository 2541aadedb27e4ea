// scripts/web's server on the built site (or, with --nginx, Debian's nginx with the site's
// configuration): only the site's files, sent compressed where the browser accepts it and the copy
// is smaller, with the right types, no listings, nothing outside the site, no version banner, and
// answers that revalidate by content (304 for a copy the browser holds); the security headers of
// web/headers.txt on every answer, whose Content-Security-Policy allows the page's inline handlers;
// and, from scripts/web's server, slow and idle clients let go in bounded time.
//
//   node tests/web/serve.test.mjs [--nginx]     (needs build-web/site, see scripts/web)
import { createHash } from "node:crypto";
import { readFileSync, statSync } from "node:fs";
import http from "node:http";
import net from "node:net";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { brotliDecompressSync, gunzipSync } from "node:zlib";
import { serverName, startSite } from "./browser.mjs";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const site = path.join(root, "build-web/site");
const failures = [];
const check = (ok, what) => { if (!ok) failures.push(what); };

// A raw request: the path goes out exactly as written (no URL clean-up), as an attacker's would.
function get(port, rawPath, headers = {}, method = "GET") {
  return new Promise((resolve, reject) => {
    const req = http.request({ host: "127.0.0.1", port, path: rawPath, method, headers }, (res) => {
      const chunks = [];
      res.on("data", (c) => chunks.push(c));
      res.on("end", () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks) }));
    });
    req.on("error", reject);
    req.end();
  });
}

// The headers every answer carries, as the one file that holds them gives them.
const security = readFileSync(path.join(root, "web/headers.txt"), "utf8").split("\n").filter((l) => l.trim())
  .map((l) => { const at = l.indexOf(":"); return [l.slice(0, at).trim().toLowerCase(), l.slice(at + 1).trim()]; });
const secured = (r, what) => {
  for (const [name, value] of security)
    check(r.headers[name] === value, `${what}: ${name} is ${r.headers[name]}, not ${value}`);
};

// A raw connection that sends `parts` in turn (texts, the first at once, then one every `gap` ms) and
// reports how many ms after opening the server closed it (after its first answer, when `sinceAnswer`);
// gives up after `ceiling` ms.
function closedAfter(port, parts, gap, ceiling, sinceAnswer = false) {
  return new Promise((resolve) => {
    let opened = Date.now();
    const socket = net.connect(port, "127.0.0.1");
    let timer, answered = false;
    const done = (ms) => { clearInterval(timer); socket.destroy(); resolve(ms); };
    socket.on("data", () => {
      if (sinceAnswer && !answered) opened = Date.now();
      answered = true;
    });
    socket.on("close", () => done(Date.now() - opened));
    socket.on("error", () => {});
    setTimeout(() => done(Infinity), ceiling);
    let i = 0;
    const send = () => { if (!socket.destroyed && parts[i % parts.length]) socket.write(parts[i % parts.length]); i++; };
    socket.on("connect", send);
    timer = setInterval(send, gap);
  });
}

const decode = (r) => r.headers["content-encoding"] === "br" ? brotliDecompressSync(r.body)
  : r.headers["content-encoding"] === "gzip" ? gunzipSync(r.body) : r.body;

// Where the two servers may differ: nginx names itself (without its version), sends a file's copy
// without weighing it against the file (a PNG's can be larger), may send the gzip copy where brotli is
// offered too (Debian's brotli and gzip modules pick between them per connection, not by size), and
// refuses a path that climbs out of the site as a bad request.
const nginx = serverName() === "nginx";
const noBanner = (r) => (nginx ? r.headers.server === "nginx" : !("server" in r.headers));
const refusal = nginx ? [400, 404] : [404];
// The page runs under the policy: each inline handler of index.html (onload="...") and inline script
// is allowed by its hash, or the browser refuses to run it and the game never starts.
const policy = (security.find(([name]) => name === "content-security-policy") || [])[1] || "";
const page = readFileSync(path.join(root, "web/index.html"), "utf8");
const inline = [...page.matchAll(/\son[a-z]+="([^"]*)"/g), ...page.matchAll(/<script>([\s\S]*?)<\/script>/g)].map((m) => m[1]);
for (const code of inline) {
  const hash = `'sha256-${createHash("sha256").update(code).digest("base64")}'`;
  check(policy.includes(hash), `web/headers.txt's Content-Security-Policy does not allow the page's inline "${code}" (${hash})`);
}
check(/frame-ancestors 'none'/.test(policy), "the Content-Security-Policy lets other sites frame the game");

const { server, port: portPromise } = startSite(root);
try {
  const port = await portPromise;

  // Files, each asked with several Accept-Encoding headers: the bytes that arrive (once decoded) are
  // the file's, with its type, in the best encoding offered whose copy is smaller.
  const files = [
    ["/", "index.html", "text/html; charset=utf-8"],
    ["/quillory.wasm", "quillory.wasm", "application/wasm"],
    ["/quillory.js", "quillory.js", "text/javascript; charset=utf-8"],
    ["/assets/scene.json", "assets/scene.json", "application/json"],
    ["/content/atlas/atlas.json?v=1", "content/atlas/atlas.json", "application/json"],
    ["/content/fonts/Quicksand-Bold.ttf", "content/fonts/Quicksand-Bold.ttf", "font/ttf"],
    ["/sw.js", "sw.js", "text/javascript; charset=utf-8"],
  ];
  const offers = [
    ["gzip, deflate, br", "br"],
    ["gzip", "gzip"],
    ["br;q=0, gzip", "gzip"],
    ["", undefined],
    ["identity", undefined],
  ];
  for (const [url, file, type] of files) {
    const bytes = readFileSync(path.join(site, file));
    for (const [offer, coding] of offers) {
      const r = await get(port, url, offer ? { "Accept-Encoding": offer } : {});
      const what = `${url} with Accept-Encoding "${offer}"`;
      check(r.status === 200, `${what}: status ${r.status}`);
      check(r.headers["content-type"] === type, `${what}: type ${r.headers["content-type"]}`);
      const sent = r.headers["content-encoding"];
      check(sent === coding || (nginx && coding === "br" && sent === "gzip"), `${what}: encoding ${sent}, not ${coding}`);
      check(decode(r).equals(bytes), `${what}: the bytes are not the file's`);
      check(r.headers["cache-control"] === "no-cache" && /^"[0-9a-f-a-z]+"$/.test(r.headers.etag || ""),
            `${what}: caching headers ${r.headers["cache-control"]} ${r.headers.etag}`);
      check(noBanner(r), `${what}: a Server header (${r.headers.server})`);
      check(r.headers.vary === "Accept-Encoding", `${what}: Vary ${r.headers.vary}`);
      secured(r, what);
    }
  }
  const csp = security.find(([name]) => name === "content-security-policy");
  check(csp && /frame-ancestors 'none'/.test(csp[1]), "the policy lets other sites frame the page");

  // A file compressed already (PNG) goes as it is when its copy would be larger.
  const png = "content/atlas/ui-0.png";
  const pngRaw = statSync(path.join(site, png)).size, pngBr = statSync(path.join(site, png + ".br")).size;
  const pngAnswer = await get(port, "/" + png, { "Accept-Encoding": "br" });
  check((pngAnswer.headers["content-encoding"] === "br") === (pngBr < pngRaw || nginx), `${png}: sent ${pngAnswer.headers["content-encoding"]} though its copy is ${pngBr} of ${pngRaw} bytes`);

  // A copy the browser holds: 304 with no body, for the same encoding; a changed one is sent whole.
  const first = await get(port, "/quillory.wasm", { "Accept-Encoding": "br" });
  const again = await get(port, "/quillory.wasm", { "Accept-Encoding": "br", "If-None-Match": first.headers.etag || "\"none\"" });
  check(again.status === 304 && again.body.length === 0, `a held copy is answered ${again.status} with ${again.body.length} bytes`);
  secured(again, "a 304");
  const otherCoding = await get(port, "/quillory.wasm", { "Accept-Encoding": "gzip", "If-None-Match": first.headers.etag || "\"none\"" });
  check(otherCoding.status === 200, `the brotli copy's tag matched a gzip request (${otherCoding.status})`);
  const stale = await get(port, "/quillory.wasm", { "If-None-Match": '"0000"' });
  check(stale.status === 200, `a stale tag got ${stale.status}`);

  // Nothing else: folders, hidden files, and every way out of the site.
  const refused = ["/content/", "/content", "/assets/", "/content/sounds/.made", "/../CMakeCache.txt",
                   "/%2e%2e/CMakeCache.txt", "/content/..%2f..%2fCMakeCache.txt", "/..%5cCMakeCache.txt",
                   "//etc/passwd", "/%2fetc/passwd", "/index.html%00.png", "/missing.js"];
  for (const url of refused) {
    const r = await get(port, url);
    check(refusal.includes(r.status), `${url}: status ${r.status}`);
    check(!/<a href|Directory listing|Python|SimpleHTTP|nginx\//i.test(r.body.toString()), `${url}: the answer names a listing or the server`);
    secured(r, url);
  }
  const post = await get(port, "/index.html", {}, "POST");
  check(post.status >= 400 && noBanner(post) && !/Python|nginx\//.test(post.body.toString()),
        `POST: status ${post.status}, server ${post.headers.server}`);
  secured(post, "POST");

  // Slow clients are let go by scripts/web's server (nginx keeps limits of its own): one that sends
  // nothing, one that sends its head a header a second, an idle one after its answer (the server's
  // limits: 5 s for a head, 15 s idle); all at once, with a crowd of 300 half-sent heads that neither
  // holds the rest up nor keeps a well-behaved client out.
  if (!nginx) {
    const head = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    const crowd = Array.from({ length: 300 }, () => closedAfter(port, ["GET / HTTP/1.1\r\n", "X: y\r\n"], 1000, 12000));
    const [silent, trickling, idle] = await Promise.all([
      closedAfter(port, [""], 1000, 12000),
      closedAfter(port, ["GET / HTTP/1.1\r\n", "X-Slow: 1\r\n"], 1000, 12000),
      closedAfter(port, [head, ""], 60000, 30000, true),
    ]);
    const during = await get(port, "/index.html");
    check(during.status === 200, `a request amid 300 slow clients got ${during.status}`);
    const crowdClosed = await Promise.all(crowd);
    check(silent >= 4000 && silent <= 8000, `a client that sends nothing was let go after ${silent} ms`);
    check(trickling >= 4000 && trickling <= 8000, `a client that trickles its head was let go after ${trickling} ms`);
    check(idle >= 14000 && idle <= 19000, `an idle connection was closed ${idle} ms after its answer`);
    check(crowdClosed.every((ms) => ms <= 9000), `of 300 slow clients, ${crowdClosed.filter((ms) => ms > 9000).length} held on past 9 s`);
  }
} finally {
  server.kill();
}
if (failures.length) {
  console.error(`server test failed:\n  ${failures.join("\n  ")}`);
  process.exit(1);
}
console.log(`ok: ${serverName()} sends the site's files compressed, with their types, and nothing else, with its security headers${nginx ? "" : ", and lets slow clients go"}`);
