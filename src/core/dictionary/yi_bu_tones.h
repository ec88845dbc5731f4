#pragma once

// The tones of 一 and 不 in a word's raw Mandarin reading.

#include <QString>
#include <QStringView>

namespace qv {

// The raw Mandarin of a word in one of the views of the "YiBuTones" setting: 0 leaves it alone,
// 1 shows the changed tones (一 yi1 before a fourth tone reads yi2, 不 bu4 before a fourth tone
// reads bu2, ...), 2 shows the dictionary tones (yi1 and bu4). Syllable n belongs to character
// n of the simplified text; "-" and "_" separate syllables like blanks.
QString ApplyYiBuToneRule(QStringView Simplified, const QString& RawMandarin, int Mode);

} // namespace qv
