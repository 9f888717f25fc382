# SPDX-License-Identifier: GPL-3.0-or-later
"""The GIF writer against Pillow's decoder: every frame, including the loop back to frame 1."""
import dataclasses
import io
import random
import unittest

from PIL import Image, ImageSequence

from pictures import PictureError, gif, gifcheck
from pictures.catalogue import PICTURES

W, H = 12, 8
T = 3  # the transparent index in the transparent cases


def rgb(index):
    return (index * 37 % 256, index * 91 % 256, index * 13 % 256)


def palette_of(size):
    return [rgb(i) for i in range(size)]


def frames_with(base, *changes):
    """Frame 1 is base; each later frame sets {(x, y): index} on a copy of base."""
    frames = [list(base)]
    for change in changes:
        frame = list(base)
        for (x, y), index in change.items():
            frame[y * W + x] = index
        frames.append(frame)
    return frames


def decode(data):
    with Image.open(io.BytesIO(data)) as image:
        return [list(f.convert("RGBA").getdata()) for f in ImageSequence.Iterator(image)]


def expected(frame, palette, transparent):
    return [None if i == transparent else palette[i] for i in frame]


def matches(decoded, wanted):
    return all(p[3] == 0 if c is None else p == c + (255,) for p, c in zip(decoded, wanted))


OPAQUE = [1] * (W * H)
CUTOUT = [T] * (W * H // 2) + [2] * (W * H // 2)  # top half transparent
CASES = {
    # name: (frames, palette size, transparent index)
    "one frame, one colour": ([OPAQUE], 4, None),
    "two-colour table, 2-bit minimum code size": (frames_with(OPAQUE, {(3, 3): 0}), 2, None),
    "later frames opaque": (frames_with(OPAQUE, {(2, 2): 0}, {(9, 6): 2, (10, 6): 2}), 4, None),
    "identical frames": (frames_with(OPAQUE, {}, {}), 4, None),
    "spare transparent index": (frames_with(OPAQUE, {(5, 5): 2}, {(6, 5): 2}), 4, T),
    "cut-out appears then vanishes": (frames_with(CUTOUT, {(4, 1): 1}, {(6, 1): 1}, {}), 4, T),
    "frame 1 pixel vanishes": (frames_with(CUTOUT, {(0, 7): T}, {(0, 7): T, (1, 6): T}), 4, T),
    "untouched pixel vanishes": (frames_with(CUTOUT, {(4, 1): 1}, {(4, 1): 1, (0, 7): T}), 4, T),
    "last frame pixel vanishes on the loop": (frames_with(CUTOUT, {}, {(2, 2): 0}), 4, T),
}


def encoded(frames, colours, transparent, loop_once=False):
    palette = palette_of(colours)
    blocks = gif.plan(frames, W, H, [10] * len(frames), transparent, colours)
    # replaying block 1 after the last shows what the loop back draws
    return gif.encode(W, H, palette, transparent, blocks + [blocks[0]] if loop_once else blocks)


class PlaybackTest(unittest.TestCase):
    def test_every_frame_and_the_loop_play_back_exactly(self):
        for name, (frames, colours, transparent) in CASES.items():
            with self.subTest(name):
                palette = palette_of(colours)
                decoded = decode(encoded(frames, colours, transparent, loop_once=True))
                self.assertEqual(len(decoded), len(frames) + 1)
                for number, (got, frame) in enumerate(zip(decoded, frames + frames[:1]), 1):
                    self.assertTrue(matches(got, expected(frame, palette, transparent)),
                                    f"frame {number}")

    def test_code_table_overflow_restarts_cleanly(self):
        # noise in 128 colours outgrows the 4096 codes several times over
        noise = random.Random(7)
        width, height = 200, 150
        frames = [[noise.randrange(128) for _ in range(width * height)] for _ in range(2)]
        blocks = gif.plan(frames, width, height, [10, 10], None, 128)
        decoded = decode(gif.encode(width, height, palette_of(128), None, blocks))
        for got, frame in zip(decoded, frames):
            self.assertTrue(matches(got, expected(frame, palette_of(128), None)))


class CroppingTest(unittest.TestCase):
    def blocks(self, name):
        frames, colours, transparent = CASES[name]
        return gif.plan(frames, W, H, [10] * len(frames), transparent, colours)

    def test_later_frames_store_only_the_changed_rectangle(self):
        blocks = self.blocks("later frames opaque")
        self.assertEqual([b.rect for b in blocks], [(0, 0, W, H), (2, 2, 1, 1), (2, 2, 9, 5)])
        self.assertEqual({b.disposal for b in blocks}, {gif.KEEP})

    def test_an_unchanged_frame_is_one_pixel(self):
        self.assertEqual(self.blocks("identical frames")[1].rect, (0, 0, 1, 1))

    def test_only_a_frame_whose_pixels_vanish_is_cleared(self):
        blocks = self.blocks("cut-out appears then vanishes")
        self.assertEqual([b.disposal for b in blocks], [gif.KEEP, gif.CLEAR, gif.CLEAR, gif.KEEP])
        self.assertEqual(blocks[1].rect, (4, 1, 1, 1))

    def test_the_last_frame_clears_what_frame_1_lacks(self):
        last = self.blocks("last frame pixel vanishes on the loop")[-1]
        self.assertEqual((last.disposal, last.rect), (gif.CLEAR, (2, 2, 1, 1)))


class StructureCheckTest(unittest.TestCase):
    """The read-back check must notice each way the bytes could break a rule."""

    def setUp(self):
        real = next(p for p in PICTURES if p.control == "imgU")  # 8 frames, 32 colours
        self.picture = dataclasses.replace(real, size=(W, H))
        frames = frames_with(CUTOUT, *({(k, 1): 1} for k in range(7)))
        blocks = gif.plan(frames, W, H, real.animation.delays, T, 32)
        self.data = gif.encode(W, H, palette_of(32), T, blocks)

    def test_accepts_the_writer_output(self):
        gifcheck.check_structure(self.data, self.picture)

    def test_rejects_each_broken_rule(self):
        data = self.data
        control, image = data.index(b"\x21\xf9\x04"), data.index(b"\x2c\0\0\0\0")
        last_control = data.rindex(b"\x21\xf9\x04")
        comment = b"\x21\xfe" + bytes([len(gif.NOTICE)]) + gif.NOTICE + b"\0"
        breakages = {
            "loops once": data.replace(b"NETSCAPE2.0\x03\x01\0", b"NETSCAPE2.0\x03\x01\x01"),
            "no comment": data.replace(comment, b""),
            "16-entry table": patched(data, 10, data[10] - 1),
            "frame 1 opaque": patched(data, control + 3, data[control + 3] & ~1),
            "frame 1 interlaced": patched(data, image + 9, 0x40),
            "last delay": patched(data, last_control + 4, 11),
        }
        for name, broken in breakages.items():
            with self.subTest(name):
                self.assertNotEqual(broken, data)
                with self.assertRaises(PictureError):
                    gifcheck.check_structure(broken, self.picture)


def patched(data, at, value):
    return data[:at] + bytes([value]) + data[at + 1:]

if __name__ == "__main__":
    unittest.main()
