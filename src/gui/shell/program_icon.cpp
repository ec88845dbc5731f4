/*
 * Draws both icons in code at several pixel sizes and adds each pixmap to one QIcon, so Qt can
 * pick the closest size; no image files are read.
 */
#include "gui/shell/program_icon.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

using namespace Qt::StringLiterals;

namespace qv {

QIcon ProgramIcon()
{
    QIcon icon;
    for (const int size : {16, 22, 32, 48, 64, 128}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath square;
        // The half-pixel inset keeps the antialiased edge inside the pixmap. The corner radius is
        // 18% of the size and the glyph is 72% of it: at 32 px, 5.76 and 23 px.
        square.addRoundedRect(QRectF(0.5, 0.5, size - 1.0, size - 1.0), size * 0.18, size * 0.18);
        painter.fillPath(square, QColor(0xB0, 0x23, 0x2A));
        QFont font(u"Noto Sans CJK SC"_s);
        font.setPixelSize(int(size * 0.72));
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, u"字"_s);
        icon.addPixmap(pixmap);
    }
    return icon;
}

QIcon SearchIcon(const QColor& color)
{
    QIcon icon;
    for (const int size : {16, 24, 32}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // Drawn on a 16-unit grid and scaled, so at 24 px the factor is 1.5 and the ring, the
        // handle and the 1.8 pen width all grow by that factor.
        painter.scale(size / 16.0, size / 16.0);
        QPen pen(color, 1.8);
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        painter.drawEllipse(QRectF(2, 2, 8, 8));
        painter.drawLine(QPointF(9, 9), QPointF(14, 14));
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace qv
