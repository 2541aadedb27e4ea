// A phone's network on loopback, for the loading figures: a relay between the browser and scripts/web
// that holds each chunk for half the round trip either way and lets the server's bytes through at
// the link's rate, shared by every connection (the service worker's too), and counts what it has
// let through. Chromium's own throttling would not do: it slows what the page sees, not the bytes
// on the wire.
import net from "node:net";

// One direction of one connection: its chunks leave in the order they came, each once its time
// has come. A timer per chunk would not keep that order: Node rounds a timer's delay down to whole
// milliseconds and counts it from the event loop's time, which lags behind while the loop is busy,
// so a short chunk timed just after a long one could leave before it and garble the stream.
function inOrder() {
  const queue = [];
  let timer = null;
  const pump = () => {
    timer = null;
    while (queue.length > 0 && queue[0].at <= performance.now()) queue.shift().send();
    if (queue.length > 0) timer = setTimeout(pump, Math.ceil(queue[0].at - performance.now()));
  };
  return (at, send) => {
    queue.push({ at, send });
    if (timer === null) timer = setTimeout(pump, Math.max(0, Math.ceil(at - performance.now())));
  };
}

// link: { latency (ms, the round trip), bytesPerSecond (the server's way) }.
export function startRelay(serverPort, link) {
  const relay = { received: 0 };
  let linkFreeAt = 0;
  relay.server = net.createServer((client) => {
    const upstream = net.connect(serverPort, "127.0.0.1");
    const close = () => { client.destroy(); upstream.destroy(); };
    const toServer = inOrder(), toClient = inOrder();
    client.on("data", (chunk) => toServer(performance.now() + link.latency / 2, () => { if (!upstream.destroyed) upstream.write(chunk); }));
    upstream.on("data", (chunk) => {
      linkFreeAt = Math.max(linkFreeAt, performance.now() + link.latency / 2) + (chunk.length / link.bytesPerSecond) * 1000;
      toClient(linkFreeAt, () => {
        if (client.destroyed) return;
        relay.received += chunk.length;
        client.write(chunk);
      });
    });
    // The server's end follows its last byte.
    upstream.on("end", () => toClient(linkFreeAt, () => client.end()));
    client.on("error", close);
    upstream.on("error", close);
    client.on("close", close);
  });
  return new Promise((resolve) => relay.server.listen(0, "127.0.0.1", () => { relay.port = relay.server.address().port; resolve(relay); }));
}
