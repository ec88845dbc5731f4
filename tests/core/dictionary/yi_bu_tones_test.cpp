// The 一/不 tone views and the other views of a word's raw Mandarin.

#include "core/dictionary/dictionary.h"
#include "core/dictionary/dictionary_fixture.h"
#include "core/dictionary/yi_bu_tones.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using namespace Qt::StringLiterals;

TEST(YiBuTones, ChangedAndDictionaryViews)
{
    struct TCase {
        QString Simp;
        QString Raw;
        int Mode;
        QString Expected;
    };
    // Mode 1 applies the tone changes, mode 2 restores the dictionary tones of 一 and 不, and mode 0
    // returns the raw reading unchanged.
    const TCase cases[] = {
        {u"一个"_s, u"yi1 ge4"_s, 1, u"yi2 ge4"_s},
        {u"一天"_s, u"yi1 tian1"_s, 1, u"yi4 tian1"_s},
        {u"不是"_s, u"bu4 shi4"_s, 1, u"bu2 shi4"_s},
        {u"不好"_s, u"bu4 hao3"_s, 1, u"bu4 hao3"_s},
        {u"第一次"_s, u"di4 yi1 ci4"_s, 1, u"di4 yi1 ci4"_s},
        {u"一个"_s, u"yi1 ge5"_s, 1, u"yi2 ge5"_s}, // neutral 个 counts as its fourth tone
        {u"一些"_s, u"yi1 xie1"_s, 1, u"yi4 xie1"_s},
        {u"统一"_s, u"tong3 yi1"_s, 1, u"tong3 yi1"_s}, // the last syllable never changes
        {u"一模一样"_s, u"yi1 mu2 yi1 yang4"_s, 1, u"yi4 mu2 yi2 yang4"_s},
        {u"一心一"_s, u"yi1 xin1 yi1"_s, 1, u"yi1 xin1 yi1"_s}, // begins and ends with 一
        {u"不一定"_s, u"bu4-yi1 ding4"_s, 1, u"bu4-yi2 ding4"_s},
        {u"一定"_s, u"yi2 ding4"_s, 2, u"yi1 ding4"_s},
        {u"不是"_s, u"bu2 shi4"_s, 2, u"bu4 shi4"_s},
        {u"一定"_s, u"yi2 ding4"_s, 0, u"yi2 ding4"_s},
        {u"一"_s, u"yi4"_s, 1, u"yi1"_s}, // one character: both views
        {u"不"_s, u"bu2"_s, 2, u"bu4"_s},
        {u"好"_s, u"hao3"_s, 1, u"hao3"_s},
        {u"一个"_s, u"Yi1 ge4"_s, 1, u"Yi2 ge4"_s}, // readings compare without case
    };
    for (const TCase& c : cases)
        EXPECT_EQ(ApplyYiBuToneRule(c.Simp, c.Raw, c.Mode), c.Expected)
            << c.Simp.toStdString() << " " << c.Mode;
}

TEST(MandarinViews, SubWordsAndToneProfile)
{
    TDictionary dict;
    // The hyphen divides the reading into two sub-words, of four and three characters.
    test::AddWord(dict, {u"中华人民共和国"_s, {}, u"Zhong1 hua2 Ren2 min2-Gong4 he2 guo2"_s, {}, 1});
    test::AddWord(dict, {u"东西"_s, {}, u"dong1 xi5"_s, {}, 2});
    test::AddWord(dict, {u"东西"_s, {}, u"dong1"_s, {}, 3});
    dict.CreateMainIndexes();
    EXPECT_EQ(dict.GetChinWord_SubWordCount(1), 2);
    EXPECT_TRUE(dict.GetChinWordRomDivided(1));
    EXPECT_EQ(dict.GetChinWord_SubWordLen(1, 1), 4);
    EXPECT_EQ(dict.GetChinWord_SubWordLen(1, 2), 3);
    // Sub-word 3 is past the last one, so its length is 0.
    EXPECT_EQ(dict.GetChinWord_SubWordLen(1, 3), 0);
    EXPECT_EQ(dict.GetChinWord_SubWordCount(2), 1);
    EXPECT_FALSE(dict.GetChinWordRomDivided(2));
    // The profile lists each syllable's tone digit in order, with 5 for the neutral xi5 below.
    EXPECT_EQ(dict.GetChinWordMandToneProfile(1), (TQVToneProfile{1, 2, 2, 2, 4, 2, 2, 0, 0, 0}));
    EXPECT_EQ(dict.GetChinWordMandToneProfile(2), (TQVToneProfile{1, 5}));
    EXPECT_EQ(dict.GetChinWordMandToneProfile(3), TQVToneProfile{}); // one syllable for two characters
}

} // namespace
} // namespace qv
