#pragma once

// The first definition of a dictionary word in a language, read once and given again while the
// dictionary is the same instance with the same generation (every change of its block, a load
// included, takes a new one), so a kept text never outlives an edit.

#include <QString>

namespace qv {

// The text of the word's first definition (in block order) in the language (0: any language), as
// the dictionary's definition text gives it; empty when the word has none there.
[[nodiscard]] QString FirstWordDefinition(int WordID, int LanguageID);

} // namespace qv
