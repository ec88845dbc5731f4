#pragma once

// The name=value form of a paragraph style, as a section of the document file and as the payload
// of a word's custom style.

#include "core/settings/par_style.h"

#include <QString>
#include <QStringList>

namespace qv {

class TQVIniFile;

// "Paragraph style " + number.
QString ParStyleSectionName(int number);
// The keys of the style in writing order, "Key=Value" each.
QStringList ParStyleLines(const TQVParStyle& style);
void WriteParStyle(TQVIniFile& ini, QStringView section, const TQVParStyle& style);
// Reads the keys of `section` over `style`; missing keys keep their value. When all four border
// widths are 0, the border space becomes 4.0 and the colour 0 without reading them.
void ReadParStyle(const TQVIniFile& ini, QStringView section, TQVParStyle& style);
// The payload of a custom style: the lines of `custom` that do not occur in `base`, joined by ";"
// with their values made safe for a tag; empty when nothing differs.
QString CustomStylePayload(const TQVParStyle& base, const TQVParStyle& custom);
// Reads a payload's ";"-separated entries over `style`.
void ReadStylePayload(QStringView payload, TQVParStyle& style);

} // namespace qv
