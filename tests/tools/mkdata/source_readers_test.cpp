/*
 * Tests each mkdata source reader against the fixture files: the Unihan fields, the wrapped
 * CC-CEDICT text and single entry lines, the word and character frequency lists, rime dictionaries
 * with their YAML header, and the radical list. Each reader returns its entries together with a
 * file record, and the tests compare its Found, Skipped, Entries and Complete values. A damaged
 * line is expected to be counted in Skipped and dropped, not to fail the read. Readers that take a
 * path get files under QV_TEST_DATA_DIR, and the line and text parsers are also fed inline
 * strings.
 */
#include "mkdata/source_data.h"
#include "mkdata_fixtures.h"

#include <gtest/gtest.h>

using namespace qv::mkdata;
using namespace qv::mkdata::test;

TEST(UnihanReader, FieldsOfTheBz2FilesWithDamagedLinesSkipped)
{
    const TFixtureDir dir;
    const TUnihanData data = ReadUnihan(FixtureSources(dir).UnihanDir);
    ASSERT_EQ(data.Files.size(), 4u);
    // Ok() stays true although three files report skipped lines, so dropping and counting damaged
    // lines does not count as a failed read.
    EXPECT_TRUE(data.Ok());
    // Readings: bad code point, no tabs, Jyutping with a capital, kHanyuPinyin without a location.
    EXPECT_EQ(data.Files[0].Skipped, 4);
    EXPECT_EQ(data.Files[1].Skipped, 1); // a variant without "U+"
    EXPECT_EQ(data.Files[2].Skipped, 2); // strokes "x", radical 300
    EXPECT_EQ(data.Files[3].Skipped, 0);
    EXPECT_EQ(data.Files[3].Entries, 6);

    // One record gathers a character's readings, stroke counts, radical and encoding flags, and it
    // is looked up by a char32_t code point.
    const TUnihanChar* le = data.Find(U'了');
    ASSERT_NE(le, nullptr);
    EXPECT_EQ(le->Mandarin, QStringList{QStringLiteral("le")});
    // HanyuPinyin keeps the tone marks and the order of the source (liǎo before le), unlike the
    // numbered pinyin of CC-CEDICT.
    EXPECT_EQ(le->HanyuPinyin,
              (QStringList{QStringLiteral("liǎo"), QStringLiteral("le"), QStringLiteral("liào")}));
    EXPECT_EQ(le->Cantonese, (QStringList{QStringLiteral("liu5"), QStringLiteral("liu4")}));
    EXPECT_EQ(le->TotalStrokes, 2);
    EXPECT_EQ(le->Radical, 6);
    EXPECT_EQ(le->FurtherStrokes, 1);
    EXPECT_TRUE(le->InGB2312);
    EXPECT_TRUE(le->InBig5);
    EXPECT_EQ(data.Find(U'乾')->Mandarin, (QStringList{QStringLiteral("qián"), QStringLiteral("gān")}));
    // TraditionalVariants holds code points in the order the source lists them, here 發 before 髮.
    EXPECT_EQ(data.Find(U'发')->TraditionalVariants, (std::vector<char32_t>{U'發', U'髮'}));

    const TUnihanChar* gui = data.Find(U'龟');
    ASSERT_NE(gui, nullptr);
    // The radical number and the flag for its simplified form are stored apart, so radical 213 can
    // carry SimplifiedRadical.
    EXPECT_EQ(gui->Radical, 213);
    EXPECT_TRUE(gui->SimplifiedRadical);
    EXPECT_EQ(gui->TotalStrokes, 7);
    EXPECT_EQ(data.Find(U'一'), nullptr); // only damaged lines
}

TEST(UnihanReader, AMissingFileIsReported)
{
    // For a missing folder, Ok() is false, the first file record reports Found false, and no
    // characters are read.
    const TUnihanData data = ReadUnihan(QStringLiteral("/nonexistent"));
    EXPECT_FALSE(data.Ok());
    EXPECT_FALSE(data.Files[0].Found);
    EXPECT_TRUE(data.Chars.empty());
}

TEST(CedictReader, LinesOfTheWrappedFile)
{
    // The CC-CEDICT fixture is wrapped as JavaScript and is unwrapped before its lines are parsed.
    const TCedictData data = ReadCedict(QStringLiteral(QV_TEST_DATA_DIR "/mkdata/cedict_ts.u8.js"));
    EXPECT_TRUE(data.File.Ok());
    EXPECT_EQ(data.File.Skipped, 4);
    // Entries counts only the parsed lines, so it equals the number of stored entries, and the
    // four skipped lines are outside it.
    EXPECT_EQ(data.File.Entries, qsizetype(data.Entries.size()));
    ASSERT_GE(data.Entries.size(), 3u);
    const TCedictEntry& first = data.Entries.front();
    EXPECT_EQ(first.Trad, QStringLiteral("了"));
    EXPECT_EQ(first.Pinyin, QStringList{QStringLiteral("le5")});
    const TCedictEntry& quote = data.Entries.back();
    EXPECT_EQ(quote.Trad, QStringLiteral("引號"));
    EXPECT_EQ(quote.Simp, QStringLiteral("引号"));
    EXPECT_EQ(quote.Definitions, QStringList{QStringLiteral("the `quote` mark")});
}

TEST(CedictReader, EntryLines)
{
    TCedictEntry e;
    // Pinyin is split on spaces only, so the middle dot counts as one of the five syllables, and
    // the trailing space is trimmed before parsing.
    ASSERT_TRUE(ParseCedictLine(u"亞當·斯密 亚当·斯密 [Ya4 dang1 · Si1 mi4] /Adam Smith/economist/ ", e));
    EXPECT_EQ(e.Pinyin.size(), 5);
    EXPECT_EQ(e.Definitions, (QStringList{QStringLiteral("Adam Smith"), QStringLiteral("economist")}));
    // Characters beyond the BMP take two UTF-16 units each, but the headword length check counts
    // code points, so both headwords count three; the empty definition before the last slash is
    // dropped.
    ASSERT_TRUE(
        ParseCedictLine(u"𰻞𰻞麵 𰻝𰻝面 [biang2 biang2 mian4] /noodles//", e)); // beyond the BMP
    EXPECT_EQ(e.Definitions, QStringList{QStringLiteral("noodles")});
    // Each line breaks one rule of ParseCedictLine: no brackets, an unclosed bracket, empty
    // pinyin, definitions without slashes or with only empty ones, headwords of different lengths,
    // no simplified headword, a damaged character, or an empty line.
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
    EXPECT_TRUE(words.File.Ok());
    EXPECT_EQ(words.File.Skipped, 1);
    // Eleven words remain after one damaged line, and they keep the order of the file.
    ASSERT_EQ(words.Words.size(), 11u);
    EXPECT_EQ(words.Words[0].Word, QStringLiteral("中国"));
    EXPECT_EQ(words.Words[0].Count, 1000);
    EXPECT_EQ(words.Words[9].Word, QStringLiteral("a,b")); // the count follows the last comma

    // Each character entry keeps its count, its pinyin list as written (le without a tone number)
    // and a rank.
    const TCharFrequencyData chars =
        ReadCharFrequencies(QStringLiteral(QV_TEST_DATA_DIR "/mkdata/frequencyjunda.txt.js"));
    EXPECT_EQ(chars.File.Skipped, 1);
    ASSERT_EQ(chars.Chars.size(), 2u);
    EXPECT_EQ(chars.Chars[0].Char, U'了');
    EXPECT_EQ(chars.Chars[0].Count, 2128528);
    EXPECT_EQ(chars.Chars[0].Pinyin,
              (QStringList{QStringLiteral("le"), QStringLiteral("liao3"), QStringLiteral("liao4")}));
    EXPECT_EQ(chars.Chars[1].Rank, 2);
}

TEST(RimeReader, HeaderColumnsWeightsAndDamagedLines)
{
    // The YAML header supplies Name and Version, and the entries that follow are read in the
    // columns the header names.
    const TRimeDict chars =
        ReadRimeDict(QStringLiteral(QV_TEST_DATA_DIR "/mkdata/jyut6ping3.chars.dict.yaml"));
    EXPECT_TRUE(chars.File.Ok());
    EXPECT_EQ(chars.Name, QStringLiteral("jyut6ping3.chars"));
    EXPECT_EQ(chars.Version, QStringLiteral("2023.02.09"));
    EXPECT_EQ(chars.File.Skipped, 2); // "Hou2", weight "lots"
    ASSERT_GE(chars.Entries.size(), 2u);
    // The first entry is checked through RimeReadingWeight, while entry 1 keeps its raw weight of
    // 3 with Percent set.
    EXPECT_EQ(RimeReadingWeight(chars.Entries[0]), 100.0);
    EXPECT_EQ(chars.Entries[1].Weight, 3.0);
    EXPECT_TRUE(chars.Entries[1].Percent);

    // Another column order, a plain weight, and entries without code (as in the phrase list).
    TRimeDict dict;
    // The header puts code before text, so the first tab field is read as Jyutping. A line with an
    // empty code keeps its text and gets no readings, the empty line is ignored, and a line
    // without a tab puts 中文 in the code column and is skipped.
    ParseRimeText(u"# c\n---\nname: x\ncolumns:\n  - code\n  - text\n  - weight\n...\n"
                  u"hou2 jan4\t好人\t12\n\t中文\n\n中文\n",
                  dict);
    ASSERT_EQ(dict.Entries.size(), 2u);
    EXPECT_EQ(dict.Entries[0].Text, QStringLiteral("好人"));
    EXPECT_EQ(dict.Entries[0].Jyutping, (QStringList{QStringLiteral("hou2"), QStringLiteral("jan4")}));
    EXPECT_EQ(dict.Entries[0].Weight, 12.0);
    EXPECT_FALSE(dict.Entries[0].Percent);
    EXPECT_TRUE(dict.Entries[1].Jyutping.isEmpty());
    EXPECT_EQ(dict.File.Skipped, 1); // "中文" in the code column

    // Without a header, even a well-formed line gives no entry, and File.Complete stays false.
    TRimeDict headless;
    ParseRimeText(u"好\thou2\n", headless);
    EXPECT_TRUE(headless.Entries.empty());
    EXPECT_FALSE(headless.File.Complete);
}

TEST(RadicalReader, RadicalsAndTheirSimplifiedForms)
{
    // Six radical forms remain, and the simplified form of radical 213 keeps both its radical
    // character and the ideograph 龟.
    const TRadicalData data = ReadRadicals(QStringLiteral(QV_TEST_DATA_DIR "/mkdata/CJKRadicals.txt"));
    EXPECT_TRUE(data.File.Ok());
    EXPECT_EQ(data.File.Skipped, 2); // radical 300, a line with two fields
    ASSERT_EQ(data.Forms.size(), 6u);
    const TRadicalForm& simplified = data.Forms[5];
    EXPECT_EQ(simplified.Number, 213);
    EXPECT_TRUE(simplified.Simplified);
    EXPECT_EQ(simplified.RadicalChar, U'\u2EF3');
    EXPECT_EQ(simplified.Ideograph, U'龟');
    EXPECT_FALSE(data.Forms[4].Simplified);

    TRadicalForm form;
    // A number with two apostrophes, an apostrophe among the digits, or a field that is not
    // hexadecimal is refused.
    EXPECT_FALSE(ParseRadicalLine(u"120''; 2EB0; 7E9F", form));
    EXPECT_FALSE(ParseRadicalLine(u"12'0; 2EB0; 7E9F", form));
    EXPECT_FALSE(ParseRadicalLine(u"120; zz; 7E9F", form));
}
