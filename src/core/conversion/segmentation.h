#pragma once

// The conversion engine: cuts a run of Chinese text into dictionary words and fills each word with
// its characters, reading and definition as the target details ask.

#include "core/annotation/annotated_word.h"

#include <QString>

namespace qv {

// Appends the words of `SourceText` to `WordList` from `WordCursor` on and returns the new cursor.
// Strategies in order: romanization patterns (seeing `PunctuationBefore` for the first word and
// `PunctuationAfter`), custom segments, two-word look-ahead over the dictionary, single characters.
// `AddSuffixes` allows suffix patterns; `SegMustBeInDict` skips custom segments that are no
// dictionary words. The list is never written past its end: appending stops when it is full.
int SegmentChineseChars(TWordInfoArray& WordList, int WordCursor, const QString& SourceText,
                        const QString& PunctuationBefore, const QString& PunctuationAfter,
                        const TConvertDetails& SourceInfo, const TConvertDetails& TargetInfo,
                        bool AddSuffixes, bool SegMustBeInDict);

// Fills a word from the dictionary entry `WordID` (a negative ID: the entry is identified from the
// word's own characters and reading). `Mode`: 0 convert, 1 refresh blank definitions, 2 refresh
// all definitions. False, with the word unchanged, when the entry cannot be identified.
[[nodiscard]] bool FillWordInfoFromDict(TWordInfo& WordInfo, int WordID, const TConvertDetails& SourceInfo,
                                        const QString& DefSuffix, const QString& RomSuffix,
                                        const QString& ChinSuffix, int Mode,
                                        const TConvertDetails& TargetInfo);

// Fills a word the dictionary lacks from the character tables: the other character set and the
// characters' default readings.
void FillWordInfoFromChars(TWordInfo& WordInfo, const TConvertDetails& SourceInfo,
                           const TConvertDetails& TargetInfo, const QString& RomSuffix,
                           const QString& ChinSuffix);

} // namespace qv
