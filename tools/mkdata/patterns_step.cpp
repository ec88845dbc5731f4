// The "patterns" step: the custom segments and romanization patterns (CustSgmt.qv2, RomPatts.qv2),
// imported from the rule lists of the repository and written through the patterns module.

#include "mkdata/make_patterns.h"
#include "mkdata/mkdata_run.h"

#include <QDir>

namespace qv::mkdata {

bool RunPatternsStep(TMkdataRun& run)
{
    const QDir lists(run.Options().fPatternDir);
    const TMakePatternsResult result =
        MakePatternFiles({lists.filePath(QStringLiteral("custom_segments.tsv")),
                          lists.filePath(QStringLiteral("rom_patterns.tsv"))},
                         run.Options().fOutDir);
    for (const QString& message : result.fMessages)
        run.Errors() << "mkdata: " << message << '\n';
    if (result.fOk)
        run.Log() << "mkdata: patterns: " << result.fSegments << " custom segments, " << result.fRomPatterns
                  << " romanization patterns\n";
    return result.fOk;
}

} // namespace qv::mkdata
