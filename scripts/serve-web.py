#!/usr/bin/env python3
"""Serves the browser build's folder on 127.0.0.1, as a school's web server would.

    scripts/serve-web.py SITE [PORT]

PORT 0 takes a free port; the line "serving http://127.0.0.1:PORT/" on stdout says which, once
the server listens. WebAssembly must come as application/wasm for the browser to compile it as
it arrives, and the web manifest as application/manifest+json.
"""
import functools
import http.server
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".mjs": "text/javascript",
        ".webmanifest": "application/manifest+json",
    }

    def log_message(self, format, *args):
        pass


def main():
    site = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8080
    server = http.server.ThreadingHTTPServer(
        ("127.0.0.1", port), functools.partial(Handler, directory=site))
    print(f"serving http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
