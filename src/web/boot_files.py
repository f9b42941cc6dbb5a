#!/usr/bin/env python3
"""Writes into the page's boot what it fetches before the game starts, with the bytes of each.

The boot fetches the game's code and package and the pictures of its first screen all at once, and
its loading bar follows their bytes: it is given each start file's size, and what the file weighs
on the network (its brotli copy where it has one), and, for a first visit and for a player who has
played before, the pictures that the first screen draws in their plain and their sharp copies with
their sizes, those that it reads ahead, which come once it is up, the content area and the scale
from which that screen is drawn sharp.
"""

import argparse
import json
import sys
from pathlib import Path

# The files that the boot fetches and waits for, beside the pictures.
START_FILES = ['quillop.wasm', 'quillop.data', 'quillop.js']
MARK = '@QUILLOP_BOOT_FILES@'


def weighed(site: Path, name: str) -> list:
    """The file's size, and the bytes that it takes on the network."""
    path = site / name
    packed = path.with_name(path.name + '.br')
    size = path.stat().st_size
    return [size, packed.stat().st_size if packed.exists() else size]


def boot_files(site: Path, first_screen: dict) -> dict:
    index = json.loads((site / 'resources.json').read_text())

    def sized(names):
        missing = [name for name in names if name not in index]
        if missing:
            raise SystemExit(f'the first screen reads pictures that the site lacks: {missing}')
        return [[name, index[name][0]] for name in names]

    screens = {}
    for kind, screen in first_screen.items():
        screens[kind] = {'contentArea': screen['contentArea'], 'sharpFrom': screen['sharpFrom'],
                         **{key: sized(screen[key])
                            for key in ('plain', 'sharp', 'plainAhead', 'sharpAhead')}}
    return {'start': {name: weighed(site, name) for name in START_FILES},
            'firstScreen': screens}


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('template', type=Path, help='the boot, with ' + MARK + ' in it')
    parser.add_argument('first_screen', type=Path, help="the desktop build's first_screen.json")
    parser.add_argument('site', type=Path, help='the site, with its start files and resources.json')
    parser.add_argument('output', type=Path)
    arguments = parser.parse_args()
    template = arguments.template.read_text()
    if template.count(MARK) != 1:
        raise SystemExit(f'{arguments.template} must hold {MARK} once')
    files = boot_files(arguments.site, json.loads(arguments.first_screen.read_text()))
    text = template.replace(MARK, json.dumps(files, separators=(',', ':'), sort_keys=True))
    arguments.output.write_text(text)
    return 0


if __name__ == '__main__':
    sys.exit(main())
