#pragma once

#include "core/settings/qv_font.h"

#include <QStringList>

namespace qv {

class TFontCatalogue;

// The default fonts of a conversion style for one character set.
struct TDefaultFonts {
    TQVFontArray ChinFonts;
    TQVFontArray Def1Fonts;
    TQVFontArray RomFonts;
};

// The fonts of the look-up window.
struct TDisplayFonts {
    TQVFont Simp;
    TQVFont Trad;
    TQVFont Rom;
    TQVFont Def1;
    TQVFont Def2;
};

// The preference lists, first choice first. The Windows names come first; the common Linux fonts of
// each kind follow the names of their kind, so a Linux desktop gets a face of the same kind.
struct TFontPreferences {
    QStringList Normal;
    QStringList Bold;
    QStringList Italic;
    QString FixedName; // when the character set has no fonts at all
};
const TFontPreferences& ChineseFontPreferences(bool simplified);
const TFontPreferences& RomFontPreferences();
const TFontPreferences& DefFontPreferences();

// The first name of `preferences` that is installed (ignoring case), or an empty text.
QString FirstInstalled(const QStringList& installed, const QStringList& preferences);

// Chooses the default fonts from the fonts of a catalogue.
TDefaultFonts ComputeDefaultFonts(const TFontCatalogue& catalogue, bool simplified);
// The default fonts over the process-wide catalogue, computed once per catalogue.
const TDefaultFonts& DefaultFonts(bool simplified);
// The look-up window's fonts made from the default fonts.
TDisplayFonts DefaultDisplayFonts();

} // namespace qv
