#!/usr/bin/env python3
"""Puts the baked resources into the two forms that the browser version loads.

What every screen needs at once, and is small (layouts, settings, the game's own fonts, sounds),
goes into a folder that is packed into the package the page loads before the game starts. The
pictures are served one file each under resources/ beside the page, shrunk, and fetched as the game
shows them; so are the fonts that only draw the letters the game's own lack, which are large and
come in the background once the first screen is up. resources.json names the files served alone
with their sizes and their first bytes, which tell a PNG's size in pixels before the rest has
arrived.

Shrinking a picture is slow, so each result is kept in a cache under the hash of the baked file
and of the way it was shrunk: a rebuild only shrinks the pictures that changed.
"""

import argparse
import concurrent.futures
import hashlib
import json
import os
import shutil
import subprocess
import sys
from pathlib import Path

# The pictures, fetched as they are shown, and the fallback fonts. Everything else is there from
# the start.
PICTURES = 'assets/images/'
FALLBACK_FONTS = {'assets/fonts/Fallback.ttf', 'assets/fonts/Emoji.ttf'}
# The icons that the page gives a home screen, which the game never shows.
HOME_SCREEN = 'assets/images/web'
# Enough of a PNG to tell its size.
HEADER_LENGTH = 24
# Palette pictures this close to the baked ones; a picture that cannot be is only recompressed.
# Of pngquant's scale, where 100 is the baked picture.
QUALITY = '90-100'
RECIPE = f'pngquant {QUALITY}, optipng -o2 where no palette is close enough'
# pngquant's answer when no palette comes close enough; any other failure is an error, never a
# reason to keep the larger picture.
QUALITY_TOO_LOW = 99
TRIES = 2


def shrink_png(source: Path, target: Path) -> None:
    """A palette PNG where one is close enough, else recompressed; the baked file if smaller.
    Recompressing a palette PNG gains less than one percent, for as much time again."""
    draft = target.with_suffix('.draft.png')
    for attempt in range(TRIES):
        run = subprocess.run(
            ['pngquant', f'--quality={QUALITY}', '--speed=3', '--strip', '--force',
             '--output', str(draft), '--', str(source)],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        if run.returncode in (0, QUALITY_TOO_LOW):
            break
        if attempt + 1 == TRIES:
            raise RuntimeError(f'pngquant failed on {source} ({run.returncode}): {run.stderr}')
    if run.returncode == QUALITY_TOO_LOW:
        shutil.copyfile(source, draft)
        subprocess.run(['optipng', '-quiet', '-o2', '-strip', 'all', str(draft)], check=True)
    if draft.stat().st_size >= source.stat().st_size:
        shutil.copyfile(source, draft)
    os.replace(draft, target)


def shrunk(source: Path, cache: Path) -> Path:
    digest = hashlib.sha256(RECIPE.encode() + source.read_bytes()).hexdigest()
    kept = cache / f'{digest}.png'
    if not kept.exists():
        shrink_png(source, kept)
    return kept


def copy_if_changed(source: Path, target: Path) -> None:
    if target.exists() and target.read_bytes() == source.read_bytes():
        return
    target.parent.mkdir(parents=True, exist_ok=True)
    shutil.copyfile(source, target)


def stage(resources: Path, start: Path, site: Path, cache: Path, jobs: int) -> None:
    cache.mkdir(parents=True, exist_ok=True)
    names = sorted(path.relative_to(resources).as_posix() for path in resources.rglob('*')
                   if path.is_file() and path.suffix != '.stamp'
                   and not path.is_relative_to(resources / HOME_SCREEN))
    alone = [name for name in names if name.startswith(PICTURES) or name in FALLBACK_FONTS]
    served = site / 'resources'

    def put(name: str) -> None:
        source = resources / name
        if name.endswith('.png'):
            source = shrunk(source, cache)
        copy_if_changed(source, served / name)

    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        list(pool.map(put, alone))
    for name in sorted(set(names) - set(alone)):
        copy_if_changed(resources / name, start / name)

    index = {}
    for name in alone:
        path = served / name
        with path.open('rb') as file:
            index[name] = [path.stat().st_size, file.read(HEADER_LENGTH).hex()]
    remove_others(served, set(alone))
    remove_others(start, set(names) - set(alone))
    text = json.dumps(index, separators=(',', ':'), sort_keys=True)
    target = site / 'resources.json'
    if not target.exists() or target.read_text() != text:
        target.write_text(text)


def remove_others(folder: Path, names: set) -> None:
    """Files of an older build that this one no longer has."""
    for path in folder.rglob('*'):
        if path.is_file() and path.relative_to(folder).as_posix() not in names:
            path.unlink()


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('resources', type=Path, help='the baked resources/ folder')
    parser.add_argument('start', type=Path, help='where to put what the package holds')
    parser.add_argument('site', type=Path, help='the folder that the page is served from')
    parser.add_argument('cache', type=Path, help='where shrunk pictures are kept')
    parser.add_argument('--jobs', type=int, default=os.cpu_count())
    arguments = parser.parse_args()
    stage(arguments.resources, arguments.start, arguments.site, arguments.cache, arguments.jobs)
    return 0


if __name__ == '__main__':
    sys.exit(main())
