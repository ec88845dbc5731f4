/*
 * Checks how a page layout follows a chosen paper size, how custom sizes, orientation and margin
 * setters clamp their input, and how header and footer text is built. Choosing a paper size loads
 * that size's margins except between A4 and Letter, and the phone size also turns off notes at the
 * page bottom. HFPageType picks which header or footer variant a page uses, and GetHeaderText
 * combines that choice with the document's title, page offset and dual PDF output. ExpandHFText
 * splits a template into left, centre and right parts before filling placeholders, while
 * ExpandTitle fills short forms into a single string.
 */
#include "core/documents/page_setup.h"
#include "document_fixture.h"

namespace qv::test {

namespace {

using namespace Qt::StringLiterals;

using PageSetupTest = DocumentTest;

TEST_F(PageSetupTest, PaperSizeSetsTheMarginsOfTheSizeExceptBetweenA4AndLetter)
{
    auto doc = NewDoc();
    TQVPageLayout& layout = doc->PageLayout();
    // The arguments go top, bottom, left, right, as the vector below reads them back.
    layout.SetMargins(10, 20, 30, 40);
    // Marked saved first so that the paper-size change can be seen to clear it.
    doc->SetSaved(true);
    SetDocPaperSize(*doc, pgsLetter);
    EXPECT_FALSE(doc->Saved());
    // Letter is 612 points wide, and switching to it from A4 keeps the user's margins.
    EXPECT_FLOAT_EQ(layout.PageWidth(), 612);
    EXPECT_EQ(
        std::vector<float>({layout.MarginTop, layout.MarginBottom, layout.MarginLeft, layout.MarginRight}),
        std::vector<float>({10, 20, 30, 40}));

    SetDocPaperSize(*doc, pgsA4);
    // Going through A4 to A5 drops them: A5 loads margins of 48 and header and footer distances of
    // 24.
    SetDocPaperSize(*doc, pgsA5);
    EXPECT_EQ(std::vector<float>({layout.MarginTop, layout.MarginBottom, layout.MarginLeft,
                                  layout.MarginRight, layout.HeaderFromEdge, layout.FooterFromEdge}),
              std::vector<float>({48, 48, 48, 48, 24, 24}));

    // Notes start at the page bottom, so clearing them for the phone size can be seen.
    ASSERT_TRUE(doc->fNotesAtPageBottom);
    SetDocPaperSize(*doc, pgsPhone);
    EXPECT_EQ(std::vector<float>({layout.MarginTop, layout.MarginBottom, layout.MarginLeft,
                                  layout.MarginRight, layout.HeaderFromEdge, layout.FooterFromEdge}),
              std::vector<float>({12, 12, 4, 4, 4, 4}));
    EXPECT_FALSE(doc->fNotesAtPageBottom);
    // Between the small sizes the notes setting stays as the user left it.
    doc->fNotesAtPageBottom = true;
    SetDocPaperSize(*doc, pgsLargeTab);
    EXPECT_TRUE(doc->fNotesAtPageBottom);
}

TEST_F(PageSetupTest, CustomSizesAndOrientation)
{
    TQVPageLayout layout;
    // The default page is A4, 595.28 points wide, and the width setter only acts on a custom size.
    layout.SetPaperWidth(300); // not Custom: ignored
    EXPECT_NEAR(layout.PageWidth(), 595.28, 0.01);
    ASSERT_TRUE(layout.SetPaperSize(pgsCustom));
    EXPECT_NEAR(layout.PageHeight(), 841.89, 0.01); // Custom starts from A4
    // A custom size starts from A4 and from margins of 2 at the sides and 10 at the top.
    EXPECT_FLOAT_EQ(layout.MarginLeft, 2);
    EXPECT_FLOAT_EQ(layout.MarginTop, 10);
    layout.SetPaperWidth(0.5f);
    // Widths below one point are raised to one.
    EXPECT_FLOAT_EQ(layout.PageWidth(), 1);
    layout.SetPaperWidth(400);
    layout.Portrait = false;
    // In landscape PageWidth returns the A4 height 841.89 and PageHeight the custom width 400.
    EXPECT_NEAR(layout.PageWidth(), 841.89, 0.01);
    EXPECT_FLOAT_EQ(layout.PageHeight(), 400);
    layout.SetMargins(-5, 1, 2, 3);
    layout.SetHeaderFromEdge(-1);
    // A negative margin and a negative header distance are raised to zero.
    EXPECT_EQ(layout.MarginTop, 0);
    EXPECT_EQ(layout.HeaderFromEdge, 0);
}

TEST_F(PageSetupTest, PageTypesAndMirrorMargins)
{
    TQVPageLayout layout;
    layout.SetMargins(72, 72, 50, 20);
    // With no different first, second or odd-even pages, page 1 takes type 2; with all three set,
    // pages 1 to 4 take types 0 to 3.
    EXPECT_EQ(HFPageType(layout, 1), 2);
    layout.HeadFootDiffFirst = true;
    layout.HeadFootDiffSecond = true;
    layout.HeadFootDiffOddEven = true;
    EXPECT_EQ((std::vector<int>{HFPageType(layout, 1), HFPageType(layout, 2), HFPageType(layout, 3),
                                HFPageType(layout, 4)}),
              (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(layout.LeftMarginOf(2), 50);
    layout.MirrorMargins = true;
    // Mirrored margins swap left and right on even page 2 only; odd page 3 keeps the left margin
    // of 50.
    EXPECT_EQ(layout.LeftMarginOf(2), 20);
    EXPECT_EQ(layout.RightMarginOf(2), 50);
    EXPECT_EQ(layout.LeftMarginOf(3), 50);
}

TEST_F(PageSetupTest, HeaderTextsExpandAfterSplittingAtBars)
{
    THFValues values;
    values.Title = u"A|B"_s;
    values.OutputSet = 1;
    values.PageCount = 9;
    // The page number shown is the local page plus PrevPageCount: page 3 after 2 earlier pages
    // reads "Page 5".
    values.PrevPageCount = 2;
    const struct {
        QString Text;
        THFParts Parts;
    } cases[] = {
        {u"{DocTitle}|Page {PageNum} of {PageCount}|50%|"_s, {u"A|B"_s, u"Page 5 of 9"_s, u"50|"_s}},
        {u"{ChinLang} + {RomScheme}"_s, {u"Simplified Chinese"_s, {}, {}}},
        {u"{RomScheme} + {ChinLang}"_s, {u"Simplified Chinese"_s, {}, {}}},
        {u"{DefLang} + {ChinLang} + {DefLang}"_s, {u"Simplified Chinese"_s, {}, {}}},
        {u"a|b|c|d"_s, {u"a"_s, u"b"_s, u"c|d"_s}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExpandHFText(c.Text, 3, values), c.Parts) << c.Text.toStdString();
    values.OutputScheme = 2;
    values.OutputSet = 2;
    EXPECT_EQ(ExpandHFText(u"{ChinLang} + {RomScheme}"_s, 1, values).Left,
              u"Traditional Chinese + Mandarin Pinyin (1-5)"_s);
}

TEST_F(PageSetupTest, TitleShortForms)
{
    THFValues values;
    values.OutputScheme = 26;
    values.DefLanguage = u"english"_s;
    // Scheme 26 shortens to "LSHK" and "english" to "E", while {PageNum} is no title field and
    // stays as written.
    EXPECT_EQ(ExpandTitle(u"Lesson {ChinLang} {RomScheme} {DefLang} {PageNum}"_s, values),
              u"Lesson CHS LSHK E {PageNum}"_s);
    values.OutputSet = 0;
    values.OutputScheme = 0;
    values.DefLanguage = u"Deutsch"_s;
    // With set and scheme 0 both expand empty and their " + " joiners go, leaving "Lesson + DE".
    EXPECT_EQ(ExpandTitle(u"Lesson + {ChinLang} + {RomScheme} + {DefLang}"_s, values), u"Lesson + DE"_s);
}

TEST_F(PageSetupTest, DocumentHeaderUsesThePageTypeAndTheDocument)
{
    auto doc = NewDoc();
    doc->SetTitle(u"Title"_s);
    TQVPageLayout& layout = doc->PageLayout();
    layout.HeadFootDiffFirst = true;
    layout.HeaderText = {u"first {DocTitle}"_s, {}, u"{PageNum}/{PageCount}"_s, {}};
    layout.FooterText = {};
    EXPECT_TRUE(HeaderPresent(layout));
    EXPECT_FALSE(FooterPresent(layout));
    // HeadFootDiffFirst gives page 1 the first header, which takes the document title.
    EXPECT_EQ(GetHeaderText(*doc, 1, 0, 4).Left, u"first Title"_s);
    doc->fDualPDFOutput = true;
    doc->fDualPDFPageB = true;
    // Page 3 uses header index 2; page 3 after 10 earlier pages is 13, and page B of the dual
    // output adds "b", giving "13b/4".
    EXPECT_EQ(GetHeaderText(*doc, 3, 10, 4).Left, u"13b/4"_s);
}

} // namespace

} // namespace qv::test
