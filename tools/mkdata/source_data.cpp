#include "mkdata/source_data.h"

#include <QDir>
#include <future>

namespace qv::mkdata {

TSourcePaths DefaultSourcePaths(const QString& npmDataDir)
{
    const QDir npm(npmDataDir.isEmpty() ? QStringLiteral(QV_MKDATA_NPM_DATA_DIR) : npmDataDir);
    const QDir rime(QStringLiteral(QV_RIME_DIR));
    TSourcePaths paths;
    paths.fUnihanDir = QStringLiteral(QV_UNIHAN_DIR);
    paths.fRadicals = QDir(paths.fUnihanDir).filePath(QStringLiteral("CJKRadicals.txt"));
    paths.fCedict = npm.filePath(QStringLiteral("cedict_ts.u8.js"));
    paths.fWordFrequencies = npm.filePath(QStringLiteral("leidenfreqdata.txt.js"));
    paths.fCharFrequencies = npm.filePath(QStringLiteral("frequencyjunda.txt.js"));
    paths.fRimeChars = rime.filePath(QStringLiteral("jyut6ping3.chars.dict.yaml"));
    paths.fRimeWords = rime.filePath(QStringLiteral("jyut6ping3.words.dict.yaml"));
    return paths;
}

std::vector<TSourceReadResult> TSourceData::Files() const
{
    std::vector<TSourceReadResult> files = fUnihan.fFiles;
    files.push_back(fCedict.fFile);
    files.push_back(fWordFrequencies.fFile);
    files.push_back(fCharFrequencies.fFile);
    files.push_back(fRimeChars.fFile);
    files.push_back(fRimeWords.fFile);
    files.push_back(fRadicals.fFile);
    return files;
}

bool TSourceData::Ok() const
{
    for (const TSourceReadResult& file : Files()) {
        if (!file.Ok()) {
            return false;
        }
    }
    return true;
}

TSourceData ReadSources(const TSourcePaths& paths)
{
    // Unihan is mostly bzip2 work; it runs beside the reading of the other sources (or after them
    // when no thread can be started).
    std::future<TUnihanData> unihan =
        std::async(std::launch::async | std::launch::deferred, ReadUnihan, paths.fUnihanDir);
    TSourceData data;
    data.fCedict = ReadCedict(paths.fCedict);
    data.fWordFrequencies = ReadWordFrequencies(paths.fWordFrequencies);
    data.fCharFrequencies = ReadCharFrequencies(paths.fCharFrequencies);
    data.fRimeChars = ReadRimeDict(paths.fRimeChars);
    data.fRimeWords = ReadRimeDict(paths.fRimeWords);
    data.fRadicals = ReadRadicals(paths.fRadicals);
    data.fUnihan = unihan.get();
    return data;
}

} // namespace qv::mkdata
