#!/usr/bin/env python3
"""Serves the browser build's folder (make web-serve).

  serve.py --dir build/web/site [--host 127.0.0.1] [--port 8000]

127.0.0.1 by default; --host 0.0.0.0 listens on the local network too, so a phone on the same network
can play (the addresses to open are printed). Phones give motion sensors, vibration and the wake
lock only to secure pages: --tls serves HTTPS with a certificate made for this machine (the phone asks
once whether to trust it). Files with a .gz twin are sent compressed to browsers
that accept it, as any web server configured for the folder would.
"""
import argparse
import http.server
import os
import socket
import ssl
import subprocess
import sys

TYPES = {".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream",
         ".html": "text/html; charset=utf-8", ".webmanifest": "application/manifest+json",
         ".otf": "font/otf", ".ttf": "font/ttf"}


class Handler(http.server.SimpleHTTPRequestHandler):
    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        ext = os.path.splitext(path)[1]
        gz = path + ".gz"
        if "gzip" in self.headers.get("Accept-Encoding", "") and os.path.isfile(gz) and os.path.isfile(path):
            try:
                f = open(gz, "rb")
            except OSError:
                return super().send_head()
            self.send_response(200)
            self.send_header("Content-Type", TYPES.get(ext, "application/octet-stream"))
            self.send_header("Content-Encoding", "gzip")
            self.send_header("Content-Length", str(os.fstat(f.fileno()).st_size))
            self.send_header("Vary", "Accept-Encoding")
            self.end_headers()
            return f
        return super().send_head()

    def guess_type(self, path):
        return TYPES.get(os.path.splitext(path)[1]) or super().guess_type(path)

    def log_message(self, fmt, *args):
        if os.environ.get("ZN_SERVE_QUIET") != "1":
            super().log_message(fmt, *args)


def local_addresses():
    out = set()
    try:
        s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        s.connect(("192.0.2.1", 9))  # no packet is sent: this only picks the outgoing interface
        out.add(s.getsockname()[0])
        s.close()
    except OSError:
        pass
    try:
        for info in socket.getaddrinfo(socket.gethostname(), None, socket.AF_INET):
            out.add(info[4][0])
    except OSError:
        pass
    return sorted(a for a in out if not a.startswith("127."))


def certificate(folder):
    os.makedirs(folder, exist_ok=True)
    cert, key = os.path.join(folder, "cert.pem"), os.path.join(folder, "key.pem")
    if not (os.path.isfile(cert) and os.path.isfile(key)):
        subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "30", "-subj",
                        "/CN=zephyr-nook local server", "-keyout", key, "-out", cert], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.chmod(key, 0o600)
    return cert, key


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--dir", required=True)
    ap.add_argument("--host", default="127.0.0.1")
    ap.add_argument("--port", type=int, default=8000)
    ap.add_argument("--tls", action="store_true", help="serve HTTPS with a certificate made for this machine")
    a = ap.parse_args()
    if not os.path.isfile(os.path.join(a.dir, "index.html")):
        sys.exit(f"serve: {a.dir} has no index.html (run make web)")
    site = os.path.abspath(a.dir)
    scheme = "https" if a.tls else "http"
    server = http.server.ThreadingHTTPServer((a.host, a.port), Handler)
    if a.tls:
        # Kept beside the site, never inside it (the folder is what gets served).
        cert, key = certificate(os.path.join(os.path.dirname(site), "tls"))
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(cert, key)
        server.socket = context.wrap_socket(server.socket, server_side=True)
    os.chdir(site)
    port = server.server_address[1]
    print(f"serve: {scheme}://{'127.0.0.1' if a.host in ('0.0.0.0', '') else a.host}:{port}/", flush=True)
    if a.host in ("0.0.0.0", ""):
        for addr in local_addresses():
            print(f"serve: on the local network: {scheme}://{addr}:{port}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
