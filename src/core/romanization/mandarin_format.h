#pragma once

#include <QString>
#include <QStringView>

// Display forms of stored Mandarin romanization (Pinyin with tone digits 1 to 5).
namespace qv {

// Stored Mandarin text to the display form of scheme 1 (tone marks: "ni3 hao3" gives "nǐhǎo"),
// 2 (digits, hyphenated: "ni3-hao3") or 3 (no tones: "nihao"). Erhua ("r5") joins the syllable
// before it. In scheme 1 `markSyllables` joins the syllables with the invisible syllable mark
// U+001F instead of nothing. Other scheme numbers only get the display preparation.
[[nodiscard]] QString FormatMandRom(QStringView stored, int scheme, bool markSyllables);

} // namespace qv
