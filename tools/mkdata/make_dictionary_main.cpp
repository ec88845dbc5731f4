// qv_make_dictionary OUTPUT_FOLDER: reads the open sources and writes MainDict.qv1 into the
// folder through the dictionary's own saver.

#include "core/settings/options.h"
#include "mkdata/make_dictionary.h"
#include "mkdata/source_data.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

using namespace qv;
using namespace qv::mkdata;

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: qv_make_dictionary OUTPUT_FOLDER\n");
        return 2;
    }
    const QString output = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QElapsedTimer timer;
    timer.start();
    const TSourceData sources = ReadSources(DefaultSourcePaths());
    if (!sources.Ok() || sources.fCedict.fEntries.empty()) {
        for (const TSourceReadResult& file : sources.Files())
            std::fprintf(stderr, "%s\n", qPrintable(file.fMessage));
        std::fprintf(stderr, "qv_make_dictionary: the sources could not be read (run scripts/setup.sh)\n");
        return 1;
    }
    const TSourceModel model = BuildSourceModel(sources);

    // The saver writes into the per-user folder of the settings: point it at the output folder.
    // A scratch folder holds the settings file, which is never written here.
    QTemporaryDir scratch;
    if (!QDir().mkpath(output) || !scratch.isValid()) {
        std::fprintf(stderr, "qv_make_dictionary: cannot create %s\n", qPrintable(output));
        return 1;
    }
    TQVFolders folders;
    folders.fUserFolder = output;
    folders.fProgramFolder = scratch.path();
    folders.fDocumentsFolder = scratch.path();
    SetOptionsFolders(folders);
    ResetOptions();

    TDictionary dict;
    const TDictionaryBuildStats stats = BuildShippedDictionary(model, dict);
    if (!dict.Save()) {
        std::fprintf(stderr, "qv_make_dictionary: cannot write %s/MainDict.qv1\n", qPrintable(output));
        return 1;
    }
    QFile::remove(output + QStringLiteral("/BackupDict.qv1"));
    std::printf("MainDict.qv1: %d words (%d in the frequency list), %d definitions, %d skipped; "
                "Cantonese: %d from words, %d composed, %d none; %lld ms\n",
                stats.fWords, stats.fRanked, stats.fDefinitions, stats.fSkipped, stats.fRimeCantonese,
                stats.fComposedCantonese, stats.fNoCantonese, qint64(timer.elapsed()));
    ResetOptions();
    return 0;
}
