/*
 * Lays out documents with the fixed text measurer, every font at 12 points. Each layout runs
 * RecalculateSizes for word sizes before RefreshLineData for lines and pages, then word positions,
 * line fields, page rows and hit tests are checked. A recording analysis shows which context
 * passes the layout asks for and in what order. The relayout tests edit a laid-out document, relay
 * only the changed paragraphs, and compare a text snapshot of every field with a full layout of
 * the edited document. The measurer is a fixture member, so it outlives every layout built in a
 * test.
 */
#include "core/documents/analysis/word_analysis.h"
#include "core/documents/doc_analysis.h"
#include "core/documents/doc_layout.h"
#include "core/services/text_measuring.h"
#include "document_fixture.h"

#include <algorithm>
#include <functional>
#include <set>
#include <sstream>
#include <string>

namespace qv::test {

namespace {

using namespace Qt::StringLiterals;

// Documents laid out with the fixed measurer, every font at 12 points (16 pixels per em).
class DocLayoutTest : public DocumentTest {
protected:
    // Sets the output set, scheme and definition slot, and puts every default and paragraph-style
    // font at 12 points with no vertical offset. Sizes then come only from the fixed measurer.
    std::unique_ptr<TQVDocument> LayoutDoc(int OutputSet, int OutputScheme, int DefSlot)
    {
        auto doc = NewDoc();
        doc->SetMainRomanization(OutputScheme);
        doc->SetOutputLanguage(OutputSet);
        doc->SetOutputRomanization(OutputScheme);
        doc->SetOutputDefLangID(DefSlot);
        for (TQVFontArray& fonts : doc->DefaultFonts) {
            for (TQVFont& font : fonts)
                font.Size = 12;
        }
        for (TQVParStyle& style : doc->ParStyles()) {
            for (TQVFontArray* fonts : {&style.DefParFontsSimp, &style.DefParFontsTrad, &style.DefParFontsRom,
                                        &style.DefParFontsDef}) {
                for (TQVFont& font : *fonts) {
                    font.Size = 12;
                    font.VerticalOffset = 0;
                }
            }
        }
        return doc;
    }

    // Sizes must be computed before line data. Width -1 is passed on unchanged when no width is
    // given.
    static void Layout(TQVDocLayout& layout, bool Draft = false, double Width = -1)
    {
        layout.RecalculateSizes(true, -1, false, 1, stOutput);
        layout.RefreshLineData(Width, Draft, stOutput);
    }

    // The X position of every word, in document order.
    static std::vector<float> Xs(const TQVDocument& doc)
    {
        std::vector<float> xs;
        for (int i = 0; i < doc.WordCount(); ++i)
            xs.push_back(doc.Word(i)->Sizes(stOutput).X);
        return xs;
    }

    TFixedTextMeasuring fMeasuring;
};

TEST_F(DocLayoutTest, ChineseOnlyTextRunsTogetherUnlessSegmented)
{
    auto doc = LayoutDoc(1, 0, -1);
    for (const QString& text : {u"你好"_s, u"中国"_s, u"人"_s})
        AddWord(*doc, text);
    TQVDocLayout layout(*doc, fMeasuring);
    Layout(layout, true);
    // At 16 pixels per em, each two-character word is 32 wide. Unsegmented Chinese-only text runs
    // on with no gap: 0, 32, 64.
    EXPECT_EQ(Xs(*doc), (std::vector<float>{0, 32, 64}));
    doc->fSegmentChinOnlyText = true;
    Layout(layout, true);
    // With segmenting on, a gap appears between words, so the second word moves past 32.
    EXPECT_GT(Xs(*doc)[1], 32);
}

TEST_F(DocLayoutTest, SuperscriptWordsAreNineFourteenthsOfTheNormalSize)
{
    auto doc = LayoutDoc(1, 1, -1);
    AddWord(*doc, u"中国"_s)->SetMandarin(u"zhong1guo2"_s);
    TQVWord* small = AddWord(*doc, u"中国"_s);
    small->SetMandarin(u"zhong1guo2"_s);
    small->SetSuperscript(true);
    TQVDocLayout layout(*doc, fMeasuring);
    Layout(layout, true);
    const TWordSizes& normal = doc->Word(0)->Sizes(stOutput);
    const TWordSizes& reduced = doc->Word(1)->Sizes(stOutput);
    EXPECT_FLOAT_EQ(reduced.ChinW, normal.ChinW * 9 / 14);
    EXPECT_FLOAT_EQ(reduced.RomW, normal.RomW * 9 / 14);
    // The small word is raised by the height it lost, which lines up its top with the normal
    // word's top.
    EXPECT_FLOAT_EQ(reduced.Raise, normal.ChinH - reduced.ChinH);
}

TEST_F(DocLayoutTest, RomanizationWiderThanItsCharactersWidensTheCellSymmetrically)
{
    auto doc = LayoutDoc(1, 3, -1);
    AddWord(*doc, u"双"_s)->SetMandarin(u"shuang1"_s); // 16 px of Chinese, "shuang" 6 letters of 8 px
    TQVDocLayout layout(*doc, fMeasuring);
    Layout(layout, true);
    const TWordSizes& sizes = doc->Word(0)->Sizes(stOutput);
    // Six letters at 8 pixels give 48, wider than the 16-pixel character. The cell takes the
    // romanization's width.
    EXPECT_FLOAT_EQ(sizes.Total, 48);
    // The centre is at 24, half of 48, so the 16-pixel character sits with 16 pixels on each side.
    EXPECT_FLOAT_EQ(sizes.Centre, 24);
}

TEST_F(DocLayoutTest, JustificationWeighsSentenceEndsTwice)
{
    auto doc = LayoutDoc(1, 0, -1);
    doc->fSegmentChinOnlyText = true;
    doc->EditParStyle(0).Alignment = cpaJustified;
    AddWord(*doc, u"你好"_s, {}, u"。"_s);
    AddWord(*doc, u"中国"_s);
    AddWord(*doc, u"中国"_s);
    AddWord(*doc, u"中国人民"_s); // does not fit: the first line is not a paragraph's last
    TQVDocLayout layout(*doc, fMeasuring);
    Layout(layout, true, 150);
    ASSERT_EQ(layout.Lines().size(), 2u);
    // The extra space justification put between word id and the next: the next word's X less the
    // left word's right edge and its SpaceAfter.
    const auto gap = [&](int id) {
        const TWordSizes& left = doc->Word(id)->Sizes(stOutput);
        return doc->Word(id + 1)->Sizes(stOutput).X - (left.X + left.Total + left.SpaceAfter);
    };
    EXPECT_GT(gap(1), 0);
    // The gap after 你好 and its 。 is about twice an ordinary gap, within a pixel.
    EXPECT_NEAR(gap(0), 2 * gap(1), 1);
    const TWordSizes& last = doc->Word(2)->Sizes(stOutput);
    // The line's last word is stretched to end at the 150-pixel width, within half a pixel.
    EXPECT_NEAR(last.X + last.Total, 150, 0.5);
    // The last line of the paragraph stays left.
    EXPECT_EQ(doc->Word(3)->Sizes(stOutput).X, 0);
}

TEST_F(DocLayoutTest, OverfullLinesStayAtTheirMarginWhateverTheAlignment)
{
    for (const TQVParAlignment alignment : {cpaCenter, cpaRight, cpaJustified}) {
        auto doc = LayoutDoc(1, 0, -1);
        doc->EditParStyle(0).Alignment = alignment;
        AddWord(*doc, u"中国人民中国人民中国人民"_s);
        TQVDocLayout layout(*doc, fMeasuring);
        // Twelve characters at 16 pixels make 192, far past the 50-pixel width, so the line is
        // overfull.
        Layout(layout, true, 50);
        EXPECT_EQ(doc->Word(0)->Sizes(stOutput).X, 0) << int(alignment);
    }
}

TEST_F(DocLayoutTest, ClicksFindTheWordAndTheInsertionPoint)
{
    auto doc = LayoutDoc(1, 0, -1);
    doc->fSegmentChinOnlyText = true;
    for (const QString& text : {u"你好"_s, u"中国"_s})
        AddWord(*doc, text);
    TQVDocLayout layout(*doc, fMeasuring);
    Layout(layout);
    const TWordSizes& first = doc->Word(0)->Sizes(stOutput);
    const TWordSizes& second = doc->Word(1)->Sizes(stOutput);
    // The middle of the space between the first word's right edge and the second word's X.
    const double gapMiddle = (first.X + first.Total + second.X) / 2;
    const struct {
        double X;
        int Word;
        TInsertionPoint Point;
    } cases[] = {
        {first.X - 30, 0, inpBeforeSel},  {first.X + 1, 0, inpNone},  {gapMiddle - 1, 0, inpAfterSel},
        {gapMiddle + 1, 1, inpBeforeSel}, {second.X + 5, 1, inpNone}, {second.X + 500, 1, inpAfterSel},
    };
    for (const auto& c : cases) {
        TInsertionPoint point = inpNone;
        EXPECT_EQ(layout.WordAtLineXPos(0, c.X, stOutput, point), c.Word) << c.X;
        EXPECT_EQ(point, c.Point) << c.X;
    }
}

TEST_F(DocLayoutTest, SpacingNeverGoesNegative)
{
    auto doc = LayoutDoc(1, 0, -1);
    TQVParStyle& style = doc->EditParStyle(0);
    // A spacing of 0.2 squeezes lines, and SpaceAbove -1 leaves the space above automatic. Neither
    // may produce negative space.
    style.LineSpacing = 0.2f;
    style.SpaceAbove = -1; // automatic
    for (int i = 0; i < 30; ++i)
        AddWord(*doc, u"中国人民"_s);
    TQVDocLayout layout(*doc, fMeasuring);
    Layout(layout, true, 200);
    ASSERT_GT(layout.Lines().size(), 2u);
    for (const TQVLineData& line : layout.Lines()) {
        EXPECT_GE(line.SpaceAbove, 0);
        EXPECT_GE(line.SpaceBelow, 0);
    }
}

TEST_F(DocLayoutTest, AnEmptyDocumentHasOneLineOnPageOne)
{
    auto doc = LayoutDoc(1, 0, -1);
    TQVDocLayout layout(*doc, fMeasuring);
    Layout(layout);
    ASSERT_EQ(layout.Lines().size(), 1u);
    EXPECT_EQ(layout.Lines()[0].TextHeight, 13);
    EXPECT_EQ(layout.Lines()[0].Top, 96);
    EXPECT_EQ(layout.PageCount(), 1);
    // With no words, the one line has no first word, so -1 is returned.
    EXPECT_EQ(layout.LineFirstWord(0, false), -1);
}

TEST_F(DocLayoutTest, FootnotesFollowTheirSourcesInOrderAndLeftoversAreMainText)
{
    auto doc = LayoutDoc(1, 0, -1);
    const int noteStyle = doc->CreateNewParStyle(u"Notes"_s, 0);
    doc->EditParStyle(noteStyle).ParType = cptFootnote;
    // Only the first word is a footnote source, so only the first note paragraph can serve as its
    // footnote.
    AddWord(*doc, u"中国"_s)->SetFootnoteSource(true);
    AddWord(*doc, u"人民"_s)->SetEndParagraph(true);
    for (int note = 0; note < 2; ++note) {
        TQVWord* word = AddWord(*doc, u"注"_s);
        word->SetEndParagraph(true);
        word->SetParStyleID(noteStyle);
    }
    AddWord(*doc, u"完"_s);
    TQVDocLayout layout(*doc, fMeasuring);
    Layout(layout);
    const std::vector<TQVLineData>& lines = layout.Lines();
    // Four lines: the main line of 中国人民, the footnote, the second note paragraph and 完.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(layout.FootnotesOf(0), std::vector<int>{1});
    EXPECT_TRUE(lines[1].AddNoteSeparator);
    EXPECT_EQ(lines[1].PageNum, 1);
    EXPECT_GT(lines[1].Top, lines[3].Top); // at the page bottom, below the last main line
    // The second note has no source left, so it is laid out as main text, above 完.
    EXPECT_EQ(lines[2].ParType, cptMainText);
    EXPECT_LT(lines[2].Top, lines[3].Top);
}

TEST_F(DocLayoutTest, PageRowsAddUpToThePages)
{
    auto doc = LayoutDoc(1, 1, -1);
    for (int i = 0; i < 400; ++i) {
        TQVWord* word = AddWord(*doc, u"中国"_s);
        word->SetMandarin(u"zhong1guo2"_s);
        // Every ninth word ends a paragraph, giving many paragraphs over several pages.
        word->SetEndParagraph(i % 9 == 8);
    }
    TQVDocLayout layout(*doc, fMeasuring);
    Layout(layout);
    ASSERT_GT(layout.PageCount(), 1);
    std::vector<double> heights(std::size_t(layout.PageCount()) + 1, 0);
    for (const TQVLineXRef& row : layout.LineXRefs())
        heights[std::size_t(row.PageNumber)] += row.TotalHeight;
    for (int page = 1; page <= layout.PageCount(); ++page)
        EXPECT_NEAR(heights[std::size_t(page)], layout.PageHeightPx() + 40, 0.01) << page;
    // A decoration row stands for the first text row of its page.
    EXPECT_EQ(layout.LineFirstWord(0, false), 0);
    // Word 0's text row is row 3, with the rows before it belonging to the page's decorations.
    EXPECT_EQ(layout.LineOfWord(0, false), 3);
    // A row past the end gives the last word.
    EXPECT_EQ(layout.LineFirstWord(int(layout.LineXRefs().size()) + 5, false), doc->WordCount() - 1);
}

// Documents built to defeat paging: every line still gets a page and paging ends.
TEST_F(DocLayoutTest, HostileDocumentsFinishPaging)
{
    // Kinds: 0 plain paragraphs; 1 one 600-word paragraph kept together; 2 every paragraph kept
    // with the next; 3 every other word a footnote source with two words in five in note
    // paragraphs; 4 a page break at every word; 5 every fiftieth word at 5000 percent; 6 paragraph
    // notes in place of footnotes.
    const auto build = [&](int kind) {
        auto doc = LayoutDoc(1, 0, -1);
        TQVParStyle& style = doc->EditParStyle(0);
        style.KeepLinesTogether = kind == 1;
        style.KeepWithNext = kind == 2;
        const int noteStyle = doc->CreateNewParStyle(u"Notes"_s, 0);
        doc->EditParStyle(noteStyle).ParType = kind == 3 ? cptFootnote : cptParagraphNote;
        for (int i = 0; i < 600; ++i) {
            TQVWord* word = AddWord(*doc, u"中国人民"_s);
            word->SetFootnoteSource(kind == 3 && i % 2 == 0);
            word->SetEndParagraph(kind != 1 && i % 5 == 4);
            word->SetInsertPageBreak(kind == 4);
            word->SetFontSizePercent(kind == 5 && i % 50 == 0 ? 5000 : 100);
            if ((kind == 3 || kind == 6) && i % 5 >= 3)
                word->SetParStyleID(noteStyle);
        }
        return doc;
    };
    for (int kind = 0; kind <= 6; ++kind) {
        auto doc = build(kind);
        TQVDocLayout layout(*doc, fMeasuring);
        Layout(layout);
        std::set<int> pages;
        for (const TQVLineData& line : layout.Lines()) {
            EXPECT_GE(line.PageNum, 1) << kind;
            pages.insert(line.PageNum);
        }
        // Counting the distinct page numbers of the lines shows that no page is left empty.
        EXPECT_EQ(int(pages.size()), layout.PageCount()) << kind; // no empty pages
    }
}

// The passes the layout asks of the analysis, in the order asked.
class TRecordingAnalysis : public TQVDocAnalysis {
public:
    // Records the range and returns Last as the result.
    int CalcInitialCapitals(TQVDocument&, int First, int Last) override
    {
        Calls << u"caps %1 %2"_s.arg(First).arg(Last);
        return Last;
    }
    void CalcFootnoteStarts(TQVDocument&, int First, int Last) override
    {
        Calls << u"footnotes %1 %2"_s.arg(First).arg(Last);
    }
    void RefreshKnownWords(TQVDocument&, int First, int Last) override
    {
        Calls << u"known %1 %2"_s.arg(First).arg(Last);
    }
    void RefreshCharNums(TQVDocument&, int First, int Last) override
    {
        Calls << u"chars %1 %2"_s.arg(First).arg(Last);
    }
    void AdjustYiBuTones(TQVDocument&, int FirstID, int LastID, bool Forced) override
    {
        Calls << u"yibu %1 %2 %3"_s.arg(FirstID).arg(LastID).arg(Forced);
    }
    void ResolveLinks(TQVDocument&, bool Force) override { Calls << u"links %1"_s.arg(Force); }
    // Records the line count and flag, and returns false.
    bool ComputeLinkRanges(TQVDocument&, const std::vector<TQVLineData>& Lines,
                           bool IncludeUnresolved) override
    {
        Calls << u"ranges %1 %2"_s.arg(Lines.size()).arg(IncludeUnresolved);
        return false;
    }
    // Each pass's name and arguments, in the order called.
    QStringList Calls;
};

TEST_F(DocLayoutTest, MeasuringRunsTheContextPassesInOrderAndLinesGetTheirLinkRanges)
{
    TRecordingAnalysis analysis;
    SetProgramDocAnalysis(&analysis);
    auto doc = LayoutDoc(1, 0, -1);
    // The document takes no copy of the program's analysis: with it cleared, the document reports
    // NoDocAnalysis.
    SetProgramDocAnalysis(nullptr);
    EXPECT_EQ(&doc->Analysis(), &NoDocAnalysis());
    SetProgramDocAnalysis(&analysis);
    EXPECT_EQ(&doc->Analysis(), &analysis); // a document without its own takes the program's
    AddWord(*doc, u"中国"_s);
    TQVDocLayout layout(*doc, fMeasuring);
    // Unlike Layout, this call passes true in the third place; the recorded calls show the context
    // passes that follow.
    layout.RecalculateSizes(true, -1, true, 1, stOutput);
    layout.RefreshLineData(-1, false, stOutput);
    SetProgramDocAnalysis(nullptr);
    // The passes run as capitals, footnote starts, known words, character numbers and yi/bu tones,
    // then links. Link ranges are computed last, over the one line that RefreshLineData made.
    EXPECT_EQ(analysis.Calls,
              (QStringList{u"caps 0 -1"_s, u"footnotes 0 -1"_s, u"known 0 -1"_s, u"chars 0 -1"_s,
                           u"yibu 0 -1 0"_s, u"links 0"_s, u"ranges 1 0"_s}));
}

// ---- Relayout of the paragraphs of an edit against a full layout ----

// Everything a layout holds, a text per line (with its footnotes, and its words' positions, initial
// capitals, footnote starts and character numbers) and per page row, so that two layouts compare
// field by field.
std::vector<std::string> Snapshot(const TQVDocLayout& layout)
{
    std::vector<std::string> out;
    const std::vector<TQVLineData>& lines = layout.Lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const TQVLineData& l = lines[i];
        std::ostringstream text;
        // Seventeen digits print every double in full, so positions that differ in any bit give
        // different text.
        text.precision(17);
        text << "line " << i << " words " << l.StartWordID << '-' << l.EndWordID << " type " << int(l.ParType)
             << " top " << l.Top << " above " << l.SpaceAbove << " height " << l.TextHeight << " below "
             << l.SpaceBelow << " separator " << l.AddNoteSeparator << " par " << l.ParFirstLine << " notes "
             << l.FirstFootnote << '-' << l.LastFootnote << " indents " << l.LeftIndent << ' '
             << l.RightIndent << ' ' << l.LeftMargin << ' ' << l.RightMarginPos << ' ' << l.PageWidth
             << " unused " << l.UnusedSpaceBelow << " borders " << l.BorderTopThickness << ' '
             << l.BorderBottomThickness << ' ' << l.BorderSpaceFromText << " page " << l.PageNum << " end "
             << l.EndOfParagraph << " attop " << l.AtTopmargin << " footnotes";
        for (const int note : layout.FootnotesOf(int(i)))
            text << ' ' << note;
        text << " x";
        // A line whose StartWordID is below zero prints no word positions.
        for (int id = l.StartWordID; id >= 0 && id <= l.EndWordID; ++id) {
            const TQVWord& word = *layout.Doc().Word(id);
            text << ' ' << word.Sizes(stOutput).X << (word.InitCaps() ? "C" : "")
                 << (word.FootnoteStart() ? "F" : "") << '#' << word.CharNumber();
        }
        out.push_back(text.str());
    }
    for (const TQVLineXRef& row : layout.LineXRefs()) {
        std::ostringstream text;
        text.precision(17);
        text << "row " << int(row.LineType) << " line " << row.LineDataID << " page " << row.PageNumber
             << " height " << row.TotalHeight;
        out.push_back(text.str());
    }
    out.push_back("pages " + std::to_string(layout.PageCount()));
    return out;
}

class RelayoutTest : public DocLayoutTest {
protected:
    // kDraft lays out in draft mode; the other three setups lay out pages.
    enum TSetup { kPlain, kSpacedAndKept, kFootnotes, kDraft };

    // 40 paragraphs of two to six words on an A6 page: several pages. Spaced and kept: space above
    // paragraphs (none at a page's top), lines kept together and every third paragraph kept with
    // the next. Footnotes: the first word of every eighth paragraph is a footnote source and the
    // next paragraph its footnote.
    std::unique_ptr<TQVDocument> BuildDoc(TSetup Setup)
    {
        auto doc = LayoutDoc(1, 1, -1);
        (void)doc->PageLayout().SetPaperSize(pgsA6);
        TQVParStyle& style = doc->EditParStyle(0);
        const int kept = doc->CreateNewParStyle(u"Kept"_s, 0);
        const int noteStyle = doc->CreateNewParStyle(u"Notes"_s, 0);
        doc->EditParStyle(noteStyle).ParType = cptFootnote;
        if (Setup == kSpacedAndKept) {
            style.SpaceAbove = 10;
            style.IgnoreSpaceAtPageTop = true;
            style.KeepLinesTogether = true;
            // The kept style copies the spaced base style first, then adds keep-with-next.
            doc->EditParStyle(kept) = style;
            doc->EditParStyle(kept).KeepWithNext = true;
        }
        const QString texts[] = {u"中国"_s, u"人民"_s, u"你好"_s, u"学生们"_s};
        for (int par = 0; par < 40; ++par) {
            // Paragraphs have 2, 3, 4, 5 and 6 words in turn, by paragraph number mod 5.
            const int words = par % 5 + 2;
            for (int w = 0; w < words; ++w) {
                TQVWord* word = AddWord(*doc, texts[(par + w) % 4]);
                word->SetMandarin(u"zhong1guo2"_s);
                word->SetEndParagraph(w == words - 1);
                // Footnote sources are the first words of paragraphs 3, 11, 19, 27 and 35, and the
                // notes are paragraphs 4, 12, 20, 28 and 36.
                word->SetFootnoteSource(Setup == kFootnotes && par % 8 == 3 && w == 0);
                if (par == 20 && w == words - 1)
                    word->SetCapitalization(5); // ignored: the next paragraph goes on from its sentence
                // Paragraphs 0, 3, 6 and so on use the kept style.
                if (Setup == kSpacedAndKept && par % 3 == 0)
                    word->SetParStyleID(kept);
                if (Setup == kFootnotes && par % 8 == 4)
                    word->SetParStyleID(noteStyle);
            }
        }
        return doc;
    }

    // Counts paragraph ends from word 0 and returns the first word of paragraph par. With 2 and 3
    // words in paragraphs 0 and 1, ParStart(2) is 5; ParStart(0) is 0.
    static int ParStart(const TQVDocument& doc, int par)
    {
        int id = 0;
        for (; par > 0; ++id)
            par -= doc.Word(id)->EndParagraph() ? 1 : 0;
        return id;
    }

    // Inserts Count words before word At, in its paragraph.
    static void Insert(TQVDocument& doc, int At, int Count)
    {
        for (int i = 0; i < Count; ++i) {
            // Each new word is built from word At, so it takes that word's settings. End of
            // paragraph and footnote source are cleared so the paragraph layout is unchanged.
            auto word = std::make_unique<TQVWord>(&doc.Words(), doc.Word(At));
            word->SetEndParagraph(false);
            word->SetFootnoteSource(false);
            word->SetMainText(i % 2 ? u"中华人民共和国"_s : u"人"_s);
            // Each insert goes in at At, ahead of the words inserted before it.
            doc.Words().Insert(At, std::move(word));
        }
    }

    // First and Last are the changed words' ids after the edit, and Delta is the change in word
    // count. A deletion gives First = Last = the deletion point with a negative Delta.
    struct TEdit {
        int First, Last, Delta;
    };
    struct TEditCase {
        const char* Name;
        std::function<TEdit(TQVDocument&)> Apply;
    };

    // Each edit changes a freshly built document and returns what it changed, ready for
    // RelayoutParagraphs.
    static std::vector<TEditCase> Edits()
    {
        return {
            {"a word grows into more lines",
             [](TQVDocument& doc) {
                 const int id = ParStart(doc, 10) + 1;
                 doc.Word(id)->SetMainText(u"中华人民共和国中央人民政府中华人民共和国中央人民政府"_s);
                 return TEdit{id, id, 0};
             }},
            {"a sentence ended",
             [](TQVDocument& doc) {
                 const int id = ParStart(doc, 16);
                 doc.Word(id)->SetTrailPunct(u"。"_s);
                 return TEdit{id, id, 0};
             }},
            {"a sentence ended before a paragraph's ignored last word",
             [](TQVDocument& doc) {
                 // Paragraph 20's last word has the ignored capitalization, and the sentence is
                 // ended at the paragraph's first word.
                 const int id = ParStart(doc, 20);
                 doc.Word(id)->SetTrailPunct(u"。"_s);
                 return TEdit{id, id, 0};
             }},
            {"a word shrinks",
             [](TQVDocument& doc) {
                 const int id = ParStart(doc, 14);
                 doc.Word(id)->SetMainText(u"人"_s);
                 doc.Word(id)->SetMandarin(u"ren2"_s);
                 return TEdit{id, id, 0};
             }},
            {"words inserted",
             [](TQVDocument& doc) {
                 const int at = ParStart(doc, 12) + 1;
                 Insert(doc, at, 6);
                 return TEdit{at, at + 5, 6};
             }},
            {"many words push the pages on",
             [](TQVDocument& doc) {
                 const int at = ParStart(doc, 3) + 1;
                 Insert(doc, at, 40);
                 return TEdit{at, at + 39, 40};
             }},
            {"words deleted",
             [](TQVDocument& doc) {
                 const int at = ParStart(doc, 19) + 1;
                 // Paragraph 19 has six words, so deleting words 1 to 3 leaves three.
                 doc.Words().DeleteRange(at, 3);
                 return TEdit{at, at, -3};
             }},
            {"a paragraph deleted",
             [](TQVDocument& doc) {
                 const int at = ParStart(doc, 9);
                 // Paragraph 9 has six words, all deleted.
                 const int count = ParStart(doc, 10) - at;
                 doc.Words().DeleteRange(at, count);
                 return TEdit{at, at, -count};
             }},
            {"a paragraph split",
             [](TQVDocument& doc) {
                 const int id = ParStart(doc, 24) + 2;
                 // Paragraph 24 has six words, and it is ended after its third.
                 doc.Word(id)->SetEndParagraph(true);
                 return TEdit{id, id, 0};
             }},
            {"a paragraph ended at the last word of the edit",
             [](TQVDocument& doc) {
                 const int at = ParStart(doc, 29) + 1;
                 Insert(doc, at, 2);
                 // The second inserted word ends paragraph 29, so the edit both adds words and
                 // splits the paragraph.
                 doc.Word(at + 1)->SetEndParagraph(true);
                 return TEdit{at, at + 1, 2};
             }},
            {"paragraphs joined",
             [](TQVDocument& doc) {
                 // The last word of paragraph 7 stops ending it, which joins paragraphs 7 and 8.
                 const int id = ParStart(doc, 8) - 1;
                 doc.Word(id)->SetEndParagraph(false);
                 return TEdit{id, id, 0};
             }},
            {"a footnote source added",
             [](TQVDocument& doc) {
                 const int id = ParStart(doc, 6);
                 doc.Word(id)->SetFootnoteSource(true);
                 return TEdit{id, id, 0};
             }},
            {"the first paragraph",
             [](TQVDocument& doc) {
                 Insert(doc, 0, 9);
                 return TEdit{0, 8, 9};
             }},
            {"the last paragraph",
             [](TQVDocument& doc) {
                 // Words are inserted before the last paragraph's next-to-last word, near the
                 // document's end.
                 const int id = doc.WordCount() - 2;
                 Insert(doc, id, 12);
                 return TEdit{id, id + 11, 12};
             }},
        };
    }
};

TEST_F(RelayoutTest, ParagraphsOfAnEditGiveTheLinesAndPagesOfAFullLayout)
{
    // With the program's passes over the words' context.
    SetProgramDocAnalysis(&WordAnalysis());
    for (const TSetup setup : {kPlain, kSpacedAndKept, kFootnotes, kDraft}) {
        for (const TEditCase& edit : Edits()) {
            auto doc = BuildDoc(setup);
            const bool draft = setup == kDraft;
            TQVDocLayout incremental(*doc, fMeasuring);
            Layout(incremental, draft, 300);
            // Page layouts must span more than three pages, so edits move lines across pages.
            ASSERT_TRUE(draft || incremental.PageCount() > 3);
            const TEdit change = edit.Apply(*doc);
            incremental.RelayoutParagraphs(change.First, change.Last, change.Delta, 1);
            const std::vector<std::string> got = Snapshot(incremental);
            TQVDocLayout full(*doc, fMeasuring);
            Layout(full, draft, 300);
            const std::vector<std::string> want = Snapshot(full);
            // The first difference says more than the two whole layouts.
            const auto [g, w] = std::mismatch(got.begin(), got.end(), want.begin(), want.end());
            EXPECT_TRUE(g == got.end() && w == want.end())
                << "setup " << int(setup) << ": " << edit.Name
                << "\n  relaid: " << (g == got.end() ? "(end)" : *g)
                << "\n  full:   " << (w == want.end() ? "(end)" : *w);
        }
    }
    // Clears the program analysis so later tests do not pick it up.
    SetProgramDocAnalysis(nullptr);
}

} // namespace

} // namespace qv::test
