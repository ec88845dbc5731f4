/*
 * Creates the patterns module: its folder is normalised, both pattern tables are loaded once at
 * creation with missing or unreadable files logged, single romanization patterns can be added in
 * memory, and one process-wide instance is created on first use.
 */
#include "core/patterns/chinese_patterns.h"

#include "core/chardata/data_folder.h"

#include <QLoggingCategory>

namespace qv {

namespace {

Q_LOGGING_CATEGORY(lcPatterns, "quorvel.patterns")

} // namespace

TdmChinesePatterns::TdmChinesePatterns(QString dataFolder) : fFolder(std::move(dataFolder))
{
    // A trailing slash is added so that file names can be appended; an empty folder stays empty.
    if (!fFolder.isEmpty() && !fFolder.endsWith(u'/'))
        fFolder += u'/';
}

void TdmChinesePatterns::DataModuleCreate()
{
    // Segments load before patterns, and the results are kept in that order.
    fCreationResults = {LoadSegments(), LoadRomPatterns()};
    for (const TDataFileResult& result : fCreationResults) {
        if (result.Status == TDataFileStatus::Failed)
            qCWarning(lcPatterns).noquote()
                << "Pattern file" << result.Path << "could not be loaded:" << result.Error;
        else if (result.Status == TDataFileStatus::Missing)
            qCInfo(lcPatterns).noquote() << "Pattern file" << result.Path << "is missing";
    }
}

bool TdmChinesePatterns::AddRomPattern(const QString& punctBefore, const QString& simp, const QString& trad,
                                       const QString& punctAfter, const QString& mand, const QString& cant,
                                       int segPattern, bool overwriteExisting)
{
    if (trad.isEmpty() || trad.size() != simp.size())
        return false;
    const TRomPattern row{simp, trad, mand, cant, punctBefore, punctAfter, segPattern};
    if (!CheckRomPattern(row).isEmpty())
        return false;
    std::vector<TRomPattern>& rows = tblRomPatterns.Rows;
    // The key is the two texts plus the punctuation; readings and split are not part of it, so
    // overwriting replaces them.
    const std::span<const quint32> existing = tblRomPatterns.idxSimp.Find(
        rows, QStringView(simp), QStringView(trad), QStringView(punctBefore), QStringView(punctAfter));
    if (existing.empty())
        rows.push_back(row);
    else if (overwriteExisting)
        rows[existing.front()] = row;
    else
        return false;
    // The new row has the same key in both indexes, so neither can now hold a key twice.
    (void)tblRomPatterns.RebuildIndexes();
    // The table now differs from its file until the next save or load.
    fRomPatternsSaved = false;
    return true;
}

TdmChinesePatterns& dmChinesePatterns()
{
    // Local static initialisation runs once, and C++ makes it thread-safe, so the files are loaded
    // on the first call only.
    static TdmChinesePatterns module = [] {
        TdmChinesePatterns created(DataFolder());
        created.DataModuleCreate();
        return created;
    }();
    return module;
}

} // namespace qv
