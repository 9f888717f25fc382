# SPDX-License-Identifier: GPL-3.0-or-later
"""SVG to pixels with rsvg-convert; animated SVGs show one frame group at a time."""
import io
import re
import subprocess
import xml.etree.ElementTree as ET

from PIL import Image

from . import PictureError

SVG_NS = "{http://www.w3.org/2000/svg}"
FRAME_STYLE = "<style>.frame{{display:none}} #frame-{}{{display:inline}}</style>"


def svg_size(path):
    """The width and height attributes, which must be whole pixels."""
    root = ET.parse(path).getroot()
    try:
        return tuple(int(root.get(name, "").removesuffix("px")) for name in ("width", "height"))
    except ValueError:
        raise PictureError(f"{path}: width and height must be whole pixels") from None


def check_size(path, expected):
    found = svg_size(path)
    if found != tuple(expected):
        raise PictureError(f"{path}: the SVG is {found[0]}×{found[1]}, "
                           f"the picture must be {expected[0]}×{expected[1]}")


def frame_count(path):
    """How many <g class="frame" id="frame-K"> groups, checking they are numbered 1..N."""
    ids = [g.get("id") for g in ET.parse(path).iter(f"{SVG_NS}g")
           if "frame" in g.get("class", "").split()]
    if sorted(ids) != sorted(f"frame-{k}" for k in range(1, len(ids) + 1)):
        raise PictureError(f"{path}: frame groups must be frame-1 … frame-N, found {ids}")
    return len(ids)


def render(svg_text, size):
    """RGBA pixels of an SVG document at exactly size."""
    width, height = size
    result = subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height), "-f", "png"],
                            input=svg_text.encode(), capture_output=True, check=False)
    if result.returncode != 0:
        raise PictureError(f"rsvg-convert failed: {result.stderr.decode().strip()}")
    image = Image.open(io.BytesIO(result.stdout)).convert("RGBA")
    if image.size != (width, height):
        raise PictureError(f"rsvg-convert gave {image.size}, asked for {size}")
    return image


def render_file(path, size):
    return render(path.read_text(encoding="utf-8"), size)


def render_frames(path, size, count):
    """Frame K of an animated SVG: only the group frame-K shown."""
    text = path.read_text(encoding="utf-8")
    svg_tag = re.search(r"<svg\b[^>]*>", text)
    if not svg_tag:
        raise PictureError(f"{path}: no <svg> element")
    at = svg_tag.end()
    return [render(text[:at] + FRAME_STYLE.format(k) + text[at:], size)
            for k in range(1, count + 1)]


def flatten(image, backdrop):
    """Opaque RGB: the picture over the colour the program shows behind it."""
    ground = Image.new("RGBA", image.size, backdrop + (255,))
    return Image.alpha_composite(ground, image).convert("RGB")
