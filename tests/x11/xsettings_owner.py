#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A desktop's settings daemon, as small as a test needs: owns the X screen's XSETTINGS
selection and publishes Xft/DPI (in 1/1024 dot per inch), as GNOME's, Xfce's and MATE's
daemons do. Prints "ready" once published; each number read from standard input is
published in its place, as a desktop's settings change while programs run. Ends at the
end of its input. Other integer settings follow as NAME=VALUE (Gtk/CursorBlinkTimeout=3).
Usage: xsettings_owner.py DPI [NAME=VALUE...]"""
import select
import struct
import sys

from Xlib import X, display, error
from Xlib.protocol import event


def integer(name, serial, value):
    """An integer setting: type 0, its name, the serial it last changed at, its value."""
    padded = name + b"\0" * (-len(name) % 4)
    return struct.pack("<BxH", 0, len(name)) + padded + struct.pack("<Ii", serial, value)


def settings(serial, dpi):
    entries = [integer(b"Xft/DPI", serial, round(dpi * 1024))]
    entries += [integer(name.encode(), serial, int(value)) for name, value in (a.split("=", 1) for a in sys.argv[2:])]
    return struct.pack("<B3xII", 0, serial, len(entries)) + b"".join(entries)


def main():
    server = display.Display()
    screen = server.screen()
    selection = server.intern_atom("_XSETTINGS_S%d" % server.get_default_screen())
    property_atom = server.intern_atom("_XSETTINGS_SETTINGS")
    owner = screen.root.create_window(-1, -1, 1, 1, 0, X.CopyFromParent, X.InputOnly, X.CopyFromParent)
    serial = 0

    def publish(dpi):
        owner.change_property(property_atom, property_atom, 8, settings(serial, dpi))
        server.sync()

    publish(float(sys.argv[1]))
    owner.set_selection_owner(selection, X.CurrentTime)
    if server.get_selection_owner(selection) != owner:
        sys.exit("another settings owner holds the XSETTINGS selection")
    announce = event.ClientMessage(window=screen.root, client_type=server.intern_atom("MANAGER"),
                                   data=(32, [X.CurrentTime, selection, owner.id, 0, 0]))
    screen.root.send_event(announce, event_mask=X.StructureNotifyMask)
    server.sync()
    print("ready", flush=True)
    while True:
        readable, _, _ = select.select([sys.stdin, server.fileno()], [], [])
        try:
            while server.pending_events():
                server.next_event()
        except error.ConnectionClosedError:
            return  # the X server has ended
        if sys.stdin in readable:
            line = sys.stdin.readline()
            if not line:
                return
            serial += 1
            publish(float(line))
            print("published", line.strip(), flush=True)


main()
