// Zip backups of the dictionary file, and their restore. Only the archive entry "MainDict.qv1"
// is ever read, and only into the fixed name "MainDict.tmp": the archive's paths are never used.

#include "core/dictionary/dictionary.h"
#include "core/dictionary/dictionary_file_format.h"

#include <QFile>
#include <QFileInfo>
#include <memory>
#include <zip.h>

namespace qv {

namespace {

const char* const EntryName = "MainDict.qv1";
constexpr zip_uint64_t MaxEntryBytes = zip_uint64_t(DictMaxFileBytes);

struct TZipCloser {
    void operator()(zip_t* Archive) const { zip_discard(Archive); }
};
using TZipPtr = std::unique_ptr<zip_t, TZipCloser>;

struct TZipFileCloser {
    void operator()(zip_file_t* File) const { zip_fclose(File); }
};

// Reads up to `Length` bytes of the entry into `Data` (fewer only at its end); false on a fault.
bool ReadEntry(zip_file_t* Entry, QByteArray& Data, qsizetype Length)
{
    Data.resize(Length);
    qsizetype filled = 0;
    while (filled < Length) {
        const zip_int64_t read = zip_fread(Entry, Data.data() + filled, zip_uint64_t(Length - filled));
        if (read < 0)
            return false;
        if (read == 0)
            break;
        filled += qsizetype(read);
    }
    Data.truncate(filled);
    return true;
}

// Copies the entry "MainDict.qv1" of the archive to Target; false on any fault.
bool ExtractDictEntry(const QString& ArchivePath, const QString& Target)
{
    int error = 0;
    TZipPtr archive(zip_open(QFile::encodeName(ArchivePath).constData(), ZIP_RDONLY, &error));
    if (!archive)
        return false;
    const zip_int64_t index = zip_name_locate(archive.get(), EntryName, 0);
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (index < 0 || zip_stat_index(archive.get(), zip_uint64_t(index), 0, &stat) != 0 ||
        (stat.valid & ZIP_STAT_SIZE) == 0 || stat.size > MaxEntryBytes)
        return false;
    std::unique_ptr<zip_file_t, TZipFileCloser> entry(zip_fopen_index(archive.get(), zip_uint64_t(index), 0));
    QFile out(Target);
    if (!entry || !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // The first chunk must begin as a dictionary file does before anything more is extracted.
    QByteArray head;
    bool ok = ReadEntry(entry.get(), head, DictChunkBytes) && DictFileHeaderReads(head) &&
              out.write(head) == head.size();
    zip_uint64_t total = zip_uint64_t(head.size());
    QByteArray buffer;
    while (ok && ReadEntry(entry.get(), buffer, DictChunkBytes) && !buffer.isEmpty()) {
        total += zip_uint64_t(buffer.size());
        ok = total <= stat.size && out.write(buffer) == buffer.size();
    }
    ok = ok && total == stat.size && out.flush();
    out.close();
    if (!ok)
        QFile::remove(Target);
    return ok;
}

} // namespace

bool TDictionary::SaveBackup(const QString& filePath)
{
    const QString source = FindDictFile();
    if (source.isEmpty() || QFileInfo(source).absoluteFilePath() == QFileInfo(filePath).absoluteFilePath())
        return false;
    // The archive is written beside the old one and takes its place only when it is complete, so a
    // full disk leaves the old archive as it was.
    const QString temp = filePath + QStringLiteral(".part");
    if (QFile::exists(temp) && !QFile::remove(temp))
        return false;
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(temp).constData(), ZIP_CREATE | ZIP_EXCL, &error);
    if (archive == nullptr)
        return false;
    zip_source_t* data = zip_source_file(archive, QFile::encodeName(source).constData(), 0, -1);
    // Whichever file the load order found, the archive holds it as "MainDict.qv1".
    const zip_int64_t index = data ? zip_file_add(archive, EntryName, data, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
        if (data != nullptr)
            zip_source_free(data);
        zip_discard(archive);
        return false;
    }
    if (zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 9) != 0 ||
        zip_close(archive) != 0) {
        zip_discard(archive);
        QFile::remove(temp);
        return false;
    }
    if (!ReplaceFile(temp, filePath)) {
        QFile::remove(temp);
        return false;
    }
    return true;
}

bool TDictionary::RestoreBackup(const QString& filePath)
{
    if (!QFile::exists(filePath))
        return false;
    const QString folder = SaveFolder();
    if (folder.isEmpty())
        return false;
    const QString temp = folder + QStringLiteral("MainDict.tmp");
    const QString main = folder + QStringLiteral("MainDict.qv1");
    const QString replaced = folder + QStringLiteral("MainDict.bak");
    if (QFile::exists(temp) && !QFile::remove(temp))
        return false;
    if (!ExtractDictEntry(filePath, temp))
        return false;
    // The extracted file must read as a sound dictionary before it replaces anything.
    if (!ReadDictFile(temp).Matched) {
        QFile::remove(temp);
        return false;
    }
    if (QFile::exists(main)) {
        if (QFile::exists(replaced) && !QFile::remove(replaced))
            return false;
        if (!QFile::rename(main, replaced))
            return false; // the current dictionary stays where it is
    }
    if (!QFile::rename(temp, main)) {
        QFile::rename(replaced, main);
        return false;
    }
    fSaved = true;
    return true;
}

} // namespace qv
