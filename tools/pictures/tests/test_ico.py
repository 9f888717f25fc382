# SPDX-License-Identifier: GPL-3.0-or-later
"""The .ico writer: directory order, 1-bit and 4-bit pixels and AND masks, as Pillow reads them."""
import io
import unittest

from PIL import IcoImagePlugin, Image, ImageDraw

from pictures import PictureError, ico


def sample(size):
    """A light sheet with a dark outline, a cyan stripe and a grey arrow, transparent around."""
    image = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    draw.rectangle((size // 8, 1, size - size // 8, size - 2), fill=(255, 255, 255, 255),
                   outline=(0, 0, 0, 255))
    draw.line((size // 4, 3, size - size // 4, 3), fill=(0, 255, 255, 255))
    draw.rectangle((size // 4, size // 2, size // 2, size // 2 + 2), fill=(128, 128, 128, 255))
    image.putpixel((0, size - 1), (255, 0, 0, 100))  # under half alpha: transparent
    return image


IMAGES = [(32, 1, sample(32)), (32, 4, sample(32)), (16, 4, sample(16))]


class IcoTest(unittest.TestCase):
    def setUp(self):
        self.data = ico.encode(IMAGES)

    def test_reads_back_exactly_in_the_written_order(self):
        ico.check(self.data, IMAGES, "test.ico")  # raises on any difference

    def test_one_bit_keeps_only_the_light_sheet_white(self):
        icons = IcoImagePlugin.IcoFile(io.BytesIO(self.data))
        mono = icons.getimage((32, 32), 1).convert("RGBA")
        cases = {"sheet": ((16, 20), (255, 255, 255, 255)), "outline": ((4, 10), (0, 0, 0, 255)),
                 "stripe": ((16, 3), (0, 0, 0, 255)), "arrow": ((10, 17), (0, 0, 0, 255))}
        for part, (at, colour) in cases.items():
            with self.subTest(part):
                self.assertEqual(mono.getpixel(at), colour)

    def test_transparency_is_the_and_mask(self):
        icons = IcoImagePlugin.IcoFile(io.BytesIO(self.data))
        for size, bits, _ in IMAGES:
            with self.subTest(size=size, bits=bits):
                image = icons.getimage((size, size), bits).convert("RGBA")
                self.assertEqual(image.getpixel((0, 0))[3], 0)
                self.assertEqual(image.getpixel((0, size - 1))[3], 0)
                self.assertEqual(image.getpixel((size // 2, size // 2 + 4))[3], 255)

    def test_four_bit_pixels_take_the_nearest_classic_colour(self):
        indices, _ = ico.indexed(Image.new("RGBA", (2, 1), (250, 10, 5, 255)), 4)
        self.assertEqual(indices, [9, 9])  # FF0000

    def test_the_check_catches_a_wrong_mask_bit(self):
        broken = bytearray(self.data)
        broken[-4] ^= 0x80  # the top-left pixel of the 16×16 mask (its rows are padded to 4 bytes)
        with self.assertRaises(PictureError):
            ico.check(bytes(broken), IMAGES, "test.ico")

    def test_the_check_catches_images_out_of_order(self):
        with self.assertRaises(PictureError):
            ico.check(ico.encode(IMAGES[::-1]), IMAGES, "test.ico")


if __name__ == "__main__":
    unittest.main()
