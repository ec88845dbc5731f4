#pragma once

#include <QString>

// Characters typed in either script, searched in the script shown.
namespace qv {

class TDictionary;

// The form of `text` that the characters list of `charSet` (2 traditional, else simplified)
// holds: the text itself when a word is written so in that set; the word's form in that set when
// a word is written so in the other set; otherwise the text converted character by character
// (mixed text included).
[[nodiscard]] QString CharactersInDisplaySet(TDictionary& dict, const QString& text, int charSet);

} // namespace qv
