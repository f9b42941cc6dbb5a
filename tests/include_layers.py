#!/usr/bin/env python3
"""Fails on an #include that points back up: from one room of src/ into a room that may not be
seen from it, or inside a room from a lower layer into a higher one.

Usage: include_layers.py SRC_FOLDER"""

import re
import sys
from pathlib import Path

# The rooms that each room may include besides itself.
ROOMS = {
    "engine": set(),
    "game": {"engine"},
    "platform": {"engine"},
    "desktop": {"engine", "game", "platform"},
    "web": {"engine", "game", "platform"},
}

# Inside a room, its folders from the lowest layer up. A file in a layer may include its own layer
# and those below. A file that lies in none of them, as a room's main.cpp, stands above them all.
LAYERS = {
    "platform": ["system", "sdl", "render", "driver"],
    "desktop": ["system", "sdl", "entry"],
    "web": ["services", "entry"],
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def layer_of(room, parts):
    """The layer's height in its room; None for a room without layers."""
    layers = LAYERS.get(room)
    if layers is None:
        return None
    return layers.index(parts[0]) if len(parts) > 1 and parts[0] in layers else len(layers)


def name_of(room, parts):
    return f"{parts[0]}/" if len(parts) > 1 and parts[0] in LAYERS[room] else f"the top of {room}/"


def faults_in(src, path):
    relative = path.relative_to(src).parts
    room, own = relative[0], relative[1:]
    for included in INCLUDE.findall(path.read_text(encoding="utf-8")):
        target = included.split("/")
        where = f"{path.relative_to(src)}: {included}"
        if target[0] not in ROOMS:
            yield f"{where}: names no room of the sources"
        elif target[0] != room:
            if target[0] not in ROOMS[room]:
                yield f"{where}: {room} may not look into {target[0]}"
        elif (layer_of(room, own) or 0) < (layer_of(room, target[1:]) or 0):
            yield f"{where}: looks up from {name_of(room, own)} to {name_of(room, target[1:])}"


def main(src):
    src = Path(src)
    files = sorted(p for p in src.rglob("*") if p.suffix in {".cpp", ".hpp"})
    faults = [fault for path in files for fault in faults_in(src, path)]
    for fault in faults:
        print(fault)
    return 1 if faults or not files else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
