"""The programs the bench starts: Pathwell on its home screen and in a level, and the desktop
puzzle games from Debian's packages that a player would pick instead (run only as they are
installed, as black boxes)."""

from dataclasses import dataclass

PATHWELL = "Pathwell"
PATHWELL_LEVEL = "Pathwell (level)"
LEVEL_SCENE = "LP1_level-1"


@dataclass
class Program:
    name: str
    command: list[str]
    data_dir_option: bool = False  # gets --data-dir DIR, a folder of its own under the bench's


def programs(pathwell):
    return [
        Program(PATHWELL, [pathwell], data_dir_option=True),
        Program(PATHWELL_LEVEL, [pathwell, "--scene", LEVEL_SCENE], data_dir_option=True),
        Program("Net", ["/usr/games/sgt-net"]),
        Program("Netslide", ["/usr/games/sgt-netslide"]),
        Program("Fifteen", ["/usr/games/sgt-fifteen"]),
        Program("PipeWalker", ["/usr/games/pipewalker"]),
        Program("GNOME Klotski", ["/usr/games/gnome-klotski"]),
    ]


def peer_names(all_programs):
    return [p.name for p in all_programs if p.name not in (PATHWELL, PATHWELL_LEVEL)]
