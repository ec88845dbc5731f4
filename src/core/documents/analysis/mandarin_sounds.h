#pragma once

// The Mandarin sound coverage of a document: which sound components, initials, finals and
// syllables its readings use, and the shortest range of words that uses all of them.

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace qv {

class TQVDocument;

// One table of the report: each item's name and how often the range uses it, in table order.
using TSoundTable = std::vector<std::pair<QString, int>>;

struct TMandarinSoundReport {
    int Coverage = 0;   // components of the whole document
    int FirstWord = -1; // the shortest range with the same components (-1: no words)
    int LastWord = -1;
    // "%d/%d components missing: ..." and likewise for initials, finals and syllables, over the
    // range.
    QStringList Lines;
    // The counts over the range: components, initials, finals and syllables.
    TSoundTable Components, Initials, Finals, Syllables;
};

// The report as tab-separated text: the four lines, then each table under its heading with one
// "name<TAB>count" row per item.
[[nodiscard]] QString MandarinSoundReportText(const TMandarinSoundReport& Report);

[[nodiscard]] TMandarinSoundReport AnalyseMandarinSounds(const TQVDocument& Doc);

} // namespace qv
