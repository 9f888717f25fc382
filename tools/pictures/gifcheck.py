# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads a written GIF back: its byte structure, then every composited frame via Pillow."""
import io
import struct
from dataclasses import dataclass, field

from PIL import Image, ImageSequence

from . import PictureError
from .catalogue import Transparency


@dataclass
class Layout:
    """What the bytes say, block by block."""
    version: bytes = b""
    size: tuple = ()
    table_entries: int = 0
    loops: list = field(default_factory=list)
    comments: int = 0
    frames: list = field(default_factory=list)  # (rect, delay, transparent?, local table?, interlaced?)


def _sub_blocks(data, at):
    chunks = []
    while data[at]:
        chunks.append(data[at + 1:at + 1 + data[at]])
        at += 1 + data[at]
    return b"".join(chunks), at + 1


def parse(data):
    layout = Layout(version=data[:6], size=struct.unpack_from("<HH", data, 6))
    packed = data[10]
    layout.table_entries = 2 << (packed & 7) if packed & 0x80 else 0
    at = 13 + 3 * layout.table_entries
    control = None
    while data[at] != 0x3B:
        if data[at] == 0x21:
            label = data[at + 1]
            if label == 0xFF:
                name, at = data[at + 3:at + 14], at + 14
                payload, at = _sub_blocks(data, at)
                if name == b"NETSCAPE2.0":
                    layout.loops.append(struct.unpack_from("<H", payload, 1)[0])
                continue
            payload, at = _sub_blocks(data, at + 2)
            if label == 0xF9:
                control = payload
            elif label == 0xFE:
                layout.comments += 1
        elif data[at] == 0x2C:
            x, y, w, h, flags = struct.unpack_from("<HHHHB", data, at + 1)
            if control is None:
                raise PictureError(f"frame {len(layout.frames) + 1} has no graphic control extension")
            layout.frames.append(((x, y, w, h), struct.unpack_from("<H", control, 1)[0],
                                  bool(control[0] & 1), bool(flags & 0x80), bool(flags & 0x40)))
            control = None
            _, at = _sub_blocks(data, at + 11)
        else:
            raise PictureError(f"unexpected byte {data[at]:#x} at {at}")
    return layout


def check_structure(data, picture):
    animation = picture.animation
    layout = parse(data)
    width, height = picture.size
    problems = []
    expect = {
        "header": (layout.version, b"GIF89a"),
        "logical screen": (layout.size, picture.size),
        "global colour table entries": (layout.table_entries, animation.colours),
        "loop counts": (layout.loops, [0]),
        "comments": (layout.comments, 1),
        "delays": ([f[1] for f in layout.frames], list(animation.delays)),
        "frame 1 rectangle": (layout.frames[0][0] if layout.frames else None, (0, 0, width, height)),
        "frame 1 declares transparency": (layout.frames[0][2] if layout.frames else None,
                                          animation.transparency is not Transparency.NONE),
        "local colour tables": (sum(f[3] for f in layout.frames), 0),
        "interlaced frames": (sum(f[4] for f in layout.frames), 0),
    }
    if animation.transparency is Transparency.NONE:
        expect["frames declaring transparency"] = (sum(f[2] for f in layout.frames), 0)
    problems = [f"{name} is {found!r}, must be {wanted!r}"
                for name, (found, wanted) in expect.items() if found != wanted]
    if problems:
        raise PictureError(f"{picture.file_name}: " + "; ".join(problems))


def check_playback(data, picture, frames):
    """Pillow's composited frames must be exactly the quantised ones (None = transparent)."""
    with Image.open(io.BytesIO(data)) as gif:
        decoded = [list(frame.convert("RGBA").getdata()) for frame in ImageSequence.Iterator(gif)]
    if len(decoded) != len(frames):
        raise PictureError(f"{picture.file_name}: Pillow reads {len(decoded)} frames, "
                           f"{len(frames)} were written")
    for number, (got, wanted) in enumerate(zip(decoded, frames), start=1):
        for at, (pixel, colour) in enumerate(zip(got, wanted)):
            if pixel != (colour + (255,) if colour else pixel[:3] + (0,)):
                x, y = at % picture.size[0], at // picture.size[0]
                raise PictureError(f"{picture.file_name}: frame {number} plays back {pixel} "
                                   f"at ({x}, {y}), must be {colour or 'transparent'}")
