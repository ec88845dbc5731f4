#pragma once

// Rime dictionaries (*.dict.yaml) of the Cantonese Jyutping schema: comment lines, a YAML header
// between "---" and "...", then tab-separated entries "text, code, weight" (the header's
// "columns:" list may give another order). The code is Jyutping syllables separated by spaces; the
// weight, where given, is a percentage ("5%") or a number. The phrase dictionary has only the
// text column.

#include "mkdata/source_file.h"

#include <QStringList>
#include <vector>

namespace qv::mkdata {

struct TRimeEntry {
    QString Text;
    QStringList Jyutping; // one syllable per character of the text; empty when the line has no code
    double Weight = -1;   // the weight as given; -1 when there is none
    bool Percent = false; // the weight was written as a percentage
};

struct TRimeDict {
    QString Name;                    // header "name:"
    QString Version;                 // header "version:"
    std::vector<TRimeEntry> Entries; // in file order
    TSourceReadResult File;
};

// The weight by which a character's readings are ordered: the percentage, 100 for an entry
// without a weight (the dictionary's usual reading), a plain number taken as it is.
double RimeReadingWeight(const TRimeEntry& entry);

// Reads the header and entries of rime dictionary text. A text without a complete header ("---"
// ... "...") gives no entries and leaves fComplete false.
void ParseRimeText(QStringView text, TRimeDict& dict);

TRimeDict ReadRimeDict(const QString& path);

} // namespace qv::mkdata
