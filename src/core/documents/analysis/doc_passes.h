#pragma once

// Whole-document passes over the words: initial capitals, footnote starts, running character
// numbers, known words, distinct words and word frequencies.

#include <QMap>
#include <QString>
#include <QStringList>

namespace qv {

class TQVDocument;

// The passes work on the words FirstID..LastID (-1: the last word), or as far beyond them as their
// results depend on those words; the defaults are the whole document.
// Sets `InitCaps` from sentence starts, capitalization modes and punctuation; returns the last
// word it went over.
int CalcInitialCapitals(TQVDocument& Doc, int FirstID = 0, int LastID = -1);
// Marks the words that begin a footnote paragraph.
void CalcFootnoteStarts(TQVDocument& Doc, int FirstID = 0, int LastID = -1);
// Numbers the characters of the words FirstID..LastID: each word's number is that of its first
// character; the numbers of the words after them, which were right before, move with them.
void RefreshCharNums(TQVDocument& Doc, int FirstID = 0, int LastID = -1);
// Sets `IsKnown` and `NextWordKnown` from the known-word list of the output language.
void RefreshKnownWords(TQVDocument& Doc, int FirstID = 0, int LastID = -1);
// Gives every word the number of its distinct text in the returned sorted list and the number of
// words of the document with that text.
QStringList RefreshDistinctWords(TQVDocument& Doc);
// Counts the simplified texts of the Chinese words shorter than 10 characters (a suffix counted on
// its own) into `Counts`.
void AddWordsToFreqStringList(const TQVDocument& Doc, QMap<QString, int>& Counts);

// A text of ASCII and full-width digits as a number; -1 for any other text.
[[nodiscard]] int ReadNumber(QStringView Text);

} // namespace qv
