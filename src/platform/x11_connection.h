#pragma once

#include <QtGlobal>

struct xcb_connection_t;

namespace qv {

// The X11 connection of the running QGuiApplication; nullptr when the program does not run on
// X11 (Wayland, the offscreen platform, no GUI) or was built without xcb.
xcb_connection_t* X11Connection();
// The root window of the first screen, 0 without X11.
quint32 X11RootWindow();
// The window that owns the CLIPBOARD selection, 0 without X11 or without an owner.
quint64 X11ClipboardOwner();

} // namespace qv
