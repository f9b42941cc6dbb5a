#!/usr/bin/env python3
"""Puts the baked resources into the two forms that the browser version loads.

What every screen needs at once, and is small (layouts, settings, the game's own fonts), goes into
a folder that is packed into the package the page loads before the game starts. The pictures are
served one file each under resources/ beside the page, shrunk, and fetched as the game shows them;
so are the fonts that only draw the letters the game's own lack, which are large and come when a
letter needs them or in the background once the first screen is up, and the sounds, which no
screen needs to be drawn and which come in the background or when one is first played. A font or a
WAV sound has a brotli and a gzip copy beside it. resources.json names the files served alone with
their sizes and their first bytes, which tell a PNG's size in pixels before the rest has arrived.

Shrinking a picture is slow, so each result is kept in a cache under the hash of the baked file
and of the way it was shrunk: a rebuild only shrinks the pictures that changed. A copy is only
kept, and only served, once it decodes to its baked picture's size.
"""

import argparse
import concurrent.futures
import gzip
import hashlib
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib
from pathlib import Path

# The pictures, fetched as they are shown, and the fallback fonts. Everything else is there from
# the start.
PICTURES = 'assets/images/'
SOUNDS = 'assets/sound/'
FALLBACK_FONTS = {'assets/fonts/Fallback.ttf', 'assets/fonts/Emoji.ttf',
                  'assets/fonts/Japanese.ttf'}
# Pictures that the site does not serve, as no screen of the game shows them: the icons that the
# page gives a home screen, and the pictures of the object-placement editor and of the test scene,
# which the game never enters.
NEVER_SHOWN = ('assets/images/web', 'assets/images/levels', 'assets/images/objects',
               'assets/images/test')
# The fallback font that comes to every player. The game draws its letters unhinted, so the font's
# hinting is only weight: it is served without it, with every letter and layout feature that it
# has, which draws each letter as before.
UNHINTED = {'assets/fonts/Fallback.ttf'}
# Palette pictures this close to the baked ones; a picture that cannot be is only recompressed.
# Of pngquant's scale, where 100 is the baked picture.
QUALITY = '90-100'
RECIPE = f'pngquant {QUALITY}, optipng -o2 where no palette is close enough'
# pngquant's answer when no palette comes close enough; any other failure is an error, never a
# reason to keep the larger picture.
QUALITY_TOO_LOW = 99
TRIES = 2
PNG_SIGNATURE = b'\x89PNG\r\n\x1a\n'
# The signature, then the header chunk's length and type, then the width and the height.
PNG_SIZE_END = len(PNG_SIGNATURE) + 16
# Where each of an interlaced PNG's passes starts, and its steps across and down.
ADAM7 = [(0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4), (1, 0, 2, 2),
         (0, 1, 1, 2)]


def shrink_png(source: Path, target: Path) -> None:
    """A palette PNG where one is close enough, else recompressed; the baked file if smaller.
    Recompressing a palette PNG gains less than one percent, for as much time again. The work is
    done in a draft of this call's own, and the target only appears once it is whole and decodes to
    the baked picture's size."""
    handle, name = tempfile.mkstemp(prefix=target.stem + '.', suffix='.draft.png',
                                    dir=target.parent)
    os.close(handle)
    draft = Path(name)
    try:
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
        if not decodes_like(draft, source):
            raise RuntimeError(f'shrinking {source} gave a picture not of its size, or damaged')
        os.replace(draft, target)
    finally:
        draft.unlink(missing_ok=True)


def digest_of(source: Path) -> str:
    return hashlib.sha256(RECIPE.encode() + source.read_bytes()).hexdigest()


def shrunk(source: Path, cache: Path) -> Path:
    """The cached copy of a picture, shrunk now unless a sound copy is there. Call it once per
    digest at a time: the pictures that share one are the same bytes and share its result."""
    kept = cache / f'{digest_of(source)}.png'
    if not (kept.exists() and decodes_like(kept, source)):
        shrink_png(source, kept)
    return kept


def png_size(path: Path) -> tuple:
    """The width and height that a PNG's header gives, or None where it is not a PNG."""
    with path.open('rb') as file:
        head = file.read(PNG_SIZE_END)
    if len(head) < PNG_SIZE_END or head[:8] != PNG_SIGNATURE or head[12:16] != b'IHDR':
        return None
    return struct.unpack('>II', head[16:PNG_SIZE_END])


def decodes_like(path: Path, baked: Path) -> bool:
    """Whether the PNG is whole and of the baked picture's width and height: every chunk's
    checksum holds, and its pixel data inflates, with its own checksum, to exactly the rows that
    its header promises. The filters within the rows are not undone, which no damage survives."""
    size = png_size(baked)
    if size is None or png_size(path) != size:
        return False
    data = path.read_bytes()
    at = len(PNG_SIGNATURE)
    inflate = zlib.decompressobj()
    inflated = 0
    header = None
    while at + 12 <= len(data):
        length, kind = struct.unpack('>I4s', data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        end = at + 12 + length
        if end > len(data) or zlib.crc32(kind + body) != struct.unpack('>I', data[end - 4:end])[0]:
            return False
        if kind == b'IHDR':
            header = struct.unpack('>IIBBBBB', body)
        elif kind == b'IDAT':
            try:
                inflated += len(inflate.decompress(body))
            except zlib.error:
                return False
        elif kind == b'IEND':
            return (header is not None and inflate.eof and not inflate.unused_data
                    and inflated == row_bytes(*header))
        at = end
    return False


def row_bytes(width, height, depth, colour, _compression, _filter, interlace) -> int:
    """What a PNG's pixel data holds once inflated: each row with its filter's byte, for each of
    the seven passes of an interlaced picture."""
    channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[colour]
    passes = ADAM7 if interlace else [(0, 0, 1, 1)]
    total = 0
    for x0, y0, dx, dy in passes:
        columns = (width - x0 + dx - 1) // dx
        rows = (height - y0 + dy - 1) // dy
        if columns and rows:
            total += rows * (1 + (columns * channels * depth + 7) // 8)
    return total


def pack(path: Path) -> list:
    """A brotli and a gzip copy beside a served font or WAV sound, which the game's server sends to
    a browser that takes either: a font's tables and a sound's raw samples shrink, unlike a PNG's
    pixels or an MP3's frames, which are compressed already."""
    gzipped = path.with_name(path.name + '.gz')
    if is_older(gzipped, path):
        gzipped.write_bytes(gzip.compress(path.read_bytes(), compresslevel=9, mtime=0))
    brotli = path.with_name(path.name + '.br')
    if is_older(brotli, path):
        # Brotli would give its copy the font's time cut to the second, older than the font, which
        # the server takes for a copy left from a former build.
        subprocess.run(['brotli', '--best', '--force', '--no-copy-stat', f'--output={brotli}',
                        str(path)], check=True)
    return [gzipped, brotli]


def is_older(copy: Path, path: Path) -> bool:
    return not copy.exists() or copy.stat().st_mtime < path.stat().st_mtime


def unhinted(source: Path, target: Path) -> None:
    """The font without its hinting, put where the served copy goes if that differs."""
    with tempfile.TemporaryDirectory() as folder:
        draft = Path(folder) / source.name
        subprocess.run(['hb-subset', str(source), '--unicodes=*', '--layout-features=*',
                        '--no-hinting', f'--output-file={draft}'], check=True)
        copy_if_changed(draft, target)


def copy_if_changed(source: Path, target: Path) -> None:
    if target.exists() and target.read_bytes() == source.read_bytes():
        return
    target.parent.mkdir(parents=True, exist_ok=True)
    shutil.copyfile(source, target)


def stage(resources: Path, start: Path, site: Path, cache: Path, jobs: int,
          header_length: int) -> None:
    cache.mkdir(parents=True, exist_ok=True)
    names = sorted(path.relative_to(resources).as_posix() for path in resources.rglob('*')
                   if path.is_file() and path.suffix != '.stamp'
                   and not any(path.is_relative_to(resources / folder) for folder in NEVER_SHOWN))
    alone = [name for name in names
             if name.startswith((PICTURES, SOUNDS)) or name in FALLBACK_FONTS]
    served = site / 'resources'

    # One job per digest: pictures with the same bytes share one cached copy, and two jobs on it
    # at once would write over each other.
    pictures = [name for name in alone if name.endswith('.png')]
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        digests = dict(zip(pictures, pool.map(lambda name: digest_of(resources / name), pictures)))
        first = {}
        for name in pictures:
            first.setdefault(digests[name], name)
        copies = dict(zip(first, pool.map(lambda name: shrunk(resources / name, cache),
                                          first.values())))

        def serve(name):
            if name in UNHINTED:
                unhinted(resources / name, served / name)
            else:
                copy_if_changed(copies[digests[name]] if name in digests else resources / name,
                                served / name)
        list(pool.map(serve, alone))
        packable = [served / name for name in alone if name.endswith(('.ttf', '.wav'))]
        packed = {copy.relative_to(served).as_posix() for copies in pool.map(pack, packable)
                  for copy in copies}
    for name in sorted(set(names) - set(alone)):
        copy_if_changed(resources / name, start / name)

    index = {}
    for name in alone:
        path = served / name
        with path.open('rb') as file:
            index[name] = [path.stat().st_size, file.read(header_length).hex()]
    remove_others(served, set(alone) | packed)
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
    parser.add_argument('--header-length', type=int, required=True,
                        help="how many first bytes of each file the index holds: those that the "
                             "game reads of a PNG to tell its size")
    arguments = parser.parse_args()
    stage(arguments.resources, arguments.start, arguments.site, arguments.cache, arguments.jobs,
          arguments.header_length)
    return 0


if __name__ == '__main__':
    sys.exit(main())
