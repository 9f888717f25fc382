# SPDX-License-Identifier: GPL-3.0-or-later
"""The .ico: 1-bit and 4-bit BMP images with AND masks, written and read back.

Pillow 9.4 writes neither 4-bit icons nor correct AND masks, hence this writer.
"""
import io
import struct

from PIL import IcoImagePlugin

from . import PictureError
from .palette import OPAQUE_FROM, nearest_index, shows

MONO = ((0, 0, 0), (255, 255, 255))
CLASSIC_16 = tuple(tuple(bytes.fromhex(c)) for c in (
    "000000 800000 008000 808000 000080 800080 008080 C0C0C0 "
    "808080 FF0000 00FF00 FFFF00 0000FF FF00FF 00FFFF FFFFFF").split())
PALETTES = {1: MONO, 4: CLASSIC_16}
LIGHT_FROM = 176  # 1 bit: only the light sheet turns white; outlines, stripes, arrow stay black


def _mono_index(colour):
    return int(min(colour) >= LIGHT_FROM)


def indexed(image, bits):
    """(palette indices, transparent flags) of an RGBA image, top row first.

    Transparent pixels get index 0, black: with the AND bit set, black leaves the screen as is.
    """
    to_index = _mono_index if bits == 1 else nearest_index(PALETTES[bits])
    pixels = list(image.getdata())
    transparent = [alpha < OPAQUE_FROM for *_, alpha in pixels]
    indices = [0 if clear else to_index((r, g, b))
               for (r, g, b, _), clear in zip(pixels, transparent)]
    return indices, transparent


def _rows_bottom_up(values, width, bits):
    """Packed BMP rows, most significant bits first, each padded to 32 bits."""
    stride = (width * bits + 31) // 32 * 4
    rows = []
    for y in range(len(values) // width - 1, -1, -1):
        number = 0
        for value in values[y * width:(y + 1) * width]:
            number = number << bits | value
        number <<= stride * 8 - width * bits
        rows.append(number.to_bytes(stride, "big"))
    return b"".join(rows)


def _bitmap(size, bits, indices, transparent):
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in PALETTES[bits])
    xor = _rows_bottom_up(indices, size, bits)
    mask = _rows_bottom_up([int(t) for t in transparent], size, 1)
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, bits, 0, len(xor) + len(mask),
                         0, 0, 0, 0)
    return header + palette + xor + mask


def encode(images):
    """images: (size, bits, RGBA image) in file order."""
    bitmaps = [_bitmap(size, bits, *indexed(image, bits)) for size, bits, image in images]
    offset = 6 + 16 * len(images)
    directory = [struct.pack("<HHH", 0, 1, len(images))]
    for (size, bits, _), bitmap in zip(images, bitmaps):
        directory.append(struct.pack("<BBBBHHII", size, size, 1 << bits, 0, 1, bits,
                                     len(bitmap), offset))
        offset += len(bitmap)
    return b"".join(directory + bitmaps)


def expected_rgba(image, bits):
    indices, transparent = indexed(image, bits)
    palette = PALETTES[bits]
    return [None if clear else palette[i] for i, clear in zip(indices, transparent)]


def read_image(data, size, bits):
    """One image of the .ico as Pillow decodes it, in RGBA."""
    icons = IcoImagePlugin.IcoFile(io.BytesIO(data))
    return icons.getimage((size, size), bits).convert("RGBA")


def check(data, images, name):
    """The directory in order, then each image as Pillow decodes it."""
    count = struct.unpack_from("<HHH", data)[2]
    entries = [struct.unpack_from("<BBBBHH", data, 6 + 16 * i) for i in range(count)]
    wanted = [(size, size, 1 << bits, 0, 1, bits) for size, bits, _ in images]
    if entries != wanted:
        raise PictureError(f"{name}: directory {entries}, must be {wanted}")
    for size, bits, image in images:
        try:
            decoded = list(read_image(data, size, bits).getdata())
        except (OSError, ValueError) as error:
            raise PictureError(f"{name}: Pillow cannot read the {size}×{size} {bits}-bit "
                               f"image back: {error}") from None
        for pixel, colour in zip(decoded, expected_rgba(image, bits)):
            if not shows(pixel, colour):
                raise PictureError(f"{name}: the {size}×{size} {bits}-bit image reads back "
                                   f"{pixel} where {colour or 'transparent'} was written")
