#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Compares a rectangle of a window, read as an xwd dump on standard input, with a
picture file drawn there: at its own size, or stretched to the rectangle.

  xwd -silent -id WINDOW | window_pixels.py PICTURE X Y [WIDTH HEIGHT]

At its own size every pixel must be the picture's; stretched, the rectangle must be
the picture scaled to it, within the rounding of a smooth scaler. Prints what
differs and exits 1 on a mismatch."""
import struct
import sys

from PIL import Image, ImageChops, ImageStat


def read_xwd(data):
    """The window's pixels as an RGB image (TrueColor, 24 or 32 bits a pixel)."""
    fields = struct.unpack(">25I", data[:100])
    header_size, _, _, depth, width, height = fields[:6]
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    red_mask, green_mask, blue_mask = fields[14:17]
    colours = fields[19]
    if bits_per_pixel not in (24, 32) or (red_mask, green_mask, blue_mask) != (0xFF0000, 0xFF00, 0xFF):
        sys.exit(f"window_pixels: unsupported dump: depth {depth}, {bits_per_pixel} bits a pixel")
    pixels = data[header_size + 12 * colours:]
    step = bits_per_pixel // 8
    mode = "BGRX" if byte_order == 0 else "XRGB"
    if step == 3:
        mode = "BGR" if byte_order == 0 else "RGB"
    return Image.frombuffer("RGB", (width, height), pixels, "raw", mode, bytes_per_line, 1)


def main():
    if len(sys.argv) not in (4, 6):
        sys.exit(__doc__)
    picture = Image.open(sys.argv[1])
    picture.seek(0)
    picture = picture.convert("RGB")
    x, y = int(sys.argv[2]), int(sys.argv[3])
    size = (int(sys.argv[4]), int(sys.argv[5])) if len(sys.argv) == 6 else picture.size
    stretched = size != picture.size
    window = read_xwd(sys.stdin.buffer.read())
    seen = window.crop((x, y, x + size[0], y + size[1]))
    expected = picture.resize(size, Image.BILINEAR) if stretched else picture
    difference = ImageChops.difference(seen, expected)
    worst = max(high for _, high in difference.getextrema())
    mean = max(ImageStat.Stat(difference).mean)
    # Two smooth scalers round differently, and differ most along sharp edges.
    fits = mean <= 6 if stretched else worst == 0
    where = f"{size[0]}x{size[1]} at {x},{y}"
    if not fits:
        sys.exit(f"{sys.argv[1]} is not what the window shows {where}: "
                 f"largest difference {worst}, mean {mean:.1f} of 255")
    print(f"{sys.argv[1]} drawn {where}" + (f" (mean difference {mean:.1f})" if stretched else ""))


if __name__ == "__main__":
    main()
