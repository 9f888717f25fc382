# SPDX-License-Identifier: GPL-3.0-or-later
"""The whole book through AT-SPI alone, as a screen reader sees and drives it.

Run inside a desktop session with its own session bus (see atspi_book.sh):
atspi_book.py path/to/tirelou. Takes the walk of tests/support/walk.txt, pressing
each button through its Press action only; reads the tree of each window it reaches
(roles, French names, descriptions, reading order) against windows.txt and words.txt,
checks that the hidden windows offer nothing and that a pressed letter raises the
event that makes a screen reader say its word, and ends with "Quitter". Before and
after each page change it reads every property of every object over raw D-Bus
(bus_sweep.py), as inspection tools do.
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# The book's facts as the tests describe them, shared with the other languages' tests.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import bus_sweep  # noqa: E402
from book_facts import APPLICATION, WALK, WORDS, control_facts, control_kind, fact, picture  # noqa: E402
from failure import Failure, check, run  # noqa: E402

WAIT = 20  # seconds: the longest any step may take before it counts as failed

# What assistive technology takes each kind of control for (windows.txt names a
# control's kind by how its name begins).
ROLES = {"label": "label", "picture": "image", "button": "push button", "text box": "text", "panel": "section"}


def role_of(control):
    return ROLES[control_kind(control)]


def role_value(role):
    """A role named as AT-SPI names its constant ("push button": ROLE_PUSH_BUTTON). Roles are
    compared by value, as a screen reader reads them: libatspi's own name for a role changed
    ("push button" up to 2.46, "button" from 2.56) while the role stayed."""
    return getattr(pyatspi, "ROLE_" + role.upper().replace(" ", "_"))


def name_of(window):
    """The top level's name: its caption, or the application's for the window without one."""
    return fact("caption", window) or APPLICATION


def picture_letter(control):
    """The letter whose picture a picture control shows: the splash's Image1 is A's bus."""
    return "A" if control == "Image1" else control[len("img"):]


def expected_name(window, control):
    """The control's name where the book says it, else None: it reads as the caption it
    shows, which only its window's picture holds."""
    named = control_facts("name", window)
    if control in named:
        return named[control]
    if role_of(control) == "image":
        return WORDS[picture_letter(control)]
    return None


def wait_for(what, probe, seconds=WAIT):
    """Runs the event loop until probe() answers something true; fails saying what was awaited."""
    deadline = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while True:
        while context.pending():
            context.iteration(False)
        found = probe()
        if found:
            return found
        if time.monotonic() > deadline:
            raise Failure(f"waited {seconds} s for {what}")
        time.sleep(0.02)


def states(accessible):
    return {pyatspi.stateToString(s) for s in accessible.getState().getStates()}


def children(accessible):
    return [accessible.getChildAtIndex(i) for i in range(accessible.childCount)]


class Book:
    def __init__(self, program):
        self.events = []
        pyatspi.Registry.registerEventListener(
            self._record, "object:state-changed:showing", "focus:", "window:activate", "window:deactivate",
            "object:property-change:accessible-name")
        # Nothing tells Qt that assistive technology runs: the book joins the bus by itself.
        env = {name: value for name, value in os.environ.items() if name != "QT_LINUX_ACCESSIBILITY_ALWAYS_ON"}
        self.process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        self.app = wait_for(f"the application {APPLICATION} on the accessibility bus", self._application)
        bus = bus_sweep.accessibility_bus()
        self.sweeper = bus_sweep.Sweep(bus, bus_sweep.name_of_process(bus, self.process.pid),
                                       lambda: self.process.poll() is None)

    def sweep(self, when):
        objects, reads = self.sweeper.read_all()
        print(f"ok: {when}, GetAll and Get of every property of {objects} objects ({reads} calls) answered,"
              " malformed calls refused")

    def _record(self, event):
        """Keeps what a reader reads in its handler: the source's name, as the client
        library has it then; of a notification, the texts it holds; of a name change,
        the name the event carries."""
        try:
            source, role = event.source, event.source.getRoleName()
            if event.type == "object:property-change:accessible-name":
                name = event.any_data if isinstance(event.any_data, str) else f"not a text: {event.any_data!r}"
            elif role == "notification":
                name = " ".join(child.name for child in children(source))
            else:
                name = source.name
            self.events.append((event.type, role, name, event.detail1))
        except Exception as error:  # a source already gone: kept, for the record
            self.events.append((event.type, "gone", str(error), event.detail1))

    def _application(self):
        if self.process.poll() is not None:
            raise Failure(f"the program ended with status {self.process.returncode}: {self.process.stderr.read()}")
        desktop = pyatspi.Registry.getDesktop(0)
        return next((app for app in children(desktop) if app and app.name == APPLICATION), None)

    def windows(self):
        self.app.clearCache()
        return children(self.app)

    def showing(self):
        return [w.name for w in self.windows() if "showing" in states(w)]

    def window(self, name):
        return next(w for w in self.windows() if w.name == name)

    def controls(self, window):
        """The window's controls, as its reading line in windows.txt names them: those of
        its client area in reading order, each framed panel followed by its own."""
        found = []

        def add(parent):
            for child in children(parent):
                found.append(child)
                if child.getRole() == pyatspi.ROLE_SECTION:
                    add(child)

        add(children(self.window(name_of(window)))[0])
        names = fact("reading", window).split()
        check(len(found) == len(names), f"{name_of(window)} holds {[(c.getRoleName(), c.name) for c in found]},"
              f" where windows.txt reads {names}")
        return dict(zip(names, found))

    def wait_showing(self, name):
        wait_for(f"{name} alone on the screen (showing: {self.showing()})", lambda: self.showing() == [name])


def text_of(accessible):
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


def actions(accessible):
    action = accessible.queryAction()
    return [action.getName(i) for i in range(action.nActions)]


def press(accessible):
    names = actions(accessible)
    check("Press" in names, f"{accessible.name!r} offers no Press action: {names}")
    accessible.queryAction().doAction(names.index("Press"))


def read_window(book, window):
    """Checks the window's role and name and its controls' roles, names and pictures'
    descriptions, in reading order; answers its controls by name."""
    role, name = fact("kind", window), name_of(window)
    top = book.window(name)
    check(top.getRole() == role_value(role), f"{name}: role {top.getRoleName()}, expected {role}")
    parts = [(c.getRoleName(), c.name) for c in children(top)]
    check(parts == [("filler", ""), ("notification", "")], f"{name} holds {parts}")
    controls = book.controls(window)
    seen = [(c.getRoleName(), c.name) for c in controls.values()]
    # None: the caption the control shows.
    expected = [(role_of(control), expected_name(window, control)) for control in controls]
    check(all(accessible.getRole() == role_value(want_role) and want_name in (None, accessible.name)
              for accessible, (want_role, want_name) in zip(controls.values(), expected)),
          f"{name} reads, in order:\n  {seen}\nexpected\n  {expected}")
    # Each object in the book's language, which a reader picks a voice for.
    every = [top] + children(top) + list(controls.values())
    languages = {f"{o.getRoleName()} {o.name}": language_of(o) for o in every}
    check(set(languages.values()) == {"fr"}, f"{name}: the objects' languages are {languages}")
    for control, accessible in controls.items():
        check(accessible.name.strip() and "\n" not in accessible.name, f"{name}: {control} reads {accessible.name!r}")
        if role_of(control) == "image":
            shows = picture(picture_letter(control))
            check(accessible.description == shows, f"{name}: the picture {control} is described as"
                  f" {accessible.description!r}, not {shows!r}")
    print(f"ok: {name} reads as a {role} with its controls in reading order")
    return controls


def language_of(accessible):
    try:
        return accessible.get_object_locale()
    except GLib.Error as error:
        return f"none: {error.message}"


def notifications_of(book, word):
    return [e for e in book.events if e == ("object:state-changed:showing", "notification", word, 1)]


# Every change assistive technology can ask of a text box, each answered False.
CHANGES = {
    "setTextContents": lambda box: box.queryEditableText().setTextContents("QXYZ"),
    "insertText": lambda box: box.queryEditableText().insertText(0, "QXYZ", 4),
    "deleteText": lambda box: box.queryEditableText().deleteText(0, 2),
    "cutText": lambda box: box.queryEditableText().cutText(0, 2),
    "pasteText": lambda box: box.queryEditableText().pasteText(0),
    "setSelection": lambda box: box.queryText().setSelection(0, 0, 2),
    "addSelection": lambda box: box.queryText().addSelection(0, 2),
    "setCaretOffset": lambda box: box.queryText().setCaretOffset(2),
    "grabFocus": lambda box: box.queryComponent().grabFocus(),
}


def hidden_windows_offer_nothing(book, hidden, button, box):
    window = book.window(name_of(hidden))
    check(not {"showing", "visible", "sensitive", "enabled"} & states(window),
          f"hidden {hidden} still reads as {states(window)}")
    target = book.controls(hidden)[button]
    check(not {"showing", "sensitive", "enabled"} & states(target), f"hidden {button} reads as {states(target)}")
    check("Press" not in actions(target), f"hidden {button} still offers Press")
    for i, _ in enumerate(actions(target)):
        check(not target.queryAction().doAction(i), f"hidden {button}'s action {actions(target)[i]} was done")
    check(not target.queryComponent().grabFocus(), f"hidden {button} took the focus")
    text_box = book.controls(hidden)[box]
    before = (text_of(text_box), text_box.queryText().caretOffset, text_box.queryText().getNSelections())
    for change, ask in CHANGES.items():
        check(not ask(text_box), f"hidden {hidden}'s {box} accepted {change}")
        now = (text_of(text_box), text_box.queryText().caretOffset, text_box.queryText().getNSelections())
        check(now == before, f"{change} on hidden {hidden}'s {box} made its text, caret, selections {now}, were {before}")
    for i, _ in enumerate(actions(text_box)):
        check(not text_box.queryAction().doAction(i), f"hidden {box}'s action {actions(text_box)[i]} was done")


def text_is_one_french_run(box):
    """Orca speaks a text from its attribute runs: each offset lies in the one run
    that spans the whole text, in French."""
    text = box.queryText()
    for offset in range(text.characterCount):
        attributes, start, end = text.getAttributeRun(offset, True)
        check((start, end) == (0, text.characterCount) and "language:fr" in attributes,
              f"{box.name}'s run at {offset} is {start}-{end} {attributes}, not all {text_of(box)!r} in French")
    check("language:fr" in text.getDefaultAttributes(), f"{box.name}'s text is not French")


def text_within_its_box(book, box):
    """The text box's characters in its own extents are all of its text, in one range;
    in a box beside it, none."""
    x, y, width, height = book.sweeper.call(box.path, "org.a11y.atspi.Component", "GetExtents",
                                            GLib.Variant("(u)", (0,)))[0]
    text = "org.a11y.atspi.Text"
    inside = book.sweeper.call(box.path, text, "GetBoundedRanges", GLib.Variant("(iiiiuuu)", (x, y, width, height, 0, 3, 3)))[0]
    check([(start, end, chars) for start, end, chars, _ in inside] == [(0, len(text_of(box)), text_of(box))],
          f"{box.name}'s ranges within its extents {(x, y, width, height)} are {inside}")
    beside = book.sweeper.call(box.path, text, "GetBoundedRanges", GLib.Variant("(iiiiuuu)", (x + width, y, 50, height, 0, 0, 0)))[0]
    check(beside == [], f"{box.name}'s ranges beside it are {beside}")
    print(f"ok: {box.name}'s text is bounded by its extents")


def main(program):
    book = Book(program)
    try:
        book.wait_showing(name_of("frmSplash"))
        splash = read_window(book, "frmSplash")
        author = control_facts("text", "frmSplash")["Text1"]
        check(text_of(splash["Text1"]) == author, f"Auteur does not read {author}")
        text_is_one_french_run(splash["Text1"])
        locale = book.sweeper.call(bus_sweep.ROOT, "org.a11y.atspi.Application", "GetLocale", GLib.Variant("(u)", (5,)))
        check(locale == ("fr",), f"the application's locale reads {locale}")
        print("ok: the application's locale and the author's text are French, the text one run")
        text_within_its_box(book, splash["Text1"])
        focused = splash[fact("tab", "frmSplash").split()[0]]
        wait_for("the splash's activation and its first control's focus", lambda: {
            ("window:activate", fact("kind", "frmSplash"), name_of("frmSplash"), 0),
            ("focus:", focused.getRoleName(), focused.name, 0),
        } <= set(book.events))
        print(f"ok: the splash is activated by its name {name_of('frmSplash')}, {focused.name!r} focused")
        book.sweep("on the splash")
        walk(book, splash)
    finally:
        if book.process.poll() is None:
            book.process.kill()
            book.process.wait()


def walk(book, controls):
    """The walk of walk.txt through each button's Press action: a letter writes its word
    and announces it, the focus staying put; a next-page button shows the next window; the
    last ends the program."""
    words = {}  # the word each page shows
    for step in WALK:
        button = controls[step.control]
        said = button.name
        focus_events = len([e for e in book.events if e[0] == "focus:"])
        # A letter's word, the letter its name says.
        word = WORDS[said[-1]] if step.leads is None else None
        notified = len(notifications_of(book, word)) + 1
        events_before = len(book.events)
        press(button)
        if word:
            mot = controls["txtMot"]
            wait_for(f"the word {word} in {step.window}'s word field", lambda: text_of(mot) == word)
            wait_for(f"a notification showing {word}", lambda: len(notifications_of(book, word)) >= notified)
            check(len([e for e in book.events if e[0] == "focus:"]) == focus_events, f"pressing {word} moved the focus")
            renamed = [e for e in book.events[events_before:] if e[0] == "object:property-change:accessible-name"]
            check(("object:property-change:accessible-name", "label", word, 0) in renamed,
                  f"pressing {said} sent the name changes {renamed}, none carrying {word}")
            if not words:
                text_is_one_french_run(mot)
                press(button)
                wait_for(f"{word} notified again, pressed again", lambda: len(notifications_of(book, word)) > notified)
            print(f"ok: pressing {said} writes {word} and shows it in a notification, the focus stays")
            words[step.window] = word
        elif step.leads == "end":
            status = wait_for(f"the program to end after {said}", lambda: book.process.poll() is not None and [
                book.process.returncode])[0]
            check(status == 0, f"{said} ended the program with status {status}:"
                  f" {book.process.stderr.read().decode()}")
            print(f"ok: {said}, pressed through its action, ends the program with status 0")
        else:
            book.wait_showing(name_of(step.leads))
            activated = ("window:activate", fact("kind", step.leads), name_of(step.leads), 0)
            wait_for(f"{name_of(step.leads)} activated", lambda: activated in book.events[events_before:])
            shown = book.events[events_before:]
            check(("window:deactivate",) + activated[1:] not in shown,
                  f"{name_of(step.leads)} was deactivated as it showed: {[e for e in shown if e[0].startswith('window:')]}")
            book.sweep(f"on {name_of(step.leads)}")
            if step.leads == "frmGL":
                calls = book.sweeper.call_everything()
                print(f"ok: on G-L, {calls} calls of every declared method and property answered within a"
                      " second, read-only properties refused")
                hidden_stay_as_they_were(book, words["frmAF"])
            controls = read_window(book, step.leads)
            if step.leads == "frmBye":
                farewell = control_facts("text", "frmBye")["Text1"]
                check(text_of(controls["Text1"]) == farewell, f"the farewell does not read {farewell}")
                text_is_one_french_run(controls["Text1"])


def hidden_stay_as_they_were(book, word):
    """With G-L up, the hidden splash and A-F are neither showing nor pressable, refuse
    every change to their text boxes, and A-F keeps its word."""
    hidden_windows_offer_nothing(book, "frmSplash", "cmdEntrer", "Text1")
    hidden_windows_offer_nothing(book, "frmAF", "cmdB", "txtMot")
    check(book.showing() == [name_of("frmGL")], f"after actions on hidden windows, showing: {book.showing()}")
    kept = text_of(book.controls("frmAF")["txtMot"])
    check(kept == word, f"hidden A-F's word changed to {kept!r}")
    print("ok: the hidden splash and A-F are neither showing nor pressable, refuse every change to their"
          " text boxes, and keep their state")


if __name__ == "__main__":
    run(main)
