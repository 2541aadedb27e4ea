// The loading figures' phone network (bench/web/relay.mjs) passes every connection's bytes through
// whole and in order, and the server's end after its last byte, even while the relay's own process
// is busy in bursts, as it is when Chromium's messages or a garbage collection hold it up. A garbled
// stream would show in the figures as a page that never reaches its first frame.
import { randomBytes } from "node:crypto";
import net from "node:net";
import { startRelay } from "../../bench/web/relay.mjs";
import { fail } from "./browser.mjs";

const size = 2e6;
const sent = randomBytes(size);
// Pieces of every size, as a server's writes and the kernel's reads cut a response.
const pieces = [90, 1400, 65536, 700, 20000, 8];

const origin = net.createServer((socket) => {
  let at = 0, k = 0;
  const next = () => {
    if (at >= size) return socket.end();
    const n = Math.min(size - at, pieces[k++ % pieces.length]);
    socket.write(sent.subarray(at, (at += n)));
    setImmediate(next);
  };
  socket.once("data", next);
});
await new Promise((resolve) => origin.listen(0, "127.0.0.1", resolve));
const relay = await startRelay(origin.address().port, { latency: 40, bytesPerSecond: 10e6 });

const busy = setInterval(() => {
  const from = performance.now(), hold = Math.random() * 6;
  while (performance.now() - from < hold);
}, 3);
const transfer = () => new Promise((resolve) => {
  const got = [];
  const c = net.connect(relay.port, "127.0.0.1", () => c.write("GET"));
  c.on("data", (b) => got.push(b));
  c.on("end", () => resolve(Buffer.concat(got)));
  c.on("error", () => resolve(Buffer.concat(got)));
});
try {
  for (let round = 1; round <= 6; ++round) {
    const [a, b] = await Promise.all([transfer(), transfer()]);
    for (const got of [a, b])
      if (!got.equals(sent)) fail(`round ${round}: ${got.length} of ${size} bytes came through, ${got.length === size ? "out of order" : "some missing"}`);
  }
  if (relay.received !== 12 * size) fail(`the relay counted ${relay.received} bytes, not ${12 * size}`);
  console.log("relay: 12 streams of 2 MB came through whole and in order");
} finally {
  clearInterval(busy);
  relay.server.close();
  origin.close();
}
