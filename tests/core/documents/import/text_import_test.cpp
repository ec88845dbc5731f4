// Plain text into document words: the cut into lead punctuation, main text and trailing
// punctuation, line breaks and paragraphs, divisions, references and the context passes.

#include "core/documents/import/import_fixture.h"
#include "core/services/clipboard_service.h"
#include "core/services/service_slot.h"

namespace qv::test {
namespace {

using namespace Qt::StringLiterals;

// One feed between two lines gives the first word a line break inside its paragraph, while two
// feeds among three lines make each word end its own paragraph, so the choice depends on the whole
// text and not on each feed alone.
TEST_F(ImportTest, LineFeedsGiveLineBreaksOrParagraphs)
{
    auto doc = Text(u"甲\n乙"_s);
    ASSERT_EQ(Words(*doc), (QStringList{u"|甲|"_s, u"|乙|"_s}));
    EXPECT_TRUE(doc->Word(0)->InsertLF());
    EXPECT_FALSE(doc->Word(0)->EndParagraph());
    // The last word ends a paragraph although no feed follows it.
    EXPECT_TRUE(doc->Word(1)->EndParagraph());

    doc = Text(u"甲\n乙\n丙"_s);
    ASSERT_EQ(doc->WordCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(doc->Word(i)->EndParagraph()) << i;
        EXPECT_FALSE(doc->Word(i)->InsertLF()) << i;
    }
}

TEST_F(ImportTest, BlankLinesBetweenParagraphs)
{
    // A mostly Chinese text loses its empty lines; a Latin one keeps them as empty paragraphs.
    auto chinese = Text(u"甲甲甲\r\n\r\n乙乙乙\r\n\r\n丙丙丙"_s);
    // Five lines, two of them empty, give three paragraphs, and no empty word "||" is made for the
    // blank lines.
    EXPECT_EQ(chinese->GetParagraphCount(), 3);
    EXPECT_FALSE(Words(*chinese).contains(u"||"_s));
    auto doc = Text(u"one\r\n\r\ntwo"_s);
    // Each blank Latin line becomes an empty word that ends its own paragraph, so "one", a blank
    // line and "two" give three words.
    EXPECT_EQ(Words(*doc), (QStringList{u"|one|"_s, u"||"_s, u"|two|"_s}));
    EXPECT_TRUE(doc->Word(1)->EndParagraph());
    // The check sees Chinese lines split by doubled returns; Latin lines with doubled returns, or
    // Chinese lines with single returns, do not count.
    EXPECT_TRUE(HasBlankLineParagraphs(u"x甲甲\r\r乙乙\r\r丙丙x"));
    EXPECT_FALSE(HasBlankLineParagraphs(u"xaa\r\rbb\r\rccx"));
    EXPECT_FALSE(HasBlankLineParagraphs(u"x甲甲\r乙乙\r丙丙x"));
}

TEST_F(ImportTest, PunctuationAroundMainText)
{
    Options().SetConvertReplaceFullWidth(false);
    // Each expected word reads as lead punctuation, bar, main text, bar, trailing punctuation, so
    // "《|书|》，" has 《 before the main text 书 and 》， after it.
    const struct {
        QString Text;
        QStringList Words;
    } cases[] = {
        {u"《书》，"_s, {u"《|书|》，"_s}},
        {u"3.14"_s, {u"|3.14|"_s}},
        {u"1/2"_s, {u"|1/|"_s, u"|2|"_s}},
        {u"http://www.abc.com"_s, {u"|http://|"_s, u"|www.abc.com|"_s}},
        {u"“你好，”我们"_s, {u"“|你好|，”"_s, u"|我们|"_s}},
        {u"O·Brien"_s, {u"|O·Brien|"_s}},
        {u"1,2.你好"_s, {u"|1,2|."_s, u"|你好|"_s}},
        {u"a &b"_s, {u"|a|"_s, u"&|b|"_s}},
    };
    // Traced through the cases: in "1,2.你好" the comma between digits stays in the main text while
    // the period before the Chinese trails it; in "1/2" the slash ends the first word; in "a &b"
    // the ampersand after a space leads "b".
    for (const auto& c : cases)
        EXPECT_EQ(Words(*Text(c.Text)), c.Words) << c.Text.toStdString();
    // The setting makes full-width forms Western.
    Options().SetConvertReplaceFullWidth(true);
    // Only the comma and the parenthesised full-width digit become Western; the title marks 《》 are
    // kept as they are.
    EXPECT_EQ(Words(*Text(u"《书》，（１）"_s)), (QStringList{u"《|书|》,"_s, u"(|1|)"_s}));
}

TEST_F(ImportTest, SpacesAfterChineseAreDivisions)
{
    auto doc = Text(u"中文 big data"_s);
    // The space after "big" disappears from the text and both Latin words form the one main text
    // "bigdata", whose division string has seven digits, one per character.
    ASSERT_EQ(Words(*doc), (QStringList{u"|中文|"_s, u"|bigdata|"_s}));
    EXPECT_EQ(doc->Word(1)->WordDivs(), u"3004000"_s);
    // With smKeepAuto the same space still separates two words.
    EXPECT_EQ(Words(*Text(u"中文 big data"_s, smKeepAuto)),
              (QStringList{u"|中文|"_s, u"|big|"_s, u"|data|"_s}));
    // Mode 4 keeps Chinese words unsegmented; the others leave them to the segmentation.
    doc = ImportDoc();
    TextToWords(*doc, u"我们是学生"_s, smKeepStrict);
    // Both calls append to the same document, so the second check reads word 1 rather than word 0.
    EXPECT_TRUE(doc->Word(0)->Segmented());
    TextToWords(*doc, u"我们是学生"_s, smIgnoreAuto);
    EXPECT_FALSE(doc->Word(1)->Segmented());
}

TEST_F(ImportTest, FixedDivisionsReachTheSegmentation)
{
    auto doc = ImportDoc();
    QString text = u"必得永生"_s;
    NormalizeImportText(*doc, text, smIgnoreAuto);
    TextToWords(*doc, text, smIgnoreAuto);
    ASSERT_EQ(doc->WordCount(), 1);
    // The normalized text imports as a single word whose division string has four digits for its
    // four characters.
    EXPECT_EQ(doc->Word(0)->WordDivs(), u"1120"_s);
    text = u"必得永生"_s;
    NormalizeImportText(*doc, text, smKeepAuto);
    // In smKeepAuto the normalization leaves this text as given, and in smIgnoreAuto it does the
    // same for "日本书纪".
    EXPECT_EQ(text, u"必得永生"_s);
    text = u"日本书纪"_s;
    NormalizeImportText(*doc, text, smIgnoreAuto);
    EXPECT_EQ(text, u"日本书纪"_s);
}

TEST_F(ImportTest, SentenceIsSegmentedAndCompleted)
{
    Options().SetConvertReplaceFullWidth(false);
    auto doc = Text(u"《书》，我们是学生。"_s);
    // The title and the Chinese run are split apart; the run is segmented into dictionary words
    // and the full stop trails the last one.
    EXPECT_EQ(Words(*doc), (QStringList{u"《|书|》，"_s, u"|我们|"_s, u"|是|"_s, u"|学生|。"_s}));
    // The context pass also fills in the dictionary entry of each segmented word.
    EXPECT_EQ(doc->Word(1)->MainDictID(), IdOf(u"我们"_s));
}

TEST_F(ImportTest, TabsBulletsAndLineBreaks)
{
    auto doc = Text(u"甲\t乙\v丙"_s, 0, true);
    ASSERT_EQ(doc->WordCount(), 3);
    // The tab and the vertical tab both show up on the middle word, as one inserted tab and a line
    // break.
    EXPECT_EQ(doc->Word(1)->InsertTabs(), 1);
    EXPECT_TRUE(doc->Word(1)->InsertLF());

    doc = Text(u"•\t你好"_s);
    // A bullet followed by a tab becomes a symbol word of its own with empty main text; followed
    // by a space it is only lead punctuation of the next word.
    ASSERT_EQ(Words(*doc), (QStringList{u"•||"_s, u"|你好|"_s}));
    EXPECT_TRUE(doc->Word(0)->IsSymbol());
    EXPECT_EQ(doc->Word(0)->Capitalization(), 5);
    EXPECT_EQ(Words(*Text(u"• 你好"_s)), (QStringList{u"•|你好|"_s}));
}

TEST_F(ImportTest, VerseReferences)
{
    auto doc = Text(u"约翰福音3:16-18"_s);
    // The book name and the chapter-and-verse range become two words, flagged separately as book
    // and verse reference.
    ASSERT_EQ(Words(*doc), (QStringList{u"|约翰福音|"_s, u"|3:16-18|"_s}));
    EXPECT_TRUE(doc->Word(1)->IsVerseRef());
    EXPECT_TRUE(doc->Word(0)->IsBookRef());

    doc = Text(u"约翰福音3:16; 4:2"_s);
    // Each reference of a semicolon list is its own word, and the semicolon trails the first.
    ASSERT_EQ(Words(*doc), (QStringList{u"|约翰福音|"_s, u"|3:16|;"_s, u"|4:2|"_s}));
    EXPECT_TRUE(doc->Word(2)->IsVerseRef());

    doc = Text(u"犹大书5"_s);
    ASSERT_EQ(doc->WordCount(), 2);
    // A bare number after a book name still counts as a verse reference.
    EXPECT_TRUE(doc->Word(1)->IsVerseRef());

    // Numbers above 200 are no references: a rising range becomes one symbol word.
    doc = Text(u"300-315."_s);
    ASSERT_EQ(Words(*doc), (QStringList{u"|300-315|."_s}));
    EXPECT_TRUE(doc->Word(0)->IsSymbol());
    // A falling range is not joined: the hyphen trails the first number.
    EXPECT_EQ(Words(*Text(u"315-300."_s)), (QStringList{u"|315|-"_s, u"|300|."_s}));
    doc = Text(u"你12-15"_s);
    ASSERT_EQ(Words(*doc), (QStringList{u"|你|"_s, u"|12-15|"_s}));
    // After a character that is no book name the range is still a reference, though only
    // IsReference is checked here.
    EXPECT_TRUE(doc->Word(1)->IsReference());
}

TEST_F(ImportTest, CapitalEntriesOfNames)
{
    auto doc = Text(u"姓王。"_s);
    ASSERT_EQ(Words(*doc), (QStringList{u"|姓|"_s, u"|王|。"_s}));
    // After 姓 and inside title marks the surname takes the entry whose raw reading is capitalised,
    // "Wang2" and "Li3".
    EXPECT_EQ(fDict.GetCWMandRaw(doc->Word(1)->MainDictID()), u"Wang2"_s);
    doc = Text(u"《李》"_s);
    EXPECT_EQ(fDict.GetCWMandRaw(doc->Word(0)->MainDictID()), u"Li3"_s);
}

TEST_F(ImportTest, PassesLeaveEarlierWordsAlone)
{
    // The user chose the ordinary entry for a title; a later text does not overwrite it.
    auto doc = Text(u"《李》你好。"_s);
    const int ordinary = IdOfReading(u"李"_s, u"li3"_s);
    ASSERT_NE(doc->Word(0)->MainDictID(), ordinary);
    doc->Word(0)->SetMainDictID(ordinary);
    // The loaded text adds to the document: the earlier text gave two words, "《|李|》" and "|你好|。",
    // and the new one three, hence five.
    ASSERT_TRUE(LoadPlainString(*doc, fAnalysis, u"我们是学生"_s, 0, false).Ok);
    EXPECT_EQ(doc->Word(0)->MainDictID(), ordinary);
    EXPECT_EQ(doc->WordCount(), 5);
}

TEST_F(ImportTest, PasteOfTextGoesThroughTheLoader)
{
    TMemoryClipboard clipboard;
    // The in-memory clipboard is installed as the clipboard service through the given getter and
    // setter, so the pastes below read from it.
    TScopedService<TClipboardService> scoped(clipboard, &InstalledClipboard, &SetClipboard);
    ASSERT_TRUE(clipboard.PutText(u"我们是学生"_s));
    auto doc = ImportDoc();
    ASSERT_TRUE(doc->PasteFromClipboard(0, 4));
    EXPECT_EQ(Words(*doc), (QStringList{u"|我们|"_s, u"|是|"_s, u"|学生|"_s}));
    // Pasted words come out with their readings, as loaded text does.
    EXPECT_EQ(doc->Word(0)->Mandarin(), u"wo3 men5"_s);
    // Spaces between Chinese characters are taken as the source's words.
    ASSERT_TRUE(clipboard.PutText(u"我 们是"_s));
    // Pasting at WordCount appends, so mid(3) skips the three words of the first paste.
    ASSERT_TRUE(doc->PasteFromClipboard(doc->WordCount(), 3));
    EXPECT_EQ(Words(*doc).mid(3), (QStringList{u"|我|"_s, u"|们是|"_s}));
}

TEST_F(ImportTest, BoundsOnLengths)
{
    auto doc = ImportDoc();
    const TQVImportResult refused =
        LoadPlainString(*doc, fAnalysis, QString(kMaxImportChars + 1, u'a'), 0, false);
    // An over-long text is refused as a whole, with a message, before any word is added.
    EXPECT_FALSE(refused.Ok);
    EXPECT_FALSE(refused.Message.isEmpty());
    EXPECT_EQ(doc->WordCount(), 0);

    // A main text longer than a word may be is cut; every division stays a digit of its word.
    TextToWords(*doc, QString(kMaxImportWordLen + 10, u'x'), smIgnoreAuto);
    // kMaxImportWordLen + 10 characters give one full-length word and a second word of the ten
    // left over.
    ASSERT_EQ(doc->WordCount(), 2);
    EXPECT_EQ(doc->Word(0)->MainText().size(), kMaxImportWordLen);
    // The first division digit is '1' + n - 1 for a word of n characters, e.g. '5' for a word of
    // five.
    EXPECT_EQ(doc->Word(0)->WordDivs().front().unicode(), u'1' + kMaxImportWordLen - 1);
    EXPECT_TRUE(doc->Word(0)->SegmentChecked());
}

TEST_F(ImportTest, EmptyTextAppendsNothing)
{
    auto doc = Text(QString());
    // Neither empty text nor whitespace alone yields a word, not even an empty paragraph.
    EXPECT_EQ(doc->WordCount(), 0);
    doc = Text(u" \r\n\t "_s);
    EXPECT_EQ(doc->WordCount(), 0);
}

} // namespace
} // namespace qv::test
