"""The watcher on the X server: it sees every top-level window the program creates, maps and
paints (through the DAMAGE extension), stamps each with the monotonic clock in milliseconds since
the program was started, and samples the pixels of each repainted window along SAMPLED_ROWS rows.
Only one program runs on the bench's display at a time, so every top-level window is its own."""

import select
import time

from Xlib import X
from Xlib import display as xdisplay
from Xlib import error as xerror
from Xlib.ext import damage

from .screen_trace import Frame, ScreenTrace

SAMPLED_ROWS = 24


class Watcher:
    def __init__(self, display_name):
        self._display = xdisplay.Display(display_name)
        # Windows vanish while the watcher still talks about them (a window made and dropped
        # during start-up): those errors are expected and change nothing.
        self._display.set_error_handler(lambda *args: None)
        if not self._display.has_extension("DAMAGE"):
            raise RuntimeError(f"the X server on {display_name} has no DAMAGE extension")
        self._display.damage_query_version()
        self._root = self._display.screen().root
        self._root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self._display.sync()
        self._damage_code = self._display.extension_event.DamageNotify
        self._forget_start()

    def close(self):
        self._display.close()

    def begin(self):
        """A new start: forgets the last one and returns the clock (time.monotonic_ns) that its
        times count from; the program is to be exec'd right after."""
        self._drain()
        self._forget_start()
        self._start_ns = time.monotonic_ns()
        return self._start_ns

    def _forget_start(self):
        self._start_ns = 0
        self._trace = ScreenTrace()
        self._sampling = True
        self._picture_seen = False
        self.frames_unsampled = 0

    def trace(self):
        return self._trace

    def stop_sampling(self):
        """From now on repaints are only counted (frames_unsampled), not read back: reading pixels
        would cost the server time while the program is measured at idle."""
        self._sampling = False

    def watch(self, alive, until_ns, quiet_ms):
        """Handles events until until_ns, until alive() is false, or until quiet_ms passed without
        a repaint after the first picture (quiet_ms None: never)."""
        connection = self._display.fileno()
        while alive():
            now = time.monotonic_ns()
            quiet = self._quiet_for(now, quiet_ms)
            if now >= until_ns or quiet:
                self._trace.end_ms = self._ms(now)
                self._trace.cut_off = not quiet and bool(self._trace.frames)
                return
            timeout_s = min(until_ns - now, 50_000_000) / 1e9
            select.select([connection], [], [], timeout_s)
            while self._display.pending_events():
                self._handle(self._display.next_event())

    def _quiet_for(self, now_ns, quiet_ms):
        if quiet_ms is None or not self._picture_seen:
            return False
        last_frame_ms = self._trace.frames[-1].time_ms
        return self._ms(now_ns) - last_frame_ms >= quiet_ms

    def _handle(self, event):
        now_ms = self._ms(time.monotonic_ns())
        if event.type == X.CreateNotify and not event.override:
            self._follow(event.window)
        elif event.type == X.MapNotify and not event.override and self._trace.mapped_ms is None:
            self._trace.mapped_ms = now_ms
        elif event.type == self._damage_code:
            self._repainted(event, now_ms)

    def _follow(self, window):
        try:
            if window.get_attributes().win_class == X.InputOnly:
                return
        except xerror.XError:
            return  # already gone
        window.damage_create(damage.DamageReportRawRectangles)

    def _repainted(self, event, now_ms):
        if not self._sampling:
            self.frames_unsampled += 1
            return
        window = event.drawable
        pixels = self._sample(window, event.drawable_geometry)
        if pixels is not None:
            frame = Frame(now_ms, window.id, pixels)
            self._picture_seen = self._picture_seen or frame.is_picture()
            self._trace.frames.append(frame)

    @staticmethod
    def _sample(window, geometry):
        rows = []
        try:
            for k in range(1, SAMPLED_ROWS + 1):
                y = geometry.height * k // (SAMPLED_ROWS + 1)
                rows.append(window.get_image(0, y, geometry.width, 1, X.ZPixmap, 0xFFFFFFFF).data)
        except xerror.XError:
            return None  # the window went away while it was read
        return b"".join(rows)

    def _drain(self):
        self._display.sync()
        while self._display.pending_events():
            self._display.next_event()

    def _ms(self, ns):
        return (ns - self._start_ns) / 1e6
