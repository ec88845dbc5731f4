#pragma once

// The shipped dictionary (Data/MainDict.qv1), built from the source model through the
// dictionary's own writer and saver.

#include "core/dictionary/dictionary.h"
#include "mkdata/source_model.h"

#include <QString>

namespace qv::mkdata {

struct TDictionaryBuildStats {
    int Words = 0;             // entries written
    int Definitions = 0;       // definitions written
    int Skipped = 0;           // entries whose forms do not fit the store
    int RimeCantonese = 0;     // Cantonese from the rime word list
    int ComposedCantonese = 0; // Cantonese composed from character readings (needs a check)
    int NoCantonese = 0;
    int Ranked = 0; // entries found in the word frequency list
};

// The part-of-speech ids of the shipped list.
enum TShippedPOS : std::uint8_t {
    posNone = 0,
    posVerb,
    posAdverb,
    posAdjective,
    posSuffix,
    posNoun,
    posMeasure
};

// The definitions of one CC-CEDICT entry as dictionary records: one per sense (language 1),
// "CL:" senses moved to the notes of the sense before them, cross-references after the real
// senses, parts of speech where the text says so clearly.
TDefsDataArray ShippedDefinitions(const QStringList& Senses);

// Writes every word of the model that fits the store into Dict (which should be empty), in
// order of word frequency with the usual entry of a text first (ShippedEntryOrder), and sets the
// language, part-of-speech and category lists.
TDictionaryBuildStats BuildShippedDictionary(const TSourceModel& Model, TDictionary& Dict);

} // namespace qv::mkdata
