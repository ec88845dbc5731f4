#pragma once

#include <QString>

namespace qv {

// Tidies the punctuation of imported romanization (dictionary exchange files): runs of hyphens
// and dots become "-" and "~", a space next to a one-character token (punctuation) becomes "-"
// unless the tokens on both sides are single characters, and "~" and "|" get "_" on both sides.
// Texts of fewer than two characters stay as they are.
void NormalizeRomPunctuation(QString& text);

} // namespace qv
