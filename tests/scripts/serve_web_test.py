#!/usr/bin/env python3
"""scripts/serve-web run as players and the browser test run it: a page folder in a temporary
directory, the server started on a free port, and real HTTP requests against it."""

import gzip
import http.client
import importlib.machinery
import importlib.util
import os
import re
import socket
import subprocess
import sys
import tempfile
import time
import unittest

SERVE_WEB = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "serve-web")


def load_serve_web():
    loader = importlib.machinery.SourceFileLoader("serve_web", SERVE_WEB)
    spec = importlib.util.spec_from_loader("serve_web", loader)
    module = importlib.util.module_from_spec(spec)
    loader.exec_module(module)
    return module


serve_web = load_serve_web()

PROGRAM = b"\0asm\1\0\0\0" + b"pathwell program bytes " * 4000


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(data)


class Server:
    """serve-web on a page folder, stopped when the test ends."""

    def __init__(self, folder, *arguments):
        self.process = subprocess.Popen([sys.executable, SERVE_WEB, *arguments, folder],
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        self.first_line = self.process.stdout.readline().strip()
        match = re.fullmatch(r"Serving Pathwell on http://127\.0\.0\.1:(\d+)/", self.first_line)
        if not match:
            self.stop()
            raise AssertionError(f"unexpected first line {self.first_line!r}; stderr: {self.process.stderr.read()}")
        self.port = int(match.group(1))

    def get(self, path, method="GET", **headers):
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=10)
        try:
            connection.request(method, path, headers=headers)
            response = connection.getresponse()
            return response.status, {k.lower(): v for k, v in response.getheaders()}, response.read()
        finally:
            connection.close()

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=10)
        self.process.stdout.close()
        self.process.stderr.close()


class ServeWebTest(unittest.TestCase):
    def setUp(self):
        self.temp = tempfile.TemporaryDirectory()
        self.page = os.path.join(self.temp.name, "page")
        write(os.path.join(self.page, "index.html"), b"<!DOCTYPE html><title>Pathwell</title>")
        write(os.path.join(self.page, "pathwell.js"), b"var Module;" * 500)
        write(os.path.join(self.page, "pathwell.wasm"), PROGRAM)
        write(os.path.join(self.page, "pathwell.data"), b"content" * 3000)
        write(os.path.join(self.page, "manifest.webmanifest"), b'{"name": "Pathwell"}')
        write(os.path.join(self.page, "icon-192.png"), b"\x89PNG\r\n\x1a\n" * 200)
        write(os.path.join(self.page, "levels", "notes.txt"), b"a folder without an index")
        write(os.path.join(self.page, ".git", "config"), b"[core]")
        write(os.path.join(self.temp.name, "secret.txt"), b"outside the page")
        os.symlink(os.path.join(self.temp.name, "secret.txt"), os.path.join(self.page, "link.txt"))
        self.server = Server(self.page)

    def tearDown(self):
        self.server.stop()
        self.temp.cleanup()

    def test_content_types_the_browser_needs(self):
        cases = [
            ("/", "text/html; charset=utf-8"),
            ("/index.html", "text/html; charset=utf-8"),
            ("/?scene=LP1_level-1", "text/html; charset=utf-8"),
            ("/pathwell.js", "text/javascript; charset=utf-8"),
            ("/pathwell.wasm", "application/wasm"),
            ("/pathwell.data", "application/octet-stream"),
            ("/manifest.webmanifest", "application/manifest+json"),
            ("/icon-192.png", "image/png"),
        ]
        for path, expected in cases:
            with self.subTest(path=path):
                status, headers, _ = self.server.get(path)
                self.assertEqual(status, 200)
                self.assertEqual(headers["content-type"], expected)
                self.assertEqual(headers["x-content-type-options"], "nosniff")

    def test_gzip_only_for_big_downloads_and_only_when_accepted(self):
        cases = [
            # path, Accept-Encoding, compressed
            ("/pathwell.wasm", "gzip, deflate, br", True),
            ("/pathwell.data", "br;q=1.0, gzip;q=0.8", True),
            ("/pathwell.js", "*", True),
            ("/pathwell.wasm", "gzip;q=0", False),
            ("/pathwell.wasm", "identity", False),
            ("/pathwell.wasm", None, False),
            ("/icon-192.png", "gzip", False),
            ("/index.html", "gzip", False),
        ]
        for path, accept, compressed in cases:
            with self.subTest(path=path, accept=accept):
                headers = {"Accept-Encoding": accept} if accept else {}
                status, answer, body = self.server.get(path, **headers)
                self.assertEqual(status, 200)
                with open(os.path.join(self.page, path.lstrip("/")), "rb") as source:
                    original = source.read()
                if compressed:
                    self.assertEqual(answer.get("content-encoding"), "gzip")
                    self.assertLess(len(body), len(original))
                    self.assertEqual(gzip.decompress(body), original)
                else:
                    self.assertNotIn("content-encoding", answer)
                    self.assertEqual(body, original)
                self.assertEqual(int(answer["content-length"]), len(body))

    def test_nothing_outside_the_folder_and_no_listings(self):
        for path in ["/../secret.txt", "/%2e%2e/secret.txt", "/..%2fsecret.txt", "/levels/../../secret.txt",
                     "/link.txt", "/.git/config", "/levels/", "/missing.js", "/pathwell.js%00.png",
                     "/%ff%fe", "/levels\\..\\..\\secret.txt"]:
            with self.subTest(path=path):
                status, _, body = self.server.get(path)
                self.assertEqual(status, 404)
                self.assertNotIn(b"outside the page", body)
                self.assertNotIn(b"notes.txt", body)

    def test_a_folder_without_its_slash_is_redirected(self):
        status, headers, _ = self.server.get("/levels?x=1")
        self.assertEqual(status, 301)
        self.assertEqual(headers["location"], "/levels/?x=1")

    def test_a_reload_sees_a_new_build(self):
        status, headers, _ = self.server.get("/pathwell.wasm", **{"Accept-Encoding": "gzip"})
        self.assertEqual(status, 200)
        self.assertEqual(headers["cache-control"], "no-cache")
        etag = headers["etag"]

        status, _, body = self.server.get("/pathwell.wasm", **{"Accept-Encoding": "gzip", "If-None-Match": etag})
        self.assertEqual((status, body), (304, b""))

        rebuilt = PROGRAM + b"rebuilt"
        path = os.path.join(self.page, "pathwell.wasm")
        write(path, rebuilt)
        later = time.time() + 5
        os.utime(path, (later, later))
        status, headers, body = self.server.get("/pathwell.wasm", **{"Accept-Encoding": "gzip", "If-None-Match": etag})
        self.assertEqual(status, 200)
        self.assertNotEqual(headers["etag"], etag)
        self.assertEqual(gzip.decompress(body), rebuilt)

    def test_head_answers_without_a_body(self):
        status, headers, body = self.server.get("/pathwell.wasm", method="HEAD")
        self.assertEqual(status, 200)
        self.assertEqual(int(headers["content-length"]), len(PROGRAM))
        self.assertEqual(body, b"")


class ServeWebStartTest(unittest.TestCase):
    def run_serve_web(self, *arguments):
        return subprocess.run([sys.executable, SERVE_WEB, *arguments], capture_output=True, text=True, timeout=30)

    def test_a_folder_without_a_page_is_refused(self):
        with tempfile.TemporaryDirectory() as empty:
            result = self.run_serve_web(empty)
        self.assertEqual(result.returncode, 2)
        self.assertIn("no index.html", result.stderr)
        self.assertEqual(result.stdout, "")

    def test_a_port_in_use_is_reported(self):
        with tempfile.TemporaryDirectory() as page, socket.socket() as taken:
            write(os.path.join(page, "index.html"), b"<title>Pathwell</title>")
            taken.bind(("127.0.0.1", 0))
            taken.listen()
            result = self.run_serve_web("--port", str(taken.getsockname()[1]), page)
        self.assertEqual(result.returncode, 1)
        self.assertIn("cannot listen on 127.0.0.1", result.stderr)

    def test_the_chosen_port_is_the_one_printed(self):
        with tempfile.TemporaryDirectory() as page:
            write(os.path.join(page, "index.html"), b"<title>Pathwell</title>")
            with socket.socket() as probe:
                probe.bind(("127.0.0.1", 0))
                port = probe.getsockname()[1]
            server = Server(page, "--port", str(port))
            try:
                self.assertEqual(server.port, port)
                self.assertEqual(server.get("/")[0], 200)
            finally:
                server.stop()


class AcceptsGzipTest(unittest.TestCase):
    def test_accept_encoding_values(self):
        cases = [
            ("gzip", True),
            ("GZIP", True),
            ("deflate, gzip;q=0.5", True),
            ("gzip;q=0", False),
            ("gzip; q=0.0", False),
            ("*", True),
            ("*;q=0", False),
            ("*, gzip;q=0", False),
            ("gzip;q=0, *", False),
            ("br", False),
            ("", False),
            (None, False),
            ("gzip;q=nonsense", False),
        ]
        for value, expected in cases:
            with self.subTest(value=value):
                self.assertEqual(serve_web.accepts_gzip(value), expected)


if __name__ == "__main__":
    unittest.main()
