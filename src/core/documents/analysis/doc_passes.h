#pragma once

// Whole-document passes over the words: initial capitals, footnote starts, running character
// numbers, known words, distinct words and word frequencies.

#include <QMap>
#include <QString>
#include <QStringList>

namespace qv {

class TQVDocument;

// Sets `InitCaps` of every word from sentence starts, capitalization modes and punctuation.
void CalcInitialCapitals(TQVDocument& Doc);
// Marks the words that begin a footnote paragraph.
void CalcFootnoteStarts(TQVDocument& Doc);
// Numbers the characters of the document: each word's number is that of its first character.
void RefreshCharNums(TQVDocument& Doc);
// Sets `IsKnown` and `NextWordKnown` from the known-word list of the output language.
void RefreshKnownWords(TQVDocument& Doc);
// Gives every word the number of its distinct text in the returned sorted list and the number of
// words of the document with that text.
QStringList RefreshDistinctWords(TQVDocument& Doc);
// Counts the simplified texts of the Chinese words shorter than 10 characters (a suffix counted on
// its own) into `Counts`.
void AddWordsToFreqStringList(const TQVDocument& Doc, QMap<QString, int>& Counts);

// A text of ASCII and full-width digits as a number; -1 for any other text.
[[nodiscard]] int ReadNumber(QStringView Text);

} // namespace qv
