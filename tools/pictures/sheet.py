# SPDX-License-Identifier: GPL-3.0-or-later
"""docs/pictures.png: every picture as the program draws it, doubled, with its name."""
from PIL import Image, ImageDraw, ImageFont

FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
SHEET_GREY = (217, 217, 217)
CHECKER = ((240, 240, 240), (192, 192, 192))
INK = (34, 34, 34)
COLUMNS, GAP, LABEL_HEIGHT = 6, 16, 26


def picture_tile(image, drawn, backdrop):
    """Stretched smoothly to the drawn size as the program does, then doubled pixel for pixel."""
    shown = Image.alpha_composite(Image.new("RGBA", image.size, backdrop + (255,)), image)
    shown = shown.resize(drawn, Image.Resampling.BILINEAR) if shown.size != drawn else shown
    return shown.resize((2 * drawn[0], 2 * drawn[1]), Image.Resampling.NEAREST)


def icon_tile(image, zoom=4, square=8):
    """Enlarged pixel for pixel over a checkerboard, so transparency shows."""
    size = (image.width * zoom, image.height * zoom)
    board = Image.new("RGBA", size)
    board.putdata([CHECKER[(x // square + y // square) % 2] + (255,)
                   for y in range(size[1]) for x in range(size[0])])
    return Image.alpha_composite(board, image.resize(size, Image.Resampling.NEAREST))


def compose(tiles):
    """tiles: (label, image) in a grid of equal cells, each image centred above its label."""
    font = ImageFont.truetype(FONT, 15)
    cell_w = max(image.width for _, image in tiles) + GAP
    cell_h = max(image.height for _, image in tiles) + LABEL_HEIGHT + GAP
    rows = -(-len(tiles) // COLUMNS)
    sheet = Image.new("RGB", (COLUMNS * cell_w + GAP, rows * cell_h + GAP), SHEET_GREY)
    draw = ImageDraw.Draw(sheet)
    for n, (label, image) in enumerate(tiles):
        left, top = GAP + n % COLUMNS * cell_w, GAP + n // COLUMNS * cell_h
        image_bottom = top + cell_h - GAP - LABEL_HEIGHT
        sheet.paste(image, (left + (cell_w - GAP - image.width) // 2, image_bottom - image.height))
        draw.text((left + (cell_w - GAP) // 2, image_bottom + 6), label, font=font, fill=INK,
                  anchor="mt")
    return sheet
