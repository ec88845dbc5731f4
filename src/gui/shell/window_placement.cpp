/*
 * Places a window by its outer frame: the margins between its frame and client geometry are
 * measured, then removed from the target rectangle.
 */
#include "gui/shell/window_placement.h"

#include <QMargins>
#include <QWidget>

namespace qv {

void PlaceWindowFrame(QWidget& Window, const QRect& Frame)
{
    if (Window.isMaximized() || Window.isMinimized())
        Window.showNormal();
    const QRect inner = Window.geometry();
    const QRect outer = Window.frameGeometry();
    // For example, a client left edge of 108 inside a frame left edge of 100 gives a left margin
    // of 8.
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    Window.setGeometry(Frame.marginsRemoved(frame));
}

} // namespace qv
