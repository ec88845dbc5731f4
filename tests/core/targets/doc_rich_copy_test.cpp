// Document words as rich text and plain text: page codes and paragraphs for whole paragraphs,
// fields or plain runs by text type, and the copy to both clipboards.

#include "core/documents/document_fixture.h"
#include "core/targets/doc_rich_copy.h"
#include "core/targets/dummy_app.h"
#include "fakes/fake_clipboard.h"

namespace qv::test {

namespace {

using namespace Qt::StringLiterals;

class RichCopyTest : public DocumentTest {
protected:
    // 我们是学生。/ 你好 in two paragraphs, with Pinyin (and English definitions).
    std::unique_ptr<TQVDocument> Doc(bool Lines)
    {
        auto doc = NewDoc();
        doc->SetMainRomanization(1);
        const int slot = doc->AddDefLanguage(u"English"_s);
        doc->SetOutputLanguage(1);
        doc->SetOutputRomanization(Lines ? 1 : 0);
        doc->SetOutputDefLangID(Lines ? slot : -1);
        const std::pair<const char16_t*, const char16_t*> words[] = {
            {u"我们", u"wo3 men5"}, {u"是", u"shi4"}, {u"学生", u"xue2 sheng5"}, {u"你好", u"ni3 hao3"}};
        for (const auto& [chars, reading] : words) {
            TQVWord* word = AddWord(*doc, QString::fromUtf16(chars));
            word->SetMandarin(QString::fromUtf16(reading));
            word->SetDefs(slot, u"gloss"_s);
        }
        doc->Word(2)->SetTrailPunct(u"。"_s);
        doc->Word(2)->SetEndParagraph(true);
        doc->Word(3)->SetEndParagraph(true);
        return doc;
    }

    TDummyApp fTarget;
};

TEST_F(RichCopyTest, WholeParagraphsCarryThePageSetupAndParagraphCodes)
{
    auto doc = Doc(true);
    const TRichCopy copy = BuildRichCopy(*doc, fTarget, 0, -1, ttyAuto);
    EXPECT_TRUE(copy.Rtf.startsWith("{\\rtf1"));
    EXPECT_TRUE(copy.Rtf.contains("\\paperw11906\\paperh16838\\margl1440")) << copy.Rtf.constData();
    EXPECT_TRUE(copy.Rtf.contains("{\\footer\\pard\\plain\\tqc\\tx4513\\tqr\\tx9026 "));
    EXPECT_TRUE(copy.Rtf.contains("\\fldinst PAGE"));
    EXPECT_EQ(copy.Rtf.count("EQ "), 4);    // one field per word
    EXPECT_EQ(copy.Rtf.count("\\par "), 2); // between the paragraphs and after the last
    EXPECT_EQ(copy.Text, doc->Word(0)->GetPlainText(ttyAuto) + u' ' + doc->Word(1)->GetPlainText(ttyAuto) +
                             u' ' + doc->Word(2)->GetPlainText(ttyAuto) +
                             doc->Word(3)->GetPlainText(ttyAuto));
}

TEST_F(RichCopyTest, APartOfAParagraphIsAFragment)
{
    auto doc = Doc(true);
    const TRichCopy copy = BuildRichCopy(*doc, fTarget, 0, 1, ttyAuto);
    EXPECT_FALSE(copy.Rtf.contains("\\paperw"));
    EXPECT_FALSE(copy.Rtf.contains("\\par "));
    EXPECT_EQ(copy.Rtf.count("EQ "), 2);
}

TEST_F(RichCopyTest, TextTypesChooseTheBody)
{
    // One unsegmented Chinese line: the characters without spaces and without fields.
    auto chars = Doc(false);
    const TRichCopy plain = BuildRichCopy(*chars, fTarget, 0, 2, ttyAuto);
    EXPECT_EQ(plain.Text, u"我们是学生。\r\n"_s);
    EXPECT_FALSE(plain.Rtf.contains("EQ "));
    // The readings, spaced, with Western punctuation.
    const TRichCopy reading = BuildRichCopy(*chars, fTarget, 0, 2, ttyMandarin);
    EXPECT_TRUE(reading.Text.startsWith(u"wǒmen shì xuésheng."_s)) << reading.Text.toStdString();
    EXPECT_TRUE(reading.Rtf.contains("xu\\u233?sheng}{\\f2\\fs28\\cf3 .}")) << reading.Rtf.constData();
}

TEST_F(RichCopyTest, CopyFillsBothClipboards)
{
    auto doc = Doc(true);
    TFakeClipboard clipboard;
    ASSERT_TRUE(CopyRichText(*doc, clipboard, 3, 3, ttyAuto));
    EXPECT_TRUE(clipboard.Rtf().contains("EQ "));
    EXPECT_TRUE(clipboard.Text().startsWith(u"你好"_s));
    EXPECT_EQ(fClipboard->WordCount(), 1);
    TQVDocument empty(u"Empty"_s, Environment(fClipboard.get()));
    EXPECT_FALSE(CopyRichText(empty, clipboard, 0, -1, ttyAuto));
}

} // namespace

} // namespace qv::test
