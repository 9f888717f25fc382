# SPDX-License-Identifier: GPL-3.0-or-later
"""The book's 27 pictures: pixel size, the size the program draws them at, byte budget."""
import csv
from dataclasses import dataclass
from enum import Enum
from pathlib import Path

WHITE = (255, 255, 255)
PAGE_RED = (255, 0, 0)  # the letter C page; imgC's cut-out edges blend into it

# Each stored picture's pixel size: the table the program's build reads too.
PICTURES_DIR = Path(__file__).resolve().parents[2] / "src" / "pictures"
SIZES_FILE = PICTURES_DIR / "sizes.csv"
# The animated pictures' frames, colours and transparency: the table the tests read too.
ANIMATIONS_FILE = PICTURES_DIR / "animations.csv"


def _rows(path):
    lines = [line for line in path.read_text(encoding="utf-8").splitlines() if not line.startswith("#")]
    return csv.DictReader(lines)


def _sizes():
    return {row["picture"]: (int(row["width"]), int(row["height"])) for row in _rows(SIZES_FILE)}


SIZES = _sizes()
SHARED_FILE = {"Image1": "imgA"}

# control, drawn size, target bytes
ROWS = (
    ("imgA", (84, 60), 6142),
    ("imgB", (121, 96), 6431),
    ("imgC", (95, 75), 12838),
    ("imgD", (104, 109), 4215),
    ("imgE", (113, 77), 3124),
    ("imgF", (94, 94), 2879),
    ("imgG", (88, 88), 2974),
    ("imgH", (103, 69), 2231),
    ("imgI", (95, 94), 3326),
    ("imgJ", (112, 99), 9125),
    ("imgK", (108, 100), 3678),
    ("imgL", (96, 103), 2628),
    ("imgM", (102, 65), 3063),
    ("imgN", (110, 75), 1671),
    ("imgO", (102, 68), 2686),
    ("imgP", (98, 74), 2388),
    ("imgQ", (109, 81), 2715),
    ("imgR", (132, 83), 4850),
    ("imgS", (107, 76), 2625),
    ("imgT", (97, 81), 2380),
    ("imgU", (51, 68), 3877),
    ("imgV", (101, 81), 3431),
    ("imgW", (133, 93), 2144),
    ("imgX", (118, 76), 3583),
    ("imgY", (104, 89), 2805),
    ("imgZ", (130, 87), 4382),
    ("Image1", (124, 92), None),  # the splash window shows imgA's file
)

MIN_BYTES, MAX_BYTES = 1600, 13000  # bounds for every stored picture file


class Transparency(Enum):
    NONE = "no transparent index at all"
    CUTOUT = "pixels rendered under 50% alpha are transparent"
    SPARE = "an index is declared transparent but frame 1 is opaque"


@dataclass(frozen=True)
class Animation:
    delays: tuple  # centiseconds, one per frame
    colours: int  # entries in the global colour table
    transparency: Transparency


ANIMATIONS = {row["picture"]: Animation(tuple(int(d) for d in row["delays"].split()), int(row["colours"]),
                                        Transparency[row["transparency"].upper()])
              for row in _rows(ANIMATIONS_FILE)}
BACKDROPS = {"imgC": PAGE_RED}


@dataclass(frozen=True)
class Picture:
    control: str
    size: tuple
    drawn: tuple
    target: int | None
    source: str  # the control whose SVG and file this picture is
    animation: Animation | None
    backdrop: tuple  # what the program shows behind the picture

    @property
    def file_name(self):
        return f"{self.source}.{'gif' if self.animation else 'jpg'}"

    @property
    def has_own_file(self):
        return self.source == self.control


def _picture(control, drawn, target):
    source = SHARED_FILE.get(control, control)
    return Picture(control, SIZES[source], drawn, target, source,
                   ANIMATIONS.get(source), BACKDROPS.get(source, WHITE))


PICTURES = tuple(_picture(*row) for row in ROWS)

# The desktop PNGs: (pixel size, svg).
DESKTOP_ICONS = ((16, "tirelou-16.svg"), (32, "tirelou.svg"), (48, "tirelou.svg"),
                 (64, "tirelou.svg"), (128, "tirelou.svg"))
# The .ico holds exactly these images, in this order: (size, bits per pixel, svg).
ICO_IMAGES = ((32, 1, "tirelou.svg"), (32, 4, "tirelou.svg"), (16, 4, "tirelou-16.svg"))
