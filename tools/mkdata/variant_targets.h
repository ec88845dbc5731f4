#pragma once

// The variant correction of traditional text (CorrectTradVariants) writes 什麼 as 甚麼 and every
// character of the variant table in its standard form (眾 as 衆). Corrected text must read as well
// as before, so the generator checks every target against the model and mends what is missing.

#include "mkdata/source_model.h"

namespace qv::mkdata {

struct TVariantTargetStats {
    int CharsGivenReadings = 0; // targets without readings of their own that took the variant's
    int Aliases = 0;            // entries added under the corrected form of a word
    int OutsideTables = 0;      // targets the character tables cannot hold (no model character)
};

// A target character without Mandarin or without Cantonese readings takes those of its variant.
// A word whose traditional form the correction changes gets a copy under the corrected form
// (群眾: 群衆, 什麼: 甚麼), unless an entry of that form with the same reading already gives as
// much (a real sense where the word has one). The copies follow the words, so the entry order
// puts them after the entries of the same text that have the usual form.
TVariantTargetStats ResolveVariantTargets(TSourceModel& Model);

} // namespace qv::mkdata
