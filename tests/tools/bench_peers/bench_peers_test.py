#!/usr/bin/env python3
"""The bench's own logic without an X server: the times read from a made-up screen trace, the
figures read from /proc of a real process, and the table of medians and ratios from fixed numbers."""

import os
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools"))
from benchpeers import proc_stats, table  # noqa: E402
from benchpeers.programs import PATHWELL, PATHWELL_LEVEL  # noqa: E402
from benchpeers.screen_trace import Frame, ScreenTrace  # noqa: E402

WIDTH = 10  # pixels of a made-up sampled screen


def screen(*colours):
    """Sampled pixels: colour[i] (a grey level) for pixel i, the rest of the WIDTH pixels black."""
    levels = list(colours) + [0] * (WIDTH - len(colours))
    return b"".join(bytes([v, v, v, 0]) for v in levels)


def flat(level):
    return screen(*([level] * WIDTH))


class ScreenTraceTest(unittest.TestCase):
    def trace(self, frames, end_ms=None, cut_off=False, mapped_ms=5.0):
        made = [Frame(t, window, pixels) for t, window, pixels in frames]
        return ScreenTrace(mapped_ms, made, end_ms if end_ms is not None else made[-1].time_ms + 1000,
                           cut_off)

    def test_flat_fills_are_not_the_first_picture(self):
        trace = self.trace([(10, 1, flat(0)), (20, 1, flat(40)), (30, 1, screen(200, 100))])
        self.assertEqual(trace.first_paint_ms(), 10)
        self.assertEqual(trace.first_picture_ms(), 30)

    def test_no_picture_means_no_times(self):
        self.assertIsNone(ScreenTrace().first_paint_ms())
        trace = self.trace([(10, 1, flat(0)), (20, 1, flat(0))])
        self.assertIsNone(trace.first_picture_ms())
        self.assertIsNone(trace.settled_ms())

    def test_settled_cases(self):
        # (name, frames, cut_off, settled)
        fade = [(10 * k, 1, screen(*[25 * k] * 3)) for k in range(1, 11)]
        loop = [(t, 1, screen(200, 200, 200, 100 if (t // 100) % 2 else 150)) for t in range(100, 6000, 100)]
        cases = [
            ("a single painted frame", [(50, 1, screen(200, 100))], False, 50),
            ("a fade lasts until its last step", fade, False, 100),
            ("a shimmer within the tolerance has settled",
             [(10, 1, screen(200, 100)), (500, 1, screen(204, 97)), (900, 1, screen(200, 100))], False, 10),
            ("a panel coming late is part of settling",
             [(10, 1, screen(200)), (300, 1, screen(200)), (1200, 1, screen(200, 0, 0, 0, 90, 90))], False, 1200),
            ("a small part looping to the end is left out",
             [(50, 1, screen(30, 60))] + [(80, 1, screen(200, 200, 200))] + loop, True, 80),
            ("the same loop with the watch not cut off never settles earlier than its last move",
             [(50, 1, screen(30, 60))] + [(80, 1, screen(200, 200, 200))] + loop, False, 5900),
            ("a window dropped during start-up does not count",
             [(10, 1, screen(200, 100)), (300, 2, flat(0)), (400, 2, screen(9, 90))], False, 400),
            ("a resized window moves every pixel",
             [(10, 1, screen(200, 100)), (700, 1, screen(200, 100) + screen(200, 100))], False, 700),
        ]
        for name, frames, cut_off, settled in cases:
            with self.subTest(name):
                self.assertEqual(self.trace(frames, cut_off=cut_off).settled_ms(), settled)

    def test_a_screen_mostly_looping_never_settled(self):
        frames = [(t, 1, screen(*[100 + (t // 100) % 2 * 50] * 5)) for t in range(100, 6000, 100)]
        self.assertIsNone(self.trace(frames, cut_off=True).settled_ms())


class ProcStatsTest(unittest.TestCase):
    def test_a_running_program_whose_name_has_spaces_and_parentheses(self):
        with tempfile.TemporaryDirectory() as folder:
            program = os.path.join(folder, "odd) (name")
            with open(program, "w", encoding="ascii") as script:
                script.write("#!/bin/sh\nwhile :; do :; done\n")
            os.chmod(program, 0o755)
            process = subprocess.Popen([program])
            try:
                deadline = time.monotonic() + 20
                ticks = 0
                while ticks == 0 and time.monotonic() < deadline:
                    time.sleep(0.05)
                    ticks = proc_stats.cpu_ticks(process.pid)
                self.assertGreater(ticks, 0, "a busy loop spends CPU time")
                figures = proc_stats.memory_and_threads(process.pid)
            finally:
                process.kill()
                process.wait()
        self.assertEqual(figures["threads"], 1)
        self.assertGreater(figures["rss_kib"], figures["rss_anon_kib"])
        self.assertGreater(figures["rss_anon_kib"], 0)


class TableTest(unittest.TestCase):
    def test_median_of_what_was_seen(self):
        for values, expected in [([3, 1, 2], 2), ([4, 1, 2, 3], 2.5), ([None, 5, None], 5), ([None], None), ([], None)]:
            with self.subTest(values=values):
                self.assertEqual(table.median(values), expected)

    def test_ratio(self):
        for ours, theirs, expected in [(50, 100, 0.5), (300, 100, 3.0), (0, 0, 1.0), (1, 0, None),
                                       (None, 3, None), (3, None, None)]:
            with self.subTest(ours=ours, theirs=theirs):
                self.assertEqual(table.ratio(ours, theirs), expected)

    def results(self):
        def starts(**figures):  # each figure a list, one value per start
            count = len(next(iter(figures.values())))
            return [{key: values[i] for key, values in figures.items()} for i in range(count)]
        return {
            PATHWELL: starts(mapped_ms=[90, 110, 100], settled_ms=[400, 380, 390], rss_anon_kib=[20480] * 3,
                             idle_cpu_percent=[None, None, 0.1], idle_frames=[None, None, 3]),
            PATHWELL_LEVEL: starts(settled_ms=[1000, 1200, 1100]),
            "Slow": starts(mapped_ms=[200, 210, 190], settled_ms=[500, 520, 480], rss_anon_kib=[10240] * 3,
                           idle_cpu_percent=[None, None, 0.0], idle_frames=[None, None, 0]),
            "Fast": starts(mapped_ms=[50, 60, 40], settled_ms=[None, 800, 800], rss_anon_kib=[40960] * 3,
                           idle_cpu_percent=[None, None, 0.2], idle_frames=[None, None, 1]),
        }

    def test_rows_hold_medians_ratios_and_the_best_peer(self):
        header, body = table.rows(self.results(), ["Slow", "Fast"])
        self.assertEqual(header, ["figure", "Pathwell", "Slow", "Fast", "best peer", "Pathwell ÷ best"])
        by_label = {row[0]: row for row in body}
        self.assertEqual(by_label["window mapped (ms)"], ["window mapped (ms)", "100", "200 (0.50×)", "50 (2.00×)",
                                                          "50 Fast", "2.00×"])
        self.assertEqual(by_label["screen settled in a level (ms)"][1:], ["1,100", "500 (2.20×)", "800 (1.38×)",
                                                                          "500 Slow", "2.20×"])
        self.assertEqual(by_label["private memory (RssAnon) (MiB)"][1:], ["20.0", "10.0 (2.00×)", "40.0 (0.50×)",
                                                                          "10.0 Slow", "2.00×"])
        self.assertEqual(by_label["idle CPU (%)"][1:], ["0.10", "0.00 (—)", "0.20 (0.50×)", "0.00 Slow", "—"])
        self.assertEqual(by_label["repaints at idle"][1:], ["3", "0", "1", "0 Slow", ""])
        self.assertEqual(by_label["threads at idle"][1:], ["—", "—", "—", "—", "—"])

    def test_text_and_markdown_carry_the_same_cells(self):
        header, body = table.rows(self.results(), ["Slow", "Fast"])
        text_lines = table.text(header, body).splitlines()
        markdown_lines = table.markdown(header, body).splitlines()
        self.assertEqual(len(text_lines), 1 + len(body))
        self.assertEqual(len(markdown_lines), 2 + len(body))
        for row, text_line, markdown_line in zip(body, text_lines[1:], markdown_lines[2:]):
            self.assertEqual(text_line.split("  ")[0].strip(), row[0])
            self.assertEqual([c.strip() for c in markdown_line.strip("|").split("|")], row)


if __name__ == "__main__":
    unittest.main()
