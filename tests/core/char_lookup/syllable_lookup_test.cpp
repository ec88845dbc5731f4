/*
 * Checks the syllable look-ups against the shared tables: spelling to ID in each scheme number, ID
 * back to spelling, the neutral tone of a reading, the validity of romanised text and conversion
 * between schemes. The expected IDs come from MandID and CantID, which read them from the
 * inventory without going through the look-ups, so a wrong ID and a wrong spelling cannot cancel
 * each other out. In every test a failed look-up shows as 0 or as an empty string.
 */
#include "core/char_lookup/syllable_lookup.h"
#include "lookup_fixture.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace qv::test;

namespace {

using SyllableLookup = TLookupFixtureTest;

// The Mandarin cases use schemes 1 and 2 and the Cantonese ones use 21 to 26. An expected ID of 0
// means the text must not be found in that scheme, such as "zhong1" in scheme 3 or 22, or "yeung2"
// in scheme 26, where only "joeng2" gives the syllable.
TEST_F(SyllableLookup, SpellingToID)
{
    const struct {
        const char16_t* Text;
        int Scheme;
        quint16 fID;
    } cases[] = {
        {u"lü4", 2, MandID(u"lv4")},
        {u"LÜ4", 2, MandID(u"lv4")},
        {u"Zhong1", 2, MandID(u"zhong1")},
        {u"lǜ", 1, MandID(u"lv4")},
        {u"zhōng", 1, MandID(u"zhong1")},
        {u"ma", 1, MandID(u"ma5")},
        {u"Zhōng", 1, 0}, // tone marks are looked up exactly
        {u"r", 1, ErhuaRomID},
        {u"r5", 2, ErhuaRomID},
        {u"r", 2, ErhuaRomID},
        {u"R5", 2, 0}, // not erhua, and no syllable of the table
        {u"zhuang1x", 2, 0},
        {u"zhuāngg", 1, 0},
        {u"", 2, 0},
        {u"zhong1", 3, 0},
        {u"zhong1", 22, 0},
        {u"hou2", 22, CantID(u"hou2")},
        {u"hóu", 21, CantID(u"hou2")},
        {u"ho2", 24, CantID(u"hou2")},
        {u"hou2", 26, CantID(u"hou2")},
        {u"joeng2", 26, CantID(u"yeung2")},
        {u"yeung2", 26, 0},
        {u"hou2", 23, 0},
        {u"chèuhngg", 21, 0},
    };
    // The message names the text and the scheme, so a failing row can be found among the cases.
    for (const auto& c : cases) {
        EXPECT_EQ(RomTextToID(Data(), c.Text, c.Scheme), c.fID)
            << QStringView(c.Text).toString().toStdString() << " in scheme " << c.Scheme;
    }
    // The stored Mandarin form writes ü as "v", so "lv4" and the scheme-2 spelling "lü4" must
    // reach the same ID. The stored Cantonese look-up accepts only the numbered form, so the toned
    // "hóu" gives 0.
    EXPECT_EQ(MandStoredToID(Data(), u"lv4"), MandRomTextToID(Data(), u"lü4", 2));
    EXPECT_EQ(MandStoredToID(Data(), u"r5"), ErhuaRomID);
    EXPECT_EQ(CantStoredToID(Data(), u"hou2"), CantID(u"hou2"));
    EXPECT_EQ(CantStoredToID(Data(), u"hóu"), 0);
}

TEST_F(SyllableLookup, IDToSpelling)
{
    const quint16 lu4 = MandID(u"lv4");
    const quint16 hou2 = CantID(u"hou2");
    const struct {
        quint16 fID;
        int Scheme;
        const char16_t* Text;
    } cases[] = {
        {lu4, 1, u"lǜ"},        {lu4, 2, u"lü4"},      {lu4, 3, u"lü"},     {ErhuaRomID, 1, u"r"},
        {ErhuaRomID, 2, u"r5"}, {ErhuaRomID, 3, u"r"}, {0, 2, u""},         {3000, 2, u""},
        {lu4, 0, u""},          {hou2, 21, u"hóu"},    {hou2, 22, u"hou2"}, {hou2, 23, u"hou"},
        {hou2, 24, u"ho2"},     {hou2, 25, u"ho"},     {hou2, 26, u"hou2"}, {hou2, 27, u"hou"},
        {hou2, 0, u""},         {5000, 21, u""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RomIDToText(Data(), c.fID, c.Scheme), QStringView(c.Text).toString())
            << c.fID << " in scheme " << c.Scheme;
    }
    // The stored form spells ü as "v", and the fourth argument capitalises the first letter. An
    // unknown ID or scheme gives "." here, not the empty string that RomIDToText returns.
    EXPECT_EQ(RomIDToStored(Data(), lu4, 2), QStringLiteral("lv4"));
    EXPECT_EQ(RomIDToStored(Data(), lu4, 1, true), QStringLiteral("Lv4"));
    EXPECT_EQ(RomIDToStored(Data(), hou2, 26, true), QStringLiteral("Hou2"));
    EXPECT_EQ(RomIDToStored(Data(), 0, 2), QStringLiteral("."));
    EXPECT_EQ(RomIDToStored(Data(), hou2, 0), QStringLiteral("."));
}

TEST_F(SyllableLookup, NeutralToneOfAReading)
{
    // The neutral tone keeps the letters and replaces the tone with 5, so ma1 and ma3 both give
    // ma5 and ma5 gives itself. ID 0 and out-of-range IDs give 0.
    EXPECT_EQ(NeutralToneID(Data(), MandID(u"ma3")), MandID(u"ma5"));
    EXPECT_EQ(NeutralToneID(Data(), MandID(u"ma1")), MandID(u"ma5"));
    EXPECT_EQ(NeutralToneID(Data(), MandID(u"ma5")), MandID(u"ma5"));
    EXPECT_EQ(NeutralToneID(Data(), 0), 0);
    EXPECT_EQ(NeutralToneID(Data(), 3000), 0);
}

TEST_F(SyllableLookup, ValidityOfStoredText)
{
    // Empty text is valid. Capitalised syllables pass, and "," and "|" act as separators, but one
    // unknown syllable makes the whole text invalid.
    EXPECT_TRUE(IsValidRomText(Data(), u"", 2));
    EXPECT_TRUE(IsValidRomText(Data(), u"Zhong1 guo2", 2));
    EXPECT_TRUE(IsValidRomText(Data(), u"yi1 xia4 r5, lv4", 2)); // "r" is one letter, "," a separator
    EXPECT_TRUE(IsValidRomText(Data(), u"Ya4 dang1 | Si1 mi4", 2));
    EXPECT_FALSE(IsValidRomText(Data(), u"zhong1 gup2", 2));
    EXPECT_FALSE(IsValidRomText(Data(), u"hou6", 2)); // tone 6 is no Mandarin tone digit: "hou" is looked up
    EXPECT_TRUE(IsValidRomText(Data(), u"nei5 hou2", 22));
    EXPECT_FALSE(IsValidRomText(Data(), u"nei5 hou7", 22));
}

TEST_F(SyllableLookup, ConversionThroughTheSyllableTable)
{
    // Conversion joins the syllables with single spaces, so the double space is lost. A syllable
    // not in the table, such as "xyz1", is copied unchanged, and going from a Cantonese scheme to
    // a Mandarin one (22 to 2) gives an empty string.
    EXPECT_EQ(ConvertRomByTable(Data(), u"nei5  hou2", 22, 26), QStringLiteral("nei5 hou2"));
    EXPECT_EQ(ConvertRomByTable(Data(), u"yeung4 xyz1", 22, 26), QStringLiteral("joeng4 xyz1"));
    EXPECT_EQ(ConvertRomByTable(Data(), u"yeung4", 22, 27), QStringLiteral("joeng"));
    EXPECT_EQ(ConvertRomByTable(Data(), u"Wong4 Daai6", 22, 21), QStringLiteral("Wòhng Daaih"));
    EXPECT_EQ(ConvertRomByTable(Data(), u"lü4 r5", 2, 1), QStringLiteral("lǜ r"));
    EXPECT_EQ(ConvertRomByTable(Data(), u"nei5", 22, 2), QString());
    // In scheme 1 the syllables are joined with U+001F, in scheme 24 with a space. Scheme 0 gives
    // an empty string.
    EXPECT_EQ(FormatRomForWord(Data(), u"ni3 hao3", 1), QStringLiteral("nǐ\u001Fhǎo"));
    EXPECT_EQ(FormatRomForWord(Data(), u"nei5 hou2", 24), QStringLiteral("nei5 ho2"));
    EXPECT_EQ(FormatRomForWord(Data(), u"nei5 hou2", 0), QString());
}

} // namespace
