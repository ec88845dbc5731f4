#include "core/rom_parser/rom_parse_steps.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using namespace qv;

namespace {

struct TPrepareCase {
    const char16_t* Input;
    int Scheme;
    const char16_t* Prepared;
    bool AllCapitals;
    bool Spelling;
};

class PrepareRomTextTest : public ::testing::TestWithParam<TPrepareCase> {};

TEST_P(PrepareRomTextTest, MarksWordsAndPreSplits)
{
    const TPrepareCase& c = GetParam();
    const TPreparedRomText prepared = PrepareRomText(QStringView(c.Input), c.Scheme);
    EXPECT_EQ(prepared.Text, QString::fromUtf16(c.Prepared));
    EXPECT_EQ(prepared.AllCapitals, c.AllCapitals);
    EXPECT_EQ(prepared.Spelling, c.Spelling);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrepareRomTextTest,
    ::testing::Values(
        // Pinyin with tone marks: a space before initials, none inside finals (-ng, zh, er).
        TPrepareCase{u" nǐhǎo ", 1, u"nǐ hǎo", false, false},
        TPrepareCase{u"Xī’ān", 1, u"Xī ān", false, false}, TPrepareCase{u"Xi'an", 1, u"Xi an", false, false},
        TPrepareCase{u"fangan", 1, u"fangan", false, false},
        TPrepareCase{u"zhōngguó", 1, u"zhōng guó", false, false},
        TPrepareCase{u"érzi", 1, u"ér zi", false, false},
        // Spaces and hyphens typed are remembered at the end of the word before them.
        TPrepareCase{u"ni hao", 1, u"ni_ hao", false, false},
        TPrepareCase{u"Běijīng-shì", 1, u"Běi jīng- shì", false, false},
        TPrepareCase{u"ni\u001Fhao", 1, u"ni hao", false, false},
        // Combining marks and look-alike accents are normalised first.
        TPrepareCase{u"nu\u0308\u0301", 1, u"nǘ", false, false},
        // Punctuation becomes a word of its own, first character included.
        TPrepareCase{u"nǐ, hǎo!", 1, u"nǐ , _ hǎo !", false, false},
        TPrepareCase{u"“nǐhǎo”", 1, u"\" nǐ hǎo \"", false, false}, // as ASCII punctuation
        // Capital words are spelled; a text all in capitals is not.
        TPrepareCase{u"DVD", 1, u"DV D", true, false},
        TPrepareCase{u"wo you DVD", 1, u"wo_ you_ D V D", false, false},
        TPrepareCase{u"ABC de", 1, u"A B C_ de", false, true},
        TPrepareCase{u"a-b-c", 1, u"a- b- c", false, true}, TPrepareCase{u"abcd", 1, u"a b c d", false, true},
        // Tone digits: hyphens are plain word breaks, digit pairs are split, erhua takes the tone
        // of the syllable before it along.
        TPrepareCase{u"ni3hao3", 2, u"ni3hao3", false, false},
        TPrepareCase{u"ni3-hao3", 2, u"ni3 hao3", false, false},
        TPrepareCase{u"ma12ma", 2, u"ma1 2ma", false, false},
        TPrepareCase{u"hua-r1", 2, u"hua1 r5", false, false},
        TPrepareCase{u"hua-r5", 2, u"hua5 r5", false, false},
        TPrepareCase{u"hua1-r5", 2, u"hua1 r5", false, false},
        TPrepareCase{u"hua1r5", 2, u"hua1r5", false, false},
        // Cantonese schemes split before their own initials.
        TPrepareCase{u"néih hóu", 21, u"néih_ hóu", false, false},
        TPrepareCase{u"nei5hou2", 26, u"nei5 hou2", false, false},
        TPrepareCase{u"sik6faan6", 22, u"sik6 faan6", false, false},
        TPrepareCase{u"yat1yat6", 24, u"yat1 yat6", false, false}));

TEST(LongestRomSpelling, BySchemes)
{
    EXPECT_EQ(LongestRomSpelling(1), 6);
    for (const int scheme : {2, 21, 22, 24, 26})
        EXPECT_EQ(LongestRomSpelling(scheme), 7) << scheme;
    for (const int scheme : {0, 3, 23, 25, 27, 255})
        EXPECT_EQ(LongestRomSpelling(scheme), 0) << scheme;
}

// A handful of syllables, and the places of the run looked up.
class SplitRomRunTest : public ::testing::Test {
protected:
    std::optional<std::vector<int>> Split(const char16_t* run, int scheme = 1, int maxParts = 5)
    {
        fLookedUp.clear();
        fRepeated = false;
        const QStringView view(run);
        return SplitRomRun(view, scheme, maxParts, [this, view](QStringView spelling) {
            // Each (start, length) of the run is looked up once.
            const QString place =
                QStringLiteral("%1:%2").arg(spelling.data() - view.data()).arg(spelling.size());
            fRepeated = fRepeated || fLookedUp.contains(place);
            fLookedUp.insert(place);
            return fSyllables.contains(spelling.toString()) ? 1 : 0;
        });
    }

    QSet<QString> fSyllables{u"fan"_s, u"fang"_s, u"gan"_s, u"an"_s, u"xi"_s,  u"ni"_s,
                             u"hao"_s, u"ma"_s,   u"bao"_s, u"ba"_s, u"oan"_s, u"a"_s};
    QSet<QString> fLookedUp;
    bool fRepeated = false;
};

TEST_F(SplitRomRunTest, PrefersACutThatNeedsNoApostrophe)
{
    // fang + an would need an apostrophe (fang'an), so fan + gan is taken.
    EXPECT_EQ(Split(u"fangan"), (std::vector<int>{3, 3}));
    // Outside Pinyin with tone marks the first cut found is taken.
    EXPECT_EQ(Split(u"fangan", 26), (std::vector<int>{4, 2}));
    // Only cuts with the fault: the last one found is taken.
    EXPECT_EQ(Split(u"xian"), (std::vector<int>{2, 2}));
    EXPECT_EQ(Split(u"baoan"), (std::vector<int>{2, 3}));
    EXPECT_FALSE(fRepeated);
}

TEST_F(SplitRomRunTest, TwoToFiveParts)
{
    EXPECT_EQ(Split(u"nihaoma"), (std::vector<int>{2, 3, 2}));
    EXPECT_EQ(Split(u"nihaoma", 1, 2), std::nullopt);
    EXPECT_EQ(Split(u"nininininini"), std::nullopt); // six parts
    EXPECT_EQ(Split(u"ninininini"), (std::vector<int>{2, 2, 2, 2, 2}));
    EXPECT_FALSE(fRepeated);
    EXPECT_EQ(Split(u"ni"), std::nullopt); // one part is no cut
    EXPECT_EQ(Split(u"dvd"), std::nullopt);
    EXPECT_EQ(Split(u""), std::nullopt);
    EXPECT_EQ(Split(u"nihao", 3), std::nullopt); // a scheme without spellings
}

TEST_F(SplitRomRunTest, RunsLongerThanSeventyCharactersFail)
{
    const QString seventy = QString(u"a"_s).repeated(70);
    fSyllables.insert(u"aaaaaa"_s);
    fSyllables.insert(u"aaaa"_s);
    EXPECT_EQ(SplitRomRun(QString(seventy + u'a'), 1, 5, [](QStringView) { return 1; }), std::nullopt);
    EXPECT_EQ(SplitRomRun(seventy, 1, 5, [](QStringView) { return 1; }), std::nullopt); // 70 > 5 x 6
    EXPECT_EQ(SplitRomRun(QString(u"a"_s).repeated(30), 1, 5, [](QStringView) { return 1; }),
              (std::vector<int>{6, 6, 6, 6, 6}));
}

} // namespace
