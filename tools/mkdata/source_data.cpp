/*
 * Locates and loads every source the data generation needs. DefaultSourcePaths joins fixed file
 * names to folders set at build time. ReadSources reads each source into one TSourceData, with
 * Unihan read in a separate task. Files and Ok then gather the per-file read results, so a caller
 * can tell whether every source was read completely.
 */
#include "mkdata/source_data.h"

#include <QDir>
#include <future>

namespace qv::mkdata {

TSourcePaths DefaultSourcePaths(const QString& npmDataDir)
{
    // An empty argument falls back to the build-time npm folder; the Unihan and Rime folders are
    // always the build-time ones.
    const QDir npm(npmDataDir.isEmpty() ? QStringLiteral(QV_MKDATA_NPM_DATA_DIR) : npmDataDir);
    const QDir rime(QStringLiteral(QV_RIME_DIR));
    TSourcePaths paths;
    paths.UnihanDir = QStringLiteral(QV_UNIHAN_DIR);
    // The radicals file is looked for in the Unihan folder, not the npm one.
    paths.Radicals = QDir(paths.UnihanDir).filePath(QStringLiteral("CJKRadicals.txt"));
    paths.Cedict = npm.filePath(QStringLiteral("cedict_ts.u8.js"));
    paths.WordFrequencies = npm.filePath(QStringLiteral("leidenfreqdata.txt.js"));
    paths.CharFrequencies = npm.filePath(QStringLiteral("frequencyjunda.txt.js"));
    paths.RimeChars = rime.filePath(QStringLiteral("jyut6ping3.chars.dict.yaml"));
    paths.RimeWords = rime.filePath(QStringLiteral("jyut6ping3.words.dict.yaml"));
    return paths;
}

std::vector<TSourceReadResult> TSourceData::Files() const
{
    // Unihan's results come first, one for each of its files, then the six single-file sources in
    // a fixed order.
    std::vector<TSourceReadResult> files = Unihan.Files;
    files.push_back(Cedict.File);
    files.push_back(WordFrequencies.File);
    files.push_back(CharFrequencies.File);
    files.push_back(RimeChars.File);
    files.push_back(RimeWords.File);
    files.push_back(Radicals.File);
    return files;
}

bool TSourceData::Ok() const
{
    // Stops at the first file that was missing, unreadable or cut off; skipped lines alone do not
    // fail it.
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
        std::async(std::launch::async | std::launch::deferred, ReadUnihan, paths.UnihanDir);
    TSourceData data;
    data.Cedict = ReadCedict(paths.Cedict);
    data.WordFrequencies = ReadWordFrequencies(paths.WordFrequencies);
    data.CharFrequencies = ReadCharFrequencies(paths.CharFrequencies);
    data.RimeChars = ReadRimeDict(paths.RimeChars);
    data.RimeWords = ReadRimeDict(paths.RimeWords);
    data.Radicals = ReadRadicals(paths.Radicals);
    // Blocks until the Unihan read has finished; if the launch was deferred, ReadUnihan runs here
    // on this thread.
    data.Unihan = unihan.get();
    return data;
}

} // namespace qv::mkdata
