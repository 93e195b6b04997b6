"""A private Xvfb for the bench: started on a display number of its own (or one the server picks,
for tests), ready once it answers, stopped at the end. No window manager and no compositor run on
it."""

import os
import subprocess
import time

from Xlib import display as xdisplay
from Xlib import error as xerror

READY_TIMEOUT_S = 10.0


class Xvfb:
    def __init__(self, number=None, width=1280, height=1024):
        """number None: the server takes the first free display."""
        self.name = None if number is None else f":{number}"
        self._number = number
        self._size = f"{width}x{height}x24"
        self._process = None

    def __enter__(self):
        arguments = ["-screen", "0", self._size, "-nolisten", "tcp", "-noreset"]
        if self._number is None:
            self._start_on_a_free_display(arguments)
        else:
            if os.path.exists(f"/tmp/.X{self._number}-lock"):
                raise RuntimeError(f"display {self.name} is in use (/tmp/.X{self._number}-lock): "
                                   "choose another with --display")
            self._process = subprocess.Popen(["Xvfb", self.name, *arguments],
                                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self._wait_until_ready()
        return self

    def _start_on_a_free_display(self, arguments):
        read_end, write_end = os.pipe()
        self._process = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), *arguments],
                                         pass_fds=[write_end], stdout=subprocess.DEVNULL,
                                         stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as announced:
            number = announced.readline().strip()
        if not number:
            raise RuntimeError(f"Xvfb exited with status {self._process.wait()} before taking a display")
        self.name = f":{number}"

    def __exit__(self, *exc):
        self._process.terminate()
        try:
            self._process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            self._process.kill()
            self._process.wait()

    def _wait_until_ready(self):
        deadline = time.monotonic() + READY_TIMEOUT_S
        while True:
            if self._process.poll() is not None:
                raise RuntimeError(f"Xvfb {self.name} exited with status {self._process.returncode}")
            try:
                xdisplay.Display(self.name).close()
                return
            except (xerror.DisplayError, ConnectionError, OSError):
                if time.monotonic() > deadline:
                    raise RuntimeError(f"Xvfb {self.name} did not answer in {READY_TIMEOUT_S:.0f} s")
                time.sleep(0.05)
