// The dictionary link of document words, their completion and the tones of 一 and 不 across words.

#include "core/conversion/lookup_interfaces.h"
#include "core/documents/analysis/analysis_fixture.h"
#include "core/documents/analysis/word_analysis.h"

#include <QHash>

namespace qv::test {
namespace {

using namespace Qt::StringLiterals;

// Character readings and forms given by the test.
class TFakeChars final : public TCharLookups {
public:
    // Readings returned by DefaultReading. A character that is missing gives an empty string.
    QHash<QChar, QString> Mandarin;
    // Used by ConvertChars only when converting to traditional. Unmapped characters stay as they
    // are.
    QHash<QChar, QChar> Traditional;

    QString CorrectVariants(QStringView Text, bool) const override { return Text.toString(); }
    QString ConvertChars(QStringView Text, bool ToTraditional) const override
    {
        QString out;
        for (QChar c : Text)
            out += ToTraditional ? Traditional.value(c, c) : c;
        return out;
    }
    QString DefaultReading(QStringView Char, bool Mandarin_, bool) const override
    {
        // Only the first character of Char is looked up, and only for Mandarin.
        return Mandarin_ ? Mandarin.value(Char.front()) : QString();
    }
};

class Completion : public AnalysisTest {
protected:
    void SetUp() override
    {
        AnalysisTest::SetUp();
        // fChars is installed as the character lookup for the analysis code. TearDown removes it
        // before the fixture that owns it is destroyed.
        SetCharLookups(&fChars);
        fDict.LanguageList = QStringList{u"English=1"_s};
        Entry(u"一"_s, u"yi1"_s, 1, 0, 0, u"one"_s);
        Entry(u"个"_s, u"ge4"_s, 2, 0, 0, u"(classifier) individual"_s);
        Entry(u"天"_s, u"tian1"_s, 3, 0, 0, u"day"_s);
        Entry(u"第"_s, u"di4"_s);
        Entry(u"的"_s, u"de5"_s);
        Entry(u"不"_s, u"bu4"_s, 4, 0, 0, u"not"_s);
        Entry(u"是"_s, u"shi4"_s);
        Entry(u"好"_s, u"hao3"_s);
        Entry(u"朋友"_s, u"peng2 you5"_s, 5, 0, 0, u"friend"_s);
        Entry(u"们"_s, u"men5"_s);
        (void)Context();
    }
    void TearDown() override
    {
        SetCharLookups(nullptr);
        AnalysisTest::TearDown();
    }

    std::unique_ptr<TQVDocument> Doc(const QStringList& words)
    {
        // The document points at the fixture's dictionary and analysis object, so it must not
        // outlive the fixture.
        TQVDocEnvironment env = Environment(nullptr);
        env.Dictionary = &fDict;
        env.Analysis = &fAnalysis;
        auto doc = std::make_unique<TQVDocument>(u"Doc"_s, env);
        doc->SetMainLanguage(1);
        doc->SetMainRomanization(2);
        doc->ClearDefLanguages();
        (void)doc->AddDefLanguage(u"English"_s);
        for (const QString& w : words)
            AddWord(*doc, w);
        return doc;
    }

    // Completes every word and adjusts the tones; the Mandarin readings.
    QStringList Readings(TQVDocument& doc)
    {
        // Completion runs first because the tone adjustment works on the readings that completion
        // fills in.
        fAnalysis.CompleteDocData(doc);
        fAnalysis.AdjustYiBuTones(doc, 0, -1, false);
        QStringList readings;
        for (int i = 0; i < doc.WordCount(); ++i)
            readings << doc.Word(i)->Mandarin();
        return readings;
    }

    TFakeChars fChars;
    TQVWordAnalysis fAnalysis{&fPatterns};
};

TEST_F(Completion, YiAndBuTonesAcrossWords)
{
    const struct {
        QStringList Words;
        QStringList Expected;
    } cases[] = {
        {{u"一"_s, u"个"_s}, {u"yi2"_s, u"ge4"_s}},
        {{u"一"_s, u"天"_s}, {u"yi4"_s, u"tian1"_s}},
        {{u"第"_s, u"一"_s, u"天"_s}, {u"di4"_s, u"yi1"_s, u"tian1"_s}},
        {{u"一"_s, u"的"_s}, {u"yi1"_s, u"de5"_s}},
        {{u"不"_s, u"是"_s}, {u"bu2"_s, u"shi4"_s}},
        {{u"不"_s, u"好"_s}, {u"bu4"_s, u"hao3"_s}},
    };
    for (const auto& c : cases) {
        auto doc = Doc(c.Words);
        EXPECT_EQ(Readings(*doc), c.Expected) << c.Words.join(u' ').toStdString();
    }
    // Tone 5 stays, punctuation between the words stops the change, mode 0 changes nothing.
    auto doc = Doc({u"一"_s, u"个"_s});
    doc->Word(0)->SetMandarin(u"yi5"_s);
    EXPECT_EQ(Readings(*doc).front(), u"yi5"_s);
    doc = Doc({u"一"_s, u"个"_s});
    doc->Word(0)->SetTrailPunct(u"，"_s);
    EXPECT_EQ(Readings(*doc).front(), u"yi1"_s);
    doc = Doc({u"一"_s, u"个"_s});
    // A zero here turns off the tone adjustment for the whole document.
    doc->fYiBuAdjustments = 0;
    EXPECT_EQ(Readings(*doc).front(), u"yi1"_s);
}

TEST_F(Completion, UnknownWordIsFilledFromCharacters)
{
    fChars.Mandarin.insert(u'你', u"ni3"_s);
    fChars.Mandarin.insert(u'们', u"men5"_s);
    fChars.Traditional.insert(u'们', u'們');
    // Neither word is in the dictionary, so both are filled character by character from fChars.
    auto doc = Doc({u"你们"_s, QString(24, u'你')});
    (void)doc->SetSubLanguage(2);
    fAnalysis.CompleteDocData(*doc);
    // -2 is the ID a word keeps when no dictionary entry matches.
    EXPECT_EQ(doc->Word(0)->MainDictID(), -2);
    EXPECT_EQ(doc->Word(0)->Mandarin(), u"ni3 men5"_s);
    // 你 has no mapping, so it stays as it is, while 们 maps to 們.
    EXPECT_EQ(doc->Word(0)->TradChinese(), u"你們"_s);
    // Every character of a long word gets its reading.
    EXPECT_EQ(doc->Word(1)->Mandarin().split(u' ').size(), 24);
}

TEST_F(Completion, DictionaryFillsWhatIsEmpty)
{
    auto doc = Doc({u"个"_s, u"天"_s});
    // A definition that is already set is kept; only empty fields take the dictionary's value.
    doc->Word(1)->SetDefs(1, u"sky"_s);
    fAnalysis.CompleteDocData(*doc);
    EXPECT_EQ(doc->Word(0)->MainDictID(), IdOf(u"个"_s));
    // The leading "(classifier)" is cut off the dictionary text by the trimming tested at the end
    // of this file.
    EXPECT_EQ(doc->Word(0)->Defs(1), u"individual"_s); // trimmed
    EXPECT_EQ(doc->Word(1)->Defs(1), u"sky"_s);
    // A Mandarin sub scheme always takes the dictionary's reading, unless the word is locked.
    ASSERT_TRUE(doc->SetSubRomanization(0));
    // The Mandarin scheme 2 is moved from main to sub, so the rule about sub schemes applies.
    doc->SetMainRomanization(22);
    ASSERT_TRUE(doc->SetSubRomanization(2));
    doc->Word(0)->SetMandarin(u"gai3"_s);
    doc->Word(1)->SetMandarin(u"tian4"_s);
    doc->Word(1)->SetContentLocked(true);
    fAnalysis.CompleteDocData(*doc);
    // Word 0 is not locked, so its gai3 is replaced by the dictionary's ge4.
    EXPECT_EQ(doc->Word(0)->Mandarin(), u"ge4"_s);
    EXPECT_EQ(doc->Word(1)->Mandarin(), u"tian4"_s);
}

TEST_F(Completion, SuffixLengthsAreTriedInTurn)
{
    auto doc = Doc({u"朋友们"_s});
    doc->Word(0)->SetMandarin(u"peng2 you5 men5"_s);
    // 朋友们 is not an entry. With adjusting on, suffix lengths are tried until 朋友 plus the suffix 们
    // both match.
    EXPECT_TRUE(fAnalysis.FindDictIDs(*doc, 0, true));
    EXPECT_EQ(doc->Word(0)->MainDictID(), IdOf(u"朋友"_s));
    EXPECT_EQ(doc->Word(0)->SuffixLen(), 1);
    EXPECT_EQ(doc->Word(0)->SuffixDictID(), IdOf(u"们"_s));
    // Without adjusting, only the current suffix length is tried.
    doc->Word(0)->SetSuffixLen(0);
    // The whole text 朋友们 is tried only at suffix length 0, and it fails.
    EXPECT_FALSE(fAnalysis.FindDictIDs(*doc, 0, false));
    EXPECT_EQ(doc->Word(0)->MainDictID(), -2);
}

TEST_F(Completion, DonorWordOfTheDocument)
{
    auto doc = Doc({u"天"_s, u"好"_s, u"天"_s, u"好"_s});
    doc->Word(0)->SetMandarin(u"tian1"_s);
    doc->Word(0)->SetDefs(1, u"heaven"_s);
    doc->Word(3)->SetMandarin(u"hao4"_s);
    doc->Word(3)->SetContentLocked(true);
    // Word 0 is earlier and unlocked, and it lends its definition to the word 天 at index 2.
    EXPECT_TRUE(fAnalysis.CompleteFromDoc(*doc, 2));
    EXPECT_EQ(doc->Word(2)->Defs(1), u"heaven"_s);
    // Word 3 is later but locked, so it lends hao4 to the word 好 at index 1.
    EXPECT_TRUE(fAnalysis.CompleteFromDoc(*doc, 1));
    EXPECT_EQ(doc->Word(1)->Mandarin(), u"hao4"_s);
    // The later 天 is not locked: no donor for the first.
    EXPECT_FALSE(fAnalysis.CompleteFromDoc(*doc, 0));
}

TEST(DefinitionTrimming, ParenthesesAtTheEndsOnly)
{
    // Within each "/"-separated part, parentheses are removed only at the ends. The middle "(b)"
    // stays, and the parts are joined by "/" without spaces.
    EXPECT_EQ(TrimDefinition(u"(coll.) to go (out) / (of) a (b) c (lit.)"_s), u"to go/a (b) c"_s);
    // With the second argument true, the repeated "one" is dropped, and the trailing space is gone
    // from the result.
    EXPECT_EQ(TrimDefinition(u"one / two/one "_s, true), u"one/two"_s);
}

} // namespace
} // namespace qv::test
