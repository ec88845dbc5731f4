/*
 * Checks how romanization search keys are recognised and built, and how typed text is turned into
 * its stored and exchange-file spellings. In every expected key the letters come first, then a
 * hyphen, then one tone digit per syllable, with wildcards copied into both halves.
 */
#include "core/romanization/search_keys.h"
#include "core/romanization/stored_form.h"
#include "rom_test_util.h"

#include <gtest/gtest.h>

using namespace qv;

namespace {

// A text and its expected result, shared by the table-driven cases below.
struct TTextCase {
    const char16_t* Text;
    const char16_t* Expected;
};

} // namespace

TEST(RomSearchKeys, RecognisesKeys)
{
    EXPECT_TRUE(IsRomSearchKey(u"ni-3"));
    EXPECT_TRUE(IsRomSearchKey(u"nihao-33"));
    EXPECT_TRUE(IsRomSearchKey(u"ma-1*?"));
    EXPECT_TRUE(IsRomSearchKey(u"nihao-"));
    EXPECT_FALSE(IsRomSearchKey(u"n-ihao3"));  // the "-" stands in the first half
    EXPECT_FALSE(IsRomSearchKey(u"nǐ-3"));     // tone marks
    EXPECT_FALSE(IsRomSearchKey(u"nihao-37")); // 7 is no tone
    EXPECT_FALSE(IsRomSearchKey(u"nihao"));
    EXPECT_FALSE(IsRomSearchKey(u""));

    EXPECT_TRUE(HasToneMarks(u"hǎo"));
    // HasToneMarks counts ü as marked, while the v spelling of the same letter is not.
    EXPECT_TRUE(HasToneMarks(u"nü"));
    EXPECT_FALSE(HasToneMarks(u"nv-3"));
}

TEST(RomSearchKeys, BuildsKeysFromMarksAndDigits)
{
    const TTextCase fromMarks[] = {
        {u"nǐhǎo", u"nihao-33"}, {u"nǐ*", u"ni*-3*"}, {u"lǜ", u"lü-4"}, {u"ma", u"ma-"}, {u"", u"-"},
    };
    for (const auto& c : fromMarks)
        EXPECT_EQ(RomSearchKeyFromMarks(c.Text), QString::fromUtf16(c.Expected));

    // A hyphen is inserted after a digit that directly follows a letter, unless that digit ends
    // the text: ma12ma splits after the 1 only, and a leading digit gets no hyphen.
    const TTextCase digitRuns[] = {
        {u"ni3hao3", u"ni3-hao3"},
        {u"3ni", u"3ni"},
        {u"ma12ma", u"ma1-2ma"},
        {u"", u""},
    };
    for (const auto& c : digitRuns)
        EXPECT_EQ(SplitRomDigitRuns(c.Text), QString::fromUtf16(c.Expected));

    // Syllables are separated by hyphens or spaces, and each one adds its tone digit after the
    // key's hyphen; in an unsplit run such as ni3hao3 the first 3 stays in the letter half, and
    // *a1 gives *a-*1.
    const TTextCase fromDigits[] = {
        {u"ni3-hao3", u"nihao-33"}, {u"ma1 ma*", u"mama*-1*"}, {u"*a1", u"*a-*1"}, {u"n", u"n-"}, {u"", u"-"},
        {u"ni3hao3", u"ni3hao-3"},  {u"ni3 …", u"ni…-3"},      {u"ni-", u"ni-"},
    };
    for (const auto& c : fromDigits)
        EXPECT_EQ(RomSearchKeyFromDigits(c.Text), QString::fromUtf16(c.Expected));
}

TEST(RomStoredForm, TypedTextToStoredForm)
{
    // A middle dot is stored as |, and a letter carrying a tone mark becomes ?. For scheme 2, ü
    // becomes v in lü and Nü but not in jü, and the Cantonese scheme 22 keeps ü.
    EXPECT_EQ(RomToStoredForm(u"Zhāng·San", 1), QStringLiteral("Zh?ng|San"));
    EXPECT_EQ(RomToStoredForm(u"lü4 Nü3 jü", 2), QStringLiteral("lv4 Nv3 jü"));
    EXPECT_EQ(RomToStoredForm(u"lü4", 22), QStringLiteral("lü4"));
    // Ellipsis-like characters become ~, the dash becomes -, and dot-like characters become |,
    // while a CJK character becomes ?.
    EXPECT_EQ(RomToStoredForm(u"ü·a…b‥c‐d•e・f中", 1), QStringLiteral("ü|a~b~c-d|e|f?"));
    EXPECT_EQ(RomToStoredForm(u"", 1), QString());

    // StoredRomCharToDisplay reverses the stored marks, returning | as a middle dot and ~ as an
    // ellipsis, passes an already shown character through, and gives ? for the code point 0x00FC.
    EXPECT_EQ(StoredRomCharToDisplay(u'|'), QChar(0x00B7));
    EXPECT_EQ(StoredRomCharToDisplay(QChar(0x00B7)), QChar(0x00B7));
    EXPECT_EQ(StoredRomCharToDisplay(u'~'), QChar(0x2026));
    EXPECT_EQ(StoredRomCharToDisplay(u'a'), QChar(u'a'));
    EXPECT_EQ(StoredRomCharToDisplay(QChar(0x00FC)), QChar(u'?'));
}

TEST(RomStoredForm, ExchangeFileSpellingOfU)
{
    // u: becomes v, and spaces become underscores except in the capital cases the inline notes
    // mark; other non-ASCII characters come out as ? or, in first position, as another character
    // or nothing.
    const TTextCase toV[] = {
        {u"lu:4 Zhang1 San1", u"lv4_Zhang1_San1"},
        {u"LU:3", u"Lv3"},
        {u"A B", u"A B"}, // the capital is the last character
        {u"a Bc-d", u"a_Bc-d"},
        {u"a B-c", u"a B-c"}, // followed by a separator
        {u"Āa", u"a"},        // the kept first character is judged by its low byte
        {u"xÀy", u"x?y"},
    };
    for (const auto& c : toV)
        EXPECT_EQ(UColonToV(c.Text), QString::fromUtf16(c.Expected))
            << QString::fromUtf16(c.Text).toStdString();
    EXPECT_EQ(UColonToV(u"Àb"), QStringLiteral(".b"));
    // The reverse turns v and V into u: and Lu:, and turns both _ and - into spaces.
    EXPECT_EQ(VToUColon(u"lv4_Zhang1-San1 LV"), QStringLiteral("lu:4 Zhang1 San1 Lu:"));
}
