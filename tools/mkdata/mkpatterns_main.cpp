// mkpatterns: writes the pattern files of the Data folder from the rule lists.
//   mkpatterns CUSTOM_SEGMENTS.tsv ROM_PATTERNS.tsv OUTPUT_FOLDER
#include "mkdata/make_patterns.h"

#include <QTextStream>
#include <cstdio>

int main(int argc, char* argv[])
{
    QTextStream err(stderr);
    // argc counts the program name, so exactly three arguments are needed; any other count is a
    // usage error with status 2.
    if (argc != 4) {
        err << "usage: mkpatterns CUSTOM_SEGMENTS.tsv ROM_PATTERNS.tsv OUTPUT_FOLDER\n";
        return 2;
    }
    const qv::mkdata::TPatternSources sources{QString::fromLocal8Bit(argv[1]),
                                              QString::fromLocal8Bit(argv[2])};
    const qv::mkdata::TMakePatternsResult result =
        qv::mkdata::MakePatternFiles(sources, QString::fromLocal8Bit(argv[3]));
    // Messages are printed whether or not the files were written; the counts go to standard output
    // only on success.
    for (const QString& message : result.fMessages)
        err << "mkpatterns: " << message << '\n';
    if (!result.fOk)
        return 1;
    QTextStream(stdout) << "mkpatterns: " << result.fSegments << " custom segments, " << result.fRomPatterns
                        << " romanization patterns\n";
    return 0;
}
