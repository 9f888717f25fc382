# SPDX-License-Identifier: GPL-3.0-or-later
"""The book as the tests describe it, for the Python tests: the walk (walk.txt), the 26
words (words.txt) and what no picture of the windows shows (windows.txt), each read once,
when the module is first imported."""
import os
from typing import NamedTuple

_HERE = os.path.dirname(os.path.abspath(__file__))

# The application's title, which the book goes by to assistive technology, and the
# splash too, having no caption.
APPLICATION = "Tirelou"


class Step(NamedTuple):
    """A step of the walk: a click on a window's control, and the window it opens, "end"
    where the run ends, or None where the window on the screen stays."""
    window: str
    control: str
    leads: str | None


def _lines(name):
    with open(os.path.join(_HERE, name), encoding="utf-8") as table:
        for line in table:
            line = line.rstrip("\n")
            if line.strip() and not line.lstrip().startswith("#"):
                yield line


def _step(line):
    action, _, leads = line.partition("|")
    verb, window, control = action.split(" ")
    if verb != "click":
        raise ValueError(f"walk.txt: the Python tests only click: {line}")
    return Step(window, control, leads or None)


WALK = [_step(line) for line in _lines("walk.txt")]
WORDS = dict(line.split(" ", 1) for line in _lines("words.txt"))

# (fact, window) → the values of its lines, in the file's order.
_FACTS = {}
for _line in _lines("windows.txt"):
    _fact, _window, *_value = _line.split(None, 2)
    _FACTS.setdefault((_fact, _window), []).append(_value[0] if _value else "")


def fact(name, window):
    """The value of the one line "<name> <window> <value>": fact("caption", "frmAF") is "A-F"."""
    values = _FACTS.get((name, window), [])
    if len(values) != 1:
        raise KeyError(f"windows.txt has {len(values)} lines of {name} for {window}, not one")
    return values[0]


def control_facts(name, window):
    """The lines "<name> <window> <control> <value>" as a dict of control → value."""
    return dict((value.split(" ", 1) + [""])[:2] for value in _FACTS.get((name, window), []))


def picture(letter):
    """What the letter's picture shows, as assistive technology describes it."""
    return fact("picture", letter)


def control_kind(control):
    """What a control is by how its name begins: "button", "text box", "label", "picture" or
    "panel"."""
    kinds = [(prefix, values[0]) for (name, prefix), values in _FACTS.items() if name == "control"]
    kind = next((kind for prefix, kind in kinds if control.startswith(prefix)), None)
    if kind is None:
        raise KeyError(f"windows.txt gives no kind of control for {control}")
    return kind
