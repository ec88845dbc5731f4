#pragma once

#include "core/char_lookup/char_candidates.h"
#include "core/rom_parser/rom_punctuation.h"

#include <QString>
#include <QStringView>

// The romanization parser: typed or imported romanization to a sequence of syllable IDs
// (TRomDefArray, at most 10 entries) and such a sequence back to stored form or to a display
// scheme. Every function comes in two forms: one on a given character data module, and one on the
// process-wide dmCharData().
namespace qv {

class TdmCharData;

// Parses `text`, written in `fromScheme` (with or without tone marks or digits, syllables run
// together, capitals, hyphens, apostrophes, punctuation), and replaces it by the same syllables
// written in `toScheme`, or in stored form when `toScheme` is 0. True when the text was replaced:
// at least one syllable was recognised and every word could be read. Otherwise the text stays as
// it was. The same scheme on both sides leaves the text and gives true.
[[nodiscard]] bool ParseRomText(const TdmCharData& data, QString& text, int fromScheme, int toScheme);

// Reads a stored romanization ("ni3 hao3") into `defs` (cleared first): the parts between the
// separators space, "-" and "_", each separator kept as the Suffix of the part it ends; parts of
// two or more letters get their syllable ID (Mandarin or Cantonese by the scheme), the others and
// unknown spellings their first character as FallbackChar. At most 10 parts are read. True when
// the text has `expectedCount` parts.
[[nodiscard]] bool ParseStoredRomToDefs(const TdmCharData& data, QStringView text, TRomDefArray& defs,
                                        int scheme, int expectedCount);

// The stored form of the populated entries: syllables in stored spelling (capitalised with
// InitialCap), other entries by the stored-form table; between two entries their Suffix when it is
// "-" or "_", else a space.
[[nodiscard]] QString RomDefsToStored(const TdmCharData& data, const TRomDefArray& defs, int scheme);

// Between two neighbouring entries of the first `count` of which exactly one is a syllable, the
// first one's Suffix becomes "-" unless it is "_" (a typed space).
void NormalizeRomSeparators(TRomDefArray& defs, int count);

// The first `count` entries written in a display scheme: syllables joined by U+001F (Pinyin with
// tone marks, with "’" before a, e or o) or "-", a space where the Suffix is "_", "-" where it is
// "-" or where a syllable meets a character that is none.
[[nodiscard]] QString RomDefsToDisplay(const TdmCharData& data, const TRomDefArray& defs, int scheme,
                                       int count);

// The Cantonese romanization (stored form) of a word whose Mandarin syllables are known: per
// character (at most 10) the first Cantonese reading, preferring the one paired with the Mandarin
// syllable. `ambiguous` tells whether any character had more than one reading to choose from.
[[nodiscard]] QString CantRomFromMandDefs(const TdmCharData& data, QStringView chars,
                                          const TRomDefArray& mandDefs, bool& ambiguous);

// The same on dmCharData().
[[nodiscard]] bool ParseRomText(QString& text, int fromScheme, int toScheme);
[[nodiscard]] bool ParseStoredRomToDefs(QStringView text, TRomDefArray& defs, int scheme, int expectedCount);
[[nodiscard]] QString RomDefsToStored(const TRomDefArray& defs, int scheme);
[[nodiscard]] QString RomDefsToDisplay(const TRomDefArray& defs, int scheme, int count);
[[nodiscard]] QString CantRomFromMandDefs(QStringView chars, const TRomDefArray& mandDefs, bool& ambiguous);

} // namespace qv
