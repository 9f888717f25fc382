# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads a written GIF back: its byte structure, then every composited frame via Pillow."""
import io
import struct
from dataclasses import dataclass, field

from PIL import Image, ImageSequence

from . import PictureError
from .catalogue import Transparency
from .palette import shows


@dataclass
class StoredFrame:
    rect: tuple
    delay: int
    declares_transparency: bool
    local_table: bool
    interlaced: bool


@dataclass
class Layout:
    """What the bytes say, block by block."""
    version: bytes
    size: tuple
    table_entries: int
    loops: list = field(default_factory=list)
    comments: int = 0
    frames: list = field(default_factory=list)


def _sub_blocks(data, at):
    """The joined payload of the sub-blocks starting at `at`, and the offset after them."""
    chunks = []
    while data[at]:
        chunks.append(data[at + 1:at + 1 + data[at]])
        at += 1 + data[at]
    return b"".join(chunks), at + 1


def parse(data, name):
    try:
        return _parse(data, name)
    except (IndexError, struct.error):
        raise PictureError(f"{name}: ends in the middle of a block") from None


def _parse(data, name):
    packed = data[10]
    layout = Layout(data[:6], struct.unpack_from("<HH", data, 6),
                    2 << (packed & 7) if packed & 0x80 else 0)
    at = 13 + 3 * layout.table_entries
    control = None
    while data[at] != 0x3B:
        if data[at] == 0x21 and data[at + 1] == 0xFF:
            name = data[at + 3:at + 14]
            payload, at = _sub_blocks(data, at + 14)
            if name == b"NETSCAPE2.0":
                layout.loops.append(struct.unpack_from("<H", payload, 1)[0])
        elif data[at] == 0x21:
            label = data[at + 1]
            payload, at = _sub_blocks(data, at + 2)
            if label == 0xF9:
                control = payload
            elif label == 0xFE:
                layout.comments += 1
        elif data[at] == 0x2C:
            if control is None:
                raise PictureError(f"{name}: frame {len(layout.frames) + 1} has no graphic control")
            *rect, flags = struct.unpack_from("<HHHHB", data, at + 1)
            layout.frames.append(StoredFrame(tuple(rect), struct.unpack_from("<H", control, 1)[0],
                                             bool(control[0] & 1), bool(flags & 0x80),
                                             bool(flags & 0x40)))
            control = None
            _, at = _sub_blocks(data, at + 11)
        else:
            raise PictureError(f"{name}: unexpected byte {data[at]:#x} at offset {at}")
    return layout


def check_structure(data, picture):
    animation = picture.animation
    layout = parse(data, picture.file_name)
    frames = layout.frames
    first = frames[0] if frames else None
    expect = {
        "header": (layout.version, b"GIF89a"),
        "logical screen": (layout.size, picture.size),
        "global colour table entries": (layout.table_entries, animation.colours),
        "loop counts": (layout.loops, [0]),
        "comments": (layout.comments, 1),
        "delays": ([f.delay for f in frames], list(animation.delays)),
        "frame 1 rectangle": (first and first.rect, (0, 0) + picture.size),
        "frame 1 declares transparency": (first and first.declares_transparency,
                                          animation.transparency is not Transparency.NONE),
        "local colour tables": (sum(f.local_table for f in frames), 0),
        "interlaced frames": (sum(f.interlaced for f in frames), 0),
    }
    if animation.transparency is Transparency.NONE:
        expect["frames declaring transparency"] = (sum(f.declares_transparency for f in frames), 0)
    problems = [f"{name} is {found!r}, must be {wanted!r}"
                for name, (found, wanted) in expect.items() if found != wanted]
    if problems:
        raise PictureError(f"{picture.file_name}: " + "; ".join(problems))


def check_playback(data, picture, frames):
    """Pillow's composited frames must be exactly the quantised ones (None = transparent)."""
    try:
        with Image.open(io.BytesIO(data)) as gif:
            decoded = [list(frame.convert("RGBA").getdata())
                       for frame in ImageSequence.Iterator(gif)]
    except (OSError, ValueError) as error:
        raise PictureError(f"{picture.file_name}: Pillow cannot read it back: {error}") from None
    if len(decoded) != len(frames):
        raise PictureError(f"{picture.file_name}: Pillow reads {len(decoded)} frames, "
                           f"{len(frames)} were written")
    for number, (got, wanted) in enumerate(zip(decoded, frames), start=1):
        for at, (pixel, colour) in enumerate(zip(got, wanted)):
            if not shows(pixel, colour):
                x, y = at % picture.size[0], at // picture.size[0]
                raise PictureError(f"{picture.file_name}: frame {number} plays back {pixel} "
                                   f"at ({x}, {y}), must be {colour or 'transparent'}")
