/*
 * Finds the X11 connection behind the running Qt GUI application and asks the X server, with
 * blocking xcb round trips, for the first screen's root window and the owner of the CLIPBOARD
 * selection. Both queries start from X11Connection and return 0 when it gives nullptr; built
 * without QV_HAVE_XCB, every function returns nullptr or 0.
 */
#include "platform/x11_connection.h"

#include <QGuiApplication>

#ifdef QV_HAVE_XCB
#include <cstdlib>
#include <xcb/xcb.h>
#endif

namespace qv {

xcb_connection_t* X11Connection()
{
#ifdef QV_HAVE_XCB
    // A console QCoreApplication fails the cast, and on a platform other than X11 nativeInterface
    // gives nullptr.
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app)
        return nullptr;
    auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
#else
    return nullptr;
#endif
}

quint32 X11RootWindow()
{
#ifdef QV_HAVE_XCB
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return 0;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    return screens.rem > 0 ? screens.data->root : 0;
#else
    return 0;
#endif
}

quint64 X11ClipboardOwner()
{
#ifdef QV_HAVE_XCB
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return 0;
    static const char kName[] = "CLIPBOARD";
    // The second argument, 1, asks only for an existing atom: if the server has none, the reply
    // carries XCB_ATOM_NONE and no owner is queried.
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof kName - 1, kName), nullptr);
    if (!atom)
        return 0;
    const xcb_atom_t clipboard = atom->atom;
    // xcb replies are allocated with malloc and belong to the caller, so each value is copied out
    // before the reply is freed.
    std::free(atom);
    if (clipboard == XCB_ATOM_NONE)
        return 0;
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, clipboard), nullptr);
    if (!owner)
        return 0;
    const quint64 window = owner->owner;
    std::free(owner);
    return window;
#else
    return 0;
#endif
}

} // namespace qv
