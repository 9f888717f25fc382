# SPDX-License-Identifier: GPL-3.0-or-later
"""What the Orca screen reader says of the book, from the keyboard as a blind user
walks it: the opening, Tab into "Auteur" and on to "Visionner l'alphabet", Enter, Tab
to "Lettre A", Space, Shift+Tab back into "Mot", then flat review down to the
picture that Space showed; with --book-first, Orca started after the book, then Tab.

Run inside a desktop session with its own session bus (see orca_speech.sh):
orca_speech.py path/to/tirelou [--book-first | --whole-walk]. Orca needs no sound device: its debug
output, which records every "SPEECH OUTPUT", is read on a pseudo-terminal, where
Python writes it line by line, so that each key is sent once the speech for the one
before it is out. Orca speaks through a speech server of the test's own, which plays
to ALSA's null device: without a sound device, a synthesizer (espeak-ng, as on any
desktop) fails to open one and speech-dispatcher stops answering, and Orca with it.
Prints what Orca said for each step, and the languages it read and spoke in.
"""
import gettext
import os
import pty
import re
import subprocess
import sys
import tempfile
import threading
import time

from gi.repository import Gio, GLib

# The book's facts as the tests describe them, shared with the other languages' tests.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from book_facts import APPLICATION, WORDS, control_facts, fact, picture  # noqa: E402
from failure import Failure, run  # noqa: E402

WAIT = 30  # seconds: the longest Orca may take to say one step


SKIPPED = 77  # a screen reader of the user's own is running: Orca would not start beside it


class Skip(Exception):
    pass


# The session's locale, where the test sets one (atspi_book.sh's use_test_locale), else
# C: Orca's own words are awaited in its language, as its translations have them.
LOCALE = os.environ.get("TIRELOU_TEST_LOCALE") or "C.UTF-8"
ORCA_WORDS = gettext.translation("orca", languages=[os.environ.get("LANGUAGE", "C")], fallback=True)
SCREEN_READER_ON = ORCA_WORDS.gettext("Screen reader on.").rstrip(".")
SELECTED = ORCA_WORDS.pgettext("text", "selected")


def home_environment(home):
    """A home of its own: Orca and its speech server start from their defaults and
    write there, in the session's locale."""
    return dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                XDG_DATA_HOME=os.path.join(home, ".local/share"), XDG_CACHE_HOME=os.path.join(home, ".cache"),
                LC_ALL=LOCALE)


class SpeechServer:
    """speech-dispatcher in the foreground, ended with the test, with the machine's
    synthesizers: their sound goes to ALSA's null device."""

    def __init__(self, home):
        config = os.path.join(home, "speechd")
        os.makedirs(config)
        with open(os.path.join(config, "speechd.conf"), "w") as conf:
            conf.write('AudioOutputMethod "alsa"\nAudioALSADevice "null"\n')
        self.socket = os.path.join(home, "speechd.sock")
        self.process = subprocess.Popen(
            ["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", config,
             "--communication-method", "unix_socket", "--socket-path", self.socket, "--log-dir", config],
            env=home_environment(home), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + WAIT
        while not os.path.exists(self.socket):
            if self.process.poll() is not None or time.monotonic() > deadline:
                raise Failure(f"speech-dispatcher did not open {self.socket} (status {self.process.poll()})")
            time.sleep(0.02)

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(5)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


def other_orcas(own):
    running = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True, text=True)
    return [int(pid) for pid in running.stdout.split() if int(pid) != own]


class Orca:
    def __init__(self, home, speech):
        self.spoken = []
        self.brailled = []  # each line Orca wrote to braille
        self.output = []  # every line Orca wrote, its own messages among them
        self.changed = threading.Condition()
        master, slave = pty.openpty()
        env = dict(home_environment(home), SPEECHD_ADDRESS=f"unix_socket:{speech.socket}")
        self.process = subprocess.Popen(["orca", "--debug-file=/dev/stdout"], env=env, stdin=subprocess.DEVNULL,
                                        stdout=slave, stderr=subprocess.DEVNULL)
        os.close(slave)
        threading.Thread(target=self._read, args=(master,), daemon=True).start()

    def _read(self, master):
        with os.fdopen(master, "rb", buffering=0) as terminal:
            pending = b""
            while True:
                try:
                    chunk = terminal.read(65536)
                except OSError:  # the terminal closes when Orca ends
                    chunk = b""
                if not chunk:
                    return
                pending += chunk
                *lines, pending = pending.split(b"\n")
                for line in lines:
                    self.output.append(line.decode("utf-8", "replace"))
                    said = re.search(r"SPEECH OUTPUT: '(.*)' ?\[?\{'established'", line.decode("utf-8", "replace"))
                    brailled = re.search(r"BRAILLE LINE:  '(.*)'\s*$", line.decode("utf-8", "replace"))
                    with self.changed:
                        if said:
                            self.spoken.append(said.group(1))
                        if brailled:
                            self.brailled.append((len(self.spoken), brailled.group(1)))
                        self.changed.notify_all()

    def languages(self):
        """The languages Orca read from the texts' attributes, and those it set its
        speech server to: Orca 43 reads the first and speaks in its own locale's."""
        read = {m.group(1) for line in self.output for m in [re.search(r"requested with language='(\w*)'", line)] if m}
        set_to = {m.group(1) for line in self.output for m in [re.search(r"SD rate .* language (\S+)", line)] if m}
        return read, set_to

    def settle(self, since, quiet=0.5):
        """What Orca said since the mark, once it has been quiet for a while."""
        while True:
            heard = self.mark()
            time.sleep(quiet)
            if self.mark() == heard:
                return self.spoken[since:]

    def mark(self):
        with self.changed:
            return len(self.spoken)

    def braille_since(self, since):
        """The lines Orca wrote to braille since the mark."""
        with self.changed:
            return [line for spoken, line in self.brailled if spoken >= since]

    def wait_for_braille(self, since, line):
        """Waits until Orca has written the line to braille, whole, since the mark."""
        deadline = time.monotonic() + WAIT
        with self.changed:
            while line not in self.braille_since(since):
                left = deadline - time.monotonic()
                if self.process.poll() is not None or left <= 0:
                    raise Failure(f"Orca did not write {line!r} to braille within {WAIT} s;"
                                  f" it wrote {self.braille_since(since)}")
                self.changed.wait(min(left, 0.5))

    def wait_for(self, since, *phrases):
        """Waits until Orca has said each phrase, in this order, since the mark; answers what it said."""
        deadline = time.monotonic() + WAIT
        with self.changed:
            while True:
                said = self.spoken[since:]
                if _in_order(said, phrases):
                    return said
                left = deadline - time.monotonic()
                if self.process.poll() is not None or left <= 0:
                    self._give_up(said, phrases)
                self.changed.wait(min(left, 0.5))

    # Another Orca of the user's keeps this one from starting, or replaces it; two
    # that start together can each see the other and both give up.
    def _give_up(self, said, phrases):
        others = other_orcas(self.process.pid)
        if others:
            raise Skip(f"another Orca of this user (pid {others}) runs beside the test's, which only one may")
        if any("Another screen reader process is already running" in line for line in self.output):
            raise Skip("another Orca of this user started with the test's, and Orca runs once per user")
        if self.process.poll() is not None:
            raise Failure(f"Orca ended (status {self.process.returncode}) before it said {list(phrases)};"
                          f" its last words: {self.output[-5:]}")
        raise Failure(f"Orca did not say {list(phrases)} within {WAIT} s; it said {said}")

    # What it said is read already: Orca need not shut down in good order, which
    # can take it seconds.
    def stop(self):
        self.process.kill()
        self.process.wait()


# One utterance may hold several of the phrases.
def _in_order(said, phrases):
    position = 0
    for phrase in phrases:
        position = next((i for i in range(position, len(said)) if phrase in said[i]), None)
        if position is None:
            return False
    return True


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


# What Orca says of a control is its name: where the book names it, or the text it shows.
SPLASH_NAMES = control_facts("name", "frmSplash")
ENTRER, AUTEUR, TITLE = SPLASH_NAMES["cmdEntrer"], SPLASH_NAMES["Text1"], SPLASH_NAMES["lblCompanyProduct"]
AUTHOR = control_facts("text", "frmSplash")["Text1"]
PAGE, PAGE_NAMES = fact("caption", "frmAF"), control_facts("name", "frmAF")
MOT, LETTRE_A = PAGE_NAMES["txtMot"], PAGE_NAMES["cmdA"]

STEPS = [
    # what the user does, what Orca must say about it, in order, and a line it must
    # write to braille
    ("the book opens", None, [APPLICATION, TITLE, ENTRER], None),
    (f"Tab to \"{AUTEUR}\"", "Tab", [AUTEUR, f"{AUTHOR} {SELECTED}"], None),
    (f"Tab to \"{ENTRER}\"", "Tab", [ENTRER], None),
    ("Enter", "Return", [PAGE, MOT], None),
    (f"Tab to \"{LETTRE_A}\"", "Tab", [LETTRE_A], None),
    # The word alone, as the pressed letter writes it.
    ("Space", "space", [WORDS["A"]], WORDS["A"]),
    (f"Shift+Tab back to \"{MOT}\"", "shift+Tab", [MOT, f"{WORDS['A']} {SELECTED}"], None),
    # Flat review, from the top line (the word field) to the next, the picture A
    # showed, and the object under review spoken whole, its description with it.
    ("flat review, top line", "Insert+KP_Home", [WORDS["A"]], None),
    ("flat review, next line", "KP_Page_Up", [WORDS["A"]], None),
    ("flat review, the object under review", "Insert+KP_Begin", [WORDS["A"], picture("A")], None),
]


# With --book-first: the book runs before the screen reader starts, as when a user
# turns Orca on, or restarts it, with the book open.
BOOK_FIRST = [
    (f"Tab to \"{AUTEUR}\", Orca started after the book", "Tab", [AUTEUR, f"{AUTHOR} {SELECTED}"], None),
]


def whole_walk():
    """The whole book from the keyboard: Enter on "Visionner l'alphabet", then on each page
    Tab through its tab order, Space on each letter, Enter on the next-page button, and
    Enter on "Quitter". Each step waits for the control's name, a letter's word (in
    braille too), or the next window's caption."""
    names = {window: control_facts("name", window) for window in WINDOW_ORDER}
    steps = [("Enter on \"Visionner l'alphabet\"", "Return", [fact("caption", "frmAF")], None)]
    for window, following in zip(WINDOW_ORDER[1:], WINDOW_ORDER[2:] + ["end"]):
        order = fact("tab", window).split()
        for control in order:
            name = names[window].get(control, control)
            if control != order[0]:
                steps.append((f"{fact('caption', window)}: Tab to \"{name}\"", "Tab", [name], None))
            if name.startswith("Lettre "):
                word = WORDS[name[-1]]
                steps.append((f"{fact('caption', window)}: Space on \"{name}\"", "space", [word], word))
        leaving = next(control for control in order if names[window].get(control, "").startswith(("Prochaine", "Quitter"))
                       or control == order[-1] and following == "end")
        # Back to the control that leaves the window: Shift+Tab from the end of the order.
        for _ in range(len(order) - 1 - order.index(leaving)):
            steps.append((f"{fact('caption', window)}: Shift+Tab", "shift+Tab", [], None))
        steps.append((f"{fact('caption', window)}: Enter on \"{names[window].get(leaving, leaving)}\"", "Return",
                      [fact("caption", following)] if following != "end" else [], None))
    return steps


WINDOW_ORDER = ["frmSplash", "frmAF", "frmGL", "frmMR", "frmSX", "frmYZ", "frmBye"]


# What Orca says once in a step, and said twice before: the heading, as the dialog and
# then as the panel the focus entered; the author's name, as the text's selection and
# then with the focus.
ONCE = {"the book opens": [TITLE], f"Tab to \"{AUTEUR}\"": [AUTHOR]}


def said_once(orca, marks):
    """Each phrase of ONCE in one utterance of its step, up to where the next began."""
    ends = [since for _, since in marks[1:]] + [orca.mark()]
    for (step, since), end in zip(marks, ends):
        for phrase in ONCE.get(step, []):
            times = [said for said in orca.spoken[since:end] if phrase in said]
            if len(times) != 1:
                raise Failure(f"{step}: Orca said {phrase!r} {len(times)} times: {orca.spoken[since:end]}")


def start_book(program):
    """The book as a desktop starts it: no variable tells Qt that a screen reader runs."""
    env = {name: value for name, value in os.environ.items() if name != "QT_LINUX_ACCESSIBILITY_ALWAYS_ON"}
    return subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def start_book_before_orca(program):
    """A desktop's accessibility bus runs from the login on, turned off until a screen
    reader turns it on; the book starts meanwhile and shows its splash."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION)
    for status in ("IsEnabled", "ScreenReaderEnabled"):
        session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                          GLib.Variant("(ssv)", ("org.a11y.Status", status, GLib.Variant("b", False))), None,
                          Gio.DBusCallFlags.NONE, WAIT * 1000)
    book = start_book(program)
    shown = subprocess.run(["timeout", str(WAIT), "xdotool", "search", "--sync", "--onlyvisible", "--class", "tirelou"],
                           capture_output=True)
    if shown.returncode != 0:
        raise Failure(f"the book showed no window within {WAIT} s (status {book.poll()})")
    return book


def main(program):
    book_first = "--book-first" in sys.argv[2:]
    walking = "--whole-walk" in sys.argv[2:]
    if other_orcas(os.getpid()):
        skip(f"Orca is running already (pid {other_orcas(os.getpid())}), and it runs once per user")
    with tempfile.TemporaryDirectory() as home:
        speech = SpeechServer(home)
        orca = book = None
        try:
            book = start_book_before_orca(program) if book_first else None
            orca = Orca(home, speech)
            orca.wait_for(0, SCREEN_READER_ON)
            marks = []
            steps = BOOK_FIRST if book_first else [STEPS[0]] + whole_walk() if walking else STEPS
            for step, keys, phrases, brailled in steps:
                since = orca.mark()
                marks.append((step, since))
                if keys:
                    key(keys)
                else:
                    book = start_book(program)
                said = orca.wait_for(since, *phrases) if phrases else orca.settle(since)
                if walking:  # the step's whole record: what Orca adds once it has said what was awaited
                    said = orca.settle(since)
                if brailled:
                    orca.wait_for_braille(since, brailled)
                print(f"{step}: " + " | ".join(said))
                print(f"{step}, in braille: " + " | ".join(orca.braille_since(since)))
            if not walking:
                said_once(orca, marks)
            read, set_to = orca.languages()
            print(f"Orca read the languages {sorted(read)} and set speech-dispatcher's to {sorted(set_to)}")
            if "fr" not in read:
                raise Failure(f"Orca read no French text: the languages it read are {sorted(read)}")
        except Skip as reason:
            skip(reason)
        finally:
            if book and book.poll() is None:
                book.terminate()
                book.wait(10)
            if orca:
                orca.stop()
            speech.stop()


def skip(reason):
    print(f"SKIP: {reason}")
    sys.exit(SKIPPED)


if __name__ == "__main__":
    run(main)
