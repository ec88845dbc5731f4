// Annotation of running text and its output forms.

#include "core/conversion/annotation.h"
#include "core/conversion/rtf_text.h"
#include "core/dictionary/dictionary.h"
#include "core/dictionary/dictionary_fixture.h"
#include "core/targets/annotated_rtf.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace qv {
namespace {

using namespace Qt::StringLiterals;
using test::AddDef;
using test::AddWord;

// Checks that AnnotateText splits running text into tokens, dictionary words among other kept
// text, and that each formatter (segmented, bracketed text, TSV, JSON, HTML and RTF) renders those
// tokens. Every test uses the four-word dictionary built and indexed in SetUp, with the source and
// target details set there. AnnotateText runs first and each formatter only reads the token list
// it returns. The definition of 银行 mixes markup, a quote, a backslash and field syntax, so the
// HTML, JSON and RTF checks can see how each form escapes it.
class Annotation : public ::testing::Test {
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
        // With the first definition only, the TSV row for 工作 shows work and not job.
        fTarget.UseFirstDef = true;
    }
    void TearDown() override { SetListSeparator(QChar()); }

    test::TTestSettings fSettings;
    TDictionary fDict;
    TScopedDictionary fScoped{fDict};
    TConvertDetails fSource;
    TConvertDetails fTarget;
};

TEST_F(Annotation, RunsAreSegmentedAndOtherTextKept)
{
    const TAnnotatedText tokens = AnnotateText(u"我们在银行工作。OK 走"_s, fSource, fTarget);
    // Words are joined by single spaces. The full stop, the Latin text and the space before the
    // unknown 走 pass through as they were.
    EXPECT_EQ(FormatSegmented(tokens), u"我们 在 银行 工作 。OK 走"_s);
    // Each word gets its reading in brackets with its syllables joined by hyphens, so wo3 men5
    // becomes wo3-men5. The comma and space are kept.
    EXPECT_EQ(FormatAnnotatedText(AnnotateText(u"我们, 在"_s, fSource, fTarget), fTarget),
              u"我们[wo3-men5], 在[zai4]"_s);
    EXPECT_EQ(FormatAnnotatedTsv(AnnotateText(u"工作"_s, fSource, fTarget), fTarget),
              u"工作\tgong1-zuo4\twork\n"_s);
    // A run longer than the word list is handed over in pieces and nothing is lost.
    const QString longRun = QString(250, QChar(0x5728));
    // 250 tokens means each character came back as a token of its own, across every piece.
    EXPECT_EQ(AnnotateText(longRun, fSource, fTarget).size(), 250);
}

TEST_F(Annotation, AWordAcrossTheEndOfAPieceStaysWhole)
{
    // 99 single characters plus the two of 银行 make 101 characters but 100 tokens, so 银行 must not
    // be split where a piece ends.
    const TAnnotatedText tokens = AnnotateText(QString(99, QChar(0x5728)) + u"银行"_s, fSource, fTarget);
    ASSERT_EQ(tokens.size(), 100);
    EXPECT_EQ(tokens.back().Text, u"银行"_s);
    EXPECT_EQ(TokenReading(tokens.back(), fTarget), u"yin2-hang2"_s);
}

TEST_F(Annotation, JsonTakesTheEntryWhoseReadingIsShown)
{
    AddWord(fDict, {u"个"_s, u"個"_s, u"ge3"_s, u"go3"_s, 5});
    AddDef(fDict, 1, u"used in 自个儿"_s);
    AddWord(fDict, {u"个"_s, u"個"_s, u"ge4"_s, u"go3"_s, 6});
    AddDef(fDict, 1, u"(classifier)"_s);
    // The two new entries for 个 are found only after the indexes are rebuilt.
    fDict.CreateMainIndexes();
    TAnnotatedText tokens = AnnotateText(u"个"_s, fSource, fTarget);
    ASSERT_EQ(tokens.size(), 1);
    tokens[0].Word.Items[2].Text = u"ge4"_s; // as after a numeral
    const QJsonObject word =
        QJsonDocument::fromJson(FormatAnnotatedJson(tokens, fTarget)).array()[0].toObject();
    // Both fields give ge4: the JSON takes the entry whose reading matches the token's shown
    // reading, not the first entry found for 个.
    EXPECT_EQ(word[u"mandarin"_s].toString(), u"ge4"_s);
    EXPECT_EQ(word[u"reading"_s].toString(), u"ge4"_s);
}

TEST_F(Annotation, JsonAndHtmlCarryEscapedWords)
{
    const TAnnotatedText tokens = AnnotateText(u"银行走"_s, fSource, fTarget);
    const QJsonArray words = QJsonDocument::fromJson(FormatAnnotatedJson(tokens, fTarget)).array();
    ASSERT_EQ(words.size(), 2);
    const QJsonObject bank = words[0].toObject();
    EXPECT_EQ(bank[u"traditional"_s].toString(), u"銀行"_s);
    EXPECT_EQ(bank[u"cantonese"_s].toString(), u"ngan4 hong4"_s);
    EXPECT_EQ(bank[u"reading"_s].toString(), u"yin2-hang2"_s);
    EXPECT_TRUE(bank[u"found"_s].toBool());
    // 走 has no entry, so its object carries found as false.
    EXPECT_FALSE(words[1].toObject()[u"found"_s].toBool());

    const QString html = QString::fromUtf8(FormatAnnotatedHtml(tokens, fTarget));
    EXPECT_TRUE(html.contains(u"<ruby title=\"bank &lt;b&gt;&amp;&quot;\\field(x)\"><rb>银行</rb><rp>(</rp>"
                              u"<rt>yin2-hang2</rt><rp>)</rp></ruby>"_s))
        << html.toStdString();
    // The raw tag from the definition must never reach the HTML unescaped.
    EXPECT_FALSE(html.contains(u"<b>"_s));
}

TEST_F(Annotation, RtfHasOneFieldPerWordAndNoInjectedGroups)
{
    const QByteArray rtf = FormatAnnotatedRtf(AnnotateText(u"银行 x"_s, fSource, fTarget), fTarget);
    EXPECT_TRUE(rtf.startsWith("{\\rtf1{\\fonttbl"));
    // Exactly one EQ field: 银行 gets one, and the unknown x gets none.
    EXPECT_EQ(rtf.count("{\\field{\\*\\fldinst EQ \\\\o("), 1);
    EXPECT_TRUE(rtf.contains("(yin2-hang2)")) << rtf.constData();
    // The backslash cannot start a field switch: it is shown as a full-width backslash.
    EXPECT_TRUE(rtf.contains("(bank <b>&\"\\u-196?field[x])")) << rtf.constData();
}

} // namespace
} // namespace qv
