#!/usr/bin/python3
"""The watcher and a measured start on a real Xvfb, with a small X program that starts the way
games do (tests/tools/bench_peers/painter.py): which window and which frames the figures come
from, and that the program is ended afterwards."""

import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools"))
from benchpeers import screen_trace, starts, watcher, xserver  # noqa: E402

GREY = bytes([0x80, 0x80, 0x80])
WHITE = bytes([0xFF, 0xFF, 0xFF])


def holds(frame, colour):
    pixels = frame.pixels
    return any(pixels[i:i + 3] == colour for i in range(0, len(pixels), screen_trace.PIXEL_BYTES))


def running_painters():
    painter = os.path.join(HERE, "painter.py").encode()
    found = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/cmdline", "rb") as cmdline:
                if painter in cmdline.read().split(b"\0"):
                    found.append(int(pid))
        except OSError:
            pass  # gone meanwhile
    return found


class WatcherTest(unittest.TestCase):
    def test_a_start_of_the_painter(self):
        with xserver.Xvfb() as x, tempfile.TemporaryDirectory() as home:
            watch = watcher.Watcher(x.name)
            try:
                env = starts.environment(x.name, home)
                # Longer than the loop window, so the blinking square is known as a loop.
                watch_s = screen_trace.LOOP_MS / 1000 + 1.5
                figures = starts.measure([sys.executable, os.path.join(HERE, "painter.py")], env,
                                         os.path.join(home, "log.txt"), watch, watch_s, 1000, 0.5)
                trace = watch.trace()
            finally:
                watch.close()
            with open(os.path.join(home, "log.txt"), encoding="utf-8", errors="replace") as log:
                self.assertEqual(log.read(), "", "the painter ran without an error")

        self.assertEqual(running_painters(), [], "the painter was ended with its start")
        frames = trace.main_window_frames()
        first_white = next(f.time_ms for f in frames if holds(f, WHITE))
        first_grey = next(f.time_ms for f in frames if holds(f, GREY))
        self.assertLessEqual(figures["mapped_ms"], figures["paint_ms"])
        self.assertLessEqual(figures["paint_ms"], figures["picture_ms"])
        self.assertEqual(figures["picture_ms"], first_white)
        self.assertEqual(figures["settled_ms"], first_grey, "the panel settles it, the blinking does not")
        self.assertTrue(trace.cut_off, "the painter was still blinking when the watch ended")
        self.assertEqual(figures["threads"], 1)
        self.assertGreater(figures["rss_anon_kib"], 0)
        self.assertGreater(figures["idle_frames"], 0, "the blinking goes on at idle")
        self.assertGreaterEqual(figures["idle_cpu_percent"], 0)


if __name__ == "__main__":
    unittest.main()
