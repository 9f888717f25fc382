# SPDX-License-Identifier: GPL-3.0-or-later
"""The whole command on placeholder art: every output, byte-identical reruns, loud failures."""
import os
import random
import subprocess
import tempfile
import unittest
from pathlib import Path

from pictures.catalogue import ANIMATIONS, PICTURES

TOOL = Path(__file__).resolve().parents[2] / "render-pictures"
OUTPUTS = sorted([f"src/pictures/data/{p.file_name}" for p in PICTURES if p.has_own_file]
                 + [f"src/pictures/icon/tirelou-{n}.png" for n in (16, 32, 48, 64, 128)]
                 + ["src/pictures/icon/tirelou.ico", "docs/pictures.png"])


def svg(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">{body}</svg>')


def placeholder(picture):
    """Outlined discs, enough detail to land inside the byte bounds; frames move one disc."""
    width, height = picture.size
    dice = random.Random(picture.control)
    cutout = picture.control == "imgC"
    body = "" if cutout else f'<rect width="{width}" height="{height}" fill="#fff"/>'
    for _ in range(12):
        colour = "#%06x" % dice.randrange(1 << 24)
        body += (f'<circle cx="{dice.uniform(0, width):.1f}" cy="{dice.uniform(0, height):.1f}" '
                 f'r="{dice.uniform(3, min(width, height) / 3):.1f}" fill="{colour}" '
                 'stroke="#2b1b17" stroke-width="1.5"/>')
    animation = ANIMATIONS.get(picture.control)
    for k in range(1, len(animation.delays) + 1 if animation else 1):
        body += (f'<g class="frame" id="frame-{k}"><circle cx="{4 + 3 * k}" cy="{height // 2}" '
                 f'r="6" fill="#ffd700" stroke="#000"/></g>')
    return svg(width, height, body)


def icon(size):
    return svg(size, size, '<g transform="scale({})"><path d="M6 2h15l6 6v22H6z" fill="#fff" '
               'stroke="#000" stroke-width="1.5"/><rect x="9" y="6" width="14" height="3" '
               'fill="#0ff"/><path d="M10 24l8-8v4h5v4h-5v4z" fill="#888"/></g>'.format(size / 32))


def write_art(root):
    (root / "pictures").mkdir(parents=True)
    (root / "icon").mkdir()
    for picture in PICTURES:
        if picture.has_own_file:
            (root / "pictures" / f"{picture.control}.svg").write_text(placeholder(picture))
    (root / "icon" / "tirelou.svg").write_text(icon(32))
    (root / "icon" / "tirelou-16.svg").write_text(icon(16))


def run(art, out, env=None):
    return subprocess.run([str(TOOL), "--art", str(art), "--out", str(out)],
                          capture_output=True, text=True, env=env, check=False)


def files_under(root):
    return {str(p.relative_to(root)): p.read_bytes() for p in root.rglob("*") if p.is_file()}


class RenderPicturesTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.root = Path(folder.name)
        self.art = self.root / "art"
        write_art(self.art)

    def test_writes_every_file_identically_on_every_run(self):
        first, second = (run(self.art, self.root / name) for name in ("one", "two"))
        self.assertEqual((first.returncode, second.returncode), (0, 0), first.stderr)
        one, two = files_under(self.root / "one"), files_under(self.root / "two")
        self.assertEqual(sorted(one), OUTPUTS)
        self.assertEqual(one, two)

    def test_fails_naming_the_file_and_writes_nothing(self):
        svg_path = self.art / "pictures" / "imgK.svg"
        svg_path.write_text(svg_path.read_text().replace('width="124"', 'width="125"', 1))
        result = run(self.art, self.root / "out")
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("imgK.svg: the SVG is 125×100, the picture must be 124×100", result.stderr)
        self.assertFalse((self.root / "out").exists())

    def test_missing_rasteriser_says_how_to_install_it(self):
        result = run(self.art, self.root / "out", env={**os.environ, "PATH": "/nonexistent"})
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("run scripts/install-deps art", result.stderr)


if __name__ == "__main__":
    unittest.main()
