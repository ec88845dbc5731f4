#include "app/cli/cli_dictionary.h"

#include "core/chardata/data_folder.h"
#include "core/dictionary/dictionary.h"
#include "core/settings/options.h"

#include <QDir>
#include <QStandardPaths>

namespace qv::cli {

void UseCliFolders()
{
    TQVFolders folders;
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    folders.UserFolder = base.isEmpty() ? QString() : base + QStringLiteral("/Quorvel");
    folders.ProgramFolder = DataFolder();
    folders.DocumentsFolder = QDir::homePath();
    SetOptionsFolders(folders);
}

TDictionary* ReadOnlyDictionary(TCliIo& io)
{
    enum class TState { NotLoaded, Loaded, Missing };
    static TState state = TState::NotLoaded;
    TDictionary& dict = Dictionary();
    if (state == TState::NotLoaded) {
        const bool sound = dict.Load(false);
        state = dict.LoadedFileName().isEmpty() ? TState::Missing : TState::Loaded;
        if (state == TState::Loaded && !sound)
            io.Err << "Warning: the dictionary file " << QDir::toNativeSeparators(dict.LoadedFileName())
                   << " is damaged (its checksum does not match); " << dict.GetChinWordCount()
                   << " words could be read and are used as they are.\n";
    }
    if (state == TState::Missing) {
        io.Err
            << "No dictionary found: neither the Data folder nor the user folder holds \"MainDict.qv1\" or "
               "\"BackupDict.qv1\".\n";
        return nullptr;
    }
    return &dict;
}

} // namespace qv::cli
