#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>

// Definitions as the look-up window shows and copies them: the dictionary's cross-reference
// notation written out in the display script and scheme, and the senses as a numbered list.
namespace qv {

class TDictionary;

// A cross-reference as the dictionary notes it: "道行[dao4 heng2]", "綠帽子|绿帽子[lu:4 mao4 zi5]"
// (traditional|simplified), with or without the bracketed Pinyin.
struct TCrossReference {
    QString Traditional; // empty when the notation gives one form only
    QString Simplified;  // the only form, or the simplified one
    QString Pinyin;      // the bracketed reading with tone digits ("u:" for ü); may be empty
};

// How a cross-reference is written: its characters and reading in the display script and scheme.
using TCrossReferenceWriter = std::function<QString(const TCrossReference& reference)>;

// The definition with every cross-reference replaced by what `writer` makes of it. Text outside
// the references is left as it is; a bracket that does not follow Chinese characters is no
// reference.
[[nodiscard]] QString RewriteCrossReferences(QStringView definition, const TCrossReferenceWriter& writer);

// The writer of the look-up window: the characters in `charSet` (2 traditional, else simplified)
// and the reading in `scheme`. A Mandarin scheme formats the bracketed Pinyin; a Cantonese scheme
// takes the reading of the dictionary word written with these characters (none when there is
// no such word).
TCrossReferenceWriter DisplayCrossReferenceWriter(TDictionary& dict, int charSet, int scheme);

// The senses joined for display: one sense as it stands, several as "1. bank; 2. banking".
[[nodiscard]] QString JoinSenses(const QStringList& senses);

// The definitions of a word in a language, each with its cross-references written out, joined
// as senses.
[[nodiscard]] QString DisplayDefinitions(TDictionary& dict, int wordID, int languageID, int charSet,
                                         int scheme);

} // namespace qv
