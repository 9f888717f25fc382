# SPDX-License-Identifier: GPL-3.0-or-later
"""Every property of every object the book puts on the accessibility bus, read as
inspection tools read them: the interfaces and properties each object declares
(Introspect), then GetAll of each interface and Get of each property, over raw D-Bus.
"""
from gi.repository import Gio, GLib

from book_facts import APPLICATION
from failure import check

ROOT = "/org/a11y/atspi/accessible/root"
PROPERTIES = "org.freedesktop.DBus.Properties"
CALL_WAIT = 5000  # milliseconds: a call unanswered by then counts as a hang
ANSWER_WAIT = 1000  # milliseconds: the longest a well-formed call may wait for its answer
SHOWING = 1 << 25  # ATSPI_STATE_SHOWING, in the first word of GetState's answer


def accessibility_bus():
    session = Gio.bus_get_sync(Gio.BusType.SESSION)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, CALL_WAIT).unpack()[0]
    return Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)


def name_of_process(bus, pid):
    """The book's unique name on the bus."""
    names = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "ListNames",
                          None, None, Gio.DBusCallFlags.NONE, CALL_WAIT).unpack()[0]
    for name in names:
        if not name.startswith(":"):
            continue
        try:
            owner = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                  "GetConnectionUnixProcessID", GLib.Variant("(s)", (name,)), None,
                                  Gio.DBusCallFlags.NONE, CALL_WAIT).unpack()[0]
        except GLib.Error:  # a name that went meanwhile
            continue
        if owner == pid:
            return name
    return None


class Sweep:
    def __init__(self, bus, name, alive):
        self.bus, self.name, self.alive = bus, name, alive

    def call(self, path, interface, member, arguments=None, wait=CALL_WAIT):
        """The answer, or the error the book sent; fails if the book ends or does not answer."""
        try:
            return self.bus.call_sync(self.name, path, interface, member, arguments, None,
                                      Gio.DBusCallFlags.NONE, wait).unpack()
        except GLib.Error as error:
            check(self.alive(), f"the book ended on {interface}.{member}{arguments or '()'} at {path}")
            check("Timeout" not in error.message and "NoReply" not in error.message,
                  f"the book did not answer {interface}.{member}{arguments or '()'} at {path}: {error.message}")
            return error

    def objects(self):
        """Every object the tree holds, from the application down."""
        found, todo = [], [ROOT]
        while todo:
            path = todo.pop()
            if path in found:
                continue
            found.append(path)
            children = self.call(path, "org.a11y.atspi.Accessible", "GetChildren")
            check(not isinstance(children, GLib.Error), f"GetChildren at {path}: {children}")
            todo.extend(child for bus_name, child in children[0] if bus_name == self.name)
        return found

    def call_everything(self):
        """Calls every method each object declares with arguments of the declared types,
        and sets each property it declares to a value of its type; each call must be
        answered within a second. The objects on the screen are only read (methods
        named Get…, Contains…): their window is the user's. A read-only property must
        refuse to be set and keep its value. Answers how many calls it made."""
        calls = 0
        for path in self.objects():
            node = Gio.DBusNodeInfo.new_for_xml(self.call(path, "org.freedesktop.DBus.Introspectable",
                                                          "Introspect")[0])
            shown = self.call(path, "org.a11y.atspi.Accessible", "GetState")[0][0] & SHOWING
            for interface in node.interfaces:
                if interface.name == PROPERTIES:
                    continue
                for method in interface.methods:
                    if shown and not method.name.startswith(("Get", "Contains")):
                        continue
                    signature = "".join(arg.signature for arg in method.in_args)
                    arguments = GLib.Variant(f"({signature})", tuple(VALID.get((method.name, i), valid(arg.signature, self))
                                                                       for i, arg in enumerate(method.in_args)))
                    self.call(path, interface.name, method.name, arguments, ANSWER_WAIT)
                    calls += 1
                for prop in interface.properties:
                    calls += self._set(path, interface.name, prop, shown)
        return calls

    def _set(self, path, interface, prop, shown):
        """Sets the property to its own value, or for a read-only one to a value of its type."""
        before = self.call(path, PROPERTIES, "Get", GLib.Variant("(ss)", (interface, prop.name)))[0]
        writable = bool(prop.flags & Gio.DBusPropertyInfoFlags.WRITABLE)
        if writable and shown:
            return 0
        value = before if writable else valid(prop.signature, self)
        answer = self.call(path, PROPERTIES, "Set",
                           GLib.Variant("(ssv)", (interface, prop.name, GLib.Variant(prop.signature, value))),
                           ANSWER_WAIT)
        if not writable:
            check(isinstance(answer, GLib.Error), f"{interface}.{prop.name} at {path} is read-only,"
                  f" and setting it answered {answer}")
            after = self.call(path, PROPERTIES, "Get", GLib.Variant("(ss)", (interface, prop.name)))[0]
            check(after == before, f"{interface}.{prop.name} at {path}, read-only, went from {before!r} to {after!r}")
        else:
            check(not isinstance(answer, GLib.Error), f"setting {interface}.{prop.name} at {path} to its own"
                  f" value answered {answer}")
        return 1

    def read_all(self):
        """Reads everything; answers how many objects and property reads it made."""
        objects, reads = self.objects(), 0
        for path in objects:
            node = Gio.DBusNodeInfo.new_for_xml(self.call(path, "org.freedesktop.DBus.Introspectable",
                                                          "Introspect")[0])
            for interface in node.interfaces:
                if interface.name == PROPERTIES:
                    continue
                every = self.call(path, PROPERTIES, "GetAll", GLib.Variant("(s)", (interface.name,)))
                check(not isinstance(every, GLib.Error), f"GetAll({interface.name}) at {path}: {every}")
                declared = {p.name for p in interface.properties}
                check(set(every[0]) == declared,
                      f"GetAll({interface.name}) at {path} answers {sorted(every[0])}, declared {sorted(declared)}")
                for prop in interface.properties:
                    one = self.call(path, PROPERTIES, "Get", GLib.Variant("(ss)", (interface.name, prop.name)))
                    check(not isinstance(one, GLib.Error), f"Get({interface.name}, {prop.name}) at {path}: {one}")
                    check(one[0] == every[0][prop.name],
                          f"{interface.name}.{prop.name} at {path}: Get {one[0]!r}, GetAll {every[0][prop.name]!r}")
                reads += 1 + len(interface.properties)
        for interface, member, arguments in MALFORMED:
            answer = self.call(objects[-1], interface, member, arguments)
            check(isinstance(answer, GLib.Error), f"{interface}.{member}{arguments} answered {answer}")
        name = self.call(ROOT, PROPERTIES, "Get", GLib.Variant("(ss)", ("org.a11y.atspi.Accessible", "Name")))
        check(name == (APPLICATION,), f"after the sweep the application's name reads {name}")
        return len(objects), reads


def valid(signature, sweep):
    """A value of the D-Bus type: the first offset, index or coordinate, an empty text or
    list, the application itself for a reference; a structure of such values."""
    simple = {"i": 0, "u": 0, "n": 0, "q": 0, "x": 0, "t": 0, "y": 0, "b": False, "d": 0.0, "s": "", "o": ROOT,
              "(so)": (sweep.name, ROOT), "v": GLib.Variant("i", 0)}
    if signature in simple:
        return simple[signature]
    if signature.startswith("a"):
        return {} if signature.startswith("a{") else []
    if signature.startswith("("):
        return tuple(valid(field, sweep) for field in fields(signature[1:-1]))
    raise ValueError(f"no value for the D-Bus type {signature}")


def fields(signature):
    """The complete types a structure's signature lists: "aiia{ss}" is ai, i, a{ss}."""
    found, start, depth = [], 0, 0
    for i, code in enumerate(signature):
        depth += code in "({"
        depth -= code in ")}"
        if depth == 0 and code != "a":
            found.append(signature[start:i + 1])
            start = i + 1
    return found


# Arguments a method needs to be a sound call, by its name and place: a locale category
# (LC_MESSAGES), an attribute name.
VALID = {("GetLocale", 0): 5, ("GetAttributeValue", 1): "language"}

# Calls without the arguments their methods declare, as a faulty client sends them.
MALFORMED = [
    (PROPERTIES, "Get", None),
    (PROPERTIES, "GetAll", None),
    (PROPERTIES, "Set", GLib.Variant("(s)", ("org.a11y.atspi.Application",))),
    (PROPERTIES, "Set", GLib.Variant("(ssv)", ("org.a11y.atspi.Application", "Id", GLib.Variant("s", "7")))),
    (PROPERTIES, "Set", GLib.Variant("(ssv)", ("org.a11y.atspi.Application", "Nothing", GLib.Variant("i", 7)))),
    ("org.a11y.atspi.Accessible", "GetChildAtIndex", None),
    ("org.a11y.atspi.Component", "GetExtents", GLib.Variant("(s)", ("screen",))),
]
