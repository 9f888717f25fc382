# SPDX-License-Identifier: GPL-3.0-or-later
"""Where assistive technology is told the book's windows and controls are, at the
screen's scale: in the screen's pixels, as drawn, whatever Qt scales by.

Run inside a desktop session with its own session bus (see atspi_scale.sh), with the
scale to check set (QT_SCALE_FACTOR, or the Xft.dpi resource): atspi_scale.py
path/to/tirelou. On A-F it compares the frame's extents with the window's client area
as the X server has it, asks which object lies at the centre "Lettre B" is said to
have, and clicks there as a screen reader's "click the review item" does: B writes its
word.
"""
import os
import subprocess
import sys

from gi.repository import GLib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import atspi_book  # noqa: E402
from atspi_book import Book, name_of, press, text_of, wait_for  # noqa: E402
from book_facts import WORDS, control_facts  # noqa: E402
from failure import Failure, check, run  # noqa: E402

COMPONENT = "org.a11y.atspi.Component"


def client_area(title):
    """x, y, width, height of the window's client area, from the X server."""
    window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"], capture_output=True,
                            text=True, check=True).stdout.split()[0]
    info = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True, check=True).stdout
    value = {line.split(":")[0].strip(): line.split(":")[1].strip() for line in info.splitlines() if ":" in line}
    return (int(value["Absolute upper-left X"]), int(value["Absolute upper-left Y"]), int(value["Width"]),
            int(value["Height"]))


def extents(book, accessible):
    """The object's place on the screen, as the bus gives it."""
    return tuple(book.sweeper.call(accessible.path, COMPONENT, "GetExtents", GLib.Variant("(u)", (0,)))[0])


def main(program):
    scale = os.environ.get("QT_SCALE_FACTOR") or os.environ.get("SCALE_SEEN_AS", "1")
    book = Book(program)
    try:
        book.wait_showing(name_of("frmSplash"))
        splash = atspi_book.read_window(book, "frmSplash")
        press(splash["cmdEntrer"])
        page = name_of("frmAF")
        book.wait_showing(page)
        frame = book.window(page)
        drawn = client_area(page)
        # The frame follows the window manager's placement within the window's first events.
        try:
            wait_for("the frame's place", lambda: extents(book, frame) == drawn, seconds=5)
        except Failure:
            pass
        check(extents(book, frame) == drawn, f"{page}'s extents are {extents(book, frame)}, its client area {drawn}")
        print(f"ok: at scale {scale}, {page} is where the X server has it: {drawn}")

        controls = book.controls("frmAF")
        letter = control_facts("name", "frmAF")["cmdB"]
        button = controls["cmdB"]
        x, y, width, height = extents(book, button)
        centre = (x + width // 2, y + height // 2)
        found = book.sweeper.call(frame.path, COMPONENT, "GetAccessibleAtPoint",
                                  GLib.Variant("(iiu)", (*centre, 0)))[0]
        check(found[1] == button.path, f"at {centre}, the centre of {letter}, the bus finds {found}")
        subprocess.run(["xdotool", "mousemove", str(centre[0]), str(centre[1]), "click", "1"], check=True)
        word = WORDS["B"]
        wait_for(f"{word} written, {letter} clicked at {centre}", lambda: text_of(controls["txtMot"]) == word,
                 seconds=10)
        print(f"ok: at scale {scale}, {letter} is found and clicked at its centre {centre}: {word}")
    finally:
        if book.process.poll() is None:
            book.process.kill()
            book.process.wait()


if __name__ == "__main__":
    run(main)
