#pragma once

// What a document shows of a word: the texts of its three output lines (Chinese, romanization,
// definition), their fonts after the document, paragraph style and word have had their say, and
// the tone colours.

#include "core/settings/colors.h"
#include "core/settings/qv_font.h"

#include <QString>

namespace qv {

class TQVDocument;

QString GetWordOutputChin(const TQVDocument& Doc, int WordID);
QString GetWordOutputRom(const TQVDocument& Doc, int WordID);
QString GetWordOutputDef(const TQVDocument& Doc, int WordID);

// The fonts of the output lines; `Simplified` chooses the simplified or the traditional font.
TQVFont GetWordChinFont(const TQVDocument& Doc, int WordID, bool Simplified);
TQVFont GetWordRomFont(const TQVDocument& Doc, int WordID);
TQVFont GetWordDefFont(const TQVDocument& Doc, int WordID);
// The font of the output set's Chinese line.
TQVFont GetWordOutputChinFont(const TQVDocument& Doc, int WordID);

// The word is a reference whose link is resolved, or a book reference directly followed by one.
bool GetWordHasPopulatedRef(const TQVDocument& Doc, int WordID);

// The scheme tone colours follow: the output, main or settings scheme, the first of Mandarin or
// Cantonese; 0 when none is.
int ColouringScheme(const TQVDocument& Doc);
TToneColorArray GetToneColorArray(const TQVDocument& Doc);
// A mono colour is set or a tone-colour switch is on.
bool OverrideColors(const TQVDocument& Doc);

// Case: upper for capitalization mode 2, an initial capital (of every word with the style's
// default capitals) for initial caps, lower for mode 3.
QString ApplyWordCase(const TQVDocument& Doc, int WordID, QString Text);

} // namespace qv
