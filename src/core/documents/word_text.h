#pragma once

// Text helpers of document words: Western punctuation, capitals, reading display and tone digits.

#include <QString>
#include <QStringView>

namespace qv {

class TDictionary;
class TQVDocument;
class TQVWord;

// Full-width forms U+FF01..U+FF5E to ASCII, the small forms U+FE50..U+FE6B to their ASCII
// counterparts (U+FE51 to 、), then 、 to ",", 。 to ".", 《 to «, 》 to ».
QString WesternPunctuation(QStringView text);
// One character of that conversion before the Chinese marks: the full-width and small forms only.
QChar WesternChar(QChar ch);
// The text with its first letter in upper case.
QString CapitalizeFirstLetter(const QString& text);
// A stored reading in the display form of `scheme`; empty for no scheme.
QString FormatWordRom(const QString& raw, int scheme);
// The scheme a reading of that kind is shown in: the output scheme, the main scheme or the sub
// scheme, the first that is of the reading's kind; else the kind's tone-mark scheme.
int ReadingScheme(const TQVDocument& doc, bool mandarin);
// One digit per syllable of a stored reading: its tone (1..5 Mandarin, 1..6 Cantonese), else "0";
// a reading of one character gives "0".
QString ToneDigitsOfReading(QStringView raw, bool mandarin);
// The reading formatted in `scheme` with every character replaced by the tone digit of its
// syllable; separators give "0"; syllable marks are dropped unless `keepSeparators`.
QString ToneDigitsParallel(const QString& raw, int scheme, bool keepSeparators);
// The dictionary's number of a definition language name, 0 when it has none of that name.
int DictLanguageID(const TDictionary& dict, const QString& name);
// The dictionary reading of the word's entry, followed by that of its suffix entry.
QString DictReadingOf(const TQVWord& word, bool mandarin);

} // namespace qv
