// The "dictionary" step: the shipped dictionary MainDict.qv1, written from the model through the
// dictionary's own writer and saver.

#include "core/settings/options.h"
#include "mkdata/make_dictionary.h"
#include "mkdata/mkdata_run.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

namespace qv::mkdata {

bool RunDictionaryStep(TMkdataRun& run)
{
    const TSourceModel* model = run.Model();
    if (model == nullptr)
        return false;
    QElapsedTimer timer;
    timer.start();
    // The saver writes into the settings' per-user folder: point it at the Data folder for the
    // step. A scratch folder stands for the program folder; no settings file is written.
    QTemporaryDir scratch;
    const QString outDir = QDir(run.Options().OutDir).absolutePath();
    if (!scratch.isValid() || !QDir().mkpath(outDir)) {
        run.Errors() << "mkdata: dictionary: cannot create " << outDir << '\n';
        return false;
    }
    TQVFolders folders;
    folders.UserFolder = outDir;
    folders.ProgramFolder = scratch.path();
    folders.DocumentsFolder = scratch.path();
    SetOptionsFolders(folders);
    ResetOptions();

    TDictionary dict;
    const TDictionaryBuildStats stats = BuildShippedDictionary(*model, dict);
    const bool saved = dict.Save();
    QFile::remove(run.OutPath(QStringLiteral("BackupDict.qv1"))); // the saver keeps the previous file
    ResetOptions();
    if (!saved) {
        run.Errors() << "mkdata: dictionary: " << run.OutPath(QStringLiteral("MainDict.qv1"))
                     << " not written\n";
        return false;
    }
    run.Log() << "mkdata: dictionary: " << stats.Words << " words (" << stats.Ranked
              << " in the frequency list), " << stats.Definitions << " definitions, " << stats.Skipped
              << " skipped; Cantonese " << stats.RimeCantonese << " from words, " << stats.ComposedCantonese
              << " composed, " << stats.NoCantonese << " none; " << timer.elapsed() << " ms\n";
    return true;
}

} // namespace qv::mkdata
