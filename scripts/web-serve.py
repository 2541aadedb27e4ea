#!/usr/bin/env python3
"""Serves the browser game's site folder and prints its address.

Only files of the folder are served: no listings, nothing outside it (no "..", no links leading
out), no hidden files, and no Server header naming a version. A file's precompressed copy beside it
(FILE.br, FILE.gz, made by the build) is sent when the browser accepts that encoding and the copy
is the smaller. Every answer
says "no-cache" with an ETag made from the file's content, so the browser asks again each time and
gets a short 304 when nothing changed; the page's service worker keeps its own copies by content
hash, so this suits it and a rebuilt game is never taken from a stale cache.

Every answer carries the security headers of web/headers.txt (one "Name: value" a line, the one place
they are written; other server configurations read the same file): a Content-Security-Policy the page
works under, with frame-ancestors 'none', Referrer-Policy no-referrer and nosniff. A client gets a few
seconds to send a request's head and an idle connection is closed; connections are served by a
bounded pool of threads, and those that find it and its queue full are closed at once.
"""
import argparse
import concurrent.futures
import hashlib
import heapq
import http.server
import itertools
import os
import socket
import sys
import threading
import time
import urllib.parse

# Seconds a client has to send a request's head (its line and headers), from its first byte, or from
# the connection's opening for the first request.
HEAD_SECONDS = 5
# Seconds a connection may wait on the client (between requests, or while a read or write stalls).
IDLE_SECONDS = 15
# Threads that serve connections, and connections that may wait for one.
POOL_THREADS = 32
POOL_QUEUE = 1000
HEADERS_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "web", "headers.txt")

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".mjs": "text/javascript; charset=utf-8",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
    ".wasm": "application/wasm",
    ".txt": "text/plain; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".png": "image/png",
    ".svg": "image/svg+xml",
    ".ttf": "font/ttf",
    ".ogg": "audio/ogg",
    ".wav": "audio/wav",
}
# Preferred first.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


class Site:
    """The folder's files: where a URL path leads, and each file's content tag."""

    def __init__(self, folder):
        self.root = os.path.realpath(folder)
        self._tags = {}
        self._lock = threading.Lock()

    def file_of(self, url_path):
        """The file a URL path names, or None when it names nothing servable."""
        path = urllib.parse.unquote(url_path.split("?", 1)[0].split("#", 1)[0])
        if path.endswith("/"):
            path += "index.html"
        parts = path.split("/")[1:]
        if not parts or any(p in ("", ".", "..") or p.startswith(".") or "\\" in p or "\0" in p for p in parts):
            return None
        full = os.path.realpath(os.path.join(self.root, *parts))
        if os.path.commonpath([full, self.root]) != self.root or not os.path.isfile(full):
            return None
        return full

    def tag(self, path):
        """A strong ETag of the file's bytes, kept while its size and time stay the same."""
        st = os.stat(path)
        key = (path, st.st_size, st.st_mtime_ns)
        with self._lock:
            known = self._tags.get(key)
        if known:
            return known
        digest = hashlib.sha256()
        with open(path, "rb") as f:
            for block in iter(lambda: f.read(1 << 20), b""):
                digest.update(block)
        tag = '"' + digest.hexdigest()[:32] + '"'
        with self._lock:
            self._tags[key] = tag
        return tag


def read_headers(path):
    """The "Name: value" lines of the headers file, in order."""
    headers = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.strip()
            if not line:
                continue
            name, sep, value = line.partition(":")
            if not sep or not name.strip() or not value.strip() or any(c in line for c in "\r\n"):
                raise ValueError(f"{path}:{number}: not a 'Name: value' line")
            headers.append((name.strip(), value.strip()))
    return headers


class Deadlines:
    """Closes connections whose time is up: one thread for all of them, woken at the next deadline."""

    def __init__(self):
        self._heap = []
        self._live = {}
        self._ids = itertools.count()
        self._wake = threading.Condition()
        threading.Thread(target=self._run, daemon=True).start()

    def arm(self, sock, seconds):
        key = next(self._ids)
        with self._wake:
            self._live[key] = sock
            heapq.heappush(self._heap, (time.monotonic() + seconds, key))
            self._wake.notify()
        return key

    def cancel(self, key):
        with self._wake:
            self._live.pop(key, None)

    def _run(self):
        while True:
            with self._wake:
                while not self._heap:
                    self._wake.wait()
                when, key = self._heap[0]
                left = when - time.monotonic()
                if left > 0:
                    self._wake.wait(left)
                    continue
                heapq.heappop(self._heap)
                sock = self._live.pop(key, None)
            if sock is not None:
                try:
                    # The thread reading from it sees the end of the stream and lets the connection go.
                    sock.shutdown(socket.SHUT_RDWR)
                except OSError:
                    pass


class PooledHTTPServer(http.server.HTTPServer):
    """Each connection served by one of a bounded pool of threads; beyond its queue, refused."""

    daemon_threads = True

    def __init__(self, address, handler):
        super().__init__(address, handler)
        self.deadlines = Deadlines()
        self._pool = concurrent.futures.ThreadPoolExecutor(max_workers=POOL_THREADS)
        self._slots = threading.BoundedSemaphore(POOL_THREADS + POOL_QUEUE)

    def process_request(self, request, client_address):
        if not self._slots.acquire(blocking=False):
            self.shutdown_request(request)
            return
        # The first request's head is due from now, waiting in the queue included: a crowd of slow
        # clients is let go within that time, whether a thread took them up or not.
        first_head = self.deadlines.arm(request, HEAD_SECONDS)
        self._pool.submit(self._serve, request, client_address, first_head)

    def _serve(self, request, client_address, first_head):
        try:
            self.RequestHandlerClass(request, client_address, self, first_head)
        except Exception:
            self.handle_error(request, client_address)
        finally:
            self.deadlines.cancel(first_head)
            self.shutdown_request(request)
            self._slots.release()

    def handle_error(self, request, client_address):
        pass  # a client that went away, or one whose time ran out


def accepted(header):
    """The content codings an Accept-Encoding header allows (q=0 refuses one)."""
    out = set()
    for item in (header or "").split(","):
        name, _, params = item.strip().partition(";")
        q = params.strip()
        if q.startswith("q=") and q[2:].strip() in ("0", "0.0", "0.00", "0.000"):
            continue
        if name.strip():
            out.add(name.strip().lower())
    return out


class Handler(http.server.BaseHTTPRequestHandler):
    site = None  # set by main
    security_headers = []  # set by main, from the headers file
    protocol_version = "HTTP/1.1"
    timeout = IDLE_SECONDS  # every read and write of the connection

    def __init__(self, request, client_address, server, first_head):
        # The deadline of the request head being read: the first one's was armed at the connection.
        self.head_deadline = first_head
        self.requests_served = 0
        super().__init__(request, client_address, server)

    def handle_one_request(self):
        # A later request may wait for its first byte as long as an idle connection stays open, then
        # has as long as the first to come whole.
        if self.requests_served:
            try:
                if not self.rfile.peek(1):
                    self.close_connection = True
                    return
            except OSError:
                self.close_connection = True
                return
            self.head_deadline = self.server.deadlines.arm(self.connection, HEAD_SECONDS)
        try:
            super().handle_one_request()
        finally:
            self.server.deadlines.cancel(self.head_deadline)
        self.requests_served += 1

    def parse_request(self):
        ok = super().parse_request()
        # The head is in; sending the answer is bounded by the idle time alone.
        self.server.deadlines.cancel(self.head_deadline)
        return ok

    def send_response(self, code, message=None):
        # As the base class does, without its Server header (which names Python's version).
        self.log_request(code)
        self.send_response_only(code, message)
        self.send_header("Date", self.date_time_string())
        for name, value in self.security_headers:
            self.send_header(name, value)

    def do_GET(self):
        self.answer(body=True)

    def do_HEAD(self):
        self.answer(body=False)

    def answer(self, body):
        path = self.site.file_of(self.path)
        if path is None:
            return self.refuse(404, "Not found")
        send, coding = path, None
        wanted = accepted(self.headers.get("Accept-Encoding"))
        if not path.endswith((".br", ".gz")):
            for name, suffix in ENCODINGS:
                # Some files (PNG, Ogg) are compressed already: their copy can come out larger.
                if name in wanted and os.path.isfile(path + suffix) and \
                        os.path.getsize(path + suffix) < os.path.getsize(path):
                    send, coding = path + suffix, name
                    break
        tag = self.site.tag(path)
        if coding:
            tag = tag[:-1] + "-" + coding + '"'
        common = [("Cache-Control", "no-cache"), ("ETag", tag), ("Vary", "Accept-Encoding")]
        if tag in [t.strip() for t in (self.headers.get("If-None-Match") or "").split(",")]:
            self.send_response(304)
            for k, v in common:
                self.send_header(k, v)
            self.send_header("Content-Length", "0")
            return self.end_headers()
        ext = os.path.splitext(path)[1].lower()
        size = os.path.getsize(send)
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(ext, "application/octet-stream"))
        if coding:
            self.send_header("Content-Encoding", coding)
        self.send_header("Content-Length", str(size))
        for k, v in common:
            self.send_header(k, v)
        self.end_headers()
        if body:
            with open(send, "rb") as f:
                while block := f.read(1 << 16):
                    self.wfile.write(block)

    def refuse(self, code, text):
        data = (text + "\n").encode()
        self.send_response(code)
        self.send_header("Content-Type", "text/plain; charset=utf-8")
        self.send_header("Content-Length", str(len(data)))
        self.send_header("Cache-Control", "no-cache")
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(data)

    def send_error(self, code, message=None, explain=None):
        # Malformed requests and unknown methods: a short plain answer, no page naming the server.
        self.close_connection = True
        self.refuse(code, message or "Bad request")

    def log_message(self, format, *args):
        pass


def network_addresses():
    try:
        with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as s:
            s.connect(("192.0.2.1", 9))  # no packet is sent; this only picks the outgoing interface
            return [s.getsockname()[0]]
    except OSError:
        return []


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--bind", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--headers", default=HEADERS_FILE, help="the security headers, one 'Name: value' a line")
    parser.add_argument("folder")
    args = parser.parse_args()
    if not os.path.isdir(args.folder):
        print(f"no site folder at {args.folder}: build it first (scripts/web --build-only)", file=sys.stderr)
        return 1
    Handler.site = Site(args.folder)
    Handler.security_headers = read_headers(args.headers)
    server = PooledHTTPServer((args.bind, args.port), Handler)
    port = server.server_address[1]
    if args.bind == "0.0.0.0":
        print("serving the game to the whole network:", flush=True)
        for address in network_addresses() or ["<this machine's address>"]:
            print(f"  http://{address}:{port}/", flush=True)
    else:
        print(f"serving http://{args.bind}:{port}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
