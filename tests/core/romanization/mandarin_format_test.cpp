/*
 * Checks FormatMandRom, which turns stored Mandarin readings (syllables with tone digits,
 * separated by spaces, "_", "|" or "~") into display scheme 1 with tone marks, 2 with
 * hyphen-joined digits, or 3 without tones, optionally with a syllable mark. Expected strings
 * write the mark as "^" and pass through R before comparison. CheckAll runs each case and labels
 * failures.
 */
#include "core/romanization/mandarin_format.h"
#include "rom_test_util.h"

#include <gtest/gtest.h>

using namespace qv;
using qv::test::R;

namespace {

// Mark asks for a mark between syllables written together; the erhua cases show scheme 2 writes
// one before r even without it.
struct TFormatCase {
    const char16_t* Stored;
    int Scheme;
    bool Mark;
    const char16_t* Expected; // "^" is the syllable mark
};

// The trace names stored text, scheme and whether marked, since many cases share a stored text.
void CheckAll(std::initializer_list<TFormatCase> cases)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Stored).toStdString() + " scheme " + std::to_string(c.Scheme) +
                     (c.Mark ? " marked" : ""));
        EXPECT_EQ(FormatMandRom(c.Stored, c.Scheme, c.Mark), R(c.Expected));
    }
}

} // namespace

// Scheme 1 trims outer spaces and joins syllables; the neutral tone 5 gets no mark, as māma shows.
TEST(MandarinFormat, TheThreeSchemes)
{
    CheckAll({
        {u"ni3 hao3", 1, false, u"nǐhǎo"},
        {u"ni3 hao3", 2, false, u"ni3-hao3"},
        {u"ni3 hao3", 3, false, u"nihao"},
        {u"  ni3 hao3 ", 1, false, u"nǐhǎo"},
        {u"ma1 ma5", 1, false, u"māma"},
        {u"yi1 dian3 r5", 3, false, u"yidianr"},
        {u"", 1, false, u""},
        {u"", 2, false, u""},
    });
}

// The mark goes on a or e when present, on the o of ou, otherwise on the last vowel (liu2 to liú,
// gui4 to guì); v is written ü.
TEST(MandarinFormat, ToneVowelChoice)
{
    CheckAll({
        {u"lv4", 1, false, u"lǜ"},
        {u"lu4", 1, false, u"lù"},
        {u"Lv3", 1, false, u"Lǚ"},
        {u"nv3", 1, false, u"nǚ"},
        {u"liu2", 1, false, u"liú"},
        {u"gui4", 1, false, u"guì"},
        {u"zhuo1", 1, false, u"zhuō"},
        {u"hou4", 1, false, u"hòu"},
        {u"hao3", 1, false, u"hǎo"},
        {u"xue2", 1, false, u"xué"},
        {u"Ai4", 1, false, u"Ài"},
        {u"OU1", 1, false, u"ŌU"},
        {u"LIU2", 1, false, u"LIÚ"}, // capitals take the mark where small letters do
        {u"WU3", 1, false, u"WǓ"},
        {u"NV3", 1, false, u"NǙ"},
        {u"NV3", 2, false, u"NÜ3"},
        {u"er2", 1, false, u"ér"},
        {u"hao3hao3", 1, false, u"hǎohǎo"},
    });
}

// An apostrophe goes before a syllable starting with a vowel, e included (tiān’é).
TEST(MandarinFormat, ApostropheBeforeVowelSyllables)
{
    CheckAll({
        {u"xi1 an1", 1, false, u"xī’ān"},
        {u"xi1 a", 1, false, u"xīa"}, // too short to take an apostrophe
        {u"tian1 e2", 1, false, u"tiān’é"},
        {u"Xi1 an1", 3, false, u"Xian"}, // scheme 3 has no apostrophes
    });
}

// r5 joins the syllable before it; with digits the tone moves behind the r (hua1 r5 to hua^r1),
// and m3, having no mark, keeps its digit in scheme 1.
TEST(MandarinFormat, ErhuaAndSyllabicNasals)
{
    CheckAll({
        {u"r5", 1, false, u"r"},
        {u"hua1 r5", 1, false, u"huār"},
        {u"hua1 r5", 1, true, u"huā^r"},
        {u"hua1 r5", 2, false, u"hua^r1"},
        {u"yi1 dian3 r5", 2, false, u"yi1-dian^r3"},
        {u"hua1r5", 1, false, u"huār"}, // erhua written without its space
        {u"hua1r5", 1, true, u"huār"},
        {u"huar5", 1, true, u"huar"},
        {u"ng2", 1, false, u"ńg"},
        {u"n4", 1, false, u"ǹ"},
        {u"ng3", 1, false, u"ňg"},
        {u"m2", 1, false, u"m\u0301"},
        {u"m1", 1, false, u"m\u02C9"},
        {u"m4", 1, false, u"m\u0300"},
        {u"m3", 1, false, u"m3"}, // no rule: the digit stays
        {u"m3", 3, false, u"m"},
        {u"hm5", 1, false, u"hm"},
    });
}

// Marks go only between toned syllables, and an apostrophe already separating them replaces the
// mark.
TEST(MandarinFormat, SyllableMarks)
{
    CheckAll({
        {u"ni3 hao3", 1, true, u"nǐ^hǎo"},
        {u"e4 xin1", 1, true, u"è^xīn"},
        {u"ni3 , hao3", 1, true, u"nǐ^,hǎo"}, // no mark after the toneless comma
        {u"xi1 an1", 1, true, u"xī’ān"},
    });
}

// "|" becomes a middle dot that keeps its spaces in schemes 1 and 2 but loses them in 3; "~"
// becomes an ellipsis and "_" a space.
TEST(MandarinFormat, PunctuationDotsAndEllipses)
{
    CheckAll({
        {u"ni3 , hao3", 2, false, u"ni3-,-hao3"},
        {u"a , b", 2, false, u"a,b"},
        {u"Zhang1|San1", 1, false, u"Zhāng·Sān"},
        {u"Zhang1 | San1", 1, false, u"Zhāng · Sān"},
        {u"Zhang1 | San1", 2, false, u"Zhang1 · San1"},
        {u"Zhang1 | San1", 3, false, u"Zhang·San"},
        {u"hao3 ~ hao3", 1, false, u"hǎo … hǎo"},
        {u"Zhang1_San1", 1, false, u"Zhāng Sān"},
        {u"Zhang1_San1", 2, false, u"Zhang1 San1"},
    });
}

// Scheme 0 returns the stored text, and scheme 22 writes hyphen-joined digits as scheme 2 does.
TEST(MandarinFormat, UnknownInputPassesThrough)
{
    CheckAll({
        {u"abc", 1, false, u"abc"},
        {u"5", 1, false, u""}, // a lone neutral tone digit is dropped like any neutral tone
        {u"x7 y", 1, false, u"x7y"},
        {u"ni3 hao3", 0, false, u"ni3 hao3"},
        {u"ni3 hao3", 22, false, u"ni3-hao3"},
    });
}
