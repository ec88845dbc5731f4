#pragma once

#include "core/patterns/pattern_tables.h"

#include <QString>
#include <QStringList>

// Generation of the pattern files of the Data folder from the readable rule lists kept in the
// repository (data/patterns/*.tsv, in the import format of the patterns module).
namespace qv::mkdata {

struct TPatternSources {
    QString Segments;    // custom segments: simplified, traditional, split
    QString RomPatterns; // romanization patterns: the seven fields
};

struct TMakePatternsResult {
    bool Ok = false;
    int Segments = 0;    // rows written to CustSgmt.qv2
    int RomPatterns = 0; // rows written to RomPatts.qv2
    QStringList Messages;
};

// Imports both lists through the module's import, checks every row (CheckShippedSegment,
// CheckShippedRomPattern) and writes CustSgmt.qv2 and RomPatts.qv2 into `outputFolder` through
// the module's savers. In the lists, lines without a TAB that are empty or start with "#" are
// comments; any other line the import skips (wrong field count, bad split, key repeated) fails
// the generation, and so does a row that fails its check; nothing is written then.
[[nodiscard]] TMakePatternsResult MakePatternFiles(const TPatternSources& sources,
                                                   const QString& outputFolder);

// What is wrong with a shipped row (empty when nothing): simplified and traditional texts of the
// same length, not empty, with the wildcards at the same places; a split whose digits (1 to 9)
// cover the whole text; for patterns, as many "/" segments in both readings as the split has.
QStringList CheckShippedSegment(const TCustomSegment& row);
QStringList CheckShippedRomPattern(const TRomPattern& row);

} // namespace qv::mkdata
