/*
 * Tests the plain-text, lyric-file and HTML exports, and the suffix that export file names get
 * from the chosen output lines. Each test builds its document with the fixture's InterlinearDoc,
 * varying which lines are output. Some tests compare with golden files through ExpectGolden; the
 * others check exact strings or fragments.
 */
#include "core/documents/export/export_common.h"
#include "core/documents/export/html_export.h"
#include "core/documents/export/text_export.h"
#include "core/romanization/rom_scheme.h"
#include "export_fixture.h"

namespace qv::test {

namespace {

using namespace Qt::StringLiterals;

TEST_F(ExportTest, FileNameSuffixJoinsTheOutputLinesAndTheMonoColour)
{
    // The expected suffixes take the scheme's abbreviation from RomSchemeAbbrev instead of writing
    // it out.
    const QString pinyin = RomSchemeAbbrev(1);
    struct TCase {
        int Set, Scheme;
        bool Defs;
        TColor Mono;
        QString Suffix;
    };
    // Set 1 adds "CHS", set 2 adds "CH" and set 0 adds nothing. Romanization and definitions ("E")
    // are joined with '-'. A black mono colour adds " BW", another mono colour adds " Mono", and
    // nothing at all gives an empty suffix.
    for (const TCase& c :
         {TCase{1, 1, false, kColorBlack, u"CHS-"_s + pinyin + u" BW"_s},
          TCase{0, 0, false, kColorNone, QString()}, TCase{2, 0, true, kColorNone, u"CH-E"_s},
          TCase{0, 1, true, kColorRed, pinyin + u"-E Mono"_s}}) {
        auto doc = InterlinearDoc(c.Set, c.Scheme, c.Defs);
        doc->fOutputMonoColor = c.Mono;
        EXPECT_EQ(GetExportFileNameSuffix(*doc), c.Suffix) << c.Set << ' ' << c.Scheme;
    }
}

TEST_F(ExportTest, PlainTextKeepsTheThreeLinesAlignedAcrossLineBreaks)
{
    auto doc = InterlinearDoc();
    doc->Word(0)->SetInsertLF(true);
    // Each block has three lines (definitions, Pinyin, Chinese). The line feed after 我们 splits the
    // first paragraph into two blocks, and the trailing 。 shows in each line of its block, as "."
    // in the Pinyin.
    EXPECT_EQ(ExportToPlainTextSL(*doc, 0, -1),
              (QStringList{u"we"_s, u"wǒmen"_s, u"我们"_s, u"to be, (is) student。"_s, u"shì xuésheng."_s,
                           u"是学生。"_s, u"hello"_s, u"nǐhǎo"_s, u"你好"_s}));
    // With inverted lines the Chinese line comes first.
    doc->fOutputInvertLines = true;
    // A range that ends inside a paragraph still gives that paragraph's lines.
    EXPECT_EQ(ExportToPlainTextSL(*doc, 1, 1), (QStringList{u"是"_s, u"shì"_s, u"to be, (is)"_s}));
}

TEST_F(ExportTest, PlainTextFileAndLyricFileReportTheirResult)
{
    // Only the Chinese line is output.
    auto doc = InterlinearDoc(1, 0, false);
    doc->Word(3)->SetTrailPunct(u"’"_s);
    const QString text = FilePath(u"out.txt"_s);
    ASSERT_TRUE(ExportToPlainTextFile(*doc, text, 0, -1, std::nullopt));
    // The text file starts with a UTF-8 byte-order mark and ends each paragraph with CRLF, one
    // paragraph per line.
    EXPECT_EQ(ReadBytes(text), "\xEF\xBB\xBF" + u"我们是学生。\r\n你好’\r\n"_s.toUtf8());
    const QString lyric = FilePath(u"out.sblyric"_s);
    ASSERT_TRUE(ExportToSBLyricFile(*doc, lyric));
    // The lyric file has no byte-order mark, holds only 你好, and has the ’ written as an ASCII
    // apostrophe.
    EXPECT_EQ(ReadBytes(lyric), u"你好'\r\n"_s.toUtf8());
    QString error;
    // The folder does not exist, so writing fails and the optional error string is filled.
    EXPECT_FALSE(ExportToPlainTextFile(*doc, FilePath(u"missing/out.txt"_s), 0, -1, std::nullopt, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(ExportTest, HtmlOfSeveralLinesMatchesTheGoldenPage)
{
    auto doc = InterlinearDoc();
    // Setting QV_UPDATE_GOLDEN rewrites these golden pages instead of comparing with them.
    ExpectGolden(u"three_lines.html"_s, ExportHTMLText(*doc, u"three lines"_s, {}).toUtf8());
    auto oneLine = InterlinearDoc(1, 0, false);
    ExpectGolden(u"one_line.html"_s, ExportHTMLText(*oneLine, u"one line"_s, {}).toUtf8());
}

TEST_F(ExportTest, HtmlEscapesTextAndClosesARangeCutParagraph)
{
    auto doc = InterlinearDoc(1, 0, false);
    // A word made of HTML special characters, to test escaping.
    AddWord(*doc, u"<script>&\"x\""_s);
    const QString html = ExportHTMLText(*doc, u"a<b>"_s, {});
    // The title passed in is escaped as well as the body text.
    EXPECT_TRUE(html.contains(u"<title>a&lt;b&gt;</title>"_s));
    EXPECT_TRUE(html.contains(u"&lt;script&gt;&amp;&quot;x&quot;</p>"_s));
    EXPECT_FALSE(html.contains(u"<script>"_s));
    // One Chinese line without segmentation: the words of a paragraph run together.
    EXPECT_TRUE(html.contains(u"<body><p>我们是学生。</p>"_s));

    auto lines = InterlinearDoc();
    TExportOptions options;
    // LastWordID 0 cuts the range after the first word, in the middle of the first paragraph.
    options.LastWordID = 0;
    const QString cut = ExportHTMLText(*lines, u"cut"_s, options);
    // The page is closed properly after the cut, with lone CR line ends.
    EXPECT_TRUE(cut.endsWith(u"</tr></table>\r</div>\r\r</body>\r</html>"_s)) << cut.toStdString();
    EXPECT_FALSE(cut.contains(u"学生"_s));
}

} // namespace

} // namespace qv::test
