#pragma once

// A dictionary of realistic size for measuring the look-up window: the words of CC-CEDICT (about
// 120,000 entries) with their English definitions, ranked by the word frequency list, written
// through the dictionary's block writer. Until the shipped dictionary file exists this is the
// nearest thing to the program's real data.

#include <QString>

namespace qv {

class TDictionary;

// Fills `dict` from the installed sources; false (with the reason) when CC-CEDICT is missing.
bool BuildCedictDictionary(TDictionary& dict, QString& error);

} // namespace qv
