# SPDX-License-Identifier: GPL-3.0-or-later
"""One palette for all frames: frame 1 keeps its exact colours whenever they fit."""
import unittest

from pictures.palette import choose_palette, nearest_index

RED, GREEN, BLUE = (255, 0, 0), (0, 255, 0), (0, 0, 255)


def shades(count, channel):
    return [tuple(10 + 7 * i if c == channel else 0 for c in range(3)) for i in range(count)]


class ChoosePaletteTest(unittest.TestCase):
    def test_frame_1_colours_survive_a_crowd_of_later_ones(self):
        first = [RED, GREEN, BLUE, None]
        later = shades(30, 2) * 5  # far more new colours than the room left
        palette = choose_palette([first, later], 8)
        self.assertEqual(set(palette[:3]), {RED, GREEN, BLUE})
        self.assertEqual(len(palette), 8)

    def test_colours_that_fit_are_kept_exactly(self):
        frames = [[RED, RED, GREEN], [RED, BLUE, None]]
        self.assertEqual(choose_palette(frames, 4), [RED, GREEN, BLUE])

    def test_too_many_colours_in_frame_1_are_reduced_to_the_capacity(self):
        frames = [shades(40, 0), shades(40, 1)]
        self.assertLessEqual(len(choose_palette(frames, 16)), 16)


class NearestIndexTest(unittest.TestCase):
    def test_exact_colours_map_to_themselves_and_others_to_the_closest(self):
        lookup = nearest_index([RED, GREEN, BLUE, (250, 0, 0)])
        cases = {RED: 0, (250, 0, 0): 3, (245, 10, 0): 3, (20, 20, 200): 2}
        for colour, index in cases.items():
            with self.subTest(colour=colour):
                self.assertEqual(lookup(colour), index)


if __name__ == "__main__":
    unittest.main()
