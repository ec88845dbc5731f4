#pragma once

// The segmentation of a document's words: every word that is a run of characters between
// punctuation is cut into dictionary words, each linked to its entry.

#include "core/documents/analysis/seg_candidates.h"

namespace qv {

class TQVDocument;

// The context of a document: its dictionary (the program's when it has none), the program's
// pattern tables and its main character set.
[[nodiscard]] TSegContext SegContextOf(const TQVDocument& Doc);

// Segments every word from `StartIndex` to the end of the document in `Mode` (1-4).
void SegmentWords(TQVDocument& Doc, const TSegContext& Context, int StartIndex, int Mode);

// Segments the word `Index` and returns the index of the first word after the words it produced.
int SegmentWord(TQVDocument& Doc, const TSegContext& Context, int Index, int Mode);

// The candidates of every position of the word's main text, as the segmentation collects them
// (for inspection; nothing is cut).
[[nodiscard]] TWordSegCandidates WordSegCandidates(const TQVDocument& Doc, const TSegContext& Context,
                                                   int Index, int Mode);

// Appends one run as a word: its characters without the spaces, and the spaces as the source's
// word divisions (none when the run has no space).
void AppendRun(TQVDocument& Doc, QStringView Run);

// The main texts of the words First..Last (-1: the last) separated by spaces, a suffix joined to
// its word with "+".
[[nodiscard]] QString SegmentedText(const TQVDocument& Doc, int First = 0, int Last = -1);

} // namespace qv
