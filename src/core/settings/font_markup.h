#pragma once

#include "core/settings/qv_font.h"

#include <QString>

namespace qv {

// Markup for the look-up window's rich labels. The text and the face name are escaped, so a text
// holding "<" or "&" shows as it is and cannot open tags of its own.

// "<Font [Name=".." ][Size=".." ] Color="#rrggbb">text</Font>", wrapped in <i> for italic and then
// <b> for bold. `size` above 0 replaces the font's size when `withSize` is set.
QString FontMarkup(const QString& text, const TQVFont& font, bool withName, double size, bool withSize);

// "<FONT face=".." size=".." color=".." bgcolor="..">text</FONT>": the face when not empty, the size
// (points scaled from 96 to `pixelsPerInch`) when above 0, the back colour unless it is None.
QString HtmlFontTag(const QString& text, const QString& face, double size, int pixelsPerInch,
                    TColor backColor, TColor color);

} // namespace qv
