#!/usr/bin/env python3
"""Serves the browser game's site folder and prints its address.

Only files of the folder are served: no listings, nothing outside it (no "..", no links leading
out), no hidden files, and no Server header naming a version. A file's precompressed copy beside it
(FILE.br, FILE.gz, made by the build) is sent when the browser accepts that encoding and the copy
is the smaller. Every answer
says "no-cache" with an ETag made from the file's content, so the browser asks again each time and
gets a short 304 when nothing changed; the page's service worker keeps its own copies by content
hash, so this suits it and a rebuilt game is never taken from a stale cache.
"""
import argparse
import hashlib
import http.server
import os
import socket
import sys
import threading
import urllib.parse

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
    protocol_version = "HTTP/1.1"

    def send_response(self, code, message=None):
        # As the base class does, without its Server header (which names Python's version).
        self.log_request(code)
        self.send_response_only(code, message)
        self.send_header("Date", self.date_time_string())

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
        common = [("Cache-Control", "no-cache"), ("ETag", tag), ("Vary", "Accept-Encoding"),
                  ("X-Content-Type-Options", "nosniff")]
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
    parser.add_argument("folder")
    args = parser.parse_args()
    if not os.path.isdir(args.folder):
        print(f"no site folder at {args.folder}: build it first (scripts/web --build-only)", file=sys.stderr)
        return 1
    Handler.site = Site(args.folder)
    server = http.server.ThreadingHTTPServer((args.bind, args.port), Handler)
    server.daemon_threads = True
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
