/*
 * Asks the X server, through the connection Qt already holds, whether a live window manager has
 * announced itself. Each missing link on the way, from the application object to the property,
 * ends in false. The check reads the same property twice, first on the root window and then on the
 * window found there.
 */
#include "WindowManagerProbe.h"

#include <cstdlib>

#include <QGuiApplication>

#include <xcb/xcb.h>

namespace {
// The window a window-valued property of `window` names (none when it names none, or the window
// does not exist).
xcb_window_t namedWindow(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property)
{
    // One 32-bit unit is enough for a window id. A request on a window that is gone gives a null
    // reply.
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_WINDOW, 0, 1), nullptr);
    xcb_window_t named = XCB_WINDOW_NONE;
    if (reply && reply->type == XCB_ATOM_WINDOW && reply->format == 32 && xcb_get_property_value_length(reply) == 4)
        named = *static_cast<const xcb_window_t *>(xcb_get_property_value(reply));
    // The id was copied out before the reply is freed; free() accepts null.
    std::free(reply);
    return named;
}
} // namespace

bool WindowManagerProbe::running()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    static const char kName[] = "_NET_SUPPORTING_WM_CHECK";
    // The 1 asks for an existing atom only, so a name nobody has registered yields none.
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(connection,
                                                          xcb_intern_atom(connection, 1, sizeof(kName) - 1, kName),
                                                          nullptr);
    const xcb_atom_t check = atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(atom);
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (check == XCB_ATOM_NONE || !screen)
        return false;
    const xcb_window_t manager = namedWindow(connection, screen->root, check);
    return manager != XCB_WINDOW_NONE && namedWindow(connection, manager, check) == manager;
}
