/*
 * Tests the word commands on small documents: where an automatic split falls in a word, how
 * splitting the selected word yields content-locked parts, and how inserting a blank word and
 * backspacing change the word list and the selection. Dict turns a set of strings into the
 * dictionary predicate the commands take, and MainTexts joins each word's leading punctuation,
 * main text and trailing punctuation so results compare as plain strings.
 */
#include "core/documents/document_fixture.h"
#include "core/editor/word_commands.h"

#include <set>

using namespace Qt::StringLiterals;

namespace qv::test {
namespace {

class WordCommandsTest : public DocumentTest {
protected:
    static TIsDictWord Dict(std::set<QString> words)
    {
        return [words = std::move(words)](QStringView text) { return words.contains(text.toString()); };
    }
    static QStringList MainTexts(const TQVDocument& doc)
    {
        QStringList texts;
        for (int i = 0; i < doc.WordCount(); ++i)
            texts << doc.Word(i)->LeadPunct() + doc.Word(i)->MainText() + doc.Word(i)->TrailPunct();
        return texts;
    }
};

TEST_F(WordCommandsTest, AutoSplitPlaces)
{
    auto doc = NewDoc();
    struct Case {
        QString Text;
        QString Rom;
        int Suffix;
        std::set<QString> Words;
        int Expected;
    };
    // The result is how many characters stay in the first part: a single character gives 0, a
    // suffix of 1 cuts before 了, the reading's hyphen after zuo4 gives 2 and its underscore after
    // gong1 gives 1, dictionary words pick the cut, and with nothing else the cut falls before the
    // last character.
    const Case cases[] = {
        {u"银"_s, {}, 0, {}, 0},
        {u"银行"_s, {}, 0, {}, 1},
        {u"吃饭了"_s, {}, 1, {u"吃"_s}, 2},                   // before the suffix
        {u"工作人"_s, u"gong1 zuo4-ren2"_s, 0, {u"工"_s}, 2}, // at the reading's mark
        {u"工作人"_s, u"gong1_zuo4 ren2"_s, 0, {}, 1},
        {u"银行工作"_s, {}, 0, {u"银"_s, u"银行"_s, u"工作"_s}, 2}, // both parts are words
        {u"河岸边上"_s, {}, 0, {u"河"_s, u"河岸"_s}, 2},            // longest first word
        {u"一二三四"_s, {}, 0, {}, 3},                              // before the last
    };
    // One document collects each case's word, since the position is computed from the word passed
    // in.
    for (const Case& c : cases) {
        TQVWord* word = AddWord(*doc, c.Text);
        word->SetMainRomRawText(c.Rom);
        word->SetSuffixLen(c.Suffix);
        EXPECT_EQ(AutoSplitPosition(*word, Dict(c.Words)), c.Expected) << c.Text.toStdString();
    }
}

TEST_F(WordCommandsTest, SplitLocksTheParts)
{
    auto doc = NewDoc();
    AddWord(*doc, u"银行工作"_s, u"“"_s, u"。"_s);
    doc->SetSelection(0, 0, inpAfterSel);
    // SingleChars gives four words: the opening quote stays with the first, the full stop with the
    // last, each part is content-locked and the selection stays on word 0.
    ASSERT_TRUE(SplitSelectedWord(*doc, TSplitKind::SingleChars, 0, Dict({})));
    EXPECT_EQ(MainTexts(*doc), (QStringList{u"“银"_s, u"行"_s, u"工"_s, u"作。"_s}));
    for (int i = 0; i < doc->WordCount(); ++i)
        EXPECT_TRUE(doc->Word(i)->ContentLocked()) << i;
    EXPECT_EQ(doc->SelStart(), 0);
    // A one-character word cannot be split, nor a cut outside the word.
    EXPECT_FALSE(SplitSelectedWord(*doc, TSplitKind::Auto, 0, Dict({})));
    AddWord(*doc, u"河岸边"_s);
    doc->SetSelection(4, 4, inpAfterSel);
    // AfterN 3 on the three-character 河岸边 would leave nothing after the cut and fails; AfterN 2
    // leaves 边 as word 5, after the four earlier parts.
    EXPECT_FALSE(SplitSelectedWord(*doc, TSplitKind::AfterN, 3, Dict({})));
    EXPECT_TRUE(SplitSelectedWord(*doc, TSplitKind::AfterN, 2, Dict({})));
    EXPECT_EQ(doc->Word(5)->MainText(), u"边"_s);
}

TEST_F(WordCommandsTest, InsertAndBackspace)
{
    auto doc = NewDoc();
    // On an empty document the blank word becomes word 0, selected with no insertion point.
    InsertBlankWord(*doc);
    ASSERT_EQ(doc->WordCount(), 1);
    EXPECT_EQ(doc->SelStart(), 0);
    EXPECT_EQ(doc->InsertionPoint(), inpNone);
    // Clearing the words lets the second half start from an empty document.
    doc->Words().Clear();

    AddWord(*doc, u"我"_s);
    AddWord(*doc, u"银行"_s, {}, u"，"_s)->SetEndParagraph(true);
    doc->SetSelection(1, 1, inpAfterSel);
    // Inserting after word 1, which ended the paragraph, puts the blank at 2, selects it and moves
    // the paragraph end onto it.
    InsertBlankWord(*doc);
    ASSERT_EQ(doc->WordCount(), 3);
    EXPECT_EQ(doc->SelStart(), 2);
    EXPECT_TRUE(doc->Word(2)->MainText().isEmpty());
    EXPECT_TRUE(doc->Word(2)->EndParagraph());
    EXPECT_FALSE(doc->Word(1)->EndParagraph());

    // Backspace after the blank word deletes it; after 银行， it takes the comma, then the word.
    ASSERT_TRUE(BackspaceAtSelection(*doc));
    EXPECT_EQ(MainTexts(*doc), (QStringList{u"我"_s, u"银行，"_s}));
    ASSERT_TRUE(BackspaceAtSelection(*doc));
    EXPECT_EQ(MainTexts(*doc), (QStringList{u"我"_s, u"银行"_s}));
    ASSERT_TRUE(BackspaceAtSelection(*doc));
    EXPECT_EQ(MainTexts(*doc), QStringList{u"我"_s});
    // Before the first word there is nothing to delete.
    doc->SetSelection(0, 0, inpBeforeSel);
    EXPECT_FALSE(BackspaceAtSelection(*doc));
}

} // namespace
} // namespace qv::test
