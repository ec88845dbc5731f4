// The "patterns" step: the custom segments and romanization patterns (CustSgmt.qv2, RomPatts.qv2),
// imported from the rule lists of the repository and written through the patterns module.

#include "mkdata/make_patterns.h"
#include "mkdata/mkdata_run.h"

#include <QDir>

namespace qv::mkdata {

bool RunPatternsStep(TMkdataRun& run)
{
    const QDir lists(run.Options().PatternDir);
    const TMakePatternsResult result =
        MakePatternFiles({lists.filePath(QStringLiteral("custom_segments.tsv")),
                          lists.filePath(QStringLiteral("rom_patterns.tsv"))},
                         run.Options().OutDir);
    for (const QString& message : result.Messages)
        run.Errors() << "mkdata: " << message << '\n';
    if (result.Ok)
        run.Log() << "mkdata: patterns: " << result.Segments << " custom segments, " << result.RomPatterns
                  << " romanization patterns\n";
    return result.Ok;
}

} // namespace qv::mkdata
