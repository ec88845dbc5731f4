/*
 * Tests the text helpers behind the look-up box: when typed text counts as a wildcard search and
 * how it is tidied, which page typing switches to, which characters are punctuation shortcuts, how
 * typed romanization becomes a search key, wildcard matching, and status-text clean-up. Each
 * helper is called directly on literal strings.
 */
#include "core/shell/lookup_text.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qv {
namespace {

TEST(LookupText, WildcardModeNeedsMoreThanOneCharacter)
{
    // A lone star is not a wildcard search; it needs a wildcard plus another character, and
    // full-width ＊ and ？ count as wildcards.
    EXPECT_FALSE(IsWildcardSearchText(u"*"));
    EXPECT_FALSE(IsWildcardSearchText(u"bank"));
    EXPECT_TRUE(IsWildcardSearchText(u"ba*"));
    EXPECT_TRUE(IsWildcardSearchText(u"?k"));
    EXPECT_TRUE(IsWildcardSearchText(u"银＊"));
    EXPECT_TRUE(IsWildcardSearchText(u"银？"));
}

TEST(LookupText, NormalizedTextReducesStarsAndFullWidthWildcards)
{
    // Blanks at both ends are trimmed, each run of stars shrinks to one, and full-width wildcards
    // become ASCII; a lone star left over searches nothing.
    EXPECT_EQ(NormalizeSearchText(u"  a**b***  "), u"a*b*"_s);
    EXPECT_EQ(NormalizeSearchText(u"银＊＊"), u"银*"_s);
    EXPECT_EQ(NormalizeSearchText(u"？行"), u"?行"_s);
    EXPECT_TRUE(SearchesNothing(NormalizeSearchText(u" ** ")));
    EXPECT_FALSE(SearchesNothing(u"a*"));
}

TEST(LookupText, TypingChoosesThePage)
{
    // A Chinese character switches to Characters; a tone digit or ü switches to Romanization.
    EXPECT_EQ(PageForTypedText(u"yin银", TLookupPage::Romanization), TLookupPage::Characters);
    EXPECT_EQ(PageForTypedText(u"yin2", TLookupPage::Characters), TLookupPage::Romanization);
    EXPECT_EQ(PageForTypedText(u"lü", TLookupPage::Characters), TLookupPage::Romanization);
    // A space or a tone digit beyond 6 is not romanization typing; other pages stay.
    EXPECT_EQ(PageForTypedText(u"yin hang", TLookupPage::Characters), std::nullopt);
    EXPECT_EQ(PageForTypedText(u"yin7", TLookupPage::Characters), std::nullopt);
    EXPECT_EQ(PageForTypedText(u"bank", TLookupPage::Definitions), std::nullopt);
}

TEST(LookupText, ShortcutPunctuation)
{
    for (QChar ch : u"。.．,，、;；:：?？!！…—‘’“”《》「」〔〕<>(){}[] -\u00AD"_s)
        EXPECT_TRUE(IsShortcutPunctuation(ch)) << int(ch.unicode());
    for (QChar ch : u"a1银~"_s)
        EXPECT_FALSE(IsShortcutPunctuation(ch)) << int(ch.unicode());
    // The ASCII and full-width full stops both map to 。, while an ASCII comma comes back
    // unchanged.
    EXPECT_EQ(ChinesePunctuation(u'.'), QChar(u'。'));
    EXPECT_EQ(ChinesePunctuation(u'．'), QChar(u'。'));
    EXPECT_EQ(ChinesePunctuation(u','), QChar(u','));
}

TEST(LookupText, TypedRomanizationBecomesASearchKey)
{
    struct {
        const char16_t* typed;
        bool mandarin;
        const char16_t* key;
    } cases[] = {
        {u"yin hang", true, u"yinhang-"},
        {u"Yin2 Hang2", true, u"yinhang-22"},
        {u"yin2hang2", true, u"yinhang-22"},
        {u"yínháng", true, u"yinhang-22"},
        {u"nihao-33", true, u"nihao-33"},
        {u"lv", true, u"lü-"},
        {u"lv4", true, u"lü-4"},
        {u"nǚ", true, u"nü-3"},
        {u"y", true, u"y-"},
        {u"ngan4 hong4", false, u"nganhong-44"},
        {u"yin\u001Fhang", true, u"yinhang-"},
    };
    for (const auto& c : cases) {
        const QString key = RomSearchInput(QStringView(c.typed), c.mandarin);
        EXPECT_EQ(key, QString::fromUtf16(c.key)) << QString::fromUtf16(c.typed).toStdString();
    }
    // Keeps what comes before the hyphen, or the whole text when there is none.
    EXPECT_EQ(RomSearchPrefix(u"yinhang-22"), u"yinhang"_s);
    EXPECT_EQ(RomSearchPrefix(u"abc"), u"abc"_s);
}

TEST(LookupText, WildcardMatching)
{
    struct {
        const char16_t* pattern;
        const char16_t* text;
        bool match;
    } cases[] = {
        {u"银*", u"银行", true},
        {u"*行", u"银行", true},
        {u"*行", u"行人", false},
        {u"?行", u"银行", true},
        {u"?行", u"行", false},
        {u"*", u"", true},
        {u"a*b*c", u"aXbYc", true},
        {u"a*b*c", u"aXbY", false},
        {u"yin*-*", u"yinhang-22", true},
        {u"*hang-*", u"yinhang-22", true},
        {u"b?nk", u"bank", true},
        {u"**a", u"a", true},
        {u"a", u"ab", false},
    };
    // The last argument ignores case, which is why BA* matches bank only when it is true.
    for (const auto& c : cases)
        EXPECT_EQ(WildcardMatch(QStringView(c.pattern), QStringView(c.text), false), c.match)
            << QString::fromUtf16(c.pattern).toStdString() << " / "
            << QString::fromUtf16(c.text).toStdString();
    EXPECT_TRUE(WildcardMatch(u"BA*", u"bank", true));
    EXPECT_FALSE(WildcardMatch(u"BA*", u"bank", false));
    // A long text against many stars stays quick (no exponential backtracking).
    const QString stars = QString(30, u'*') + u'b';
    EXPECT_FALSE(WildcardMatch(stars, QString(5000, u'a'), false));
}

TEST(LookupText, StatusTextAndCapitals)
{
    // Whitespace at both ends and control characters are removed; blanks only give an empty
    // string.
    EXPECT_EQ(CleanStatusText(u" \t\r\nWelcome to Quorvel!\u0001 "), u"Welcome to Quorvel!"_s);
    EXPECT_EQ(CleanStatusText(u"  "), QString());
    EXPECT_TRUE(BeginsWithCapital(u"Beijing"));
    EXPECT_FALSE(BeginsWithCapital(u"beijing"));
    EXPECT_FALSE(BeginsWithCapital(u""));
    // Pages step in a cycle, Definitions wrapping round to Romanization.
    EXPECT_EQ(NextLookupPage(TLookupPage::Definitions), TLookupPage::Romanization);
    EXPECT_EQ(NextLookupPage(TLookupPage::Romanization), TLookupPage::Characters);
}

} // namespace
} // namespace qv
