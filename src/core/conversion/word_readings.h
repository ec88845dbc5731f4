#pragma once

// The displayed readings of dictionary words, formatted once per word and scheme: the Mandarin
// after the 一/不 tone view of the "YiBuTones" setting, the Cantonese as stored, each trimmed and
// formatted in the scheme as a conversion fills it. A kept reading is given again only while the
// entry still has the stored reading (and, for Mandarin, the characters and tone view) it was
// formatted from, so it never outlives a change of the dictionary. That check is made once per
// generation of the dictionary's block (every change of the block takes a new one, unique across
// instances): while the generation stands, the stored texts are the same.

#include <QString>

namespace qv {

// The reading of the entry in a Mandarin (1-3) or Cantonese (21-27) scheme; empty for any other
// scheme or an invalid entry.
[[nodiscard]] QString WordReading(int WordID, int Scheme);

} // namespace qv
