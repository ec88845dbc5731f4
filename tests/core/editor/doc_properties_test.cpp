// The document properties behind the editor's dialogs and ribbon boxes: what each refuses, what an
// apply changes and what it leaves alone.

#include "core/documents/document_fixture.h"
#include "core/editor/doc_properties.h"
#include "core/editor/editor_state.h"
#include "core/romanization/rom_scheme.h"

using namespace Qt::StringLiterals;

namespace qv::test {
namespace {

// Each test builds its own document from the fixture.
class DocPropertiesTest : public DocumentTest {
protected:
    // Three one-word paragraphs.
    std::unique_ptr<TQVDocument> ThreeParagraphs()
    {
        auto doc = NewDoc();
        // Each word ends a paragraph, so the document has three one-word paragraphs.
        for (const QString& text : {u"一"_s, u"二"_s, u"三"_s})
            AddWord(*doc, text)->SetEndParagraph(true);
        // Styles are refreshed after the paragraph ends are set, before any test reads a
        // paragraph's style.
        doc->UpdateParStyles();
        return doc;
    }
};

TEST_F(DocPropertiesTest, PageSetupRefusesMarginsWithoutRoomAndKeepsTheNumbers)
{
    auto doc = NewDoc();
    struct Case {
        float Top, Bottom, Left, Right, Header;
        bool Ok;
    };
    // A4 is 595 x 842 points.
    const Case cases[] = {
        {72, 72, 72, 72, 36, true},   {-1, 72, 72, 72, 36, false},   {72, 72, 300, 250, 36, false},
        {72, 72, 260, 260, 36, true}, {400, 400, 72, 72, 36, false}, {72, 72, 72, 72, 421, false},
        {72, 72, 72, 72, 0, true},
    };
    // Worked against A4: sides of 300 + 250 leave 45 of the 595 points and are refused, 260 + 260
    // leave 75 and pass; top and bottom of 400 each leave 42 of the 842 points and are refused, as
    // is a header distance of 421, half the height.
    for (const Case& c : cases) {
        // Each case starts again from the document's own values.
        TPageSetupValues values = ReadPageSetup(*doc);
        values.Layout.MarginTop = c.Top;
        values.Layout.MarginBottom = c.Bottom;
        values.Layout.MarginLeft = c.Left;
        values.Layout.MarginRight = c.Right;
        values.Layout.HeaderFromEdge = c.Header;
        EXPECT_EQ(PageSetupProblem(values).isEmpty(), c.Ok) << c.Top << ' ' << c.Left << ' ' << c.Header;
    }

    doc->PageLayout().ShowLineNumbers = true;
    TPageSetupValues values = ReadPageSetup(*doc);
    // Choosing the phone size in the dialog values clears notes at page bottom there, as it does
    // for a document.
    ChoosePaperSize(values, pgsPhone);
    EXPECT_FALSE(values.NotesAtPageBottom);
    EXPECT_EQ(doc->PageLayout().PaperSize, pgsA4) << "the dialog's choice is not yet the document's";
    values.Layout.Portrait = false;
    values.Layout.HeaderText[2] = u"{DocTitle}|{PageNum}"_s;
    values.Layout.ShowLineNumbers = false;
    // Applying takes paper size, orientation, notes setting and header text into the document.
    ASSERT_TRUE(ApplyPageSetup(*doc, values));
    EXPECT_EQ(doc->PageLayout().PaperSize, pgsPhone);
    EXPECT_FALSE(doc->PageLayout().Portrait);
    EXPECT_FALSE(doc->fNotesAtPageBottom);
    // Line numbers are not taken from the page setup values, so the document keeps its true.
    EXPECT_TRUE(doc->PageLayout().ShowLineNumbers) << "the number display is the view's";
    EXPECT_FALSE(doc->Saved());
    // Apply returns false when nothing would change.
    EXPECT_FALSE(ApplyPageSetup(*doc, ReadPageSetup(*doc))) << "unchanged values change nothing";
    // Margins are checked against the current phone page: 200 + 200 sideways do not fit, 10 on
    // each side does.
    EXPECT_FALSE(SetPageMargins(*doc, 72, 72, 200, 200)) << "a phone page has no room for these";
    EXPECT_TRUE(SetPageMargins(*doc, 10, 10, 10, 10));
    EXPECT_EQ(doc->PageLayout().MarginLeft, 10.0f);
}

TEST_F(DocPropertiesTest, RibbonBoxesShowTheSharedValueAndEditTheSelectedParagraphs)
{
    auto doc = ThreeParagraphs();
    doc->SetSelection(0, 1, inpNone);
    // The selection covers the first two paragraphs, so both get the indent.
    ASSERT_TRUE(SetSelectionParValue(*doc, TParBox::IndentLeft, 36));
    EXPECT_EQ(doc->GetWordParStyle(0).IndentLeft, 36.0f);
    EXPECT_EQ(doc->GetWordParStyle(1).IndentLeft, 36.0f);
    EXPECT_EQ(doc->GetWordParStyle(2).IndentLeft, 0.0f) << "the unselected paragraph keeps its indent";
    // Setting the value both already have reports no change.
    EXPECT_FALSE(SetSelectionParValue(*doc, TParBox::IndentLeft, 36)) << "nothing to change";
    ASSERT_TRUE(SetSelectionParValue(*doc, TParBox::LineSpacing, 99));
    // A line spacing of 99 is clamped to 10.
    EXPECT_EQ(doc->GetWordParStyle(0).LineSpacing, 10.0f);

    struct Case {
        int First, Last;
        std::optional<float> Indent;
        std::optional<float> Spacing;
    };
    // Ribbon values are empty optionals where the selected paragraphs differ, e.g. paragraphs 1..2
    // mix indents 36 and 0.
    const Case cases[] = {
        {0, 0, 36.0f, 10.0f},
        {0, 1, 36.0f, 10.0f},
        {1, 2, std::nullopt, std::nullopt}, // the second paragraph differs from the first
        {2, 2, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        doc->SetSelection(c.First, c.Last, inpNone);
        const TRibbonState state = RibbonState(*doc, true);
        EXPECT_EQ(state.IndentLeft, c.Indent) << c.First << ".." << c.Last;
        EXPECT_EQ(state.LineSpacing, c.Spacing) << c.First << ".." << c.Last;
        // The right indent was never changed, so it agrees for any selection.
        EXPECT_EQ(state.IndentRight, std::optional<float>(0.0f)) << "equal in every paragraph";
        // The left margin comes from the document's page layout, 72 here.
        EXPECT_EQ(state.MarginLeft, 72.0f);
        EXPECT_TRUE(state.LinksAutoRefresh);
    }
    // A new document with no selection gives no paragraph values.
    EXPECT_FALSE(RibbonState(*NewDoc(), true).IndentLeft.has_value()) << "no selection, no values";
}

TEST_F(DocPropertiesTest, ParagraphStylesNamesAndApplying)
{
    auto doc = ThreeParagraphs();
    const QString existing = doc->GetParStyle(1).StyleName;
    struct Case {
        int StyleID;
        QString Name;
        bool Ok;
    };
    // Names are compared ignoring case, blank names and 31 characters are refused, and ID -1
    // checks a name for a style not yet made.
    const Case cases[] = {
        {0, u"  "_s, false},
        {0, QString(31, u'x'), false},
        {0, existing.toUpper(), false}, // another style's name, in other case
        {1, existing, true},            // a style keeps its own name
        {-1, u"Quotation"_s, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParStyleNameProblem(*doc, c.StyleID, c.Name).isEmpty(), c.Ok) << c.Name.toStdString();

    // The name is trimmed before it is stored.
    const int created = CreateParStyleFrom(*doc, u" Quotation "_s, 0);
    ASSERT_GE(created, 0);
    EXPECT_EQ(doc->GetParStyle(created).StyleName, u"Quotation"_s);
    // A case-only variant of an existing name fails with -1.
    EXPECT_EQ(CreateParStyleFrom(*doc, u"quotation"_s, 0), -1);
    TQVParStyle style = doc->GetParStyle(created);
    style.Alignment = cpaCenter;
    style.DefaultFontStyle = 1;
    style.BorderTopThickness = 40;
    ASSERT_TRUE(UpdateParStyle(*doc, created, style));
    // The border thickness of 40 is clamped to 6.
    EXPECT_EQ(doc->GetParStyle(created).BorderTopThickness, 6);
    style.StyleName = existing;
    // Renaming to another style's name is refused.
    EXPECT_FALSE(UpdateParStyle(*doc, created, style));

    doc->SetSelection(1, 1, inpNone);
    ASSERT_TRUE(ApplyParStyleToSelection(*doc, created));
    EXPECT_EQ(doc->Word(1)->ParStyleID(), created);
    // Applying the style also gives the word the style's default font style, bold here.
    EXPECT_TRUE(doc->Word(1)->Bold()) << "the style's default font style";
    EXPECT_EQ(doc->Word(0)->ParStyleID(), 0);
    // An ID equal to the style count is out of range and refused.
    EXPECT_FALSE(ApplyParStyleToSelection(*doc, doc->ParagraphStyleCount()));
}

TEST_F(DocPropertiesTest, DocumentFontMovesTheStylesThatUsedIt)
{
    auto doc = ThreeParagraphs();
    const TDocFontFace old = ReadDocFont(*doc, dflRomanization);
    ASSERT_FALSE(old.Name.isEmpty());
    // The bold romanization size of style 0 before the change, kept to check the scaling.
    const float boldSize = doc->GetParStyle(0).DefParFontsRom[1].Size;
    TQVParStyle& other = doc->EditParStyle(1);
    // Style 1 picks its own normal font, which the document change must leave alone.
    other.DefParFontsRom[0].Name = u"Times New Roman"_s;
    const TDocFontFace face{u"Arial"_s, old.Size * 2};
    // A blank name or a size of 0 is refused.
    EXPECT_FALSE(ApplyDocFont(*doc, dflRomanization, {u" "_s, 12}));
    EXPECT_FALSE(ApplyDocFont(*doc, dflRomanization, {u"Arial"_s, 0}));
    ASSERT_TRUE(ApplyDocFont(*doc, dflRomanization, face));
    EXPECT_EQ(ReadDocFont(*doc, dflRomanization), face);
    EXPECT_EQ(doc->GetParStyle(0).DefParFontsRom[1].Name, u"Arial"_s);
    // Fonts that used the document font take the new name, and their sizes scale by the new normal
    // size over the old, here by 2.
    EXPECT_EQ(doc->GetParStyle(0).DefParFontsRom[1].Size, boldSize * 2) << "sizes scale with the normal size";
    EXPECT_EQ(doc->GetParStyle(1).DefParFontsRom[0].Name, u"Times New Roman"_s)
        << "a style's own choice stays";
    // The simplified fonts are untouched by a romanization change.
    EXPECT_EQ(doc->GetParStyle(0).DefParFontsSimp[0].Name, ReadDocFont(*doc, dflSimplified).Name);
    // Applying the same face again changes nothing.
    EXPECT_FALSE(ApplyDocFont(*doc, dflRomanization, face));

    // One style's own font: its bold font follows, the document's stay.
    TQVParStyle style = doc->GetParStyle(0);
    // On a copy of style 0, the size face.Size / 2 equals the old size, so the bold size scales by
    // 1/2 back to boldSize.
    ASSERT_TRUE(SetStyleFont(style, dflRomanization, {u"Times New Roman"_s, face.Size / 2}));
    EXPECT_EQ(style.DefParFontsRom[1].Name, u"Times New Roman"_s);
    EXPECT_EQ(style.DefParFontsRom[1].Size, boldSize);
    EXPECT_EQ(StyleFont(*doc, style, dflRomanization), (TDocFontFace{u"Times New Roman"_s, face.Size / 2}));
    // Changing the copy touches only that style, not the document's font.
    EXPECT_EQ(ReadDocFont(*doc, dflRomanization), face);
    // A size of 500 is refused.
    EXPECT_FALSE(SetStyleFont(style, dflRomanization, {u"Arial"_s, 500}));
}

TEST_F(DocPropertiesTest, LanguagesRefuseMismatchesAndKeepDefinitions)
{
    auto doc = NewDoc();
    doc->ClearDefLanguages();
    doc->SetDefLanguageName(1, u"English"_s);
    doc->SetDefLanguageName(2, u"French"_s);
    doc->SetMainRomanization(RomSchemePinyinMarks);
    TQVWord* word = AddWord(*doc, u"银行"_s);
    word->SetDefs(1, u"bank"_s);
    word->SetDefs(2, u"banque"_s);
    const TDocLanguageValues current = ReadDocLanguages(*doc);
    // The starting values must be valid, so each wrong case below fails only through its own
    // change.
    ASSERT_TRUE(DocLanguagesProblem(current).isEmpty()) << DocLanguagesProblem(current).toStdString();

    // Each change breaks one rule; the problem check must report it and the apply must refuse it.
    const std::function<void(TDocLanguageValues&)> wrong[] = {
        [](TDocLanguageValues& v) { v.SubLanguage = v.MainLanguage; },
        [](TDocLanguageValues& v) { v.SubRomanization = RomSchemePinyinDigits; },
        [](TDocLanguageValues& v) { v.OutputLanguage = 2, v.SubLanguage = 0, v.MainLanguage = 1; },
        [](TDocLanguageValues& v) { v.OutputRomanization = RomSchemeYaleMarks; },
        [](TDocLanguageValues& v) { v.DefLanguages[2] = u" English"_s; },
        [](TDocLanguageValues& v) { v.OutputDefLangID = 5; },
        [](TDocLanguageValues& v) { v.MainRomanization = 9; },
    };
    for (std::size_t i = 0; i < std::size(wrong); ++i) {
        // Each case starts again from the valid values.
        TDocLanguageValues values = current;
        wrong[i](values);
        EXPECT_FALSE(DocLanguagesProblem(values).isEmpty()) << i;
        EXPECT_FALSE(ApplyDocLanguages(*doc, values)) << i;
    }

    // Swapping two names keeps every definition in its slot; an emptied slot loses its definitions.
    TDocLanguageValues values = current;
    // Slot i of DefLanguages holds language ID i + 1, so English moves to ID 2.
    values.DefLanguages[0] = u"French"_s;
    values.DefLanguages[1] = u"English"_s;
    values.SubLanguage = 2;
    values.SubRomanization = RomSchemeJyutpingDigits;
    ASSERT_TRUE(ApplyDocLanguages(*doc, values));
    EXPECT_EQ(doc->GetDefLanguageID(u"English"_s), 2);
    // Definitions stay with their slots, so slot 1 keeps "bank" although it is now named French.
    EXPECT_EQ(word->Defs(1), u"bank"_s);
    EXPECT_EQ(doc->SubRomanization(), RomSchemeJyutpingDigits);
    EXPECT_EQ(doc->SubLanguage(), 2);
    // Emptying slot 2 removes the language now named English, and with it every word's definitions
    // in that slot.
    values.DefLanguages[1].clear();
    values.OutputDefLangID = 1;
    EXPECT_EQ(RemovedDefLanguages(*doc, values), QStringList{u"English"_s});
    ASSERT_TRUE(ApplyDocLanguages(*doc, values));
    EXPECT_TRUE(word->Defs(2).isEmpty());
    EXPECT_EQ(word->Defs(1), u"bank"_s);
    // Read back, the document reports exactly the applied values.
    EXPECT_EQ(ReadDocLanguages(*doc), values);
}

TEST_F(DocPropertiesTest, LinksRefuseTakenBookmarksAndStoreCleanNames)
{
    auto doc = NewDoc();
    AddWord(*doc, u"第一"_s)->EditNamedRange().Name = u"Intro"_s;
    AddWord(*doc, u"注"_s);
    doc->SetSelection(1, 1, inpNone);
    TLinkValues values = ReadLinks(*doc);
    EXPECT_TRUE(values.Bookmark.isEmpty());
    // Bookmark names clash ignoring case, so "intro" is refused against "Intro".
    values.Bookmark = u"intro"_s;
    EXPECT_FALSE(LinkProblem(*doc, values).isEmpty());
    EXPECT_FALSE(ApplyLinks(*doc, values));
    values.Bookmark = u" Note\\1 "_s;
    values.ShowInPDFOutline = true;
    values.PDFOutlineLevel = 9;
    values.Destination = u"Intro"_s;
    values.Italic = true;
    ASSERT_TRUE(ApplyLinks(*doc, values));
    const TDocRange& range = doc->Word(1)->NamedRange();
    // The stored name is trimmed and loses the backslash.
    EXPECT_EQ(range.Name, u"Note1"_s);
    // Outline level 9 is clamped to 5.
    EXPECT_EQ(range.PDFOutlineLevel, 5);
    EXPECT_EQ(range.Destination, u"Intro"_s);
    // The italic setting is the document's, not the word's.
    EXPECT_TRUE(doc->fReferencesItalic);
    EXPECT_FALSE(ApplyLinks(*doc, ReadLinks(*doc)));
    doc->SetSelection(0, 0, inpNone);
    // With word 0 selected, its own "Intro" is no clash.
    EXPECT_TRUE(LinkProblem(*doc, ReadLinks(*doc)).isEmpty()) << "a word keeps its own bookmark";
}

TEST_F(DocPropertiesTest, WordFormatLeavesMixedValuesAlone)
{
    auto doc = NewDoc();
    AddWord(*doc, u"银行"_s)->SetBold(true);
    AddWord(*doc, u"我"_s);
    doc->SetSelection(0, 1, inpNone);
    TWordFormatValues values = ReadWordFormat(*doc);
    // Mixed bold reads as empty, while superscript, false in both words, reads false.
    EXPECT_FALSE(values.Bold.has_value());
    EXPECT_EQ(values.Superscript, false);
    values.Superscript = true;
    values.CharacterColor = kColorRed;
    ASSERT_TRUE(ApplyWordFormat(*doc, values));
    // Bold, left empty, stays as each word had it.
    EXPECT_TRUE(doc->Word(0)->Bold());
    EXPECT_FALSE(doc->Word(1)->Bold());
    EXPECT_TRUE(doc->Word(1)->Superscript());
    ASSERT_NE(doc->Word(1)->OverrideFont(wfkTrad), nullptr);
    // The colour is carried by the word's traditional override font.
    EXPECT_EQ(doc->Word(1)->OverrideFont(wfkTrad)->ForeColor, kColorRed);
    // Reading back and applying unchanged values reports no change.
    EXPECT_FALSE(ApplyWordFormat(*doc, ReadWordFormat(*doc)));
    values.CharacterColor = kColorNone;
    ASSERT_TRUE(ApplyWordFormat(*doc, values));
    EXPECT_EQ(doc->Word(1)->Data().FOverrideFonts.Get(), nullptr)
        << "a word without its own colour carries no font";
}

} // namespace
} // namespace qv::test
