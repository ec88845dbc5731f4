#pragma once

// Small EPUB books made in the test: a ZIP archive written with libzip from a list of entries,
// the first stored (as the "mimetype" must be), the others deflated; and character data in which
// 书 is simplified-only and 書 traditional-only.

#include "core/chardata/char_data.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <utility>
#include <vector>
#include <zip.h>

namespace qv::test {

using TBookEntries = std::vector<std::pair<QString, QByteArray>>;

// Writes the entries as a ZIP archive to `Path`.
inline bool WriteZip(const QString& Path, const TBookEntries& Entries)
{
    int error = 0;
    zip_t* zip = zip_open(QFile::encodeName(Path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (zip == nullptr)
        return false;
    bool first = true;
    for (const auto& [name, data] : Entries) {
        zip_source_t* source = zip_source_buffer(zip, data.constData(), zip_uint64_t(data.size()), 0);
        const zip_int64_t index = zip_file_add(zip, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            zip_discard(zip);
            return false;
        }
        zip_set_file_compression(zip, zip_uint64_t(index), first ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
        first = false;
    }
    return zip_close(zip) == 0;
}

inline QByteArray Container(const QString& PackagePath)
{
    return QStringLiteral("<?xml version=\"1.0\"?><container version=\"1.0\" "
                          "xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\"><rootfiles>"
                          "<rootfile full-path=\"%1\" media-type=\"application/oebps-package+xml\"/>"
                          "</rootfiles></container>")
        .arg(PackagePath)
        .toUtf8();
}

// A chapter: an XHTML page with a heading and one paragraph.
inline QByteArray Chapter(const QString& Heading, const QString& Text)
{
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"utf-8\"?><html xmlns=\"http://www.w3.org/1999/xhtml\">"
               "<head><title>%1</title></head><body><h1>%1</h1><p>%2</p></body></html>")
        .arg(Heading, Text)
        .toUtf8();
}

inline QByteArray Mimetype()
{
    return QByteArrayLiteral("application/epub+zip");
}

// Character data that knows 书 (simplified only), 書 (traditional only) and 你 好 (both).
inline const TdmCharData& BookCharData()
{
    static const TdmCharData data = [] {
        TdmCharData d{QString()};
        d.tblCharInfo.Rows = {{1, 0x4E66, 4, ctSimplified | ctAll},
                              {2, 0x66F8, 10, ctTraditional | ctAll},
                              {3, 0x4F60, 7, ctSimplified | ctTraditional | ctAll},
                              {4, 0x597D, 6, ctSimplified | ctTraditional | ctAll}};
        (void)d.tblCharInfo.RebuildIndexes();
        return d;
    }();
    return data;
}

class BookFiles {
public:
    // Writes the book into the temporary folder; its path.
    QString Write(const QString& Name, const TBookEntries& Entries)
    {
        const QString path = fDir.filePath(Name);
        EXPECT_TRUE(WriteZip(path, Entries));
        return path;
    }
    QString Path(const QString& Name) const { return fDir.filePath(Name); }

private:
    QTemporaryDir fDir;
};

} // namespace qv::test
