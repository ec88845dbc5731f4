/*
 * Checks tone marking on single letters and the text operations built on it. ApplyToneMark maps a
 * letter of the a, e, i, o, u, ü/v and n families to its marked form for tones 1 to 4, and gives
 * the plain letter for tones 0 and 5. StripToneMark and RomToneFromMarks go the other way, and
 * NormalizeToneMarks and ComposeUmlautTones turn look-alike and combining marks into precomposed
 * forms.
 */
#include "core/romanization/tone_marks.h"
#include "rom_test_util.h"

#include <gtest/gtest.h>

using namespace qv;

TEST(ToneMarks, ApplyToneMarkGivesEveryFamilyItsMarks)
{
    struct TCase {
        char16_t Letter;
        int Tone;
        char16_t Expected;
    };
    // Case survives marking, as E, I, V and N show, and v is marked the way ü is.
    const TCase cases[] = {
        {u'a', 1, u'ā'},
        {u'a', 2, u'á'},
        {u'a', 3, u'ǎ'},
        {u'a', 4, u'à'},
        {u'E', 1, u'Ē'},
        {u'o', 3, u'ǒ'},
        {u'I', 4, u'Ì'},
        {u'u', 2, u'ú'},
        {u'à', 1, u'ā'}, // a marked letter takes the new
                         // mark
        {u'ă', 2, u'á'}, // breve counts as a caron look-alike
        {u'ü', 3, u'ǚ'},
        {u'v', 4, u'ǜ'},
        {u'V', 2, u'Ǘ'},
        {u'Ǖ', 0, u'Ü'}, // the v family gives ü
        {u'n', 1, u'n'},
        {u'n', 2, u'ń'},
        {u'N', 3, u'Ň'},
        {u'ǹ', 4, u'ǹ'}, // n has no tone 1
        {u'Ǔ', 0, u'U'},
        {u'ó', 5, u'o'}, // other tones: plain letter
        {u'x', 1, u'x'},
        {u'ç', 2, u'ç'}, // outside the families
    };
    for (const auto& c : cases) {
        // The letter is traced as its code unit, so a failing row can be found by number.
        SCOPED_TRACE(int(c.Letter));
        EXPECT_EQ(ApplyToneMark(QChar(c.Letter), c.Tone), QChar(c.Expected));
    }
}

TEST(ToneMarks, StripToneMarkHonoursUmlautAndV)
{
    struct TCase {
        char16_t Letter;
        bool KeepUmlaut;
        bool AllowV;
        char16_t Expected;
    };
    // KeepUmlaut decides whether ǘ keeps its dots (ü) or loses them (u). AllowV lets v and V count
    // as the u family, so without it v stays v. Lone caron, macron, combining grave and combining
    // acute become a space, while the ASCII grave accent is returned unchanged.
    const TCase cases[] = {
        {u'ǘ', true, false, u'ü'},    {u'ǘ', false, false, u'u'},   {u'Ǚ', false, true, u'U'},
        {u'v', false, false, u'v'},   {u'v', false, true, u'u'},    {u'V', true, true, u'Ü'},
        {u'ĕ', false, false, u'e'},   {u'Ō', false, false, u'O'},   {u'ǹ', false, false, u'n'},
        {u'Ń', false, false, u'N'},   {0x02C7, false, false, u' '}, {0x02C9, false, false, u' '},
        {0x0300, false, false, u' '}, {0x0301, false, false, u' '}, {0x0060, false, false, 0x0060},
        {u'x', false, true, u'x'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Letter));
        EXPECT_EQ(StripToneMark(QChar(c.Letter), c.KeepUmlaut, c.AllowV), QChar(c.Expected));
    }
}

TEST(ToneMarks, ToneFromMarksFindsTheFirstMarkAndCanStripIt)
{
    // The result is the tone of the first marked letter, for capitals and ü as well, or 0 when
    // there is none; a combining grave after m counts as tone 4.
    EXPECT_EQ(RomToneFromMarks(u"hǎo"), 3);
    EXPECT_EQ(RomToneFromMarks(u"HǍO"), 3);
    EXPECT_EQ(RomToneFromMarks(u"nǚ"), 3);
    EXPECT_EQ(RomToneFromMarks(u"m\u0300h"), 4);
    EXPECT_EQ(RomToneFromMarks(u"dūngwá"), 1);
    EXPECT_EQ(RomToneFromMarks(u"hao"), 0);
    EXPECT_EQ(RomToneFromMarks(u""), 0);

    // With the second argument true, the first mark is removed from the string in place. The third
    // argument changes how it goes: with false, lǖ also loses its dots and a combining mark leaves
    // a space; with true the combining mark is dropped. With the second argument false the text is
    // untouched.
    QString text = QStringLiteral("dūngwá");
    EXPECT_EQ(RomToneFromMarks(text, true, true), 1);
    EXPECT_EQ(text, QStringLiteral("dungwá")); // only the first mark goes
    text = QStringLiteral("lǖ");
    EXPECT_EQ(RomToneFromMarks(text, true, false), 1);
    EXPECT_EQ(text, QStringLiteral("lu"));
    text = QStringLiteral("m\u0300h");
    EXPECT_EQ(RomToneFromMarks(text, true, false), 4);
    EXPECT_EQ(text, QStringLiteral("m h"));
    text = QStringLiteral("m\u0300h");
    EXPECT_EQ(RomToneFromMarks(text, true, true), 4);
    EXPECT_EQ(text, QStringLiteral("mh"));
    text = QStringLiteral("hǎo");
    EXPECT_EQ(RomToneFromMarks(text, false, true), 3);
    EXPECT_EQ(text, QStringLiteral("hǎo"));
}

TEST(ToneMarks, TextOperations)
{
    // With all flags true the result here is lower-cased, loses the hyphen and ellipsis, and keeps
    // ü. With all flags false, case and punctuation stay and ü becomes u.
    EXPECT_EQ(StripRomToneMarks(u"Nǚ-ér…", true, true, true), QStringLiteral("nüer"));
    EXPECT_EQ(StripRomToneMarks(u"Nǚ-ér…", false, false, false), QStringLiteral("Nuer…"));
    // A lone caron becomes a space, the accents after lv are dropped, and v reads as u.
    EXPECT_EQ(StripRomToneMarks(u"ma\u02C7 lv\u00B4`", false, false, false), QStringLiteral("ma  lu"));
    // Spacing look-alikes map to combining grave or acute or to the caron, breve letters become
    // caron letters, and X is left as is.
    EXPECT_EQ(NormalizeToneMarks(u"`\u00B4\u02CA\u02CB\u02D8\u030C ĂăĕŭX"),
              QStringLiteral("\u0300\u0301\u0301\u0300\u02C7\u02C7 ǍǎěǔX"));
    // A u followed by a combining diaeresis and a tone mark becomes one precomposed letter. The
    // diaeresis alone gives ü.
    EXPECT_EQ(ComposeUmlautTones(u"nu\u0308\u02C7 lu\u0308 Lu\u0308\u0300 nu\u0308\u02C9 Nu\u0308\u0301"),
              QStringLiteral("nǚ lü Lǜ nǖ Nǘ"));
    EXPECT_EQ(ComposeUmlautTones(u"plain"), QStringLiteral("plain"));
}
