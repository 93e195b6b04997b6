"""What the watcher saw of one start, and the times read from it: the window mapped, the first
repaint, the first frame that shows a picture, and the screen settled.

A frame is a repaint of one of the program's windows, with pixels sampled along a few rows of that
window right after it. A flat fill (the server clearing the window, a GL clear, the black frame a
fade starts from) is not a picture yet. The screen has settled when every sampled pixel has come
within COLOUR_TOLERANCE of the value it keeps to the end of the watch: a fade, a grow-in or a panel
sliding in is still settling, a faint shimmer is not. When the watch was cut off while the program
still repainted, the pixels that still moved in its last LOOP_MS are a looping animation (a hint
hand showing the first move) and are left out, as long as they are at most MAX_LOOPING_SHARE of the
pixels; past that the screen never settled."""

from dataclasses import dataclass, field

PIXEL_BYTES = 4             # the watcher samples 32-bit pixels; the fourth byte is padding
COLOUR_TOLERANCE = 8        # per channel, of 255
LOOP_MS = 3000.0
MAX_LOOPING_SHARE = 0.25
RUN_BYTES = 64 * PIXEL_BYTES


@dataclass
class Frame:
    time_ms: float
    window: int
    pixels: bytes  # the sampled rows of the window, PIXEL_BYTES per pixel

    def is_picture(self):
        """More than one colour among the sampled pixels."""
        colours = _colours(self.pixels)
        first = next(colours, None)
        return any(colour != first for colour in colours)


@dataclass
class ScreenTrace:
    mapped_ms: float | None = None  # the first top-level window of the program mapped
    frames: list[Frame] = field(default_factory=list)
    end_ms: float = 0.0             # when the watch ended
    cut_off: bool = False           # it ended at its time limit while the program still repainted

    def first_paint_ms(self):
        """Time of the first repaint of any of the program's windows, a flat fill too, or None."""
        return self.frames[0].time_ms if self.frames else None

    def first_picture_ms(self):
        """Time of the first frame whose sampled pixels are not all one colour, or None."""
        return next((frame.time_ms for frame in self.frames if frame.is_picture()), None)

    def settled_ms(self):
        """Time of the frame from which on every pixel that does not loop kept its final colour,
        or None when the program showed no picture or never settled."""
        picture_ms = self.first_picture_ms()
        if picture_ms is None:
            return None
        frames = self.main_window_frames()
        final = frames[-1].pixels
        looping = self._looping(frames, final) if self.cut_off else set()
        if len(looping) > MAX_LOOPING_SHARE * len(final) // PIXEL_BYTES:
            return None
        reached = frames[0].time_ms
        for frame, following in zip(frames, frames[1:]):
            if _pixels_away(frame, final) - looping:
                reached = following.time_ms
        return max(picture_ms, reached)

    def main_window_frames(self):
        """The frames of the window that painted last (a window made and dropped during start-up
        does not count)."""
        window = self.frames[-1].window
        return [f for f in self.frames if f.window == window]

    def _looping(self, frames, final):
        looping = set()
        for frame in frames:
            if frame.time_ms >= self.end_ms - LOOP_MS:
                looping |= _pixels_away(frame, final)
        return looping


def _colours(pixels):
    return (pixels[i:i + PIXEL_BYTES - 1] for i in range(0, len(pixels), PIXEL_BYTES))


def _pixels_away(frame, final):
    """Indexes of the pixels of frame further than the tolerance from their final colour (all of
    them when the window had another size). Runs of pixels equal to the final ones are skipped
    whole."""
    pixels = frame.pixels
    if len(pixels) != len(final):
        return set(range(len(final) // PIXEL_BYTES))
    away = set()
    for run in range(0, len(pixels), RUN_BYTES):
        if pixels[run:run + RUN_BYTES] == final[run:run + RUN_BYTES]:
            continue
        for i in range(run, min(run + RUN_BYTES, len(pixels)), PIXEL_BYTES):
            if any(abs(pixels[i + c] - final[i + c]) > COLOUR_TOLERANCE for c in range(PIXEL_BYTES - 1)):
                away.add(i // PIXEL_BYTES)
    return away
