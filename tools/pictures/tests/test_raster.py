# SPDX-License-Identifier: GPL-3.0-or-later
"""SVG sources: size rule, frame groups, and rendering one frame group at a time."""
import tempfile
import unittest
from pathlib import Path

from pictures import PictureError, raster

ANIMATED = """<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="8" viewBox="0 0 {w} 8">
  <rect width="{w}" height="8" fill="#ffffff"/>
  <g class="frame" id="frame-1"><rect width="4" height="8" fill="#ff0000"/></g>
  <g class="frame" id="frame-{second}"><rect x="4" width="4" height="8" fill="#0000ff"/></g>
</svg>
"""


class RasterTest(unittest.TestCase):
    def svg(self, width=8, second=2):
        path = Path(self.folder.name) / "picture.svg"
        path.write_text(ANIMATED.format(w=width, second=second), encoding="utf-8")
        return path

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)

    def test_each_frame_shows_only_its_own_group(self):
        first, second = raster.render_frames(self.svg(), (8, 8), 2)
        cases = [(first, (1, 4), (255, 0, 0, 255)), (first, (6, 4), (255, 255, 255, 255)),
                 (second, (1, 4), (255, 255, 255, 255)), (second, (6, 4), (0, 0, 255, 255))]
        for image, at, colour in cases:
            with self.subTest(at=at):
                self.assertEqual(image.getpixel(at), colour)

    def test_frame_groups_must_be_numbered_from_1_without_gaps(self):
        self.assertEqual(raster.frame_count(self.svg()), 2)
        with self.assertRaises(PictureError):
            raster.frame_count(self.svg(second=3))

    def test_the_svg_size_must_be_the_picture_size(self):
        raster.check_size(self.svg(), (8, 8))
        with self.assertRaisesRegex(PictureError, "picture.svg: the SVG is 9×8"):
            raster.check_size(self.svg(width=9), (8, 8))


if __name__ == "__main__":
    unittest.main()
