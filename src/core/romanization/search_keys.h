#pragma once

#include <QString>
#include <QStringView>

// Romanization search keys of the look-up window: the letters of all syllables run together, "-",
// and one tone digit per syllable, "*" for a tone left open ("nihao-33", "ma-1*").
namespace qv {

// True when `text` already is a key: no tone marks, a "-" in its second half and nothing but
// "*", "?" and digits 1 to 6 after that "-".
bool IsRomSearchKey(QStringView text);
// True when some character other than "-" carries a tone mark or is ü (v is not read as ü).
bool HasToneMarks(QStringView text);
// The key of text with tone marks: "nǐhǎo" gives "nihao-33".
[[nodiscard]] QString RomSearchKeyFromMarks(QStringView text);
// Puts a "-" after every run of tone digits inside the text: "ni3hao3" gives "ni3-hao3".
[[nodiscard]] QString SplitRomDigitRuns(QStringView text);
// The key of text with tone digits: "ni3-hao3" gives "nihao-33".
[[nodiscard]] QString RomSearchKeyFromDigits(QStringView text);

} // namespace qv
