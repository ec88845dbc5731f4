/*
 * Checks the romanization scheme table by number: the four names each scheme carries, reading a
 * scheme back from its full name, and the language and tone predicates. The first test runs one
 * table of expected strings through all four name functions. The second round-trips each valid
 * scheme's name. The third compares each predicate with explicit sets of scheme numbers.
 */
#include "core/romanization/rom_scheme.h"
#include "rom_test_util.h"

#include <gtest/gtest.h>
#include <set>

using namespace qv;

TEST(RomScheme, NamesOfEveryScheme)
{
    // One row per scheme number; the rows for 4, 255 and -1 lie outside both the Mandarin set 1 to
    // 3 and the Cantonese set 21 to 27, and all three get the invalid names.
    struct TCase {
        int Scheme;
        const char16_t* Name;
        const char16_t* Short;
        const char16_t* Abbrev;
        const char16_t* ExportKey;
    };
    const TCase cases[] = {
        {0, u"No romanization", u"-", u"", u"Cantonese_0"},
        {1, u"Mandarin - Pinyin", u"Pinyin", u"Pi", u"Mandarin_1"},
        {2, u"Mandarin - Pinyin (1-5)", u"Pinyin", u"Pi", u"Mandarin_2"},
        {3, u"Mandarin - Pinyin (no tones)", u"Pinyin", u"Pi", u"-"},
        {21, u"Cantonese - Yale", u"Yale", u"Yale", u"Cantonese_1"},
        {22, u"Cantonese - Yale (1-5)", u"Yale", u"Yale", u"Cantonese_2"},
        {23, u"Cantonese - Yale (no tones)", u"Yale", u"Yale", u"-"},
        {24, u"Cantonese - Sidney Lau", u"Lau", u"Lau", u"Cantonese_3"},
        {25, u"Cantonese - Lau (no tones)", u"Lau", u"Lau", u"-"},
        {26, u"Cantonese - Jyutping (LSHK)", u"Jyutping", u"LSHK", u"Cantonese_4"},
        {27, u"Cantonese - Jyutping (no tones)", u"Jyutping", u"LSHK", u"-"},
        {4, u"Invalid romanization", u"-", u"-", u"-"},
        {255, u"Invalid romanization", u"-", u"-", u"-"},
        {-1, u"Invalid romanization", u"-", u"-", u"-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Scheme);
        EXPECT_EQ(RomSchemeName(c.Scheme), QString::fromUtf16(c.Name));
        EXPECT_EQ(RomSchemeShortName(c.Scheme), QString::fromUtf16(c.Short));
        EXPECT_EQ(RomSchemeAbbrev(c.Scheme), QString::fromUtf16(c.Abbrev));
        EXPECT_EQ(RomSchemeExportKey(c.Scheme, false), QString::fromUtf16(c.ExportKey));
    }
    // The second argument changes the export key of scheme 0 from Cantonese_0 to Mandarin_0, while
    // scheme 24 gives Cantonese_3 either way.
    EXPECT_EQ(RomSchemeExportKey(0, true), QStringLiteral("Mandarin_0"));
    EXPECT_EQ(RomSchemeExportKey(24, true), QStringLiteral("Cantonese_3"));
}

TEST(RomScheme, FromNameIgnoresCaseButNotNoRomanization)
{
    EXPECT_EQ(RomSchemeFromName(u"mandarin - pinyin"), 1);
    EXPECT_EQ(RomSchemeFromName(u"CANTONESE - JYUTPING (LSHK)"), 26);
    // The full name of scheme 0 reads back as 255, the same as an unknown or empty name, so 0
    // cannot be restored from its name.
    EXPECT_EQ(RomSchemeFromName(u"No romanization"), 255);
    EXPECT_EQ(RomSchemeFromName(u"Invalid romanization"), 255);
    EXPECT_EQ(RomSchemeFromName(u""), 255);
    // Only schemes accepted by IsRomScheme must round-trip, which leaves out 0 and every invalid
    // value.
    for (int scheme = 0; scheme < 256; ++scheme) {
        if (IsRomScheme(scheme)) {
            EXPECT_EQ(RomSchemeFromName(RomSchemeName(scheme)), scheme);
        }
    }
}

TEST(RomScheme, PredicatesOverAllByteValues)
{
    const std::set<int> mandarin{1, 2, 3};
    const std::set<int> cantonese{21, 22, 23, 24, 25, 26, 27};
    const std::set<int> digits{2, 22, 24, 26};
    const std::set<int> tones{1, 2, 21, 22, 24, 26};
    // The loop runs from -1 to 299, so values below zero and above a byte are checked as well.
    for (int s = -1; s < 300; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(IsMandRomScheme(s), mandarin.count(s) == 1);
        EXPECT_EQ(IsCantRomScheme(s), cantonese.count(s) == 1);
        EXPECT_EQ(IsRomScheme(s), mandarin.count(s) + cantonese.count(s) == 1);
        EXPECT_EQ(IsToneDigitScheme(s), digits.count(s) == 1);
        EXPECT_EQ(ShowsRomTones(s), tones.count(s) == 1);
    }
    EXPECT_TRUE(SameRomLanguage(1, 3));
    EXPECT_TRUE(SameRomLanguage(21, 27));
    // SameRomLanguage is not symmetric: any first value, even 99, matches a second value of 0, but
    // 0 against 21 does not, and two equal invalid values do not match.
    EXPECT_TRUE(SameRomLanguage(21, 0));
    EXPECT_TRUE(SameRomLanguage(99, 0));
    EXPECT_FALSE(SameRomLanguage(0, 21));
    EXPECT_FALSE(SameRomLanguage(1, 21));
    EXPECT_FALSE(SameRomLanguage(4, 4));
}
