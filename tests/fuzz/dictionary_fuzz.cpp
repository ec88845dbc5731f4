// libFuzzer target: the dictionary file reader and the word and definition block it holds. The
// input is loaded as "MainDict.qv1" the way the program loads it (read-only), and every word and
// definition that came through is read back; its first chunk is also tested as a backup's header.

#include "core/dictionary/dictionary.h"
#include "core/dictionary/dictionary_file_format.h"
#include "core/settings/options.h"

#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

namespace {

// A folder of its own for the file and the known-word lists (none).
const QTemporaryDir& Folder()
{
    static const QTemporaryDir folder = [] {
        QLoggingCategory::setFilterRules(QStringLiteral("quorvel.*=false"));
        return QTemporaryDir();
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(Data), qsizetype(Size));
    (void)qv::DictFileHeaderReads(bytes.first(std::min<qsizetype>(bytes.size(), qv::DictChunkBytes)));

    static const bool configured = [] {
        qv::TQVFolders folders;
        folders.UserFolder = folders.ProgramFolder = folders.DocumentsFolder = Folder().path();
        qv::SetOptionsFolders(folders);
        return true;
    }();
    (void)configured;
    const QString path = Folder().filePath(QStringLiteral("MainDict.qv1"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return 0;
    file.close();

    static qv::TDictionary dict;
    (void)dict.LoadFile(path, false);
    const int count = dict.GetChinWordCount();
    for (int id = 1; id <= count; ++id) {
        if (!dict.GetChinWordIsValid(id))
            continue;
        (void)dict.GetCWSimp(id);
        (void)dict.GetCWTrad(id);
        (void)dict.GetCWMandRaw(id);
        (void)dict.GetCWCantRaw(id);
        qv::TDefsDataArray defs;
        dict.GetWordDefsDataArray(defs, id, 0, false);
    }
    return 0;
}
