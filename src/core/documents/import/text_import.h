#pragma once

// Plain text into document words: the clean-up of the text, its cut into words of lead
// punctuation, main text and trailing punctuation, the segmentation of the Chinese runs and the
// context passes that mark references and pick proper-name entries.

#include <QString>
#include <QStringView>
#include <cstdint>
#include <vector>

namespace qv {

class TQVDocument;
class TQVWordAnalysis;

// The longest text a loader accepts (UTF-16 code units); a longer one is refused with a message.
inline constexpr qsizetype kMaxImportChars = 16 * 1024 * 1024;
// The longest main text one imported word may have; a longer run of main text is cut into words
// of this length (the segmentation cuts Chinese runs further).
inline constexpr int kMaxImportWordLen = 4000;

// What a loader made of a text.
struct TQVImportResult {
    bool Ok = true;
    bool Cancelled = false; // the cancel flag ended the import (HTML)
    QString Message;        // why a text was refused
};

// The message for a text longer than kMaxImportChars.
[[nodiscard]] QString TextTooLongMessage(qsizetype Length);

// One character of a text being cut into words.
struct TCharRecord {
    bool WordDivBefore = false; // a space stood before it in the source, but did not start a word
    bool StartsNewWord = false;
    bool StartsNewPar = false;
    bool InsertLFAfter = false;
    std::int32_t TabsBefore = 0;
    std::int32_t TextType = 0; // 0 paragraph mark, 1 lead punctuation, 2 main text, 3 trailing
};
using TCharRecords = std::vector<TCharRecord>;

// The segmentation mode to use: `SegMode` when it is not 0, else 1 when the text holds a zero-width
// space, else 2.
[[nodiscard]] int ResolveSegMode(int SegMode, QStringView Text);

// A mostly Chinese text whose paragraphs are separated by empty lines.
[[nodiscard]] bool HasBlankLineParagraphs(QStringView Text);

// The clean-up of line breaks and spaces that a paste gets (not a file read with its layout kept).
[[nodiscard]] QString CleanUpTextLayout(QString Text);

// The replacements before the cut: look-alike marks, joiners, full-width forms and variants (by
// the settings of the document) and the spaces; outside modes 3 and 4 the fixed divisions of a few
// phrases.
void NormalizeImportText(const TQVDocument& Doc, QString& Text, int SegMode);

// Appends the words of the text (already normalized), each created segmented.
void TextToWords(TQVDocument& Doc, const QString& Text, int SegMode);

// Appends the words of one text block and segments them (modes 1-4).
void LoadPlainBlock(TQVDocument& Doc, const TQVWordAnalysis& Analysis, QString Text, int SegMode);

// Appends the words of a plain text and runs the context passes over them (and over one word on
// each side). Without `PreserveLayout` the line breaks and spaces are cleaned up first. A text
// longer than kMaxImportChars appends nothing and is refused.
TQVImportResult LoadPlainString(TQVDocument& Doc, TQVWordAnalysis& Analysis, const QString& Text, int SegMode,
                                bool PreserveLayout);

// The rules over the words from `From` to the end: bullets, note marks, verses of one-chapter
// books, book names, double dashes and number ranges.
void ApplyImportRules(TQVDocument& Doc, TQVWordAnalysis& Analysis, int From);
// Makes the word a book reference and completes it again from the dictionary.
void MakeBookReference(TQVDocument& Doc, TQVWordAnalysis& Analysis, int WordID);
// Links surnames (after 姓, before a title) to their entries with a capital reading.
void ApplySurnameEntries(TQVDocument& Doc, int First, int Last);
// Links list labels such as （甲）, book names before a verse and titles in 《》 to their entries
// with a capital reading.
void ApplyProperNameEntries(TQVDocument& Doc, int First, int Last);

} // namespace qv
