#pragma once

#include "core/settings/qv_font.h"

#include <QColor>
#include <QFont>

namespace qv {

// The plain colour of a TColor (Automatic and system colours resolved).
QColor ToQColor(TColor color);

// A platform font with the font's name, size in points (fractional sizes kept), bold and italic.
QFont ToQFont(const TQVFont& font);

// Copies a font to a canvas font and colour: the name when `setName`, the size rounded to whole points
// when `setSize`, the style cleared and then bold and italic set, the colour from ForeColor.
void ApplyFontToCanvas(const TQVFont& font, QFont& canvasFont, QColor& canvasColor, bool setName,
                       bool setSize);

} // namespace qv
