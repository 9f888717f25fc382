# SPDX-License-Identifier: GPL-3.0-or-later
"""Renders the book's SVG art into the GIF, JPEG, ICO and PNG files the program ships."""


class PictureError(Exception):
    """A source or an output breaks one of the rules; the message names the file and why."""
