#pragma once

#include <QStringView>

// Recognising the scheme of a romanized text that arrives without one.
namespace qv {

// Sets `scheme` and returns true when the scheme of `text` is recognised; leaves it alone and
// returns false otherwise. Tone marks give 1 (Pinyin-looking) or 21 (Yale). Tone digits give 2
// at once for q, r or x; otherwise the syllables are counted in the Mandarin, Yale, Lau and
// Jyutping inventories and a single best count decides (2, 22, 24, 26). No tones: false.
[[nodiscard]] bool DetectRomScheme(QStringView text, int& scheme);

// Some character that is not an ASCII letter or digit carries a tone mark (a plain ü does not:
// it is a letter of Pinyin with digits too).
bool HasMarkedLetters(QStringView text);
// Some character is a digit 1 to 6.
bool HasToneDigits(QStringView text);
// Contains q, r, x, z or one of ü ě ň ǎ ǐ ǒ ǔ ǖ ǘ ǚ ǜ (small letters only).
bool LooksLikePinyinMarks(QStringView text);

} // namespace qv
