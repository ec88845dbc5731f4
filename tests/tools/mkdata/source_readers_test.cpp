#include "mkdata/source_data.h"
#include "mkdata_fixtures.h"

#include <gtest/gtest.h>

using namespace qv::mkdata;
using namespace qv::mkdata::test;

TEST(UnihanReader, FieldsOfTheBz2FilesWithDamagedLinesSkipped)
{
    const TFixtureDir dir;
    const TUnihanData data = ReadUnihan(FixtureSources(dir).fUnihanDir);
    ASSERT_EQ(data.fFiles.size(), 4u);
    EXPECT_TRUE(data.Ok());
    // Readings: bad code point, no tabs, Jyutping with a capital, kHanyuPinyin without a location.
    EXPECT_EQ(data.fFiles[0].fSkipped, 4);
    EXPECT_EQ(data.fFiles[1].fSkipped, 1); // a variant without "U+"
    EXPECT_EQ(data.fFiles[2].fSkipped, 2); // strokes "x", radical 300
    EXPECT_EQ(data.fFiles[3].fSkipped, 0);
    EXPECT_EQ(data.fFiles[3].fEntries, 6);

    const TUnihanChar* le = data.Find(U'了');
    ASSERT_NE(le, nullptr);
    EXPECT_EQ(le->fMandarin, QStringList{QStringLiteral("le")});
    EXPECT_EQ(le->fHanyuPinyin,
              (QStringList{QStringLiteral("liǎo"), QStringLiteral("le"), QStringLiteral("liào")}));
    EXPECT_EQ(le->fCantonese, (QStringList{QStringLiteral("liu5"), QStringLiteral("liu4")}));
    EXPECT_EQ(le->fTotalStrokes, 2);
    EXPECT_EQ(le->fRadical, 6);
    EXPECT_EQ(le->fFurtherStrokes, 1);
    EXPECT_TRUE(le->fInGB2312);
    EXPECT_TRUE(le->fInBig5);
    EXPECT_EQ(data.Find(U'乾')->fMandarin, (QStringList{QStringLiteral("qián"), QStringLiteral("gān")}));
    EXPECT_EQ(data.Find(U'发')->fTraditionalVariants, (std::vector<char32_t>{U'發', U'髮'}));

    const TUnihanChar* gui = data.Find(U'龟');
    ASSERT_NE(gui, nullptr);
    EXPECT_EQ(gui->fRadical, 213);
    EXPECT_TRUE(gui->fSimplifiedRadical);
    EXPECT_EQ(gui->fTotalStrokes, 7);
    EXPECT_EQ(data.Find(U'一'), nullptr); // only damaged lines
}

TEST(UnihanReader, AMissingFileIsReported)
{
    const TUnihanData data = ReadUnihan(QStringLiteral("/nonexistent"));
    EXPECT_FALSE(data.Ok());
    EXPECT_FALSE(data.fFiles[0].fFound);
    EXPECT_TRUE(data.fChars.empty());
}

TEST(CedictReader, LinesOfTheWrappedFile)
{
    const TCedictData data = ReadCedict(QStringLiteral(QV_TEST_DATA_DIR "/mkdata/cedict_ts.u8.js"));
    EXPECT_TRUE(data.fFile.Ok());
    EXPECT_EQ(data.fFile.fSkipped, 4);
    EXPECT_EQ(data.fFile.fEntries, qsizetype(data.fEntries.size()));
    ASSERT_GE(data.fEntries.size(), 3u);
    const TCedictEntry& first = data.fEntries.front();
    EXPECT_EQ(first.fTrad, QStringLiteral("了"));
    EXPECT_EQ(first.fPinyin, QStringList{QStringLiteral("le5")});
    const TCedictEntry& quote = data.fEntries.back();
    EXPECT_EQ(quote.fTrad, QStringLiteral("引號"));
    EXPECT_EQ(quote.fSimp, QStringLiteral("引号"));
    EXPECT_EQ(quote.fDefinitions, QStringList{QStringLiteral("the `quote` mark")});
}

TEST(CedictReader, EntryLines)
{
    TCedictEntry e;
    ASSERT_TRUE(ParseCedictLine(u"亞當·斯密 亚当·斯密 [Ya4 dang1 · Si1 mi4] /Adam Smith/economist/ ", e));
    EXPECT_EQ(e.fPinyin.size(), 5);
    EXPECT_EQ(e.fDefinitions, (QStringList{QStringLiteral("Adam Smith"), QStringLiteral("economist")}));
    ASSERT_TRUE(
        ParseCedictLine(u"𰻞𰻞麵 𰻝𰻝面 [biang2 biang2 mian4] /noodles//", e)); // beyond the BMP
    EXPECT_EQ(e.fDefinitions, QStringList{QStringLiteral("noodles")});
    const char16_t* damaged[] = {
        u"中 中 zhong1 /middle/", u"中 中 [zhong1 /middle/",     u"中 中 [] /middle/",
        u"中 中 [zhong1] middle", u"中 中 [zhong1] //",          u"中文 中 [zhong1 wen2] /Chinese/",
        u"中 [zhong1] /middle/",  u"中\uFFFD 中中 [zhong1] /x/", u"",
    };
    for (const char16_t* line : damaged) {
        EXPECT_FALSE(ParseCedictLine(QStringView(line), e)) << QString::fromUtf16(line).toStdString();
    }
}

TEST(FrequencyReader, WordAndCharacterLists)
{
    const TWordFrequencyData words =
        ReadWordFrequencies(QStringLiteral(QV_TEST_DATA_DIR "/mkdata/leidenfreqdata.txt.js"));
    EXPECT_TRUE(words.fFile.Ok());
    EXPECT_EQ(words.fFile.fSkipped, 1);
    ASSERT_EQ(words.fWords.size(), 11u);
    EXPECT_EQ(words.fWords[0].fWord, QStringLiteral("中国"));
    EXPECT_EQ(words.fWords[0].fCount, 1000);
    EXPECT_EQ(words.fWords[9].fWord, QStringLiteral("a,b")); // the count follows the last comma

    const TCharFrequencyData chars =
        ReadCharFrequencies(QStringLiteral(QV_TEST_DATA_DIR "/mkdata/frequencyjunda.txt.js"));
    EXPECT_EQ(chars.fFile.fSkipped, 1);
    ASSERT_EQ(chars.fChars.size(), 2u);
    EXPECT_EQ(chars.fChars[0].fChar, U'了');
    EXPECT_EQ(chars.fChars[0].fCount, 2128528);
    EXPECT_EQ(chars.fChars[0].fPinyin,
              (QStringList{QStringLiteral("le"), QStringLiteral("liao3"), QStringLiteral("liao4")}));
    EXPECT_EQ(chars.fChars[1].fRank, 2);
}

TEST(RimeReader, HeaderColumnsWeightsAndDamagedLines)
{
    const TRimeDict chars =
        ReadRimeDict(QStringLiteral(QV_TEST_DATA_DIR "/mkdata/jyut6ping3.chars.dict.yaml"));
    EXPECT_TRUE(chars.fFile.Ok());
    EXPECT_EQ(chars.fName, QStringLiteral("jyut6ping3.chars"));
    EXPECT_EQ(chars.fVersion, QStringLiteral("2023.02.09"));
    EXPECT_EQ(chars.fFile.fSkipped, 2); // "Hou2", weight "lots"
    ASSERT_GE(chars.fEntries.size(), 2u);
    EXPECT_EQ(RimeReadingWeight(chars.fEntries[0]), 100.0);
    EXPECT_EQ(chars.fEntries[1].fWeight, 3.0);
    EXPECT_TRUE(chars.fEntries[1].fPercent);

    // Another column order, a plain weight, and entries without code (as in the phrase list).
    TRimeDict dict;
    ParseRimeText(u"# c\n---\nname: x\ncolumns:\n  - code\n  - text\n  - weight\n...\n"
                  u"hou2 jan4\t好人\t12\n\t中文\n\n中文\n",
                  dict);
    ASSERT_EQ(dict.fEntries.size(), 2u);
    EXPECT_EQ(dict.fEntries[0].fText, QStringLiteral("好人"));
    EXPECT_EQ(dict.fEntries[0].fJyutping, (QStringList{QStringLiteral("hou2"), QStringLiteral("jan4")}));
    EXPECT_EQ(dict.fEntries[0].fWeight, 12.0);
    EXPECT_FALSE(dict.fEntries[0].fPercent);
    EXPECT_TRUE(dict.fEntries[1].fJyutping.isEmpty());
    EXPECT_EQ(dict.fFile.fSkipped, 1); // "中文" in the code column

    TRimeDict headless;
    ParseRimeText(u"好\thou2\n", headless);
    EXPECT_TRUE(headless.fEntries.empty());
    EXPECT_FALSE(headless.fFile.fComplete);
}

TEST(RadicalReader, RadicalsAndTheirSimplifiedForms)
{
    const TRadicalData data = ReadRadicals(QStringLiteral(QV_TEST_DATA_DIR "/mkdata/CJKRadicals.txt"));
    EXPECT_TRUE(data.fFile.Ok());
    EXPECT_EQ(data.fFile.fSkipped, 2); // radical 300, a line with two fields
    ASSERT_EQ(data.fForms.size(), 6u);
    const TRadicalForm& simplified = data.fForms[5];
    EXPECT_EQ(simplified.fNumber, 213);
    EXPECT_TRUE(simplified.fSimplified);
    EXPECT_EQ(simplified.fRadicalChar, U'\u2EF3');
    EXPECT_EQ(simplified.fIdeograph, U'龟');
    EXPECT_FALSE(data.fForms[4].fSimplified);

    TRadicalForm form;
    EXPECT_FALSE(ParseRadicalLine(u"120''; 2EB0; 7E9F", form));
    EXPECT_FALSE(ParseRadicalLine(u"12'0; 2EB0; 7E9F", form));
    EXPECT_FALSE(ParseRadicalLine(u"120; zz; 7E9F", form));
}
