// Working out the reading scheme and definition language of annotated words.

#include "core/dictionary/dictionary.h"
#include "core/dictionary/dictionary_fixture.h"

#include <gtest/gtest.h>
#include <memory>

namespace qv {
namespace {

using namespace Qt::StringLiterals;
using test::AddDef;
using test::AddWord;

class SourceDetection : public ::testing::Test {
protected:
    // LanguageList pairs each name with the ID that AddDef and Def1LangID use: English is 1 and
    // Deutsch is 2. Each word gets one definition in each language.
    void SetUp() override
    {
        dict.LanguageList = {u"English=1"_s, u"Deutsch=2"_s};
        AddWord(dict, {u"中国"_s, u"中國"_s, u"Zhong1 guo2"_s, u"Jung1 gwok3"_s, 1});
        AddDef(dict, 1, u"China"_s);
        AddDef(dict, 2, u"China (Land)"_s);
        AddWord(dict, {u"你好"_s, u"你好"_s, u"ni3 hao3"_s, u"nei5 hou2"_s, 2});
        AddDef(dict, 1, u"hello"_s);
        AddDef(dict, 2, u"Hallo"_s);
        dict.CreateMainIndexes();
        // The word array is created fresh for each test, so each SetWord call starts from an empty
        // array.
        words = std::make_unique<TWordInfoArray>();
    }

    // Item slots 0, 1 and 2 of entry Index take the characters, the reading and the definition.
    void SetWord(int Index, const QString& Chinese, const QString& Reading, const QString& Definition)
    {
        (*words)[std::size_t(Index)].Items[0].Text = Chinese;
        (*words)[std::size_t(Index)].Items[1].Text = Reading;
        (*words)[std::size_t(Index)].Items[2].Text = Definition;
    }

    test::TTestSettings settings;
    TDictionary dict;
    std::unique_ptr<TWordInfoArray> words;
};

TEST_F(SourceDetection, SchemeAndLanguageWithTheMostHits)
{
    SetWord(0, u"中国"_s, u"Zhōngguó"_s, u"China"_s); // "China (Land)" holds it too
    SetWord(1, u"你好"_s, u"nǐhǎo"_s, u"hello"_s);
    SetWord(2, u"你好"_s, u"ni3-hao3"_s, u"hello"_s);
    TConvertDetails info;
    // Tone marks in two words outvote the digits in ni3-hao3, so scheme 1 wins 2 to 1, and the
    // return value is that winning count. "hello" exists only in English, which gives language 1
    // more hits than Deutsch.
    EXPECT_EQ(dict.DetectSourceDetails(*words, 3, true, info), 2);
    EXPECT_EQ(info.RomScheme, 1);
    EXPECT_EQ(info.CharSet, 1);
    EXPECT_EQ(info.Def1LangID, 1);

    // Yale digits: jung1-gwok3 reads the same in Lau, nei5-hou2 the same in Jyutping.
    SetWord(0, u"中國"_s, u"Jung1-gwok3"_s, u"China"_s);
    SetWord(1, u"你好"_s, u"nei5-hou2"_s, u"Hallo"_s);
    TConvertDetails cantonese;
    // The traditional form 中國 sets CharSet 2. The Cantonese readings pick scheme 22, and "Hallo"
    // exists only in German, so language 2 wins.
    EXPECT_EQ(dict.DetectSourceDetails(*words, 2, false, cantonese), 2);
    EXPECT_EQ(cantonese.RomScheme, 22);
    EXPECT_EQ(cantonese.CharSet, 2);
    EXPECT_EQ(cantonese.Def1LangID, 2);
}

TEST_F(SourceDetection, ATieChangesNothing)
{
    TConvertDetails info;
    info.RomScheme = 3;
    // A count of 0 scans nothing, returns 0 and leaves info as it was.
    EXPECT_EQ(dict.DetectSourceDetails(*words, 0, true, info), 0);
    SetWord(0, u"中国"_s, u"Zhōngguó"_s, {});
    SetWord(1, u"你好"_s, u"ni3-hao3"_s, {});
    // With a tie and no winner, RomScheme keeps its earlier 3.
    EXPECT_EQ(dict.DetectSourceDetails(*words, 2, true, info), 0); // one hit for 1 and one for 2
    EXPECT_EQ(info.RomScheme, 3);
    EXPECT_EQ(info.CharSet, 0);

    SetWord(0, u"中国"_s, u"Zhōngguó"_s, u"China"_s); // both languages hold it
    info.Def1LangID = 9;
    // With a count of 1, scheme 1 wins alone. "China" is in both languages, so the language tie
    // leaves Def1LangID at 9.
    EXPECT_EQ(dict.DetectSourceDetails(*words, 1, true, info), 1);
    EXPECT_EQ(info.RomScheme, 1);
    EXPECT_EQ(info.Def1LangID, 9);
}

} // namespace
} // namespace qv
