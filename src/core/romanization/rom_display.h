#pragma once

#include <QString>
#include <QStringView>

// Steps shared by the display formatting of Mandarin and Cantonese romanization.
namespace qv {

// First step of formatting a stored romanization for `scheme`: for Mandarin schemes "nv"/"lv"
// (either case of the initial) become "nü"/"lü"; "|" becomes "·" and "~" becomes "…", and a space
// beside either of them becomes "_" so that it survives the later joining of syllables.
[[nodiscard]] QString PrepareRomDisplay(QStringView text, int scheme);

// The hyphen rule of the tone-digit schemes: tokens are the runs between space, "-" and "_".
// A space between two one-character tokens is deleted, every other space becomes "-". Each space
// is judged on the text as given, so "a , b" gives "a,b" and "ni3 , hao3" gives "ni3-,-hao3".
[[nodiscard]] QString JoinRomSyllables(QStringView text);

// `text` without the spaces (U+0020 only) at both ends.
[[nodiscard]] QString TrimRomSpaces(QStringView text);

} // namespace qv
