/*
 * Checks the syllable splitter and the operations built on it: tone digits per syllable, joining
 * with hyphens, and preparing stored text for display. Describe flattens a split into comparable
 * "text|suffix|C" strings. The split test also checks that each syllable points into the caller's
 * string, so that string must outlive the array.
 */
#include "core/romanization/rom_display.h"
#include "core/romanization/syllables.h"
#include "rom_test_util.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace qv;
using qv::test::R;
using qv::test::U8;

namespace {

// The syllables as "text|suffix" items, the suffix shown as "0" for the last one.
QStringList Describe(const TSyllableDataArray& syllables)
{
    QStringList items;
    // The last syllable's Suffix is QChar(0), printed as 0 so failures stay readable; a syllable
    // starting with a capital gets |C.
    for (const auto& s : syllables)
        items << s.Text.toString() + u'|' + (s.Suffix == QChar(0) ? QChar(u'0') : s.Suffix) +
                     (s.InitCaps ? QStringLiteral("|C") : QString());
    return items;
}

} // namespace

TEST(Syllables, SplitGivesViewsWithSuffixesAndCapitals)
{
    struct TCase {
        const char16_t* Text;
        QStringList Expected;
    };
    // Space, /, _, - and the syllable mark, written ^, each end a syllable and become its Suffix;
    // capitals count with or without a tone mark, as Ǎi and Vu show.
    const TCase cases[] = {
        {u"ni3 hao3", {"ni3| ", "hao3|0"}},
        {u"Zhang1/san1_Li3-si4^x", {"Zhang1|/|C", "san1|_", "Li3|-|C", "si4|^", "x|0"}},
        {u"-a", {"|-", "a|0"}},          // a leading separator gives an empty syllable
        {u"a  b", {"a| ", "| ", "b|0"}}, // so do two in a row
        {u"ab ", {"ab |0"}},             // the last character always belongs to the last syllable
        {u"Ǎi Vu ü", {"Ǎi| |C", "Vu| |C", "ü|0"}},
        {u"x", {"x|0"}},
    };
    for (const auto& c : cases) {
        // R turns ^ into the syllable mark, and the expected strings get the same replacement
        // below.
        const QString text = R(c.Text);
        SCOPED_TRACE(text.toStdString());
        TSyllableDataArray syllables;
        const qsizetype count = SplitRomSyllables(text, syllables);
        EXPECT_EQ(count, qsizetype(syllables.size()));
        QStringList expected = c.Expected;
        expected.replaceInStrings(QStringLiteral("^"), QString(QChar(SyllableMark)));
        EXPECT_EQ(Describe(syllables), expected);
        for (const auto& s : syllables) // views into the caller's string, not copies
            EXPECT_TRUE(s.Pointer() >= text.constData() &&
                        s.Pointer() + s.Length() <= text.constData() + text.size());
    }
    // The array starts with one element, so the check shows that splitting empty text clears it
    // rather than appending to it.
    TSyllableDataArray syllables{TSyllableData{}};
    EXPECT_EQ(SplitRomSyllables(u"", syllables), 0);
    EXPECT_TRUE(syllables.empty());
}

TEST(Syllables, ToneDigitsPerSyllable)
{
    struct TCase {
        const char16_t* Text;
        bool Mandarin;
        const char16_t* Expected;
    };
    // There is one digit per syllable and 0 where a syllable has none. With Mandarin set, hou6
    // gives 0 but with it clear it gives 6. A doubled space adds an empty syllable, a lone 3 gives
    // 0, and ni3_ yields two digits.
    const TCase cases[] = {
        {u"ni3 hao3", true, u"33"},  {u"ma1 ma", true, u"10"},
        {u"a b2", true, u"02"},      {u"ni3  hao3", true, u"303"},
        {u"nei5-hou6", true, u"50"}, {u"nei5-hou6", false, u"56"},
        {u"3", true, u"0"},          {u"", true, u""},
        {u"ni3_", true, u"30"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RomToneDigits(c.Text, c.Mandarin), QString::fromUtf16(c.Expected)) << U8(c.Text);
}

TEST(Syllables, HyphenRuleJudgesEachSpaceOnTheGivenText)
{
    struct TCase {
        const char16_t* Text;
        const char16_t* Expected;
    };
    // In these cases a space between two one-character syllables is dropped, and any other space,
    // including one at either end of the text, becomes a hyphen.
    const TCase cases[] = {
        {u"ni3 hao3", u"ni3-hao3"},
        {u"a , b", u"a,b"},
        {u"ni3 , hao3", u"ni3-,-hao3"},
        {u"a b", u"ab"},
        {u"a bc", u"a-bc"},
        {u"· a_b c", u"·a_bc"},
        {u" a", u"-a"},
        {u"ab ", u"ab-"},
        {u"", u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JoinRomSyllables(c.Text), QString::fromUtf16(c.Expected)) << U8(c.Text);
}

TEST(Syllables, PrepareDisplayShowsDotsAndEllipsesAndProtectsTheirSpaces)
{
    // For scheme 1, v turns into ü after l and n in either case, but not in jv. Scheme 22 leaves v
    // alone.
    EXPECT_EQ(PrepareRomDisplay(u"lv4 nv3 Lv3 Nv3 jv", 1), QStringLiteral("lü4 nü3 Lü3 Nü3 jv"));
    EXPECT_EQ(PrepareRomDisplay(u"lv4", 22), QStringLiteral("lv4"));
    // Stored | and ~ are shown as a middle dot and an ellipsis, and spaces next to them become
    // underscores so they are kept.
    EXPECT_EQ(PrepareRomDisplay(u"a | b|c ~ d", 21), QStringLiteral("a_·_b·c_…_d"));
}
