#pragma once

// The passes that look at a document's words in their context: the dictionary link of each word,
// the completion of readings, characters and definitions, and the tones of 一 and 不 across word
// boundaries. The document model reaches them through TQVDocAnalysis.

#include "core/documents/doc_analysis.h"

#include <QString>

namespace qv {

class TDictionary;
class TdmChinesePatterns;
class TQVWord;

class TQVWordAnalysis : public TQVDocAnalysis {
public:
    // Over the given pattern tables (the suffix rules); null: the program's.
    explicit TQVWordAnalysis(const TdmChinesePatterns* Patterns = nullptr) : fPatterns(Patterns) {}

    // ---- The model's hooks ----
    void PopulateDictIDs(TQVDocument& Doc, int WordID, bool AdjustSuffix) override;
    void CompleteWordData(TQVDocument& Doc, int WordID, bool ResetNonMain, bool ForceDictLookup) override;
    bool CompleteFromDoc(TQVDocument& Doc, int WordID) override { return CompleteWordFromDoc(Doc, WordID); }
    void CompleteDocData(TQVDocument& Doc) override;
    void AdjustYiBuTones(TQVDocument& Doc, int FirstID, int LastID, bool ForceCheck) override;

    // Links the word to its dictionary entry (and its suffix to a suffix entry); true when an
    // entry was found. With `AdjustSuffix` every suffix length is tried.
    bool FindDictIDs(TQVDocument& Doc, int WordID, bool AdjustSuffix);
    // Copies readings and definitions from an identical word of the document: the nearest earlier
    // one, else the first later one that is content-locked. False when there is none.
    static bool CompleteWordFromDoc(TQVDocument& Doc, int WordID);

    // Chooses the readings of characters with several readings (地, 得, 差, 处, 哪, 过, 为, 只) from
    // their neighbours, in the words FirstID..LastID (-1: the last word).
    void ResolvePolyphones(TQVDocument& Doc, int FirstID, int LastID);
    // Looks up the words not yet linked and raises the dictionary frequency of every linked entry.
    void IncreaseWordFrequencies(TQVDocument& Doc);
    void RebuildDistinctWords(TQVDocument& Doc) override;
    void ResolveLinks(TQVDocument& Doc, bool Force) override;
    bool ComputeLinkRanges(TQVDocument& Doc, const std::vector<TQVLineData>& Lines,
                           bool IncludeUnresolved) override;
    int CalcInitialCapitals(TQVDocument& Doc, int FirstID, int LastID) override;
    void CalcFootnoteStarts(TQVDocument& Doc, int FirstID, int LastID) override;
    void RefreshKnownWords(TQVDocument& Doc, int FirstID, int LastID) override;
    void RefreshCharNums(TQVDocument& Doc, int FirstID, int LastID) override;
    // The plain-text loader of import/ (text_import.h): divisions kept (mode 3) for a segmented
    // text, else the automatic mode; a refused text is reported in a message box.
    bool LoadPlainString(TQVDocument& Doc, const QString& Text, bool Segmented) override;

    [[nodiscard]] const TdmChinesePatterns& Patterns() const;

private:
    const TdmChinesePatterns* fPatterns;
};

// A definition as the trimming setting shows it: parenthesised text at the start and end of each
// "/"-separated definition removed, no blanks around "/". `Distinct` also drops repeated
// definitions, keeping the first of each.
[[nodiscard]] QString TrimDefinition(const QString& Text, bool Distinct = false);

// The dictionary a document's passes consult: its own, else the program's.
[[nodiscard]] TDictionary& DictOf(const TQVDocument& Doc);

// The analysis of the program's documents.
TQVWordAnalysis& WordAnalysis();

} // namespace qv
