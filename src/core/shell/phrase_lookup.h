#pragma once

#include "core/annotation/annotated_word.h"

#include <QString>
#include <functional>
#include <vector>

namespace qv {

class TDictionary;

// Cuts a run of Chinese text into dictionary words, appending them to `words` from `cursor` and
// answering the new cursor: the conversion engine's SegmentChineseChars with AddSuffixes off,
// SegMustBeInDict on and only CharSet set in both details.
using TPhraseSegmenter = std::function<int(TWordInfoArray& words, int cursor, const QString& text,
                                           const TConvertDetails& source, const TConvertDetails& target)>;

// The conversion engine's segmentation as the phrase look-up uses it.
TPhraseSegmenter ProgramPhraseSegmenter();

// The look-up of a phrase that is no dictionary word: the words it is made of, as results row
// IDs in phrase order (a single character that the dictionary lacks as its negated code). The
// first attempt segments in `firstCharSet`, the second in the other set; an attempt counts when it
// gives at least min(phrase length, minWords) words and each is a dictionary word or a single
// character. Empty when neither counts or there is no segmenter.
std::vector<int> PhraseWordIDs(TDictionary& dict, const QString& phrase, int firstCharSet, int minWords,
                               const TPhraseSegmenter& segmenter);

// The character set a phrase is segmented in first: simplified for a text that is simplified only,
// traditional for one that is traditional only, otherwise the settings' set.
int PhraseFirstCharSet(const QString& phrase, int settingsCharSet);

} // namespace qv
