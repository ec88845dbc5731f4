// The editor's colour choices, the reset of notes and the automatic headings.

#include "core/documents/document_fixture.h"
#include "core/editor/view_commands.h"

using namespace Qt::StringLiterals;

namespace qv::test {
namespace {

class ViewCommandsTest : public DocumentTest {
protected:
    // One paragraph per text.
    static void AddParagraphs(TQVDocument& doc, const QStringList& texts)
    {
        // Each text becomes one word ending its own paragraph; UpdateParStyles then recomputes the
        // paragraph styles that StyleNames reads.
        for (const QString& text : texts)
            AddWord(doc, text)->SetEndParagraph(true);
        doc.UpdateParStyles();
    }
    static QStringList StyleNames(const TQVDocument& doc)
    {
        QStringList names;
        // Each paragraph's style is read through its last word, the one GetParagraphRange gives as
        // EndWord.
        for (int p = 0; p < doc.GetParagraphCount(); ++p)
            names << doc.GetWordParStyle(doc.GetParagraphRange(p).EndWord).StyleName;
        return names;
    }
};

TEST_F(ViewCommandsTest, ColorChoicesToggleAndExcludeBlackAndWhite)
{
    auto doc = NewDoc();
    struct Step {
        TColorChoice Choice;
        bool Changed;
        TColor Mono;
        bool Chin, Rom, Def, Highlight;
    };
    constexpr TColor none = kColorNone, black = kColorBlack;
    // All steps act on one document, so flags carry over: the checked ToneCharsAndRom chosen again
    // turns both off, any tone choice ends black and white, BlackAndWhite sets black while keeping
    // the tone flags, ToneDefs and HighlightUnchecked add to what is on, and a repeated
    // NoSpecialColors reports no change.
    const Step steps[] = {
        {TColorChoice::ToneChars, true, none, true, false, false, false},
        {TColorChoice::ToneRom, true, none, false, true, false, false},
        {TColorChoice::ToneCharsAndRom, true, none, true, true, false, false},
        {TColorChoice::ToneCharsAndRom, true, none, false, false, false, false}, // checked: off
        {TColorChoice::BlackAndWhite, true, black, false, false, false, false},
        {TColorChoice::ToneChars, true, none, true, false, false, false}, // ends black and white
        {TColorChoice::ToneDefs, true, none, true, false, true, false},
        {TColorChoice::HighlightUnchecked, true, none, true, false, true, true},
        {TColorChoice::BlackAndWhite, true, black, true, false, true, true},
        {TColorChoice::NoSpecialColors, true, none, false, false, false, false},
        {TColorChoice::NoSpecialColors, false, none, false, false, false, false},
    };
    int n = 0;
    for (const Step& s : steps) {
        // Marking the document saved before each step lets Saved() show whether this step alone
        // changed it.
        doc->SetSaved(true);
        EXPECT_EQ(ApplyColorChoice(*doc, Options(), s.Choice), s.Changed) << n;
        EXPECT_EQ(doc->fOutputMonoColor, s.Mono) << n;
        EXPECT_EQ(doc->fOutputToneColorsChin, s.Chin) << n;
        EXPECT_EQ(doc->fOutputToneColorsRom, s.Rom) << n;
        EXPECT_EQ(doc->fOutputToneColorsDef, s.Def) << n;
        EXPECT_EQ(doc->fHighlightUnchecked, s.Highlight) << n;
        EXPECT_EQ(doc->Saved(), !s.Changed) << n;
        ++n;
    }
    // After the last step no special colours are on, so only NoSpecialColors reads as checked.
    EXPECT_TRUE(ColorChoiceChecked(*doc, Options(), TColorChoice::NoSpecialColors));
    EXPECT_FALSE(ColorChoiceChecked(*doc, Options(), TColorChoice::ToneChars));
    (void)ApplyColorChoice(*doc, Options(), TColorChoice::ToneCharsAndRom);
    // ToneCharsAndRom is its own choice: with both flags on, ToneChars does not read as checked.
    EXPECT_TRUE(ColorChoiceChecked(*doc, Options(), TColorChoice::ToneCharsAndRom));
    EXPECT_FALSE(ColorChoiceChecked(*doc, Options(), TColorChoice::ToneChars));
    EXPECT_FALSE(ColorChoiceChecked(*doc, Options(), TColorChoice::NoSpecialColors));
}

TEST_F(ViewCommandsTest, ColorSchemesReplaceBothToneArrays)
{
    auto doc = NewDoc();
    // lookup differs from the built-in colours in one entry, so the document can only equal it
    // after the lookup scheme has been copied in.
    TToneColorArray lookup = DefaultToneColors();
    lookup[1] = 0x123456;
    Options().SetToneColorsMand(lookup);
    ASSERT_TRUE(ApplyColorChoice(*doc, Options(), TColorChoice::SchemeLookup));
    EXPECT_EQ(doc->ToneColorsMand, lookup);
    EXPECT_EQ(doc->ToneColorsCant, Options().ToneColorsCant());
    EXPECT_TRUE(ColorChoiceChecked(*doc, Options(), TColorChoice::SchemeLookup));
    EXPECT_FALSE(ColorChoiceChecked(*doc, Options(), TColorChoice::SchemeBuiltIn));
    // Applying the scheme already in use reports no change.
    EXPECT_FALSE(ApplyColorChoice(*doc, Options(), TColorChoice::SchemeLookup));
    // Switching back to the built-in scheme restores DefaultToneColors.
    ASSERT_TRUE(ApplyColorChoice(*doc, Options(), TColorChoice::SchemeBuiltIn));
    EXPECT_EQ(doc->ToneColorsMand, DefaultToneColors());
}

TEST_F(ViewCommandsTest, ResetNotesByKind)
{
    // Paragraphs: main text with a footnote source, a footnote by its named style, a paragraph
    // note by its own style, a paragraph note by its named style.
    const auto build = [this] {
        auto doc = NewDoc();
        AddParagraphs(*doc, {u"甲"_s, u"乙"_s, u"丙"_s, u"丁"_s});
        doc->Word(0)->SetFootnoteSource(true);
        doc->SetWordParStyleID(1, 1, doc->GetParStyleID(u"Footnote 1"_s), -1, false);
        // ForceCustomParStyle returns an index into CustomParStyles, used here to retype that
        // custom style as a paragraph note.
        const int own = doc->ForceCustomParStyle(2);
        doc->CustomParStyles()[std::size_t(own)].ParType = cptParagraphNote;
        doc->SetWordParStyleID(3, 3, doc->GetParStyleID(u"Paranote 1"_s), -1, false);
        return doc;
    };
    // Lists the paragraph type of every word; with one word per paragraph this is also one type
    // per paragraph.
    const auto types = [](const TQVDocument& doc) {
        std::vector<int> result;
        for (int i = 0; i < doc.WordCount(); ++i)
            result.push_back(doc.GetWordParStyle(i).ParType);
        return result;
    };
    constexpr int text = cptMainText, foot = cptFootnote, para = cptParagraphNote;
    // Changed counts reset paragraphs plus a cleared footnote source: Footnotes resets paragraph 1
    // and word 0's source, ParagraphNotes paragraphs 2 and 3, AllNotes over words 1 to 2 only
    // those two, and AllNotes over everything all four.
    const struct {
        TNoteKind Kind;
        int First, Last;
        int Changed;
        bool Source;
        std::vector<int> Types;
    } cases[] = {
        {TNoteKind::Footnotes, 0, 3, 2, false, {text, text, para, para}},
        {TNoteKind::ParagraphNotes, 0, 3, 2, true, {text, foot, text, text}},
        {TNoteKind::AllNotes, 1, 2, 2, true, {text, text, text, para}}, // only the selection
        {TNoteKind::AllNotes, 0, 3, 4, false, {text, text, text, text}},
    };
    // Each case starts from a freshly built document so earlier resets do not carry over.
    for (const auto& c : cases) {
        auto doc = build();
        EXPECT_EQ(ResetNotes(*doc, c.First, c.Last, c.Kind), c.Changed) << int(c.Kind);
        EXPECT_EQ(doc->Word(0)->FootnoteSource(), c.Source) << int(c.Kind);
        EXPECT_EQ(types(*doc), c.Types) << int(c.Kind) << " " << c.First;
    }
    // A note by its named style returns to the default style, not to a footnote look-alike.
    auto doc = build();
    (void)ResetNotes(*doc, 3, 3, TNoteKind::AllNotes);
    EXPECT_EQ(doc->GetWordParStyle(3).StyleName, u"Normal"_s);
    EXPECT_EQ(ResetNotes(*NewDoc(), 0, 0, TNoteKind::AllNotes), 0); // an empty document
}

TEST_F(ViewCommandsTest, AutoFormatFindsTitles)
{
    const QString normal = u"Normal"_s, heading = u"Heading 1"_s, sub = u"Subheading 1"_s;
    // In the first case the opening line becomes Heading 1 and the short third line Subheading 1;
    // the other rows are left Normal apart from the title after a leading empty line, and the
    // 41-character first line shows that length is already too long for a title.
    const struct {
        QStringList Texts;
        QStringList Styles;
    } cases[] = {
        {{u"标题"_s, u"第一段很长的正文。"_s, u"小标题"_s, u"第二段正文。"_s},
         {heading, normal, sub, normal}},
        // Lines of verse are no subheadings.
        {{u"静夜思"_s, u"床前明月光"_s, u"疑是地上霜"_s, u"举头望明月。"_s},
         {heading, normal, normal, normal}},
        {{u"只有一行"_s}, {normal}},                                                 // nothing follows
        {{u"第一句话。"_s, u"第二句话。"_s}, {normal, normal}},                      // sentences
        {{QString(41, u'长'), u"正文。"_s}, {normal, normal}},                       // too long for a title
        {{u""_s, u"标题"_s, u""_s, u"正文。"_s}, {normal, heading, normal, normal}}, // empty lines skipped
    };
    for (const auto& c : cases) {
        auto doc = NewDoc();
        AddParagraphs(*doc, c.Texts);
        (void)AutoFormat(*doc);
        // The first run's result is not checked; only the styles it leaves and a second run that
        // changes nothing are.
        EXPECT_EQ(StyleNames(*doc), c.Styles) << c.Texts.join(u'/').toStdString();
        EXPECT_EQ(AutoFormat(*doc), 0) << "a second run changes nothing";
    }
    // A style the user chose stays.
    auto doc = NewDoc();
    AddParagraphs(*doc, {u"标题"_s, u"正文。"_s});
    doc->SetWordParStyleID(0, 0, doc->GetParStyleID(u"Indent"_s), -1, false);
    // With the first paragraph set to Indent by hand, AutoFormat changes nothing, not even the
    // heading the first case shows it would give 标题.
    EXPECT_EQ(AutoFormat(*doc), 0);
    EXPECT_EQ(StyleNames(*doc), (QStringList{u"Indent"_s, normal}));
}

} // namespace
} // namespace qv::test
