#pragma once

// The character tables of the Data folder, made from the source model: the syllable tables from
// the syllable inventories, the character tables from the model's readings and forms, the radicals
// from CJKRadicals.txt and kRSUnicode, and the character information from Unihan and the model.

#include "core/chardata/char_data.h"
#include "mkdata/source_model.h"

#include <QStringList>

namespace qv::mkdata {

// Radical codes (rad_RadCode, rch_RadicalCode): the Kangxi number for a radical's traditional
// form, this plus the number for its simplified form (120: 糸, 1120: 纟).
inline constexpr quint16 kSimplifiedRadicalCode = 1000;

struct TCharTableStats {
    qsizetype MandCharRows = 0;
    qsizetype CantCharRows = 0;
    qsizetype RadChars = 0;
    qsizetype Chars = 0;
    qsizetype CantoneseOnlyChars = 0;
    qsizetype SkippedMandReadings = 0; // readings whose syllable is not in the inventory
    qsizetype SkippedCantReadings = 0;
    QStringList SkippedSpellings;      // each such spelling once
    qsizetype UnpairedCantonese = 0;   // paired readings that have no syllable ID
    qsizetype ClampedStrokes = 0;      // negative further strokes written as 0
    qsizetype SkippedRadicalForms = 0; // simplified radical forms that could not be told apart
};

// The 2,120 Mandarin syllables (424 x 5 tones, the IDs of a syllable consecutive, tone 1 first)
// and the 4,176 Cantonese syllables (696 x 6).
void FillSyllableTables(TdmCharData& data);

// The characters of the data, by code: those of the model, and those that only have Cantonese
// readings (Unihan kCantonese; the model keeps characters with a Mandarin reading only).
using TDataChars = std::vector<const TCharInfo*>;
// The characters of the range with a Cantonese reading in Unihan that the model does not have.
std::vector<TCharInfo> CantoneseOnlyChars(const TSourceModel& model, const TSourceData& sources);
TDataChars DataChars(const TSourceModel& model, const std::vector<TCharInfo>& cantoneseOnly);

// Fills tblMandChars from the model and tblCantChars from `chars`; the syllable tables must be
// filled and indexed.
void FillReadingTables(const TSourceModel& model, const TDataChars& chars, TdmCharData& data,
                       TCharTableStats& stats);

// The character-type bits of a character of the model (ci_CharType): 1 in the simplified set
// (GB2312, or written as a simplified character in tblMandChars), 2 in the traditional set (Big5,
// or written as a traditional character), 4 has a Cantonese reading, 8 always.
quint16 ModelCharType(const TCharInfo& info, const TdmCharData& data);

// Fills tblRadicals, tblRadChars and tblCharInfo; the reading tables must be filled and indexed.
void FillRadicalAndInfoTables(const TDataChars& chars, const TSourceData& sources, TdmCharData& data,
                              TCharTableStats& stats);

// All seven tables, indexes built. False with `error` when an index cannot be built.
[[nodiscard]] bool BuildCharTables(const TSourceModel& model, const TSourceData& sources, TdmCharData& data,
                                   TCharTableStats& stats, QString& error);

} // namespace qv::mkdata
