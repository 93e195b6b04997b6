"""The bench's one table: the median of each figure over the starts, for Pathwell and each peer,
with Pathwell's ratio to each peer and to the best peer (every figure is better when lower), as
aligned text or as Markdown."""

import statistics
from dataclasses import dataclass

from .programs import PATHWELL, PATHWELL_LEVEL


@dataclass(frozen=True)
class Figure:
    key: str             # the key in a start's figures
    label: str
    unit: str
    scale: float = 1.0   # the figure's value divided by this is shown
    decimals: int = 0
    pathwell: str = PATHWELL  # the program whose value stands for Pathwell
    ratios: bool = True


FIGURES = [
    Figure("mapped_ms", "window mapped", "ms"),
    Figure("paint_ms", "first paint, a flat fill too", "ms"),
    Figure("picture_ms", "first frame painted", "ms"),
    Figure("settled_ms", "screen settled", "ms"),
    Figure("settled_ms", "screen settled in a level", "ms", pathwell=PATHWELL_LEVEL),
    Figure("rss_anon_kib", "private memory (RssAnon)", "MiB", scale=1024, decimals=1),
    Figure("rss_kib", "resident memory (VmRSS)", "MiB", scale=1024, decimals=1),
    Figure("threads", "threads at idle", ""),
    Figure("idle_cpu_percent", "idle CPU", "%", decimals=2),
    Figure("idle_frames", "repaints at idle", "", ratios=False),
]


def median(values):
    """Median of the values that were measured (None is a start where the figure was not seen),
    or None when none was."""
    seen = [v for v in values if v is not None]
    return statistics.median(seen) if seen else None


def ratio(pathwell, peer):
    """Pathwell's value over the peer's, or None where it means nothing (a figure missing, or a
    peer at zero)."""
    if pathwell is None or peer is None:
        return None
    if peer == 0:
        return 1.0 if pathwell == 0 else None
    return pathwell / peer


def medians(results):
    """{program: {figure key: median}} from {program: [figures of each start]}."""
    out = {}
    for program, starts in results.items():
        keys = {key for start in starts for key in start}
        out[program] = {key: median([start.get(key) for start in starts]) for key in keys}
    return out


def rows(results, peers):
    """Header and rows of cells: figure, Pathwell, each peer with Pathwell's ratio to it, the best
    peer, and Pathwell's ratio to the best peer."""
    table = medians(results)
    header = ["figure", PATHWELL, *peers, "best peer", "Pathwell ÷ best"]
    body = []
    for figure in FIGURES:
        ours = table.get(figure.pathwell, {}).get(figure.key)
        values = {peer: table.get(peer, {}).get(figure.key) for peer in peers}
        cells = [_label(figure), _value(figure, ours)]
        for peer in peers:
            cells.append(_value(figure, values[peer]) + _ratio_suffix(figure, ours, values[peer]))
        best = _best(values)
        if best is None:
            cells += ["—", "—"]
        else:
            cells.append(f"{_value(figure, values[best])} {best}")
            cells.append(_ratio_text(ratio(ours, values[best])) if figure.ratios else "")
        body.append(cells)
    return header, body


def _best(values):
    measured = [(value, peer) for peer, value in values.items() if value is not None]
    return min(measured)[1] if measured else None


def _label(figure):
    return f"{figure.label} ({figure.unit})" if figure.unit else figure.label


def _value(figure, value):
    if value is None:
        return "—"
    return f"{value / figure.scale:,.{figure.decimals}f}"


def _ratio_suffix(figure, ours, theirs):
    if not figure.ratios or theirs is None:
        return ""
    return f" ({_ratio_text(ratio(ours, theirs))})"


def _ratio_text(value):
    return "—" if value is None else f"{value:.2f}×"


def text(header, body):
    """Columns aligned with spaces, the figure's name on the left."""
    widths = [max(len(row[i]) for row in [header, *body]) for i in range(len(header))]
    lines = []
    for row in [header, *body]:
        cells = [row[0].ljust(widths[0])] + [c.rjust(w) for c, w in zip(row[1:], widths[1:])]
        lines.append("  ".join(cells).rstrip())
    return "\n".join(lines)


def markdown(header, body):
    lines = ["| " + " | ".join(header) + " |",
             "|---|" + "---:|" * (len(header) - 1)]
    lines += ["| " + " | ".join(row) + " |" for row in body]
    return "\n".join(lines)
