#pragma once

#include <QStringView>
#include <vector>

// The syllable inventories: every toneless syllable of Mandarin (Pinyin) and Cantonese (Yale,
// Sidney Lau, Jyutping), in small letters. With the tones they give the syllable tables:
// 424 x 5 Mandarin and 696 x 6 Cantonese syllables.
namespace qv {

// The 424 Pinyin syllables, ü written "v", in Pinyin dictionary order (u and ü together).
const std::vector<QStringView>& MandarinSyllables();
// The 696 Yale syllables in alphabetical order, including "deuu" (Jyutping and Lau "deu"),
// which Yale spells so to keep it apart from "deu" (Jyutping "doe", Lau "deuh").
const std::vector<QStringView>& YaleSyllables();
// The Lau and Jyutping spellings of YaleSyllables(), element by element (same order, same count).
const std::vector<QStringView>& LauSyllables();
const std::vector<QStringView>& JyutpingSyllables();

} // namespace qv
