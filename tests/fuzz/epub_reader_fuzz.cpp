// libFuzzer target: the EPUB reader. First byte even: the rest is a whole archive, read as a book.
// First byte odd: the rest is split at form feeds into the container, the package document
// "OEBPS/content.opf", the NCX "OEBPS/toc.ncx", the navigation document "OEBPS/nav.xhtml" and
// chapters "OEBPS/chN.xhtml", packed into an archive here, so that mutations of the XML reach the
// reader's package, table-of-contents and href handling. Every content file found must resolve
// inside the archive and read back within the limits; missing files must never read as text.

#include "core/chardata/char_data.h"
#include "core/documents/import/epub/epub_reader.h"

#include <QByteArray>
#include <QList>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <zip.h>

namespace {

const qv::TdmCharData& NoCharData()
{
    static const qv::TdmCharData data{QString()};
    return data;
}

// The parts packed as a stored archive in memory; empty when libzip refuses.
QByteArray PackParts(const QList<QByteArray>& Parts)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* zip = buffer != nullptr ? zip_open_from_source(buffer, ZIP_TRUNCATE, &error) : nullptr;
    zip_error_fini(&error);
    if (zip == nullptr) {
        if (buffer != nullptr)
            zip_source_free(buffer);
        return {};
    }
    zip_source_keep(buffer);
    QList<QByteArray> names{"mimetype", "META-INF/container.xml", "OEBPS/content.opf", "OEBPS/toc.ncx",
                            "OEBPS/nav.xhtml"};
    QList<QByteArray> contents{"application/epub+zip"};
    contents.append(Parts);
    for (qsizetype i = 0; i < contents.size() && i < 16; ++i) {
        const QByteArray name =
            i < names.size() ? names[i] : "OEBPS/ch" + QByteArray::number(i - 4) + ".xhtml";
        zip_source_t* source =
            zip_source_buffer(zip, contents[i].constData(), zip_uint64_t(contents[i].size()), 0);
        const zip_int64_t index = zip_file_add(zip, name.constData(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            continue;
        }
        zip_set_file_compression(zip, zip_uint64_t(index), ZIP_CM_STORE, 0);
    }
    QByteArray archive;
    if (zip_close(zip) == 0 && zip_source_open(buffer) == 0) {
        char chunk[4096];
        zip_int64_t read = 0;
        while ((read = zip_source_read(buffer, chunk, sizeof chunk)) > 0)
            archive.append(chunk, qsizetype(read));
        zip_source_close(buffer);
    } else {
        zip_discard(zip);
    }
    zip_source_free(buffer);
    return archive;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const QByteArray archive = (data[0] & 1) != 0 ? PackParts(rest.split('\f')) : rest;
    qv::TQVEpubReader reader(&NoCharData());
    reader.LoadData(archive, (data[0] & 2) != 0);
    if (reader.ContentFileCount() > qv::kMaxEpubSpineItems)
        std::abort();
    if (reader.ContentFileCount() == 0 && reader.ErrorMessage().isEmpty())
        std::abort(); // a book that gives nothing must say why
    for (int i = 0; i < reader.ContentFileCount(); ++i) {
        const qv::TQVEpubFileInfo& info = *reader.GetContentFileInfo(i);
        const QString& entry = info.EntryName;
        if (info.Found() && (entry.startsWith(u'/') || entry.split(u'/').contains(QStringLiteral(".."))))
            std::abort();
        const qv::TQVEpubText text = reader.ReadContentText(i);
        if ((text.Ok && !info.Found()) || text.Text.size() > qv::kMaxEpubEntryBytes)
            std::abort();
        (void)reader.GetFileText(info.FileName);
    }
    if (reader.SourceLang() != 0 && reader.SourceLang() != 1 && reader.SourceLang() != 2)
        std::abort();
    return 0;
}
