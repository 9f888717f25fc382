# SPDX-License-Identifier: GPL-3.0-or-later
"""An animated GIF89a written byte by byte: one global palette, later frames cropped.

Frames arrive as full-size lists of palette indices. Each later frame stores only the
rectangle that differs from what is on screen; inside it, pixels that stay the same
become the transparent index when the picture has one. A frame is disposed to
background (cleared) only when the next frame needs some of its opaque pixels gone.
"""
import struct
from dataclasses import dataclass

from .lzw import image_data, min_code_size

NOTICE = b"Tirelou - illustration originale, CC BY-SA 4.0"
KEEP, CLEAR = 1, 2  # GIF disposal methods: leave in place, restore to background


@dataclass
class Block:
    """One stored frame: its rectangle (x, y, w, h), pixels, delay and disposal."""
    rect: tuple
    pixels: list
    delay: int
    disposal: int


class _Grid:
    """Full-size index lists and the boxes (x0, y0, x1, y1) cut from them."""

    def __init__(self, width, height):
        self.width, self.height = width, height

    def points(self, where):
        return [(i % self.width, i // self.width) for i in range(self.width * self.height)
                if where(i)]

    def crop(self, pixels, box):
        x0, y0, x1, y1 = box
        return [pixels[y * self.width + x] for y in range(y0, y1) for x in range(x0, x1)]

    def fill(self, pixels, box, value):
        x0, y0, x1, y1 = box
        out = list(pixels)
        for y in range(y0, y1):
            out[y * self.width + x0:y * self.width + x1] = [value] * (x1 - x0)
        return out


def _bbox(points):
    xs = [x for x, _ in points]
    ys = [y for _, y in points]
    return min(xs), min(ys), max(xs) + 1, max(ys) + 1


def _union(a, b):
    return min(a[0], b[0]), min(a[1], b[1]), max(a[2], b[2]), max(a[3], b[3])


def _rect(box):
    x0, y0, x1, y1 = box
    return x0, y0, x1 - x0, y1 - y0


def plan(frames, width, height, delays, transparent, colours):
    """The blocks that play back exactly as frames, including the loop back to frame 1."""
    grid = _Grid(width, height)
    code_size = min_code_size(colours)
    box = (0, 0, width, height)
    shown = None  # the screen before the current frame is drawn
    blocks = []
    for k, target in enumerate(frames):
        following = frames[(k + 1) % len(frames)]
        vanishing = [] if transparent is None else grid.points(
            lambda i: target[i] != transparent and following[i] == transparent)
        if vanishing:
            box = _union(box, _bbox(vanishing))
        pixels = _stored_pixels(grid, shown, target, box, transparent, code_size)
        blocks.append(Block(_rect(box), pixels, delays[k], CLEAR if vanishing else KEEP))
        shown = grid.fill(target, box, transparent) if vanishing else target
        if k + 1 < len(frames):
            changed = grid.points(lambda i: shown[i] != following[i])
            box = _bbox(changed) if changed else (0, 0, 1, 1)  # a frame cannot be empty
    return blocks


def _stored_pixels(grid, shown, target, box, transparent, code_size):
    """The target's pixels in box, with "unchanged" as transparent when that stores smaller."""
    literal = grid.crop(target, box)
    if shown is None or transparent is None:
        return literal
    unchanged = [transparent if old == new else new
                 for old, new in zip(grid.crop(shown, box), literal)]
    return min((unchanged, literal), key=lambda pixels: len(image_data(pixels, code_size)))


def encode(width, height, palette, transparent, blocks):
    """The GIF file; palette is the whole global colour table, a power of two long.

    Every frame declares the transparent index when the picture has one.
    """
    bits = (len(palette) - 1).bit_length()
    background = 0 if transparent is None else transparent
    out = [b"GIF89a",
           struct.pack("<HHBBB", width, height, 0x80 | 0x70 | (bits - 1), background, 0),
           b"".join(bytes(colour) for colour in palette),
           b"\x21\xff\x0bNETSCAPE2.0\x03\x01" + struct.pack("<H", 0) + b"\0",
           b"\x21\xfe" + bytes([len(NOTICE)]) + NOTICE + b"\0"]
    declares = transparent is not None
    for block in blocks:
        flags = block.disposal << 2 | int(declares)
        out.append(b"\x21\xf9\x04" + struct.pack("<BHB", flags, block.delay,
                                                   transparent if declares else 0) + b"\0")
        out.append(b"\x2c" + struct.pack("<HHHHB", *block.rect, 0))
        out.append(image_data(block.pixels, min_code_size(len(palette))))
    out.append(b"\x3b")
    return b"".join(out)
