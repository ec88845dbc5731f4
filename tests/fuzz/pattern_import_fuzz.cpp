// libFuzzer target: the import of TAB-separated pattern lists. The input is imported as a custom
// segment list and as a romanization pattern list into empty tables, which are then exported.

#include "core/patterns/chinese_patterns.h"

#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    static const QTemporaryDir folder = [] {
        QLoggingCategory::setFilterRules(QStringLiteral("quorvel.*=false"));
        return QTemporaryDir();
    }();
    const QString input = folder.filePath(QStringLiteral("input.tsv"));
    QFile file(input);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(Data), qint64(Size)) != qint64(Size))
        return 0;
    file.close();
    qv::TdmChinesePatterns patterns(folder.path() + u'/');
    qv::TPatternImportReport report;
    (void)patterns.ImportSegments(input, false, &report);
    (void)patterns.ImportRomPatterns(input, false, &report);
    (void)patterns.ExportSegments(folder.filePath(QStringLiteral("segments.tsv")));
    (void)patterns.ExportRomPatterns(folder.filePath(QStringLiteral("patterns.tsv")));
    return 0;
}
