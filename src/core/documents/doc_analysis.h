#pragma once

// The passes that tie a document's words to the dictionary, resolve links and read plain text
// into words. The document model calls them at the points where its editing needs them; the word
// analysis, link resolution and text import fill them in. The base class does nothing, which
// leaves words as the editing made them.

#include "core/documents/layout_lines.h"

#include <QString>
#include <vector>

namespace qv {

class TQVDocument;

class TQVDocAnalysis {
public:
    virtual ~TQVDocAnalysis() = default;

    // Looks up the dictionary IDs of the words FirstID..LastID (all words with Force).
    virtual void PopulateDictIDs(TQVDocument& /*Doc*/, int /*WordID*/, bool /*Force*/) {}
    // Fills the readings and definitions of a word from its dictionary entry.
    virtual void CompleteWordData(TQVDocument& /*Doc*/, int /*WordID*/, bool /*Force*/, bool /*KeepDefs*/) {}
    // Completes a word from an identical word of the same document; false when none was found.
    virtual bool CompleteFromDoc(TQVDocument& /*Doc*/, int /*WordID*/) { return false; }
    // Completes every word of the document.
    virtual void CompleteDocData(TQVDocument& /*Doc*/) {}
    // Applies the tone changes of 一 and 不 to the words FirstID..LastID.
    virtual void AdjustYiBuTones(TQVDocument& /*Doc*/, int /*FirstID*/, int /*LastID*/, bool /*Forced*/) {}
    virtual void ResolveLinks(TQVDocument& /*Doc*/, bool /*Force*/) {}
    // Sets the word each word's link range belongs to, from the laid-out lines; with
    // `IncludeUnresolved` a word with a destination that was not found counts as a link. True when
    // some word belongs to a link range.
    virtual bool ComputeLinkRanges(TQVDocument& /*Doc*/, const std::vector<TQVLineData>& /*Lines*/,
                                   bool /*IncludeUnresolved*/)
    {
        return false;
    }
    // The passes the layout runs before measuring: initial capitals, footnote starts and known
    // words and the running character numbers of the words FirstID..LastID (0, -1: all) and as
    // far as they depend on them.
    // CalcInitialCapitals returns the last word it went over.
    virtual int CalcInitialCapitals(TQVDocument& /*Doc*/, int /*FirstID*/, int LastID) { return LastID; }
    virtual void CalcFootnoteStarts(TQVDocument& /*Doc*/, int /*FirstID*/, int /*LastID*/) {}
    virtual void RefreshKnownWords(TQVDocument& /*Doc*/, int /*FirstID*/, int /*LastID*/) {}
    virtual void RefreshCharNums(TQVDocument& /*Doc*/, int /*FirstID*/, int /*LastID*/) {}
    // Rebuilds the document's distinct-word list and counts.
    virtual void RebuildDistinctWords(TQVDocument& /*Doc*/) {}
    // Reads plain text into words appended to the document: taking spaces as word divisions when
    // `Segmented`, else cutting the text by the dictionary. False when nothing could be read.
    virtual bool LoadPlainString(TQVDocument& /*Doc*/, const QString& /*Text*/, bool /*Segmented*/)
    {
        return false;
    }
};

// The passes that do nothing.
TQVDocAnalysis& NoDocAnalysis();
// The analysis of the documents whose environment names none: the program installs its own at
// start-up (null: the passes that do nothing, which is where every process starts).
TQVDocAnalysis& ProgramDocAnalysis();
void SetProgramDocAnalysis(TQVDocAnalysis* Analysis);

} // namespace qv
