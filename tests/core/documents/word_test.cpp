/*
 * Checks the rules a single document word keeps on its own: its defaults, clamped setters,
 * mutually exclusive bold and italic, override fonts held only while active, and the text, tag and
 * tone strings it derives. The fixture gives each test a fresh document, and Word() appends a word
 * to it, 你好 unless told otherwise, so several words in one test belong to the same document. Some
 * outputs, such as plain text and trailing punctuation, also depend on document settings changed
 * in the middle of a test.
 */
#include "document_fixture.h"

using namespace Qt::StringLiterals;

namespace qv::test {
namespace {

class WordTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        fDoc = NewDoc();
    }
    // Appends a word with the given main text to fDoc and returns the document's word.
    TQVWord& Word(const QString& main = u"你好"_s) { return *AddWord(*fDoc, main); }
    std::unique_ptr<TQVDocument> fDoc;
};

TEST_F(WordTest, NewWordHasTheDefaultsAndNoFontsOfItsOwn)
{
    const TQVWord& word = Word();
    // A new word is drawn at 100 percent, its IDs start at -1 and no override-font block is
    // allocated.
    EXPECT_EQ(word.FontSizePercent(), 100);
    EXPECT_EQ(word.CustomParStyleID(), -1);
    EXPECT_EQ(word.MainDictID(), -1);
    EXPECT_EQ(word.SuffixDictID(), -1);
    EXPECT_EQ(word.SectionID(), -1);
    EXPECT_EQ(word.ChapterID(), -1);
    EXPECT_EQ(word.ItemID(), -1);
    EXPECT_TRUE(word.ReqCheckYiBuTones());
    EXPECT_EQ(word.Data().FOverrideFonts.Get(), nullptr);
}

TEST_F(WordTest, OverrideFontsAreHeldOnlyWhileOneIsActive)
{
    TQVWord& word = Word();
    TQVFont font;
    font.Name = u"SimHei"_s;
    font.Size = 20;
    font.OverrideActive = true;
    word.SetOverrideFont(wfkTrad, font);
    // An active override on the traditional font allocates the block, while the simplified slot
    // stays empty.
    ASSERT_NE(word.OverrideFont(wfkTrad), nullptr);
    EXPECT_EQ(word.OverrideFont(wfkSimp), nullptr);
    font.OverrideActive = false;
    word.SetOverrideFont(wfkTrad, font);
    // Setting the only active override inactive frees the whole block again.
    EXPECT_EQ(word.Data().FOverrideFonts.Get(), nullptr);
}

TEST_F(WordTest, BoldAndItalicExcludeEachOther)
{
    TQVWord& word = Word();
    word.SetItalic(true);
    // The later of bold and italic wins and clears the other.
    word.SetBold(true);
    EXPECT_TRUE(word.Bold());
    EXPECT_FALSE(word.Italic());
    word.SetItalic(true);
    EXPECT_FALSE(word.Bold());
    EXPECT_TRUE(word.Italic());
}

TEST_F(WordTest, SettersClampTheirValues)
{
    TQVWord& word = Word();
    word.SetFontSizePercent(5);
    // Font size is clamped to 10..1000 percent.
    EXPECT_EQ(word.FontSizePercent(), 10);
    word.SetFontSizePercent(2000);
    EXPECT_EQ(word.FontSizePercent(), 1000);
    word.SetSuffixLen(9);
    // The suffix is clamped to one less than the main text length: 1 for "你好", 0 for "好"; for
    // empty text the raw field stays 0.
    EXPECT_EQ(word.SuffixLen(), 1);
    TQVWord& single = Word(u"好"_s);
    single.SetSuffixLen(9);
    EXPECT_EQ(single.SuffixLen(), 0);
    TQVWord& empty = Word(QString());
    empty.SetSuffixLen(3);
    EXPECT_EQ(empty.Data().FSuffixLen, 0);
    word.SetInsertTabs(2'000'000'000);
    // The tab count is clamped to kMaxWordTabs, and plain text writes exactly that many tabs.
    EXPECT_EQ(word.InsertTabs(), kMaxWordTabs);
    EXPECT_EQ(word.GetPlainText(ttyAuto).count(u'\t'), kMaxWordTabs);
}

TEST_F(WordTest, SuffixLongerThanTheChangedTextReadsAsZero)
{
    TQVWord& word = Word(u"学生们"_s);
    word.SetSuffixLen(2);
    word.SetMainText(u"书"_s);
    // The stored suffix of 2 exceeds what the new one-character text allows, so it reads as 0 and
    // MainTextNoSuffix keeps the whole text.
    EXPECT_EQ(word.SuffixLen(), 0);
    EXPECT_EQ(word.MainTextNoSuffix(), u"书"_s);
}

TEST_F(WordTest, ReadingFieldsWithAmpersand)
{
    TQVWord& word = Word();
    word.SetMandarinFields(u"ni3 hao3&"_s);
    // The fields are split at '&'; with an empty second field Mandarin2 reads as the first, and
    // the combined fields come back as set.
    EXPECT_EQ(word.Mandarin(), u"ni3 hao3"_s);
    EXPECT_EQ(word.Mandarin2(), u"ni3 hao3"_s);
    EXPECT_EQ(word.MandarinFields(), u"ni3 hao3&"_s);
    word.SetCantoneseFields(u"nei5 hou2&nei5 hou3"_s);
    EXPECT_EQ(word.CantoneseFields(), u"nei5 hou2&nei5 hou3"_s);
    word.SetMandarinFields(u"hao3"_s);
    // Without '&' there is no second reading.
    EXPECT_TRUE(word.Mandarin2().isEmpty());
}

TEST_F(WordTest, PageBreakReadsAsLineBreakOnlyWithoutParagraphEnd)
{
    TQVWord& word = Word();
    word.SetInsertPageBreak(true);
    EXPECT_TRUE(word.InsertLF());
    word.SetEndParagraph(true);
    // Once the word ends a paragraph, its page break no longer reads as a line break.
    EXPECT_FALSE(word.InsertLF());
}

TEST_F(WordTest, TrimTrailingPunctRemovesOneItemPerCall)
{
    TQVWord& word = Word();
    word.SetEndParagraph(true);
    word.SetInsertTabs(2);
    word.SetTrailPunct(u"。"_s);
    // Each call removes one trailing item, the paragraph end first, then one tab per call, then
    // the punctuation, so four calls empty this word.
    word.TrimTrailingPunct(false);
    EXPECT_FALSE(word.EndParagraph());
    EXPECT_EQ(word.InsertTabs(), 2);
    word.TrimTrailingPunct(false);
    EXPECT_EQ(word.InsertTabs(), 1);
    word.TrimTrailingPunct(false);
    word.TrimTrailingPunct(false);
    EXPECT_TRUE(word.TrailPunct().isEmpty());
}

TEST_F(WordTest, TagStringFollowsTheFixedOrder)
{
    ASSERT_GE(fDoc->ParagraphStyleCount(), 3);
    TQVWord& word = Word();
    word.SetEndParagraph(true);
    word.SetParStyleID(2);
    word.SetChapterID(3);
    word.SetBold(true);
    // The tags come out as bold, paragraph style, chapter, whatever order the setters ran in.
    EXPECT_EQ(word.GetTagString(), u"\\b\\p2\\cp3"_s);

    TQVWord& marked = Word();
    marked.SetInsertTabs(2);
    marked.SetCapitalization(2);
    marked.SetKeepWithNextWd(true);
    marked.EditNamedRange().Name = u"a\\b"_s;
    marked.EditNamedRange().GlobalScope = true;
    marked.EditNamedRange().Destination = u"x;y"_s;
    // Tabs, capitalization, keep-with-next, bookmark and link follow in that order; global scope
    // adds "$", the backslash is dropped from the name and ';' in the destination becomes ':'.
    EXPECT_EQ(marked.GetTagString(), u"\\t2\\uc\\j\\bm{\"$ab\"}\\lnk{\"x:y\"}"_s);
}

TEST_F(WordTest, MiddleDotAsTrailingPunctuationRemovesTheSpace)
{
    TQVWord& word = Word();
    word.SetTrailPunct(u"·"_s);
    // A trailing middle dot leaves no space after the word, with a width ratio of 0.
    EXPECT_TRUE(word.NoSpaceAfter());
    EXPECT_EQ(word.SpaceWHRatio(), 0);
}

TEST_F(WordTest, PlainTextAndWesternPunctuation)
{
    TQVWord& word = Word();
    word.SetLeadPunct(u"《"_s);
    word.SetTrailPunct(u"》。"_s);
    word.SetMandarin(u"ni3 hao3"_s);
    word.SetInsertStop(true);
    word.SetEndParagraph(true);
    word.SetFootnoteSource(true);
    // Plain text puts "*" before the lead punctuation and a space and CR LF after the paragraph
    // end.
    EXPECT_EQ(word.GetPlainText(ttySimpChinese), u"*《你好》。 \r\n"_s);
    fDoc->SetMainRomanization(2);
    fDoc->SetOutputRomanization(2);
    // With romanization 2 the syllables are joined by a hyphen and the Chinese title marks and
    // full stop come out Western.
    EXPECT_EQ(word.GetPlainText(ttyMandarin), u"*«ni3-hao3». \r\n"_s);
    fDoc->SetOutputLanguage(0);
    EXPECT_EQ(word.TrailPunctOutput(), u"».");
}

TEST_F(WordTest, ToneDigits)
{
    TQVWord& word = Word();
    word.SetMandarin(u"ni3 hao"_s);
    // A syllable without a tone digit counts as 0.
    EXPECT_EQ(word.GetToneNumbersChar(true), u"30"_s);
    EXPECT_EQ(word.GetToneNumberDef(true), u"3"_s);
    word.SetMandarin(u"ni3 hao3"_s);
    // One digit for each of the eight characters of "ni3-hao3".
    EXPECT_EQ(word.GetToneNumbersRom(2, true), u"33303333"_s); // "ni3-hao3"
    EXPECT_TRUE(word.GetToneNumbersRom(22, true).isEmpty());
}

TEST_F(WordTest, DistinctTextAndSegmentCheck)
{
    TQVWord& word = Word();
    word.SetDefs(2, u"hello"_s);
    // Definitions sit in tab-separated columns, so slot 2's text lies between two tabs.
    EXPECT_EQ(word.DistinctText().count(u'\t'), 13);
    EXPECT_TRUE(word.DistinctText().contains(u"\t\thello\t"_s));
    word.SetWordDivs(u"2"_s);
    // A division "2" marks the segment checked, while "1" leaves it unchecked.
    word.SetSegChkFromWdDivs();
    EXPECT_TRUE(word.SegmentChecked());
    word.SetWordDivs(u"1"_s);
    word.SetSegChkFromWdDivs();
    EXPECT_FALSE(word.SegmentChecked());
}

TEST_F(WordTest, FormattingIsCopiedWithoutTheText)
{
    TQVWord& source = Word();
    source.SetItalic(true);
    source.SetFontSizePercent(150);
    TQVWord& target = Word(u"书"_s);
    target.GetWordFormatting(source);
    EXPECT_TRUE(target.Italic());
    EXPECT_EQ(target.FontSizePercent(), 150);
    // Only formatting is copied; the target keeps its own text.
    EXPECT_EQ(target.MainText(), u"书"_s);
}

} // namespace
} // namespace qv::test
