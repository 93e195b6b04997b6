"""One measured start of a program: exec'd in a home folder of its own on the bench's display,
watched until its screen settles, its memory and threads read, optionally its CPU over an idle
period counted, then ended (SIGTERM to its process group, SIGKILL if it lingers)."""

import os
import signal
import subprocess
import time

from . import proc_stats

STOP_TIMEOUT_S = 5.0


class StartFailed(RuntimeError):
    pass


def environment(display_name, home):
    """The same plain environment for every program: its own HOME and XDG folders, the bench's
    display, a UTF-8 locale, and nothing of the caller's session (no audio or video driver
    chosen, no session bus)."""
    folders = {
        "XDG_CONFIG_HOME": os.path.join(home, ".config"),
        "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
        "XDG_CACHE_HOME": os.path.join(home, ".cache"),
    }
    for folder in folders.values():
        os.makedirs(folder, exist_ok=True)
    return {"PATH": "/usr/local/bin:/usr/bin:/bin:/usr/games", "HOME": home,
            "DISPLAY": display_name, "LANG": "C.UTF-8", **folders}


def measure(command, env, log_path, watcher, watch_s, quiet_ms, idle_s):
    """Figures of one start: mapped_ms, paint_ms, picture_ms, settled_ms (None when not seen), rss_anon_kib,
    rss_kib, threads, and with idle_s also idle_cpu_percent and idle_frames."""
    with open(log_path, "ab") as log:
        start_ns = watcher.begin()
        process = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL, stdout=log,
                                   stderr=log, start_new_session=True)
        try:
            return _figures(process, watcher, start_ns, watch_s, quiet_ms, idle_s)
        finally:
            _stop(process)


def _figures(process, watcher, start_ns, watch_s, quiet_ms, idle_s):
    alive = lambda: process.poll() is None  # noqa: E731
    watcher.watch(alive, start_ns + int(watch_s * 1e9), quiet_ms)
    if not alive():
        raise StartFailed(f"exited with status {process.returncode} during start-up")
    trace = watcher.trace()
    figures = {"mapped_ms": trace.mapped_ms, "paint_ms": trace.first_paint_ms(),
               "picture_ms": trace.first_picture_ms(),
               "settled_ms": trace.settled_ms(), **proc_stats.memory_and_threads(process.pid)}
    if idle_s:
        watcher.stop_sampling()
        ticks_before = proc_stats.cpu_ticks(process.pid)
        watcher.watch(alive, time.monotonic_ns() + int(idle_s * 1e9), None)
        if not alive():
            raise StartFailed(f"exited with status {process.returncode} at idle")
        ticks = proc_stats.cpu_ticks(process.pid) - ticks_before
        figures["idle_cpu_percent"] = 100.0 * ticks / proc_stats.CLOCK_TICKS_PER_SECOND / idle_s
        figures["idle_frames"] = watcher.frames_unsampled
    return figures


def _stop(process):
    if process.poll() is not None:
        return
    try:
        os.killpg(process.pid, signal.SIGTERM)
        process.wait(timeout=STOP_TIMEOUT_S)
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        process.wait()
    except ProcessLookupError:
        process.wait()
