#include "core/romanization/scheme_detection.h"
#include "rom_test_util.h"

#include <gtest/gtest.h>

using namespace qv;

TEST(SchemeDetection, RecognisesSchemesOrLeavesTheSchemeAlone)
{
    struct TCase {
        const char16_t* Text;
        int Expected; // -1: not recognised
    };
    const TCase cases[] = {
        {u"ni3 hao3", 2},
        {u"zoeng1 saam1", 26},
        {u"gwong2 dung1 waa2", 26},
        {u"nǐ hǎo", 1},
        {u"néih hóu", 21},
        {u"nei5 hou2", -1},    // Mandarin, Yale and Jyutping each have two hits
        {u"ni hao", -1},       // no tones at all
        {u"xi1", 2},           // contains "x"
        {u"Jeung1 Saam1", -1}, // Yale and Lau spell both alike
        {u"Geui3 Jyun1", 22},  // capitals are lower-cased; both are Yale spellings
        {u"Joeng1-Saam1", 26},
        {u"cheung4 choh5", 24}, // "choh" is Lau only
        {u"lü4 se4", 2},        // a plain ü is a letter, not a tone mark
        {u"nü3 ren2", 2},
        {u"lv4 se4", 2},
        {u"lǜ", 1},
        {u"sīk", 21},
        {u"1 2", -1}, // digits but no syllables
        {u"", -1},
    };
    for (const auto& c : cases) {
        int scheme = 77;
        const bool found = DetectRomScheme(c.Text, scheme);
        EXPECT_EQ(found, c.Expected >= 0) << QString::fromUtf16(c.Text).toStdString();
        EXPECT_EQ(scheme, c.Expected >= 0 ? c.Expected : 77) << QString::fromUtf16(c.Text).toStdString();
    }
}

TEST(SchemeDetection, TheTestsItUses)
{
    EXPECT_FALSE(HasMarkedLetters(u"ü"));
    EXPECT_TRUE(HasMarkedLetters(u"ǚ"));
    EXPECT_TRUE(HasMarkedLetters(u"m\u0300h"));
    EXPECT_FALSE(HasMarkedLetters(u"lv4 nv3"));
    EXPECT_TRUE(HasToneDigits(u"a6"));
    EXPECT_FALSE(HasToneDigits(u"a0 b7"));
    EXPECT_TRUE(LooksLikePinyinMarks(u"zhōng"));
    EXPECT_TRUE(LooksLikePinyinMarks(u"mǎ"));
    EXPECT_FALSE(LooksLikePinyinMarks(u"MǍ Xíng")); // capitals do not count
    EXPECT_FALSE(LooksLikePinyinMarks(u"máh"));
}
