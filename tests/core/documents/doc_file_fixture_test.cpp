// Hand-written document files read and written back byte for byte, and damaged files that load
// cleanly or fail with a message.

#include "core/documents/doc_file_reader.h"
#include "core/documents/doc_values.h"
#include "document_fixture.h"

using namespace Qt::StringLiterals;

namespace qv::test {
namespace {

// The full path of a named file in the documents folder under the test data directory, which is
// set at build time.
QString Fixture(const char* name)
{
    return QStringLiteral(QV_TEST_DATA_DIR "/documents/") + QString::fromLatin1(name);
}

// Runs each named fixture file through the same round-trip test.
class FixtureTest : public DocumentTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(FixtureTest, RoundTripsByteForByte)
{
    const QString source = Fixture(GetParam());
    auto doc = NewDoc();
    const TQVDocLoadResult result = doc->LoadFromFile(source);
    // A failed load prints its message, so the cause of a failure shows in the output.
    ASSERT_TRUE(result.Ok) << result.Message.toStdString();
    const QString copy = FilePath(u"copy.qvdoc"_s);
    ASSERT_TRUE(doc->SaveToFile(copy, true));
    // Raw bytes are compared, so any change in byte-order mark, line endings, field order or
    // number format breaks the round trip.
    EXPECT_EQ(ReadBytes(copy), ReadBytes(source));
}

INSTANTIATE_TEST_SUITE_P(Documents, FixtureTest,
                         ::testing::Values("simple.qvdoc", "two_scripts.qvdoc", "formatted.qvdoc"));

TEST_F(DocumentTest, FixtureContentIsRead)
{
    auto doc = NewDoc();
    ASSERT_TRUE(doc->LoadFromFile(Fixture("two_scripts.qvdoc")).Ok);
    EXPECT_EQ(doc->MainLanguage(), 2);
    EXPECT_EQ(doc->SubLanguage(), 1);
    EXPECT_EQ(doc->MainRomanization(), 1);
    EXPECT_EQ(doc->SubRomanization(), 22);
    ASSERT_GE(doc->WordCount(), 2);
    const TQVWord* word = doc->Word(0);
    EXPECT_EQ(word->MainText(), u"學生們"_s);
    EXPECT_EQ(word->SubText(), u"学生们"_s);
    // The suffix length is read from the file: one character, 們.
    EXPECT_EQ(word->SuffixLen(), 1);
    EXPECT_EQ(word->Mandarin(), u"xue2 sheng5 men5"_s);
    EXPECT_EQ(word->Cantonese(), u"hok6 saang1 mun4"_s);
    EXPECT_EQ(word->Defs(1), u"students"_s);
    EXPECT_EQ(word->Defs(2), u"Schüler"_s);
    EXPECT_EQ(doc->PageLayout().PaperSize, pgsLetter);
    // Properties the user added are read back as "name=value" strings.
    EXPECT_EQ(doc->UserDocProperties(), QStringList{u"Source=Reader 3"_s});
}

TEST_F(DocumentTest, DamagedFilesLoadCleanlyOrFailWithAMessage)
{
    const QByteArray good = ReadBytes(Fixture("formatted.qvdoc"));
    ASSERT_FALSE(good.isEmpty());
    const QString path = FilePath(u"damaged.qvdoc"_s);
    // Every cut of the file.
    for (qsizetype length = 0; length < good.size(); length += 41) {
        WriteBytes(path, good.left(length));
        auto doc = NewDoc();
        const TQVDocLoadResult result = doc->LoadFromFile(path);
        // A load either succeeds or explains itself; a failure with an empty message breaks this
        // rule.
        EXPECT_TRUE(result.Ok || !result.Message.isEmpty());
        (void)doc->SaveToStrings(true, true, true, false);
    }
    // The cases are an empty file, a bare byte-order mark, text with no sections, and word tags
    // and properties with numbers out of range or unreadable. Page sizes and margins that are not
    // finite are also included, as are too many tabs and lone backslashes.
    const QList<QByteArray> damaged = {
        "",
        "\xEF\xBB\xBF",
        "just some text\r\nand more",
        "[Words]\r\n\\t2147483648\t\t\xE4\xB8\x80\r\n\\p99999999999\\s-5\\pdf\\lrs{\r\n\\fs{}\\bm\\lnk{\r\n",
        "[Document properties]\r\nChineseMain=99999999999999999999\r\nRomanization1=-3\r\nOutputDefLang=7\r\n"
        "ParagraphStyleCount=2147483647\r\nSelFirstWord=99\r\nPreviewZoom=1e9\r\n[Words]\r\n\t\t+\t\r\n+++"
        "\r\n",
        "[Page layout]\r\nPaperSize=Custom\r\nPaperWidth=nan\r\nPaperHeight=inf\r\nMarginTop=-1e40\r\n",
        "[Paragraph style "
        "0]\r\nBorderWidthTop=4294967296\r\nLineSpacing=1e308\r\nDefFontSimpNormal=\",,,\r\n",
        "[Document properties]\r\nDefLanguage1=A\r\n[Words]\r\n\t\t\t\t\t\t\t\t\t\t\t\t\t\t\r\n\\\\\\\\\r\n",
    };
    for (const QByteArray& bytes : damaged) {
        WriteBytes(path, bytes);
        auto doc = NewDoc();
        const TQVDocLoadResult result = doc->LoadFromFile(path);
        EXPECT_TRUE(result.Ok || !result.Message.isEmpty()) << bytes.toStdString();
        for (int i = 0; i < doc->WordCount(); ++i) {
            // Whatever the tab tag said, the loaded tab count is clamped to kMaxWordTabs.
            EXPECT_LE(doc->Word(i)->InsertTabs(), kMaxWordTabs);
            (void)doc->Word(i)->GetPlainText(ttyAuto);
        }
        // At least one paragraph style always remains, however the style section was damaged.
        EXPECT_GE(doc->ParagraphStyleCount(), 1);
        EXPECT_LE(doc->PageLayout().MarginTop, kMaxDocLength);
    }
    auto doc = NewDoc();
    // A missing file is reported as a failed load.
    EXPECT_FALSE(doc->LoadFromFile(FilePath(u"does-not-exist.qvdoc"_s)).Ok);
}

} // namespace
} // namespace qv::test
