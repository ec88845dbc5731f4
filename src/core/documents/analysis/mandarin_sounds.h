#pragma once

// The Mandarin sound coverage of a document: which sound components, initials, finals and
// syllables its readings use, and the shortest range of words that uses all of them.

#include <QString>
#include <QStringList>

namespace qv {

class TQVDocument;

struct TMandarinSoundReport {
    int Coverage = 0;   // components of the whole document
    int FirstWord = -1; // the shortest range with the same components (-1: no words)
    int LastWord = -1;
    // "%d/%d components missing: ..." and likewise for initials, finals and syllables, over the
    // range.
    QStringList Lines;
};

[[nodiscard]] TMandarinSoundReport AnalyseMandarinSounds(const TQVDocument& Doc);

} // namespace qv
