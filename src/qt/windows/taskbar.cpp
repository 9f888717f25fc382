// SPDX-License-Identifier: GPL-3.0-or-later
#include "taskbar.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstring>

namespace tirelou::qt {
namespace {

xcb_connection_t* x11Connection()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

struct StateAtoms {
    xcb_atom_t state = XCB_ATOM_NONE;
    xcb_atom_t skipTaskbar = XCB_ATOM_NONE;
};

// Asked for together, once: each answer is a round trip to the X server, which the
// window's first paint would wait for.
const StateAtoms& stateAtoms(xcb_connection_t* connection)
{
    static const StateAtoms atoms = [connection] {
        const auto ask = [connection](const char* name) {
            return xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name);
        };
        const auto answer = [connection](xcb_intern_atom_cookie_t cookie) {
            xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
            const xcb_atom_t result = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
            std::free(reply);
            return result;
        };
        const xcb_intern_atom_cookie_t state = ask("_NET_WM_STATE");
        const xcb_intern_atom_cookie_t skipTaskbar = ask("_NET_WM_STATE_SKIP_TASKBAR");
        return StateAtoms{answer(state), answer(skipTaskbar)};
    }();
    return atoms;
}

} // namespace

// Written before the window is mapped, the state is in place when the window manager first sees it.
void requestSkipTaskbarBeforeShow(QWidget& window)
{
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const StateAtoms& atoms = stateAtoms(connection);
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, atoms.state, XCB_ATOM_ATOM, 32, 1, &atoms.skipTaskbar);
    xcb_flush(connection);
}

// Once mapped, a window changes its state by asking the root window (EWMH "add").
void requestSkipTaskbarAfterShow(QWidget& window)
{
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window.winId());
    const StateAtoms& atoms = stateAtoms(connection);
    message.type = atoms.state;
    message.data.data32[0] = 1; // _NET_WM_STATE_ADD
    message.data.data32[1] = atoms.skipTaskbar;
    message.data.data32[3] = 1; // from a normal application
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

} // namespace tirelou::qt
