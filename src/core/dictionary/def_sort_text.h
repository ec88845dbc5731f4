#pragma once

// The core of a definition text: what the alphabetical definition order sorts by.

#include "core/dictionary/dictionary_types.h"

#include <QString>

namespace qv {

// Trims the text, drops a leading and a trailing bracketed part (with blanks and punctuation
// around them) and the leading words of the language's rules ("to be", "the", "etwas", ...).
// ForAlpha also lower-cases it (a capitalised text gets a trailing blank, so that it sorts right
// after the same text in small letters) and deletes every "·" and "′".
QString DefCoreText(const QString& Text, TDefCorrectLang Lang, bool ForAlpha);

} // namespace qv
