#pragma once

#include <QString>
#include <QStringView>

// Conversion between the Cantonese schemes. Everything passes through Yale with tone digits,
// the stored form: source to Yale with digits, Yale to the target, then tidying for display.
namespace qv {

// Stored Cantonese text (Yale with digits) to the display form of `scheme`:
// "nei5 hou2" gives "néih-hóu" (21), "nei5-hou2" (22), "nei-hou" (23), "nei5-ho2" (24),
// "nei5-hou2" (26). Scheme 0 gives the prepared stored text.
[[nodiscard]] QString FormatCantRom(QStringView stored, int scheme);

// Converts `text` from Cantonese scheme `fromScheme` (0: the stored form) to `toScheme`.
// Equal schemes return the text unchanged; an unknown scheme on either side means no conversion
// on that side, and an unknown target is not tidied.
[[nodiscard]] QString ConvertCantRom(QStringView text, int fromScheme, int toScheme);

// The table conversions, in place. With `hasTones` every syllable ends in its tone digit 1 to 6
// (a syllable that does not is copied unchanged); without it whole syllables are looked up.
// Empty syllables vanish with their separator; capitals of first letters are kept.
void YaleToLau(QString& text, bool hasTones);
void LauToYale(QString& text, bool hasTones);
void YaleToJyutping(QString& text, bool hasTones);
void JyutpingToYale(QString& text, bool hasTones);

// Removes, in place, every digit 1 to 6 that stands before U+001F, space, "-" or "_" or at the end.
void StripRomToneDigits(QString& text);

} // namespace qv
