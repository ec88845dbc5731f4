#pragma once

#include <QString>

// Yale with tone marks: the marks (macron, acute, grave, none) and the low-register "h" that
// together stand for the six tone digits.
namespace qv {

// Yale with tone digits to Yale with tone marks, in place: "nei5 hou2" gives "néih hóu",
// "sik6" gives "sihk", "m4" gives "m" U+0300 "h". Syllables that no rule covers keep their digit.
// A space between two syllables that end up one character long is removed ("a3 a3" gives "aa"),
// unless some syllable needed a final "h" after a bare mark.
void YaleDigitsToMarks(QString& text);

// Yale with tone marks to Yale with tone digits, in place: "néih hóu" gives "nei5 hou2".
// The first mark of each syllable and its low-register "h" decide the digit; a syllable without
// any letter (punctuation, or nothing between two separators) gets no digit.
void YaleMarksToDigits(QString& text);

} // namespace qv
