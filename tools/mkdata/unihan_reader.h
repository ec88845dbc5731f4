#pragma once

// The Unihan database (Unicode 15): the fields the character tables are built from.

#include "mkdata/source_file.h"

#include <QStringList>
#include <unordered_map>
#include <vector>

namespace qv::mkdata {

// The Unihan fields of one character, as the files give them.
struct TUnihanChar {
    QStringList Mandarin;           // kMandarin: tone-marked, the most customary reading first
    QStringList HanyuPinyin;        // kHanyuPinyin: tone-marked readings in order, each once
    QStringList Cantonese;          // kCantonese: Jyutping
    int TotalStrokes = 0;           // kTotalStrokes, first value; 0 when not given
    int Radical = 0;                // kRSUnicode, first value: radical number 1-214; 0 when not given
    bool SimplifiedRadical = false; // the radical carries ' (its simplified form)
    int FurtherStrokes = 0;         // strokes beyond the radical (may be negative in a few cases)
    std::vector<char32_t> SimplifiedVariants;  // kSimplifiedVariant
    std::vector<char32_t> TraditionalVariants; // kTraditionalVariant
    bool InGB2312 = false;                     // has kGB0
    bool InBig5 = false;                       // has kBigFive
};

struct TUnihanData {
    std::unordered_map<char32_t, TUnihanChar> Chars;
    std::vector<TSourceReadResult> Files; // one per file read

    const TUnihanChar* Find(char32_t code) const;
    // Every file was read completely.
    [[nodiscard]] bool Ok() const;
};

// The names of the Unihan files that hold the fields above.
QStringList UnihanFileNames();

// Reads the Unihan files of UnihanFileNames() from `dir`.
TUnihanData ReadUnihan(const QString& dir);

// Reads one Unihan file (plain or .bz2) into `data`. Lines of other fields are passed over; a
// line of a known field that cannot be read is skipped and counted.
TSourceReadResult ReadUnihanFile(const QString& path, TUnihanData& data);

// Reads the lines of Unihan text into `data`; the counts go to `result`.
void ParseUnihanText(QStringView text, TUnihanData& data, TSourceReadResult& result);

} // namespace qv::mkdata
