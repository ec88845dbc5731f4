#pragma once

// The displayed readings of dictionary words, formatted once per word and scheme: the Mandarin
// after the 一/不 tone view of the "YiBuTones" setting, the Cantonese as stored, each trimmed and
// formatted in the scheme as a conversion fills it. The readings are kept until the dictionary
// (TDictionaryState) or the tone view changes; a word that is no longer a valid entry has none.

#include <QString>

namespace qv {

// The reading of the entry in a Mandarin (1-3) or Cantonese (21-27) scheme; empty for any other
// scheme or an invalid entry.
[[nodiscard]] QString WordReading(int WordID, int Scheme);

} // namespace qv
