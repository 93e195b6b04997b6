#!/usr/bin/python3
"""A small X program for the watcher's test, starting the way real games do: an input-only window,
a window mapped and dropped, then the window it draws in: a black clear, the picture (white on the
left), a panel that comes late (grey, at the bottom), then a little square blinking until it is
ended."""

import time

from Xlib import X, display

WIDTH, HEIGHT = 200, 100
PANEL_DELAY_S = 0.3
BLINK_S = 0.05

screen_display = display.Display()
screen = screen_display.screen()
root = screen.root

root.create_window(0, 0, 1, 1, 0, 0, window_class=X.InputOnly)
dropped = root.create_window(0, 0, WIDTH, HEIGHT, 0, screen.root_depth)
dropped.map()
screen_display.sync()
dropped.destroy()

window = root.create_window(10, 10, WIDTH, HEIGHT, 0, screen.root_depth)
window.map()


def fill(pixel, x, y, width, height):
    gc = window.create_gc(foreground=pixel)
    window.fill_rectangle(gc, x, y, width, height)
    gc.free()
    screen_display.sync()


fill(screen.black_pixel, 0, 0, WIDTH, HEIGHT)
time.sleep(BLINK_S)
fill(screen.white_pixel, 0, 0, WIDTH // 2, HEIGHT)
time.sleep(PANEL_DELAY_S)
fill(0x808080, 0, HEIGHT * 3 // 4, WIDTH, HEIGHT // 4)
on = False
while True:
    time.sleep(BLINK_S)
    on = not on
    fill(0xFF0000 if on else 0x0000FF, WIDTH * 3 // 4, HEIGHT // 4, 8, 8)
