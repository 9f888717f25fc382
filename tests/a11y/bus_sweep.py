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

    def call(self, path, interface, member, arguments=None):
        """The answer, or the error the book sent; fails if the book ends or does not answer."""
        try:
            return self.bus.call_sync(self.name, path, interface, member, arguments, None,
                                      Gio.DBusCallFlags.NONE, CALL_WAIT).unpack()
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


# Calls without the arguments their methods declare, as a faulty client sends them.
MALFORMED = [
    (PROPERTIES, "Get", None),
    (PROPERTIES, "GetAll", None),
    (PROPERTIES, "Set", GLib.Variant("(s)", ("org.a11y.atspi.Application",))),
    ("org.a11y.atspi.Accessible", "GetChildAtIndex", None),
    ("org.a11y.atspi.Component", "GetExtents", GLib.Variant("(s)", ("screen",))),
]
