# SPDX-License-Identifier: GPL-3.0-or-later
"""JPEG quality choice against the byte budget, and the marker check against wrong variants."""
import io
import unittest

from PIL import Image, ImageDraw

from pictures import PictureError, jpeg


def picture():
    image = Image.new("RGB", (96, 72), (255, 255, 255))
    draw = ImageDraw.Draw(image)
    draw.ellipse((10, 8, 70, 64), fill=(230, 40, 30), outline=(40, 25, 20), width=2)
    draw.rectangle((50, 30, 90, 60), fill=(30, 90, 220), outline=(40, 25, 20))
    return image


def saved(**options):
    out = io.BytesIO()
    picture().save(out, "JPEG", **{"quality": 80, "subsampling": 0, "dpi": (72, 72), **options})
    return out.getvalue()


class BestWithinTest(unittest.TestCase):
    def test_the_highest_quality_that_fits(self):
        size_at = {q: len(jpeg._save(picture(), q)) for q in jpeg.QUALITIES}
        target = size_at[70]
        quality, data = jpeg.best_within(picture(), target)
        self.assertLessEqual(len(data), target)
        self.assertTrue(all(size_at[q] > target for q in jpeg.QUALITIES if q > quality))

    def test_the_ends_of_the_range(self):
        cases = {"everything fits": (10 ** 6, 95), "nothing fits": (100, 40)}
        for name, (target, wanted) in cases.items():
            with self.subTest(name):
                self.assertEqual(jpeg.best_within(picture(), target)[0], wanted)


class CheckTest(unittest.TestCase):
    def test_accepts_what_best_within_writes(self):
        jpeg.check(jpeg.best_within(picture(), 3000)[1], "ok.jpg")

    def test_rejects_each_wrong_variant(self):
        variants = {
            "4:2:0 chroma": saved(subsampling=2),
            "progressive": saved(progressive=True),
            "EXIF block": saved(exif=b"Exif\0\0MM\0*\0\0\0\x08\0\0"),
            "96 dpi": saved(dpi=(96, 96)),
        }
        for name, data in variants.items():
            with self.subTest(name), self.assertRaises(PictureError):
                jpeg.check(data, f"{name}.jpg")


if __name__ == "__main__":
    unittest.main()
