/*
 * Converts the program's colours and fonts to Qt's. A colour is resolved and then unpacked into
 * bytes; a font is built from scratch or copied onto an existing canvas font.
 */
#include "render/qt_font_conversion.h"

#include "core/settings/rounding.h"

namespace qv {

QColor ToQColor(TColor color)
{
    const TColor plain = ResolveColor(color);
    // The low byte is red, the next is green and the third is blue. 0x00FF8000 gives red 0, green
    // 0x80 and blue 0xFF.
    return QColor(static_cast<int>(plain & 0xFF), static_cast<int>((plain >> 8) & 0xFF),
                  static_cast<int>((plain >> 16) & 0xFF));
}

QFont ToQFont(const TQVFont& font)
{
    QFont result(font.Name);
    // A size of 0 or below keeps Qt's default size.
    if (font.Size > 0) {
        result.setPointSizeF(static_cast<double>(font.Size));
    }
    result.setBold(font.HasStyle(cfsBold));
    result.setItalic(font.HasStyle(cfsItalic));
    return result;
}

void ApplyFontToCanvas(const TQVFont& font, QFont& canvasFont, QColor& canvasColor, bool setName,
                       bool setSize)
{
    if (setName) {
        canvasFont.setFamily(font.Name);
    }
    if (setSize) {
        const int points = RoundToInt(static_cast<double>(font.Size));
        // A size that rounds to 0 or below leaves the canvas font's size as it was.
        if (points > 0) {
            canvasFont.setPointSize(points);
        }
    }
    canvasFont.setBold(font.HasStyle(cfsBold));
    canvasFont.setItalic(font.HasStyle(cfsItalic));
    canvasFont.setUnderline(false);
    canvasFont.setStrikeOut(false);
    canvasColor = ToQColor(font.ForeColor);
}

} // namespace qv
