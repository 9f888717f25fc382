# SPDX-License-Identifier: GPL-3.0-or-later
"""One palette for all frames of an animation, keeping frame 1's colours exact when they fit.

Frames are lists of pixels, each an (r, g, b) tuple or None for transparent.
"""
from collections import Counter
from itertools import chain, repeat

from PIL import Image

from .raster import flatten

OPAQUE_FROM = 128  # alpha at or above 50% is part of the picture


def opaque_pixels(image, backdrop):
    return list(flatten(image, backdrop).getdata())


def cutout_pixels(image, backdrop):
    """Under 50% alpha is transparent; the rest is blended over the backdrop it is shown on."""
    colours = flatten(image, backdrop).getdata()
    alphas = image.getchannel("A").getdata()
    return [rgb if alpha >= OPAQUE_FROM else None for rgb, alpha in zip(colours, alphas)]


def choose_palette(frames, capacity):
    """Frame 1's colours first (all of them if they fit), then the later frames' new ones."""
    first = Counter(p for p in frames[0] if p is not None)
    if len(first) > capacity:
        everything = Counter(p for p in chain.from_iterable(frames) if p is not None)
        return _median_cut(everything, capacity)
    palette = _by_frequency(first)
    known = set(palette)
    later = Counter(p for p in chain.from_iterable(frames[1:]) if p is not None and p not in known)
    room = capacity - len(palette)
    if len(later) <= room:
        return palette + _by_frequency(later)
    return palette + (_median_cut(later, room) if room else [])


def _by_frequency(counts):
    return sorted(counts, key=lambda colour: (-counts[colour], colour))


def _median_cut(counts, n):
    """n colours standing for the counted ones: Pillow's median cut, no dithering."""
    pixels = list(chain.from_iterable(repeat(c, k) for c, k in sorted(counts.items())))
    strip = Image.new("RGB", (len(pixels), 1))
    strip.putdata(pixels)
    reduced = strip.quantize(n, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    flat = reduced.getpalette()
    used = sorted(index for _, index in reduced.getcolors())
    return [tuple(flat[3 * i:3 * i + 3]) for i in used]


def nearest_index(palette):
    """A cached lookup: colour -> index of the closest palette entry (first one on ties)."""
    cache = {}

    def lookup(colour):
        if colour not in cache:
            cache[colour] = min(range(len(palette)),
                                key=lambda i: sum((a - b) ** 2 for a, b in zip(palette[i], colour)))
        return cache[colour]
    return lookup


def shows(rgba, colour):
    """Whether a decoded pixel is colour, or fully transparent where colour is None."""
    return rgba[3] == 0 if colour is None else rgba == colour + (255,)
