#pragma once

#include <QStringView>
#include <span>

// The Cantonese spelling tables: for every Yale syllable (without tone) whose Sidney Lau or
// Jyutping spelling differs, the pair of spellings. A syllable missing from a table is spelled
// the same in both schemes. Each table is a one-to-one map, so it reads in both directions.
namespace qv {

struct TSpellingPair {
    QStringView Yale;
    QStringView Other; // the Lau or Jyutping spelling
};

// The 120 pairs Yale - Sidney Lau, in the order of the Yale spellings.
std::span<const TSpellingPair> YaleLauPairs();
// The 176 pairs Yale - Jyutping, in the order of the Yale spellings.
std::span<const TSpellingPair> YaleJyutpingPairs();

// The other spelling of a lower-case toneless syllable, or a null view when the table does not
// list it (the spelling is then the same in both schemes).
QStringView YaleToLauSpelling(QStringView yale);
QStringView LauToYaleSpelling(QStringView lau);
QStringView YaleToJyutpingSpelling(QStringView yale);
QStringView JyutpingToYaleSpelling(QStringView jyutping);

} // namespace qv
