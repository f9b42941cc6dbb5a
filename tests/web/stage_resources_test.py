#!/usr/bin/env python3
"""Stages small trees of baked resources as the browser build does, with pictures that share their
bytes, pictures that no screen shows, a fallback font and a cache that holds damaged copies, and
checks that every served picture is whole, and that the font comes lighter."""

import gzip
import json
import os
import shutil
import stat
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / 'src' / 'web'))
import stage_resources  # noqa: E402

# How many first bytes of each file the index is asked to hold: not the game's own number, so that
# the index shows that it holds what it is asked for.
HEADER_LENGTH = 29


def chunk(kind: bytes, body: bytes) -> bytes:
    return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body))


def picture(width: int, height: int, seed: int) -> bytes:
    """An RGBA PNG with enough colours that shrinking it does some work."""
    rows = b''.join(
        b'\0' + bytes((x * 7 + y * seed) % 256 for x in range(width) for _ in range(4))
        for y in range(height))
    header = struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0)
    return (stage_resources.PNG_SIGNATURE + chunk(b'IHDR', header) +
            chunk(b'IDAT', zlib.compress(rows)) + chunk(b'IEND', b''))


# Two end screens drawn alike, at both sizes, as two minigames ship them, and one of a kind.
PICTURES = {
    'assets/images/minigames/flyer/end_game.png': picture(40, 30, 3),
    'assets/images/minigames/flying/end_game.png': picture(40, 30, 3),
    'assets/images/minigames/flyer/end_game@2x.png': picture(80, 60, 3),
    'assets/images/minigames/flying/end_game@2x.png': picture(80, 60, 3),
    'assets/images/minigames/third/end_game@2x.png': picture(80, 60, 3),
    'assets/images/room/bed.png': picture(24, 50, 5),
}

# Pictures of screens that the game never shows, which the site leaves out.
NEVER_SHOWN = {
    'assets/images/web/icon_192.png': picture(19, 19, 2),
    'assets/images/objects/bee.png': picture(25, 25, 4),
    'assets/images/levels/BG14.jpg': b'\xff\xd8\xff\xe0',
}
# The fallback font, as the desktop build copies it from the system.
FALLBACK = 'assets/fonts/Fallback.ttf'
HINTING = {b'fpgm', b'prep', b'cvt '}
# A sound, which no screen waits for: it is served alone, beside the pictures.
SOUND = 'assets/sound/chime.wav'


def font_tables(data: bytes) -> set:
    """The tags of a TrueType font's tables."""
    count = struct.unpack('>H', data[4:6])[0]
    return {data[12 + 16 * at:16 + 16 * at] for at in range(count)}


# Stands in for pngquant: notes the picture it was given and takes its time before the real one
# runs, so that jobs on the same picture would be at work together.
SLOW_PNGQUANT = '''#!/bin/sh
for picture; do :; done
sha256sum "$picture" | cut -d' ' -f1 >> "$(dirname "$0")/shrunk.log"
sleep 0.3
exec REAL "$@"
'''


class Staging(unittest.TestCase):
    def setUp(self):
        self.folder = Path(tempfile.mkdtemp())
        self.resources = self.folder / 'resources'
        for name, data in {**PICTURES, **NEVER_SHOWN}.items():
            (self.resources / name).parent.mkdir(parents=True, exist_ok=True)
            (self.resources / name).write_bytes(data)
        self.font = Path(subprocess.run(['fc-match', '-f', '%{file}', 'DejaVu Sans:style=Book'],
                                        capture_output=True, text=True, check=True).stdout)
        (self.resources / FALLBACK).parent.mkdir(parents=True)
        shutil.copyfile(self.font, self.resources / FALLBACK)
        (self.resources / 'assets/layouts').mkdir(parents=True)
        (self.resources / 'assets/layouts/room.json').write_text('{}')
        (self.resources / 'assets/sound').mkdir(parents=True)
        (self.resources / SOUND).write_bytes(b'RIFF' + bytes(4000))
        self.cache = self.folder / 'cache'
        self.site = self.folder / 'site'

    def tearDown(self):
        for path in sorted(self.folder.rglob('*'), reverse=True):
            path.rmdir() if path.is_dir() else path.unlink()
        self.folder.rmdir()

    def stage(self):
        stage_resources.stage(self.resources, self.folder / 'start', self.site, self.cache, jobs=8,
                              header_length=HEADER_LENGTH)

    def assert_served_whole(self):
        for name, data in PICTURES.items():
            served = self.site / 'resources' / name
            self.assertTrue(stage_resources.decodes_like(served, self.resources / name), name)
        self.assertEqual([], [path.name for path in self.cache.iterdir() if 'draft' in path.name])

    def test_pictures_with_the_same_bytes_are_shrunk_once_and_served_whole(self):
        tools = self.folder / 'tools'
        tools.mkdir()
        fake = tools / 'pngquant'
        fake.write_text(SLOW_PNGQUANT.replace('REAL', shutil.which('pngquant')))
        fake.chmod(fake.stat().st_mode | stat.S_IEXEC)
        path = os.environ['PATH']
        os.environ['PATH'] = f'{tools}:{path}'
        try:
            self.stage()
        finally:
            os.environ['PATH'] = path
        shrunk = (tools / 'shrunk.log').read_text().split()
        self.assertEqual(sorted(set(shrunk)), sorted(shrunk))
        self.assertEqual(3, len(shrunk))
        self.assert_served_whole()
        served = self.site / 'resources/assets/images/minigames'
        self.assertEqual((served / 'flyer/end_game@2x.png').read_bytes(),
                         (served / 'flying/end_game@2x.png').read_bytes())

    def test_a_damaged_copy_in_the_cache_is_shrunk_again(self):
        self.stage()
        whole = {path: path.read_bytes() for path in self.cache.iterdir()}
        damages = {
            'empty': lambda data: b'',
            'cut short': lambda data: data[:len(data) // 2],
            'a changed byte': lambda data: data[:-40] + bytes([data[-40] ^ 0x40]) + data[-39:],
            'no end': lambda data: data[:-12],
            'another picture': lambda data: picture(80, 61, 3),
        }
        for damage, change in damages.items():
            with self.subTest(damage=damage):
                for path, data in whole.items():
                    path.write_bytes(change(data))
                self.stage()
                self.assert_served_whole()
                self.assertEqual(whole, {path: path.read_bytes() for path in self.cache.iterdir()})

    def test_the_index_names_each_file_served_alone_and_the_package_holds_the_rest(self):
        self.stage()
        index = json.loads((self.site / 'resources.json').read_text())
        self.assertEqual(sorted([*PICTURES, FALLBACK, SOUND]), sorted(index))
        for name in NEVER_SHOWN:
            self.assertFalse((self.site / 'resources' / name).exists(), name)
        for name, (size, head) in index.items():
            served = (self.site / 'resources' / name).read_bytes()
            self.assertEqual([len(served), served[:HEADER_LENGTH].hex()],
                             [size, head])
        packed = self.site / 'resources' / (SOUND + '.gz')
        self.assertEqual((self.resources / SOUND).read_bytes(),
                         gzip.decompress(packed.read_bytes()))
        start = self.folder / 'start'
        self.assertEqual(['assets/layouts/room.json'],
                         [path.relative_to(start).as_posix() for path in start.rglob('*')
                          if path.is_file()])

    def test_the_fallback_font_is_served_unhinted_with_both_packed_copies_of_it(self):
        self.stage()
        served = (self.site / 'resources' / FALLBACK).read_bytes()
        baked = self.font.read_bytes()
        self.assertTrue(HINTING <= font_tables(baked))
        self.assertEqual(font_tables(baked) - HINTING - {b'FFTM', b'kern'}, font_tables(served))
        self.assertLess(len(served), len(baked) * 0.8)
        packed = self.site / 'resources' / (FALLBACK + '.gz')
        self.assertEqual(served, gzip.decompress(packed.read_bytes()))
        unpacked = subprocess.run(['brotli', '--decompress', '--stdout',
                                   str(packed.with_suffix('.br'))], capture_output=True, check=True)
        self.assertEqual(served, unpacked.stdout)


if __name__ == '__main__':
    unittest.main()
