# SPDX-License-Identifier: GPL-3.0-or-later
"""Baseline JPEG at the best quality that fits the byte budget, and a check of its markers."""
import io
import struct

from . import PictureError

QUALITIES = range(95, 39, -1)  # best first
SOF0, SOF_MARKERS = 0xC0, set(range(0xC0, 0xD0)) - {0xC4, 0xC8, 0xCC}
APP0, APP_MARKERS = 0xE0, set(range(0xE0, 0xF0))
DQT, DRI, SOS = 0xDB, 0xDD, 0xDA


def best_within(image, target):
    """(quality, bytes): the highest quality whose file is not above target, else the lowest."""
    for quality in QUALITIES:
        data = _save(image, quality)
        if len(data) <= target:
            break
    return quality, data


def _save(image, quality):
    # full-resolution chroma (Pillow defaults to 4:2:0) keeps thin coloured outlines clean
    out = io.BytesIO()
    image.save(out, "JPEG", quality=quality, subsampling=0, dpi=(72, 72), optimize=True)
    return out.getvalue()


def segments(data):
    """(marker, payload) for every header segment up to and including the first scan."""
    if data[:2] != b"\xff\xd8":
        raise PictureError("no JPEG start of image")
    at, found = 2, []
    while True:
        marker, length = data[at + 1], struct.unpack_from(">H", data, at + 2)[0]
        found.append((marker, data[at + 4:at + 2 + length]))
        at += 2 + length
        if marker == SOS:
            return found


def check(data, name):
    """SOF0, 8-bit YCbCr all sampled 1×1, two tables, JFIF 1.01 at 72 dpi, nothing else."""
    parts = segments(data)
    markers = [m for m, _ in parts]
    frames = [body for m, body in parts if m in SOF_MARKERS]
    jfif = [body for m, body in parts if m == APP0]
    tables = {body[i] & 0x0F for m, body in parts if m == DQT for i in range(0, len(body), 65)}
    problems = []
    if [m for m in markers if m in SOF_MARKERS] != [SOF0]:
        problems.append("the frame must be one baseline SOF0")
    elif frames[0][0] != 8 or frames[0][5] != 3 or any(
            frames[0][7 + 3 * c] != 0x11 for c in range(3)):
        problems.append("must be 8-bit, three components each sampled 1×1")
    if [m for m in markers if m in APP_MARKERS] != [APP0] or jfif[0] != (
            b"JFIF\0\x01\x01\x01" + struct.pack(">HH", 72, 72) + b"\0\0"):
        problems.append("the only application segment must be JFIF 1.01, 72×72 dpi, no thumbnail")
    if len(tables) != 2:
        problems.append(f"{len(tables)} quantisation tables, must be 2")
    if DRI in markers:
        problems.append("must have no restart interval")
    if data.count(b"\xff\xda") != 1 or not data.endswith(b"\xff\xd9"):
        problems.append("must be one sequential scan ending the file")
    if problems:
        raise PictureError(f"{name}: " + "; ".join(problems))
