/*
 * Tests the DOCX export. The parts built by BuildDocxParts are checked three ways: each is parsed
 * as XML and compared with a golden file, the archive written by ExportToDocX is compared with
 * them entry by entry through libzip, and its raw local headers are walked byte by byte. The
 * document part is also read in pieces through TDocxDocumentStream and must equal the part built
 * in one go. The rest checks the document XML for ruby fields, field-text escaping, range cuts,
 * line breaks, word sizes and links to bookmarks. Every test starts from the fixture's
 * InterlinearDoc.
 */
#include "core/documents/doc_layout.h"
#include "core/documents/export/docx_body.h"
#include "core/documents/export/docx_export.h"
#include "core/services/text_measuring.h"
#include "core/settings/options.h"
#include "export_fixture.h"

#include <cmath>
#include <pugixml.hpp>
#include <zip.h>

namespace qv::test {

namespace {

using namespace Qt::StringLiterals;

// Looks through the parts in order and returns the XML of the first part with this exact name.
// When no part matches it returns an empty array, so a missing part fails later as an empty string
// rather than a crash.
QByteArray Part(const std::vector<TDocxPart>& Parts, const QString& Name)
{
    for (const TDocxPart& part : Parts) {
        if (part.Name == Name)
            return part.Xml;
    }
    return {};
}

// Builds every part but decodes only word/document.xml from UTF-8. Default options export the
// whole document without layout lines.
QString DocumentXml(TQVDocument& Doc, const TExportOptions& Options = {})
{
    return QString::fromUtf8(Part(BuildDocxParts(Doc, Options), u"word/document.xml"_s));
}

TEST_F(ExportTest, DocxPartsMatchTheGoldenFilesAndAreWellFormed)
{
    auto doc = InterlinearDoc();
    const std::vector<TDocxPart> parts = BuildDocxParts(*doc, {});
    QStringList names;
    for (const TDocxPart& part : parts) {
        names << part.Name;
        pugi::xml_document xml;
        // The explicit size lets pugixml parse the buffer without a terminating NUL. On failure
        // the part name is streamed into the message.
        EXPECT_TRUE(xml.load_buffer(part.Xml.constData(), std::size_t(part.Xml.size())))
            << part.Name.toStdString();
        // Slashes become underscores so that each part maps to one flat golden file, e.g.
        // "word/_rels/document.xml.rels" becomes "three_lines_docx/word__rels_document.xml.rels".
        ExpectGolden(u"three_lines_docx/"_s + QString(part.Name).replace(u'/', u'_'), part.Xml);
    }
    // The order is fixed as well as the set: eight parts, with the content types first and the
    // package relationships last.
    EXPECT_EQ(names, (QStringList{u"[Content_Types].xml"_s, u"docProps/app.xml"_s, u"docProps/core.xml"_s,
                                  u"word/document.xml"_s, u"word/settings.xml"_s, u"word/styles.xml"_s,
                                  u"word/_rels/document.xml.rels"_s, u"_rels/.rels"_s}));
}

TEST_F(ExportTest, DocxArchiveHoldsThePartsInOrder)
{
    auto doc = InterlinearDoc();
    const QString file = FilePath(u"out.docx"_s);
    // A file with unrelated bytes already sits at the path, so the export must replace it; the
    // entry count checked below would differ if any old content survived.
    WriteBytes(file, "an older file");
    ASSERT_TRUE(ExportToDocX(*doc, file, {}));
    const std::vector<TDocxPart> parts = BuildDocxParts(*doc, {});
    int error = 0;
    // The archive is opened read-only and closed with zip_discard at the end, since nothing is
    // written to it.
    zip_t* archive = zip_open(QFile::encodeName(file).constData(), ZIP_RDONLY, &error);
    ASSERT_NE(archive, nullptr);
    // The counts must match exactly, so the archive may hold no extra entries.
    ASSERT_EQ(zip_get_num_entries(archive, 0), zip_int64_t(parts.size()));
    for (std::size_t i = 0; i < parts.size(); ++i) {
        zip_stat_t stat;
        // Entry i is compared with part i, so the archive keeps the order of BuildDocxParts.
        ASSERT_EQ(zip_stat_index(archive, i, 0, &stat), 0);
        EXPECT_EQ(QString::fromUtf8(stat.name), parts[i].Name);
        EXPECT_EQ(stat.comp_method, ZIP_CM_DEFLATE);
        // The buffer is sized from the uncompressed size in the stat, which is what zip_fread
        // returns.
        QByteArray data(qsizetype(stat.size), '\0');
        zip_file_t* entry = zip_fopen_index(archive, i, 0);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(zip_fread(entry, data.data(), stat.size), zip_int64_t(stat.size));
        zip_fclose(entry);
        EXPECT_EQ(data, parts[i].Xml);
    }
    zip_discard(archive);
}

// The document part read in pieces of any size gives the bytes it gives at once.
TEST_F(ExportTest, DocxDocumentStreamReadsTheSameBytesInAnyPieces)
{
    auto doc = InterlinearDoc();
    doc->Word(1)->SetEndParagraph(true); // a paragraph closed inside the range, one left open
    // The part built in one call is the reference that every piecewise read must reproduce byte
    // for byte.
    const QByteArray whole = BuildDocxDocument(*doc, {}).Xml;
    ASSERT_TRUE(whole.endsWith("</w:body></w:document>"));
    // The piece sizes cover one byte (every boundary falls inside a tag), an odd small size, a
    // medium one, and 1 MiB, which takes the whole part in a single read.
    for (const qsizetype piece : {qsizetype(1), qsizetype(7), qsizetype(300), qsizetype(1) << 20}) {
        TDocxDocumentStream stream(*doc, {});
        QByteArray read;
        QByteArray buffer(piece, '\0');
        // Read returns how many bytes it wrote, at most the piece size; the loop stops at the
        // first zero.
        for (qsizetype count; (count = stream.Read(buffer.data(), piece)) > 0;) {
            ASSERT_LE(count, piece);
            read.append(buffer.constData(), count);
        }
        EXPECT_EQ(read, whole) << "pieces of " << piece;
        EXPECT_EQ(stream.Read(buffer.data(), piece), 0); // stays at the end
    }
}

// The document part is written into the archive before its size is known; its local header must
// still be a plain one (no Zip64 extra field, version 2.0), which every word processor reads.
TEST_F(ExportTest, DocxArchiveEntriesNeedNoZip64)
{
    auto doc = InterlinearDoc();
    const QString file = FilePath(u"out.docx"_s);
    ASSERT_TRUE(ExportToDocX(*doc, file, {}));
    const QByteArray bytes = ReadBytes(file);
    // ZIP header fields are little-endian, so u16 puts the low byte first and u32 joins two such
    // halves.
    const auto u16 = [&](qsizetype at) { return uint(uchar(bytes[at])) | uint(uchar(bytes[at + 1])) << 8; };
    const auto u32 = [&](qsizetype at) { return u16(at) | u16(at + 2) << 16; };
    int entries = 0;
    // Walks the local file headers from the start of the file. Each one begins with the PK\3\4
    // signature and a fixed 30-byte header, and the walk stops at the first position without the
    // signature.
    for (qsizetype at = 0; at + 30 <= bytes.size() && bytes.mid(at, 4) == "PK\x03\x04"; ++entries) {
        // The name length sits at offset 26 and the name itself starts right after the 30 fixed
        // bytes.
        const QString name = QString::fromUtf8(bytes.mid(at + 30, qsizetype(u16(at + 26))));
        EXPECT_EQ(u16(at + 4), 20u) << name.toStdString();          // version needed to extract
        EXPECT_EQ(u16(at + 28), 0u) << name.toStdString();          // extra field length
        EXPECT_NE(u32(at + 18), 0xFFFFFFFFu) << name.toStdString(); // the real compressed size
        // The next header lies after the fixed header, the name, the extra field and the
        // compressed data. This only lands on the next signature when offset 18 holds the real
        // compressed size in the local header.
        at += 30 + qsizetype(u16(at + 26)) + qsizetype(u16(at + 28)) + qsizetype(u32(at + 18));
    }
    // Eight headers, one per part; an early stop in the walk above would give fewer.
    EXPECT_EQ(entries, 8);
}

TEST_F(ExportTest, DocxRubyFieldPerChineseWordWithTwoLines)
{
    // Chinese and Pinyin lines without definitions. Field type 1 makes the export emit EQ fields.
    auto doc = InterlinearDoc(1, 1, false);
    doc->Settings().SetInsertFieldType(1);
    AddWord(*doc, u"OK"_s);
    const QString xml = DocumentXml(*doc);
    // The fixture has four Chinese words (我们, 是, 学生, 你好), so four fields; the added "OK" gets
    // none.
    EXPECT_EQ(xml.count(u"EQ \\* jc0 \\* \"Font:"_s), 4); // not for the word without ideographs
    EXPECT_EQ(xml.count(u"fldCharType=\"begin\""_s), 4);
    // The argument for 学生 closes right after its characters.
    EXPECT_TRUE(xml.contains(u"<w:instrText xml:space=\"preserve\">,学生)</w:instrText>"_s));
    EXPECT_FALSE(xml.contains(u"EQ \\o"_s));
    // Definitions added: the stacked form.
    auto stacked = InterlinearDoc();
    stacked->Settings().SetInsertFieldType(1);
    // With definitions as a third line the fields use the overstrike form, again once for each of
    // the four Chinese words.
    EXPECT_EQ(DocumentXml(*stacked).count(u"EQ \\o"_s), 4);
}

TEST_F(ExportTest, DocxFieldTextsCannotEndAnArgument)
{
    // Comma, parentheses, braces and backslash are all characters that could close or split a
    // field argument. They become U+201A, square brackets and U+FF3C, e.g. "to be, (is)" becomes
    // "to be‚ [is]".
    EXPECT_EQ(DocxFieldText(u"to be, (is) {x}\\y"), u"to be\u201A [is] [x]\uFF3Cy"_s);
    auto doc = InterlinearDoc();
    // The definition ends in the control characters U+001F and U+0001. The check at the end shows
    // they are dropped, not written as character references.
    doc->Word(0)->SetDefs(1, u"one, two\u001F\u0001"_s);
    const QString xml = DocumentXml(*doc);
    EXPECT_TRUE(xml.contains(u"(one\u201A two)"_s));
    EXPECT_FALSE(xml.contains(u"&#"_s)); // no control character reaches the XML
}

TEST_F(ExportTest, DocxHonoursTheRangeBreaksAndWordSize)
{
    // Chinese line only, with no romanization and no definitions.
    auto doc = InterlinearDoc(1, 0, false);
    doc->Word(0)->SetInsertLF(true);
    doc->Word(1)->SetFontSizePercent(200);
    TExportOptions options;
    // The export stops at word 1 (是), so 学生 must not appear.
    options.LastWordID = 1;
    const QString xml = DocumentXml(*doc, options);
    EXPECT_TRUE(xml.contains(u"<w:br/>"_s));
    EXPECT_FALSE(xml.contains(u"学生"_s));
    const QString size = u"<w:sz w:val=\"%1\"/>"_s;
    // w:sz is given in half-points, so the default size is doubled. For a 12-point font the normal
    // size is 24, and the word at 200% is 48.
    const int normal = int(std::lround(doc->DefaultFonts[0][0].Size * 2));
    EXPECT_TRUE(xml.contains(size.arg(normal * 2)));
    // The range ends inside the first paragraph, yet that paragraph is still closed before the
    // section properties.
    EXPECT_EQ(xml.count(u"<w:p>"_s), 1);
    EXPECT_TRUE(xml.contains(u"</w:p><w:sectPr>"_s));
}

TEST_F(ExportTest, DocxLinksPointAtNamedWords)
{
    auto doc = InterlinearDoc(1, 0, false);
    // Word 3 (你好) carries the bookmark name, and word 0 links forward to it.
    doc->Word(3)->EditNamedRange().Name = u"greeting"_s;
    doc->Word(0)->EditNamedRange().Destination = u"greeting"_s;
    doc->Word(0)->EditNamedRange().EndForward = druWord;
    const TFixedTextMeasuring measuring;
    TQVDocLayout layout(*doc, measuring);
    // The layout uses fixed text measuring, so the lines passed to the export do not depend on
    // installed fonts.
    layout.RecalculateSizes(true, -1, false, 1, stOutput);
    layout.RefreshLineData(-1, false, stOutput);
    TExportOptions options;
    options.Lines = &layout.Lines();
    const QString xml = DocumentXml(*doc, options);
    // The link anchor and the bookmark name are the same string, W4, for the fourth word of the
    // document.
    EXPECT_TRUE(xml.contains(u"<w:hyperlink w:anchor=\"W4\">"_s)) << xml.toStdString();
    EXPECT_TRUE(xml.contains(u"w:name=\"W4\""_s));
}

} // namespace

} // namespace qv::test
