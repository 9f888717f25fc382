# SPDX-License-Identifier: GPL-3.0-or-later
"""The whole book through AT-SPI alone, as a screen reader sees and drives it.

Run inside a desktop session with its own session bus (see atspi_book.sh):
atspi_book.py path/to/tirelou. Reads the tree of each window (roles, French names,
descriptions, reading order), presses every button through its Press action only,
checks that the hidden windows offer nothing and that a pressed letter raises the
event that makes a screen reader say its word, and ends with "Quitter". Before and
after each page change it reads every property of every object over raw D-Bus
(bus_sweep.py), as inspection tools do.
"""
import os
import subprocess
import time

import pyatspi
from gi.repository import GLib

import bus_sweep
from failure import Failure, check, run

WAIT = 20  # seconds: the longest any step may take before it counts as failed

# Each window as assistive technology reads it: the top level's role and name, and
# the controls of its client area (the splash: of its panel) in reading order.
WINDOWS = {
    "frmSplash": ("dialog", "Tirelou", [
        ("label", "École Secondaire Belrocque"), ("label", "L'alphabet pour enfants"), ("label", "Tirelou"),
        ("image", "Autobus"), ("label", "De A à Z"), ("label", "Version 1.0.0"),
        ("push button", "Visionner l'alphabet"), ("text", "Auteur")]),
    "frmAF": ("frame", "A-F", [
        ("text", "Mot"), ("image", "Bateau"), ("image", "Dauphin"), ("image", "Éléphant"), ("image", "Autobus"),
        ("image", "Chapeau"), ("image", "Fruits"), ("push button", "Lettre A"), ("push button", "Lettre B"),
        ("push button", "Lettre C"), ("push button", "Lettre D"), ("push button", "Lettre E"),
        ("push button", "Lettre F"), ("push button", "Prochaine page")]),
    "frmGL": ("frame", "G-L", [
        ("text", "Mot"), ("image", "Gâteau"), ("image", "Jujube"), ("image", "Kiwi"), ("image", "Insecte"),
        ("image", "Lapin"), ("image", "Hippopotame"), ("push button", "Lettre G"), ("push button", "Lettre H"),
        ("push button", "Lettre I"), ("push button", "Lettre J"), ("push button", "Lettre K"),
        ("push button", "Lettre L"), ("push button", "Prochaine Page")]),
    "frmMR": ("frame", "M-R", [
        ("text", "Mot"), ("image", "Rideaux"), ("image", "Moutons"), ("image", "Nuit"), ("image", "Oiseau"),
        ("image", "Quilles"), ("image", "Poisson"), ("push button", "Lettre M"), ("push button", "Lettre N"),
        ("push button", "Lettre O"), ("push button", "Lettre P"), ("push button", "Lettre Q"),
        ("push button", "Lettre R"), ("push button", "Prochaine Page")]),
    "frmSX": ("frame", "S-X", [
        ("text", "Mot"), ("image", "Tambour"), ("image", "Wagon"), ("image", "Souris"), ("image", "Voyage"),
        ("image", "Un"), ("image", "Xylophone"), ("push button", "Lettre S"), ("push button", "Lettre T"),
        ("push button", "Lettre U"), ("push button", "Lettre V"), ("push button", "Lettre W"),
        ("push button", "Lettre X"), ("push button", "Prochaine page")]),
    "frmYZ": ("frame", "Y-Z", [
        ("text", "Mot"), ("image", "Zèbre"), ("image", "Yoyo"), ("push button", "Lettre Y"),
        ("push button", "Lettre Z"), ("push button", "Prochaine Page")]),
    "frmBye": ("frame", "Au Revoir!", [("text", "Message de fin"), ("push button", "Quitter")]),
}
BUS = "Un autobus scolaire jaune aux fenêtres bleues, avec ses feux rouges et son panneau d'arrêt"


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
            self._record, "object:state-changed:showing", "focus:", "window:activate")
        # Nothing tells Qt that assistive technology runs: the book joins the bus by itself.
        env = {name: value for name, value in os.environ.items() if name != "QT_LINUX_ACCESSIBILITY_ALWAYS_ON"}
        self.process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        self.app = wait_for("the application Tirelou on the accessibility bus", self._application)
        bus = bus_sweep.accessibility_bus()
        self.sweeper = bus_sweep.Sweep(bus, bus_sweep.name_of_process(bus, self.process.pid),
                                       lambda: self.process.poll() is None)

    def sweep(self, when):
        objects, reads = self.sweeper.read_all()
        print(f"ok: {when}, GetAll and Get of every property of {objects} objects ({reads} calls) answered,"
              " malformed calls refused")

    def _record(self, event):
        try:
            self.events.append((event.type, event.source.getRoleName(), event.source.name, event.detail1))
        except Exception as error:  # a source already gone: kept, for the record
            self.events.append((event.type, "gone", str(error), event.detail1))

    def _application(self):
        if self.process.poll() is not None:
            raise Failure(f"the program ended with status {self.process.returncode}: {self.process.stderr.read()}")
        desktop = pyatspi.Registry.getDesktop(0)
        return next((app for app in children(desktop) if app and app.name == "Tirelou"), None)

    def windows(self):
        self.app.clearCache()
        return children(self.app)

    def showing(self):
        return [w.name for w in self.windows() if "showing" in states(w)]

    def window(self, name):
        return next(w for w in self.windows() if w.name == name)

    def controls(self, window):
        """The controls of the window's client area, or of the panel that fills it."""
        inside = children(children(window)[0])
        if len(inside) == 1 and inside[0].getRoleName() == "panel":
            return children(inside[0])
        return inside

    def wait_showing(self, name):
        wait_for(f"{name} alone on the screen (showing: {self.showing()})", lambda: self.showing() == [name])


def control(controls, role, name):
    found = [c for c in controls if c.getRoleName() == role and c.name == name]
    check(len(found) == 1, f"expected one {role} named {name!r}, found {len(found)}")
    return found[0]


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


def read_window(book, key):
    role, name, expected = WINDOWS[key]
    window = book.window(name)
    check(window.getRoleName() == role, f"{name}: role {window.getRoleName()}, expected {role}")
    parts = [(c.getRoleName(), c.name) for c in children(window)]
    check(parts == [("filler", ""), ("notification", "")], f"{name} holds {parts}")
    if key == "frmSplash":
        panel = children(children(window)[0])
        check([(c.getRoleName(), c.name) for c in panel] == [("panel", "Accueil")],
              f"the splash's client area holds {panel}")
    controls = book.controls(window)
    seen = [(c.getRoleName(), c.name) for c in controls]
    check(seen == expected, f"{name} reads, in order:\n  {seen}\nexpected\n  {expected}")
    for c in controls:
        if c.getRoleName() == "image":
            check(c.description, f"{name}: the picture {c.name} has no description")
    print(f"ok: {name} reads as a {role} with its controls in reading order")
    return controls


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
    window = book.window(hidden)
    check(not {"showing", "visible", "sensitive", "enabled"} & states(window),
          f"hidden {hidden} still reads as {states(window)}")
    target = control(book.controls(window), "push button", button)
    check(not {"showing", "sensitive", "enabled"} & states(target), f"hidden {button} reads as {states(target)}")
    check("Press" not in actions(target), f"hidden {button} still offers Press")
    for i, _ in enumerate(actions(target)):
        check(not target.queryAction().doAction(i), f"hidden {button}'s action {actions(target)[i]} was done")
    check(not target.queryComponent().grabFocus(), f"hidden {button} took the focus")
    text_box = control(book.controls(window), "text", box)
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


def main(program):
    book = Book(program)
    try:
        book.wait_showing("Tirelou")
        splash = read_window(book, "frmSplash")
        image = control(splash, "image", "Autobus")
        check(image.description == BUS, f"the splash's picture is described as {image.description!r}")
        check(text_of(control(splash, "text", "Auteur")) == "Par Morvaine", "Auteur does not read Par Morvaine")
        text_is_one_french_run(control(splash, "text", "Auteur"))
        locale = book.sweeper.call(bus_sweep.ROOT, "org.a11y.atspi.Application", "GetLocale", GLib.Variant("(u)", (5,)))
        check(locale == ("fr",), f"the application's locale reads {locale}")
        print("ok: the application's locale and the author's text are French, the text one run")
        wait_for("the splash's activation and its button's focus", lambda: {
            ("window:activate", "dialog", "Tirelou", 0), ("focus:", "push button", "Visionner l'alphabet", 0),
        } <= set(book.events))
        print("ok: the splash is activated by its name Tirelou, its button focused")
        book.sweep("on the splash")

        press(control(splash, "push button", "Visionner l'alphabet"))
        book.wait_showing("A-F")
        book.sweep("on A-F")
        page = read_window(book, "frmAF")
        mot = control(page, "text", "Mot")
        focus_events = len([e for e in book.events if e[0] == "focus:"])
        press(control(page, "push button", "Lettre A"))
        wait_for("the word Autobus in A-F's word field", lambda: text_of(mot) == "Autobus")
        text_is_one_french_run(mot)
        wait_for("a notification showing Autobus", lambda: len(notifications_of(book, "Autobus")) == 1)
        press(control(page, "push button", "Lettre A"))
        wait_for("Autobus notified again for A pressed again", lambda: len(notifications_of(book, "Autobus")) == 2)
        check(len([e for e in book.events if e[0] == "focus:"]) == focus_events, "pressing A moved the focus")
        print("ok: pressing A writes Autobus and shows it in a notification, the focus stays")

        press(control(page, "push button", "Prochaine page"))
        book.wait_showing("G-L")
        book.sweep("on G-L, the splash and A-F hidden")
        hidden_windows_offer_nothing(book, "Tirelou", "Visionner l'alphabet", "Auteur")
        hidden_windows_offer_nothing(book, "A-F", "Lettre B", "Mot")
        check(book.showing() == ["G-L"], f"after actions on hidden windows, showing: {book.showing()}")
        check(text_of(mot) == "Autobus", f"hidden A-F's word changed to {text_of(mot)!r}")
        print("ok: the hidden splash and A-F are neither showing nor pressable, refuse every change to their"
              " text boxes, and keep their state")

        for key, title, button in [("frmGL", "M-R", "Prochaine Page"), ("frmMR", "S-X", "Prochaine Page"),
                                   ("frmSX", "Y-Z", "Prochaine page"), ("frmYZ", "Au Revoir!", "Prochaine Page")]:
            press(control(read_window(book, key), "push button", button))
            book.wait_showing(title)
            book.sweep(f"on {title}")
        farewell = read_window(book, "frmBye")
        check(text_of(control(farewell, "text", "Message de fin")) == "La Fin!", "the farewell does not read La Fin!")
        text_is_one_french_run(control(farewell, "text", "Message de fin"))
        press(control(farewell, "push button", "Quitter"))
        status = wait_for("the program to end after Quitter", lambda: book.process.poll() is not None and [
            book.process.returncode])[0]
        check(status == 0, f"Quitter ended the program with status {status}: {book.process.stderr.read().decode()}")
        print("ok: Quitter, pressed through its action, ends the program with status 0")
    finally:
        if book.process.poll() is None:
            book.process.kill()
            book.process.wait()


if __name__ == "__main__":
    run(main)
