// Annotation of running text and its output forms, written a paragraph at a time.

#include "core/conversion/annotation.h"
#include "core/conversion/annotation_writer.h"
#include "core/conversion/rtf_text.h"
#include "core/dictionary/dictionary.h"
#include "core/dictionary/dictionary_fixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace qv {
namespace {

using namespace Qt::StringLiterals;
using test::AddDef;
using test::AddWord;

// Drives the paragraph-at-a-time path. Written builds a writer for one output form and feeds each
// paragraph to a TAnnotationStream. It writes what each Add returns, then what Finish returns,
// before finishing the writer. The tests check that this gives the same output as annotating the
// whole text at once, that line ends follow the input, and that no cut between paragraphs changes
// the words found. The dictionary and convert details match those of the single-call annotation
// tests.
class AnnotationWriter : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetListSeparator(u',');
        AddWord(fDict, {u"我们"_s, u"我們"_s, u"wo3 men5"_s, u"ngo5 mun4"_s, 1});
        AddDef(fDict, 1, u"we, us"_s);
        AddWord(fDict, {u"在"_s, u"在"_s, u"zai4"_s, u"joi6"_s, 2});
        AddDef(fDict, 1, u"at"_s);
        AddWord(fDict, {u"银行"_s, u"銀行"_s, u"yin2 hang2"_s, u"ngan4 hong4"_s, 3});
        AddDef(fDict, 1, u"bank <b>&\"\\field(x)"_s);
        AddWord(fDict, {u"工作"_s, u"工作"_s, u"gong1 zuo4"_s, u"gung1 jok3"_s, 4});
        AddDef(fDict, 1, u"work"_s);
        AddDef(fDict, 1, u"job"_s);
        fDict.CreateMainIndexes();
        fSource.CharSet = 1;
        fTarget.CharSet = 1;
        fTarget.RomScheme = 2;
        fTarget.Def1LangID = 1;
        fTarget.UseFirstDef = true;
    }
    void TearDown() override { SetListSeparator(QChar()); }

    // The output of the paragraphs in the form, written one after the other.
    QString Written(TAnnotationFormat format, const QStringList& paragraphs)
    {
        QString out;
        QTextStream stream(&out);
        const auto writer = MakeAnnotationWriter(format, fTarget, stream);
        // The stream is built with the writer's own answer on word IDs, so the two agree for the
        // whole run.
        TAnnotationStream annotation(fSource, fTarget, writer->NeedsWordIDs());
        for (const QString& paragraph : paragraphs)
            writer->Write(annotation.Add(paragraph));
        // Finish can still return tokens, as the cut test collects them too. They are written
        // before the writer is finished.
        writer->Write(annotation.Finish());
        writer->Finish();
        // Flushing moves what the QTextStream holds into out before it is returned.
        stream.flush();
        return out;
    }

    test::TTestSettings fSettings;
    TDictionary fDict;
    TScopedDictionary fScoped{fDict};
    TConvertDetails fSource;
    TConvertDetails fTarget;
};

TEST_F(AnnotationWriter, RunsAreSegmentedAndOtherTextKept)
{
    // The single paragraph had no line end, yet the output ends with one.
    EXPECT_EQ(Written(TAnnotationFormat::Segmented, {u"我们在银行工作。OK 走"_s}),
              u"我们 在 银行 工作 。OK 走\n"_s);
    EXPECT_EQ(Written(TAnnotationFormat::Text, {u"我们, 在"_s}), u"我们[wo3-men5], 在[zai4]\n"_s);
    EXPECT_EQ(Written(TAnnotationFormat::Tsv, {u"工作"_s}), u"工作\tgong1-zuo4\twork\n"_s);
    // A run longer than the word list is handed over in pieces and nothing is lost.
    const QString longRun = QString(250, QChar(0x5728));
    EXPECT_EQ(AnnotateText(longRun, fSource, fTarget).size(), 250);
}

TEST_F(AnnotationWriter, LinesEndAsTheInputEnds)
{
    // Each input line gives one segmented line, an empty input one empty line.
    EXPECT_EQ(Written(TAnnotationFormat::Segmented, {}), u"\n"_s);
    // Three paragraphs, one of them a bare line end, give three lines. The space that started 工作
    // is not kept in the segmented form.
    EXPECT_EQ(Written(TAnnotationFormat::Segmented, {u"银行\n"_s, u"\n"_s, u" 工作"_s}), u"银行\n\n工作\n"_s);
    EXPECT_EQ(Written(TAnnotationFormat::Text, {}), u"\n"_s);
    EXPECT_EQ(Written(TAnnotationFormat::Text, {u"银行\n"_s}), u"银行[yin2-hang2]\n"_s);
    // Even with no tokens, the JSON output is a complete, empty array.
    EXPECT_EQ(Written(TAnnotationFormat::Json, {}), u"[\n]\n"_s);
}

TEST_F(AnnotationWriter, ParagraphsGiveTheOutputOfTheWholeText)
{
    const QStringList paragraphs{u"我们在银行\n"_s, u"工作。\n"_s, u"OK 走"_s};
    for (const TAnnotationFormat format :
         {TAnnotationFormat::Segmented, TAnnotationFormat::Text, TAnnotationFormat::Tsv,
          TAnnotationFormat::Json, TAnnotationFormat::Html})
        EXPECT_EQ(Written(format, paragraphs), Written(format, {paragraphs.join(QString())})) << int(format);
}

TEST_F(AnnotationWriter, AWordAcrossTheEndOfAPieceStaysWhole)
{
    const TAnnotatedText tokens = AnnotateText(QString(99, QChar(0x5728)) + u"银行"_s, fSource, fTarget);
    ASSERT_EQ(tokens.size(), 100);
    EXPECT_EQ(tokens.back().Text, u"银行"_s);
    EXPECT_EQ(TokenReading(tokens.back(), fTarget), u"yin2-hang2"_s);
}

TEST_F(AnnotationWriter, ARunCutAnywhereGivesTheWordsOfTheWholeRun)
{
    // Words of one and two characters across several pieces, handed over in two paragraphs cut at
    // every place (a long line without a break is cut short by the paragraph reader).
    QString run;
    // 30 of the 90 turns add 在银行 and 60 add 工作. With 。 and the line end, the run has 90 + 120 + 2
    // = 212 characters.
    for (int i = 0; i < 90; ++i)
        run += i % 3 == 0 ? u"在银行"_s : u"工作"_s;
    run += u"。\n"_s;
    // Only word tokens are compared, so punctuation and the line end play no part.
    const auto wordsOf = [](const TAnnotatedText& tokens, QStringList& words) {
        for (const TAnnotatedToken& token : tokens) {
            if (token.IsWord)
                words << token.Text;
        }
    };
    const auto texts = [&](const QStringList& paragraphs) {
        // Each call gets a fresh stream, so no state carries over from the previous cut.
        TAnnotationStream stream(fSource, fTarget, false);
        QStringList words;
        for (const QString& paragraph : paragraphs)
            wordsOf(stream.Add(paragraph), words);
        wordsOf(stream.Finish(), words);
        return words;
    };
    QStringList whole;
    // The reference is the whole run annotated in one call, without word IDs, like the streams.
    wordsOf(AnnotateText(run, fSource, fTarget, false), whole);
    ASSERT_GT(whole.size(), 50);
    // Cuts at each of the 211 places between characters, including inside 银行 and 工作.
    for (qsizetype cut = 1; cut < run.size(); ++cut)
        EXPECT_EQ(texts({run.first(cut), run.sliced(cut)}), whole) << cut;
    // Three paragraphs, the middle one 30 characters long, check a piece handed over between two
    // others.
    EXPECT_EQ(texts({run.first(150), run.sliced(150, 30), run.sliced(180)}), whole);
}

TEST_F(AnnotationWriter, JsonTakesTheEntryWhoseReadingIsShown)
{
    AddWord(fDict, {u"个"_s, u"個"_s, u"ge3"_s, u"go3"_s, 5});
    AddDef(fDict, 1, u"used in 自个儿"_s);
    AddWord(fDict, {u"个"_s, u"個"_s, u"ge4"_s, u"go3"_s, 6});
    AddDef(fDict, 1, u"(classifier)"_s);
    fDict.CreateMainIndexes();
    TAnnotatedText tokens = AnnotateText(u"个"_s, fSource, fTarget);
    ASSERT_EQ(tokens.size(), 1);
    tokens[0].Word.Items[2].Text = u"ge4"_s; // as after a numeral
    QString out;
    QTextStream stream(&out);
    // The tokens are written directly, not through Written, because one of them was changed by
    // hand first.
    const auto writer = MakeAnnotationWriter(TAnnotationFormat::Json, fTarget, stream);
    writer->Write(tokens);
    writer->Finish();
    stream.flush();
    const QJsonObject word = QJsonDocument::fromJson(out.toUtf8()).array()[0].toObject();
    // mandarin matches the shown reading ge4, so the JSON took the second entry for 个 and not the
    // first.
    EXPECT_EQ(word[u"mandarin"_s].toString(), u"ge4"_s);
    EXPECT_EQ(word[u"reading"_s].toString(), u"ge4"_s);
}

TEST_F(AnnotationWriter, JsonAndHtmlCarryEscapedWords)
{
    const QJsonArray words =
        QJsonDocument::fromJson(Written(TAnnotationFormat::Json, {u"银行走"_s}).toUtf8()).array();
    ASSERT_EQ(words.size(), 2);
    const QJsonObject bank = words[0].toObject();
    EXPECT_EQ(bank[u"traditional"_s].toString(), u"銀行"_s);
    EXPECT_EQ(bank[u"cantonese"_s].toString(), u"ngan4 hong4"_s);
    EXPECT_EQ(bank[u"reading"_s].toString(), u"yin2-hang2"_s);
    EXPECT_TRUE(bank[u"found"_s].toBool());
    EXPECT_FALSE(words[1].toObject()[u"found"_s].toBool());

    const QString html = Written(TAnnotationFormat::Html, {u"银行走"_s});
    EXPECT_TRUE(html.contains(u"<ruby title=\"bank &lt;b&gt;&amp;&quot;\\field(x)\"><rb>银行</rb><rp>(</rp>"
                              u"<rt>yin2-hang2</rt><rp>)</rp></ruby>"_s))
        << html.toStdString();
    EXPECT_FALSE(html.contains(u"<b>"_s));
}

TEST_F(AnnotationWriter, HtmlHasNoControlCharacters)
{
    const QString html = Written(TAnnotationFormat::Html, {u"a\u0000b\u0001\tc\r\n银行"_s});
    // NUL and U+0001 become U+FFFD, while the tab and carriage return stay. The line end becomes
    // <br> followed by a newline.
    EXPECT_TRUE(html.contains(u"a\uFFFDb\uFFFD\tc\r<br>\n"_s)) << html.toStdString();
}

} // namespace
} // namespace qv
