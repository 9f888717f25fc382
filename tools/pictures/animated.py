# SPDX-License-Identifier: GPL-3.0-or-later
"""An animated SVG to a checked GIF: render the frames, share one palette, encode, read back."""
from . import PictureError, gif, gifcheck
from .catalogue import Transparency
from .palette import choose_palette, cutout_pixels, nearest_index, opaque_pixels
from .raster import frame_count, render_frames

PADDING = (0, 0, 0)


def frames_of(svg, picture):
    """Each frame's pixels (None = transparent) as the picture's transparency rule says."""
    delays = picture.animation.delays
    if frame_count(svg) != len(delays):
        raise PictureError(f"{svg}: {frame_count(svg)} frame groups, must be {len(delays)}")
    to_pixels = cutout_pixels if picture.animation.transparency is Transparency.CUTOUT \
        else opaque_pixels
    return [to_pixels(image, picture.backdrop)
            for image in render_frames(svg, picture.size, len(delays))]


def colour_table(frames, picture):
    """(global colour table, transparent index or None); a transparent index is the last entry."""
    animation = picture.animation
    reserved = animation.transparency is not Transparency.NONE
    room = animation.colours - reserved
    colours = choose_palette(frames, room)
    table = colours + [PADDING] * (room - len(colours))
    return (table + [picture.backdrop], room) if reserved else (table, None)


def gif_bytes(svg, picture):
    width, height = picture.size
    frames = frames_of(svg, picture)
    table, transparent = colour_table(frames, picture)
    lookup = nearest_index(table if transparent is None else table[:transparent])
    indexed = [[transparent if p is None else lookup(p) for p in frame] for frame in frames]
    blocks = gif.plan(indexed, width, height, picture.animation.delays, transparent, len(table))
    data = gif.encode(width, height, table, transparent, blocks)
    gifcheck.check_structure(data, picture)
    gifcheck.check_playback(data, picture,
                            [[None if i == transparent else table[i] for i in frame]
                             for frame in indexed])
    return data
