/*
 * Checks the editor's pure helpers against table-driven cases: zoom stepping and fitting, grid
 * filter matching, status-bar texts, save and import path rules, resolving document files through
 * links, ribbon state and proposed export names. Most tests fill a Case array and loop over it,
 * streaming the input into each failure message so a failing row can be found. EditorDocTest adds
 * the file paths, temporary folder and new documents that DocumentTest provides for the tests that
 * need them.
 */
#include "core/documents/document_fixture.h"
#include "core/documents/export/export_common.h"
#include "core/editor/doc_files.h"
#include "core/editor/editor_state.h"
#include "core/editor/export_naming.h"
#include "core/editor/grid_filter.h"
#include "core/editor/zoom.h"
#include "core/romanization/rom_scheme.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace qv::test {
namespace {

TEST(ZoomTest, StepsAndFitsStayWithinLimits)
{
    // The zoom range is 10 to 400 percent: stepping in from 398 stops at 400 and from 400 stays
    // there, stepping out from 12 stops at 10, and clamping a negative value gives 10.
    EXPECT_EQ(ZoomIn(398), 400);
    EXPECT_EQ(ZoomIn(400), 400);
    EXPECT_EQ(ZoomOut(12), 10);
    EXPECT_EQ(ClampZoom(-5), 10);

    // A4 at 96 dpi is 794 x 1123 layout pixels; on a 192 dpi screen twice that.
    const TScreenPaper a4 = ScreenPaper(794, 1123, 96);
    const TScreenPaper hiDpi = ScreenPaper(794, 1123, 192);
    EXPECT_DOUBLE_EQ(hiDpi.Width, 1588);
    struct Case {
        TZoomModes Mode;
        double W, H;
        TScreenPaper Paper;
        int Expected;
    };
    // Every row starts from a current zoom of 150: zmNormal returns it untouched, and a view too
    // narrow to fit the page also leaves it at 150, while fitted results are held between 10 and
    // 400.
    const Case cases[] = {
        {zmNormal, 900, 600, a4, 150},
        {zmPageWidth, 834, 600, a4, 99},     // (834 - 40) / 794 = 100 %, less one
        {zmPageWidth, 834, 600, hiDpi, 49},  // the same view holds half as much of a 192 dpi page
        {zmPageWidth, 50, 600, a4, 150},     // too narrow to fit: the zoom stays
        {zmWholePage, 834, 1163, a4, 100},   // width and height both give 100 %
        {zmWholePage, 834, 581, a4, 50},     // the height decides
        {zmWholePage, 834, 20, a4, 10},      // a sliver of a view: never below 10 %
        {zmPageWidth, 100000, 600, a4, 400}, // a huge view: never above 400 %
    };
    // The mode and view width are streamed into the message so a failing row can be told apart.
    for (const Case& c : cases)
        EXPECT_EQ(FitZoom(c.Mode, 150, c.W, c.H, c.Paper), c.Expected) << int(c.Mode) << ' ' << c.W;
    // PageLeft centres the page: (1000 - 500) / 2 = 250, while a view only 30 pixels wider than
    // the page gives 0, not 15.
    EXPECT_EQ(PageLeft(1000, 500), 250);
    EXPECT_EQ(PageLeft(530, 500), 0);
}

TEST(GridFilterTest, WildcardsNegationAndLength)
{
    struct Case {
        const char16_t* Condition;
        const char16_t* Text;
        bool Expected;
    };
    // An empty condition matches anything; ? needs one character and * any run, so ?* rejects an
    // empty text; a leading ! negates the whole match, and B*K matching bank shows letters compare
    // without regard to case.
    const Case cases[] = {
        {u"", u"x", true},
        {u"?*", u"", false},
        {u"?*", u"a", true},
        {u"!?*", u"", true},
        {u"!?*", u"ni3", false},
        {u"银*", u"银行", true},
        {u"*行", u"银行", true},
        {u"银?", u"银行", true},
        {u"银?", u"银", false},
        {u"B*K", u"bank", true},
        {u"*a*a*a*b", u"aaaaaaaaaaaaaaaaaaaa", false},
        {u"!*bank*", u"river bank", false},
    };
    // Both strings are converted to standard strings for the failure message so a failing row is
    // readable.
    for (const Case& c : cases)
        EXPECT_EQ(FilterMatches(QStringView(c.Condition), QStringView(c.Text)), c.Expected)
            << QString::fromUtf16(c.Condition).toStdString() << " / "
            << QString::fromUtf16(c.Text).toStdString();
    // Only the lengths count, so ab and xy compare equal and ab sorts before xyz.
    EXPECT_EQ(CompareTextLength(u"ab", u"xy"), 0);
    EXPECT_LT(CompareTextLength(u"ab", u"xyz"), 0);
}

TEST(EditorStatusTest, WordsAndCheckedCounts)
{
    const QLocale english(QLocale::English);
    // The grid-rows part appears only when the flag is true and the visible rows differ from the
    // document words, and the English locale groups 1234 as 1,234.
    EXPECT_EQ(DocumentWordsStatus(1234, 1234, true, english), u"Document words: 1,234"_s);
    EXPECT_EQ(DocumentWordsStatus(1234, 5, true, english), u"Document words: 1,234; Visible grid rows: 5"_s);
    EXPECT_EQ(DocumentWordsStatus(1234, 5, false, english), u"Document words: 1,234"_s);
    // Three of four checked is reported as one unchecked word, while two of four and zero of zero
    // are reported as checked counts.
    EXPECT_EQ(CheckedWordsStatus(3, 4, english), u"Unchecked words: 1"_s);
    EXPECT_EQ(CheckedWordsStatus(2, 4, english), u"Checked words: 2"_s);
    EXPECT_EQ(CheckedWordsStatus(0, 0, english), u"Checked words: 0"_s);
}

TEST(DocFilesTest, SaveRulesAfterImport)
{
    // Only a path already ending in .qvdoc is saved in place; an empty path or an imported .txt or
    // .epub needs Save As.
    EXPECT_TRUE(SaveNeedsSaveAs(QString()));
    EXPECT_TRUE(SaveNeedsSaveAs(u"/d/story.txt"_s));
    EXPECT_TRUE(SaveNeedsSaveAs(u"/d/book.epub"_s));
    EXPECT_FALSE(SaveNeedsSaveAs(u"/d/story.qvdoc"_s));
    // Only the last extension is replaced, so a.b.html becomes a.b.qvdoc, and a .qvdoc path comes
    // back unchanged.
    EXPECT_EQ(ProposedSaveName(u"/d/story.txt"_s), u"/d/story.qvdoc"_s);
    EXPECT_EQ(ProposedSaveName(u"/d/a.b.html"_s), u"/d/a.b.qvdoc"_s);
    EXPECT_EQ(ProposedSaveName(u"/d/story.qvdoc"_s), u"/d/story.qvdoc"_s);
    // The extension test ignores case, so .SRT counts as a text import.
    EXPECT_TRUE(IsTextImportPath(u"/d/x.SRT"_s));
    EXPECT_FALSE(IsTextImportPath(u"/d/x.epub"_s));
}

class EditorDocTest : public DocumentTest {};

TEST_F(EditorDocTest, ResolvingFollowsLinksToWhatTheyName)
{
    const QString doc = FilePath(u"real.qvdoc"_s);
    const QString text = FilePath(u"notes.txt"_s);
    WriteBytes(doc, "x");
    WriteBytes(text, "x");
    // fake.qvdoc links to a text file and alias.qvdoc to a real document, so the link's target,
    // not its name, decides the result.
    ASSERT_TRUE(QFile::link(text, FilePath(u"fake.qvdoc"_s)));
    ASSERT_TRUE(QFile::link(doc, FilePath(u"alias.qvdoc"_s)));
    // A link to a document resolves to the canonical path of its target.
    EXPECT_EQ(ResolveDocumentFile(FilePath(u"alias.qvdoc"_s)), QFileInfo(doc).canonicalFilePath());
    // A link to a non-document, a missing file and a directory all resolve to an empty string.
    EXPECT_TRUE(ResolveDocumentFile(FilePath(u"fake.qvdoc"_s)).isEmpty());
    EXPECT_TRUE(ResolveDocumentFile(FilePath(u"none.qvdoc"_s)).isEmpty());
    EXPECT_TRUE(ResolveDocumentFile(fDir.path()).isEmpty());
}

TEST_F(EditorDocTest, RibbonFollowsSelectionAndView)
{
    auto doc = NewDoc();
    // With no words there is no valid selection and splitting is off.
    TRibbonState empty = RibbonState(*doc, true);
    EXPECT_FALSE(empty.SelValid);
    EXPECT_FALSE(empty.Split);
    AddWord(*doc, u"银行"_s);
    AddWord(*doc, u"我"_s);
    doc->SetSelection(0, 0, inpAfterSel);
    // Selecting the two-character 银行 with the caret after it, and passing true, enables split,
    // notes and print view only.
    TRibbonState one = RibbonState(*doc, true);
    EXPECT_TRUE(one.SelValid);
    EXPECT_TRUE(one.Split);
    EXPECT_TRUE(one.NotesEnabled);
    EXPECT_TRUE(one.PrintViewOnly);
    // The one-character 我 cannot be split, and passing false turns PrintViewOnly off.
    doc->SetSelection(1, 1, inpAfterSel);
    EXPECT_FALSE(RibbonState(*doc, false).Split);
    EXPECT_FALSE(RibbonState(*doc, false).PrintViewOnly);
    // A two-word selection with no insertion point disables notes.
    doc->SetSelection(0, 1, inpNone);
    EXPECT_FALSE(RibbonState(*doc, true).NotesEnabled);
    // At the 400 maximum only zooming out stays enabled.
    doc->SetPreviewZoom(400);
    EXPECT_FALSE(RibbonState(*doc, true).ZoomIn);
    EXPECT_TRUE(RibbonState(*doc, true).ZoomOut);
}

TEST_F(EditorDocTest, ExportNamesFollowTheOutput)
{
    auto doc = NewDoc();
    doc->New();
    doc->SetOutputLanguage(1);
    doc->SetOutputRomanization(1);
    doc->SetDefLanguageName(1, u"English"_s);
    doc->SetOutputDefLangID(1);
    // The suffix joins, with hyphens, the output language, the romanization scheme's abbreviation
    // and the definition language set just above.
    const QString description = ExportLanguagesSuffix(*doc);
    EXPECT_EQ(description, u"CHS-%1-E"_s.arg(RomSchemeAbbrev(1)));
    struct Case {
        QString Last, Doc;
        TColor Mono;
        QString Expected;
    };
    // Black adds BW and any other mono colour adds Mono, except that a name already ending in bw
    // gets no BW and a name already carrying the suffix is not given it twice; with no document
    // the base name is ExportDoc.
    const Case cases[] = {
        {{}, u"/d/story.qvdoc"_s, kColorBlack, u"/d/story (%1 BW).pdf"_s.arg(description)},
        {{}, u"/d/story bw.qvdoc"_s, kColorBlack, u"/d/story bw (%1).pdf"_s.arg(description)},
        {{}, u"/d/story.qvdoc"_s, 0x0000FF, u"/d/story (%1 Mono).pdf"_s.arg(description)},
        {{}, u"/d/story (%1).qvdoc"_s.arg(description), kColorNone, u"/d/story (%1).pdf"_s.arg(description)},
        {{}, QString(), kColorNone, u"ExportDoc (%1).pdf"_s.arg(description)},
        // The next export keeps the last export's name with its own extension.
        {u"/e/story (x BW).pdf"_s, u"/d/story.qvdoc"_s, kColorBlack, u"/e/story (x BW).html"_s},
    };
    for (const Case& c : cases) {
        // Rows with a last export name use html, so that row shows the last name's folder and base
        // kept while only the extension follows the new export.
        const QString extension = c.Last.isEmpty() ? u"pdf"_s : u"html"_s;
        EXPECT_EQ(ProposedExportName(c.Last, c.Doc, description, c.Mono, extension), c.Expected)
            << c.Doc.toStdString();
    }
}

} // namespace
} // namespace qv::test
