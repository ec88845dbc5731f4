#pragma once

#include <QRect>

class QWidget;

namespace qv {

// Places a top-level window (normal state) so that its frame, with what the window manager adds
// around it, covers the rectangle.
void PlaceWindowFrame(QWidget& Window, const QRect& Frame);

} // namespace qv
