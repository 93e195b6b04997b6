"""The parts of tools/bench-peers: the X server, the watcher on it, the measured starts, the
figures read from /proc and the table of medians and ratios."""
