"""What a running program holds and spends, read from /proc: private (anonymous) and whole
resident memory, its thread count and the CPU time of all its threads."""

import os

CLOCK_TICKS_PER_SECOND = os.sysconf("SC_CLK_TCK")


def memory_and_threads(pid):
    """RssAnon and VmRSS in KiB and the number of threads, from /proc/PID/status."""
    fields = {}
    with open(f"/proc/{pid}/status", encoding="ascii") as status:
        for line in status:
            name, _, value = line.partition(":")
            fields[name] = value.split()
    return {
        "rss_anon_kib": int(fields["RssAnon"][0]),
        "rss_kib": int(fields["VmRSS"][0]),
        "threads": int(fields["Threads"][0]),
    }


def cpu_ticks(pid):
    """User plus system CPU time of the process (all its threads) in clock ticks, from
    /proc/PID/stat."""
    with open(f"/proc/{pid}/stat", encoding="ascii") as stat:
        text = stat.read()
    # The command name is in parentheses and may hold spaces: the fields after it are fixed.
    after_name = text[text.rindex(")") + 2:].split()
    utime, stime = int(after_name[11]), int(after_name[12])
    return utime + stime
