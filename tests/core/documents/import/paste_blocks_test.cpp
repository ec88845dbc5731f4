// Pasting long clipboard texts: the blocks they are read in, progress and Cancel, the size limit,
// and that a paste which stops changes nothing.

#include "core/documents/import/import_fixture.h"
#include "core/documents/paste_text.h"
#include "core/services/cancel_flag.h"
#include "core/services/clipboard_service.h"
#include "core/services/progress.h"
#include "core/services/prompt_service.h"
#include "core/services/service_slot.h"
#include "fakes/scripted_prompts.h"

namespace qv::test {
namespace {

using namespace Qt::StringLiterals;

// Counts the reports; sets the cancel flag at the report CancelAt (0: never).
class TCountingProgress final : public TQVOnProgress {
public:
    // Tests pasting clipboard text in blocks. SplitTextAtLines and UnifyLineBreaks are checked
    // against tables. A TMemoryClipboard installed for each test then feeds PasteBeforeSelection,
    // PasteOverSelection and AutoPaste. TCountingProgress records each progress value and can set
    // the global cancel flag at a chosen report; TearDown clears the flag again. The tests compare
    // words, with their paragraph and line-break marks, before and after a paste. A cancelled,
    // empty or refused paste must leave the document as it was, and a paste read in blocks must
    // give the same words as one read whole.
    explicit TCountingProgress(int cancelAt = 0) : fCancelAt(cancelAt) {}
    void SetProgress(int value, bool, const QString&) override
    {
        Values.push_back(value);
        // Values.size() already counts this report, so cancelAt 1 cancels at the first report, and
        // 0 never matches.
        if (int(Values.size()) == fCancelAt)
            SetUserCancel(true);
    }
    std::vector<int> Values;

private:
    int fCancelAt;
};

class PasteBlocksTest : public ImportTest {
protected:
    void SetUp() override
    {
        ImportTest::SetUp();
        // Installs fClipboardService as the clipboard through InstalledClipboard and SetClipboard.
        // TearDown resets it before the base fixture is torn down.
        fScopedClipboard = std::make_unique<TScopedService<TClipboardService>>(
            fClipboardService, &InstalledClipboard, &SetClipboard);
    }
    void TearDown() override
    {
        // The cancel flag is global; clearing it here keeps a test that failed after cancelling
        // from spoiling the next one.
        SetUserCancel(false);
        fScopedClipboard.reset();
        ImportTest::TearDown();
    }
    // Words with their paragraph and line-break marks.
    static QStringList Marked(const TQVDocument& doc)
    {
        QStringList words = Words(doc);
        for (int i = 0; i < doc.WordCount(); ++i)
            words[i] += doc.Word(i)->EndParagraph() ? u"¶"_s : doc.Word(i)->InsertLF() ? u"↲"_s : QString();
        return words;
    }
    // A document of two words, the second selected.
    std::unique_ptr<TQVDocument> TwoWords()
    {
        auto doc = ImportDoc();
        AddWord(*doc, u"我们"_s);
        AddWord(*doc, u"是"_s)->SetEndParagraph(true);
        doc->SetSelection(1, 1, inpNone);
        return doc;
    }

    TMemoryClipboard fClipboardService;
    TScopedPrompts fPrompts;
    std::unique_ptr<TScopedService<TClipboardService>> fScopedClipboard;
};

TEST_F(PasteBlocksTest, BlocksEndAfterLinesOrSentences)
{
    // A block ends after a run of line breaks or after a sentence end, if one lies within Max
    // characters; otherwise it is cut at Max. A cut never falls inside a surrogate pair. In ab😀cd
    // with Max 3, the emoji would straddle the cut, so the first block is only ab.
    const struct {
        QString Text;
        qsizetype Max;
        QStringList Blocks;
    } cases[] = {
        {u""_s, 10, {}},
        {u"abc"_s, 10, {u"abc"_s}},
        {u"aaaa\rbbbb\rcc"_s, 6, {u"aaaa\r"_s, u"bbbb\r"_s, u"cc"_s}},
        {u"aa\r\r\rbbbbb"_s, 6, {u"aa\r\r\r"_s, u"bbbbb"_s}}, // the run of breaks stays together
        {u"甲乙。丙丁戊己"_s, 5, {u"甲乙。"_s, u"丙丁戊己"_s}},
        {u"abcdefgh"_s, 3, {u"abc"_s, u"def"_s, u"gh"_s}},
        {u"ab😀cd"_s, 3, {u"ab"_s, u"😀c"_s, u"d"_s}}, // never between a surrogate pair
    };
    for (const auto& c : cases) {
        const QStringList blocks = SplitTextAtLines(c.Text, c.Max);
        EXPECT_EQ(blocks, c.Blocks) << c.Text.toStdString();
        // Splitting neither loses nor adds characters.
        EXPECT_EQ(blocks.join(QString()), c.Text);
    }
    // A single \n stays a line break. With several, each \n or \r\n becomes \r. Text that already
    // has \r keeps its lone \n.
    const struct {
        QString In, Out;
    } breaks[] = {
        {u"a\nb"_s, u"a\nb"_s}, // one line break stays a line break
        {u"a\nb\nc"_s, u"a\rb\rc"_s},
        {u"a\r\nb\r\nc"_s, u"a\rb\rc"_s},
        {u"a\rb\nc"_s, u"a\rb\nc"_s},
    };
    for (const auto& b : breaks)
        EXPECT_EQ(UnifyLineBreaks(b.In), b.Out) << b.In.toStdString();
}

TEST_F(PasteBlocksTest, LongPasteInBlocksGivesTheSameWords)
{
    QString text;
    // The text runs over kPasteBlockChars by more than 1000 characters, so it takes more than one
    // block.
    while (text.size() <= kPasteBlockChars + 1000)
        text += u"我们是学生。\n你好\n"_s;
    text += u"书"_s;
    ASSERT_TRUE(fClipboardService.PutText(text));
    auto whole = ImportDoc();
    ASSERT_TRUE(whole->PasteBeforeSelection(4));
    TCountingProgress progress;
    auto blocks = ImportDoc();
    ASSERT_TRUE(blocks->PasteBeforeSelection(4, &progress));
    EXPECT_GE(progress.Values.size(), 2u);
    EXPECT_EQ(progress.Values.back(), 100);
    // Since blocks end at line and sentence ends, the words and their marks must equal those of
    // the paste read in one piece.
    EXPECT_EQ(Marked(*blocks), Marked(*whole));
}

TEST_F(PasteBlocksTest, CancelledOrEmptyPasteChangesNothing)
{
    QString text;
    while (text.size() <= 2 * kPasteBlockChars)
        text += u"你好。\n"_s;
    ASSERT_TRUE(fClipboardService.PutText(text));
    auto doc = TwoWords();
    const QStringList before = Marked(*doc);
    // Cancels at the first report of a text over two blocks long. The paste must neither delete
    // the selection nor leave words in the document's clipboard.
    TCountingProgress cancelling(1);
    EXPECT_FALSE(doc->PasteOverSelection(4, &cancelling));
    EXPECT_EQ(Marked(*doc), before) << "the selected word is not deleted";
    EXPECT_EQ(doc->Clipboard().WordCount(), 0);
    // The flag stays set after a cancel, so it is cleared before the next paste.
    SetUserCancel(false);
    TCountingProgress cancelAgain(1);
    EXPECT_FALSE(doc->AutoPaste(1, &cancelAgain));
    EXPECT_EQ(Marked(*doc), before) << "auto-paste does not empty the document first";
    (void)fClipboardService.PutText(QString());
    // With an empty clipboard both pastes return false and change nothing.
    EXPECT_FALSE(doc->AutoPaste(1));
    EXPECT_FALSE(doc->PasteOverSelection(4));
    EXPECT_EQ(Marked(*doc), before);
}

TEST_F(PasteBlocksTest, TooLongTextIsRefusedWithAMessage)
{
    // One character over kMaxPasteChars. The paste is refused before any change, with one prompt
    // captioned Paste that the scripted prompts answer with OK.
    ASSERT_TRUE(fClipboardService.PutText(QString(kMaxPasteChars + 1, u'好')));
    auto doc = TwoWords();
    const QStringList before = Marked(*doc);
    fPrompts.Prompts.Expect(TPromptButton::OK);
    EXPECT_FALSE(doc->PasteOverSelection(4));
    EXPECT_EQ(Marked(*doc), before);
    ASSERT_EQ(fPrompts.Prompts.Asked.size(), 1u);
    EXPECT_EQ(fPrompts.Prompts.Asked[0].Caption, u"Paste"_s);
    EXPECT_TRUE(fPrompts.Prompts.Asked[0].Text.contains(u"too long"_s));
}

} // namespace
} // namespace qv::test
