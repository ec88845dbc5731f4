#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

// The stored form of romanization typed or imported in a display scheme, and the "u:" spelling
// of ü in dictionary exchange files.
namespace qv {

// Typed or imported romanization to the stored form: the first character is kept; later ones
// map to themselves (U+0020 to U+007F), "|" (middle dots), "-" (U+2010), "~" (two-dot leader,
// ellipsis) or "?" (anything else). "ü" becomes "v" after l/n (either case) in Mandarin schemes
// and stays "ü" otherwise. "Zhāng·San" gives "Zh?ng|San".
[[nodiscard]] QString RomToStoredForm(QStringView text, int scheme);
// The display character of a stored one: "|" gives "·", "~" gives "…", ASCII stays, else "?".
[[nodiscard]] QChar StoredRomCharToDisplay(QChar ch);

// Reading of exchange files: the stored form with every "u:" (any case) as "v", characters
// outside 7-bit ASCII dropped or turned into "." (by their low byte), and a space before a
// capitalised syllable kept as "_" ("Zhang1 San1" gives "Zhang1_San1").
[[nodiscard]] QString UColonToV(QStringView text);
// Writing of exchange files: "v" and "V" become "u:", "_" and "-" become spaces.
[[nodiscard]] QString VToUColon(QStringView text);

} // namespace qv
