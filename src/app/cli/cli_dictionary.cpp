/*
 * Points the command-line settings at their folders and hands commands the shared dictionary,
 * read-only or writable. Both dictionary getters go through LoadedDictionary. It loads the
 * process-wide Dictionary() at most once and warns about a damaged file at that load only, so the
 * folders in force when the first getter runs decide which file is read. ReadOnlyDictionary fails
 * when no file was loaded, and WritableDictionary fails when the loaded file is damaged.
 */
#include "app/cli/cli_dictionary.h"

#include "core/chardata/data_folder.h"
#include "core/dictionary/dictionary.h"
#include "core/settings/options.h"

#include <QDir>
#include <QStandardPaths>

namespace qv::cli {

namespace {

// Loads the dictionary the first time it is asked for; a damaged file is reported once.
TDictionary& LoadedDictionary(TCliIo& io)
{
    // The flag is set before Load, so a failed load is not retried; later calls return the
    // dictionary as it stands.
    static bool loaded = false;
    TDictionary& dict = Dictionary();
    if (!loaded) {
        loaded = true;
        // The warning is given only when Load fails because the file is damaged. A failed load
        // with no file is silent here and left to ReadOnlyDictionary's file-name check.
        if (!dict.Load(false) && dict.LoadedDamaged())
            io.Err << "Warning: the dictionary file " << QDir::toNativeSeparators(dict.LoadedFileName())
                   << " is damaged (its checksum does not match); " << dict.GetChinWordCount()
                   << " words could be read and are used as they are.\n";
    }
    return dict;
}

} // namespace

void UseCliFolders()
{
    TQVFolders folders;
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Without a writable data location UserFolder stays empty. The folder is only named here, not
    // created.
    folders.UserFolder = base.isEmpty() ? QString() : base + QStringLiteral("/Quorvel");
    folders.ProgramFolder = DataFolder();
    folders.DocumentsFolder = QDir::homePath();
    SetOptionsFolders(folders);
}

void UseReadOnlySettings()
{
    // done is set after LoadValues, so the folders and values are read at most once per process.
    static bool done = false;
    if (done)
        return;
    UseCliFolders();
    Options().LoadValues();
    done = true;
}

TDictionary* ReadOnlyDictionary(TCliIo& io)
{
    TDictionary& dict = LoadedDictionary(io);
    // An empty loaded file name means no dictionary file was read at all.
    if (dict.LoadedFileName().isEmpty()) {
        io.Err
            << "No dictionary found: neither the Data folder nor the user folder holds \"MainDict.qv1\" or "
               "\"BackupDict.qv1\".\n";
        return nullptr;
    }
    return &dict;
}

TDictionary* WritableDictionary(TCliIo& io)
{
    // This replaces the folders UseCliFolders set. It must come before LoadedDictionary to affect
    // which file the single load reads.
    SetOptionsFolders(StandardFolders());
    TDictionary& dict = LoadedDictionary(io);
    // Unlike the read-only path, a missing file is not an error here: the empty dictionary is
    // returned to be filled and saved.
    if (dict.LoadedDamaged()) {
        io.Err << "Nothing is written to a damaged dictionary file. Open Quorvel to load "
                  "\"BackupDict.qv1\" in its place, then try again.\n";
        return nullptr;
    }
    return &dict;
}

} // namespace qv::cli
