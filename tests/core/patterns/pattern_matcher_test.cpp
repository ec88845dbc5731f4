#include "core/patterns/pattern_matcher.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace qv;

namespace {

struct TMatchCase {
    const char16_t* Pattern;
    const char16_t* Text;
    qsizetype Length; // -1: no match
    std::vector<qsizetype> Stars;
};

class PatternMatchTest : public ::testing::TestWithParam<TMatchCase> {};

TEST_P(PatternMatchTest, MatchesTheFrontOfTheText)
{
    const TMatchCase& c = GetParam();
    const auto match = MatchPattern(QStringView(c.Pattern), QStringView(c.Text));
    if (c.Length < 0) {
        EXPECT_FALSE(match.has_value());
        return;
    }
    ASSERT_TRUE(match.has_value());
    EXPECT_EQ(match->Length, c.Length);
    EXPECT_EQ(match->StarLengths, c.Stars);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PatternMatchTest,
    ::testing::Values(
        // "#" is one numeral: digits, full-width digits and the numeral characters.
        TMatchCase{u"第#章", u"第3章", 3, {}}, TMatchCase{u"第#章", u"第三章完", 3, {}},
        TMatchCase{u"第#章", u"第１章", 3, {}}, TMatchCase{u"#个", u"两个人", 2, {}},
        TMatchCase{u"第#章", u"第十二章", -1, {}}, TMatchCase{u"第#章", u"第X章", -1, {}},
        TMatchCase{u"第#章", u"第三", -1, {}},
        // "^" is any one character, one per position.
        TMatchCase{u"^们", u"朋友们", -1, {}}, TMatchCase{u"^^们", u"朋友们", 3, {}},
        TMatchCase{u"^们", u"我们好", 2, {}},
        // Stars: first each as one character, then the odometer, the last star fastest, from 0.
        TMatchCase{u"第*章", u"第三章", 3, {1}}, TMatchCase{u"第*章", u"第十二章", 4, {2}},
        TMatchCase{u"第*章", u"第章", 2, {0}}, TMatchCase{u"第*章", u"第一二三四五六七章", 9, {7}},
        TMatchCase{u"第*章", u"第三节", -1, {}}, TMatchCase{u"*c*", u"abcd", 3, {2, 0}},
        TMatchCase{u"*b*", u"abbb", 3, {1, 1}}, TMatchCase{u"a*b*c", u"abxxc", 5, {0, 2}},
        // "*" alone takes the whole text, the empty pattern only the empty text.
        TMatchCase{u"*", u"三个人", 3, {3}}, TMatchCase{u"*", u"", 0, {0}}, TMatchCase{u"", u"", 0, {}},
        TMatchCase{u"", u"。", -1, {}},
        // Beyond five stars only the one-character reading is tried.
        TMatchCase{u"******", u"abcdefg", 6, {1, 1, 1, 1, 1, 1}},
        TMatchCase{u"a******b", u"axxxxxxxb", -1, {}}, TMatchCase{u"*a*a*a*", u"xxaxaxa", 7, {2, 1, 1, 0}},
        TMatchCase{u"*a*a*a", u"xxaxaxa", 7, {2, 1, 1}}));

TEST(PatternMatch, HopelessStarPatternsEndQuickly)
{
    // Five stars against a long text that cannot match: the failed (star, position) pairs are
    // remembered, so the search stays polynomial.
    const QString text(400, u'a');
    EXPECT_FALSE(MatchPattern(u"*a*a*a*a*b", text).has_value());
}

TEST(PatternMatch, CutBySegPattern)
{
    const auto cut = [](const char16_t* text, int split) {
        QStringList parts;
        for (const QStringView part : CutBySegPattern(QStringView(text), split))
            parts.append(part.toString());
        return parts.join(u'/');
    };
    EXPECT_EQ(cut(u"第*章", 111), QStringLiteral("第/*/章"));
    EXPECT_EQ(cut(u"第#章", 21), QStringLiteral("第#/章"));
    EXPECT_EQ(cut(u"^^们", 3), QStringLiteral("^^们"));
    EXPECT_EQ(cut(u"^^们", 0), QStringLiteral("^^们"));
    // A digit past the end gives an empty segment, so lists cut alike keep the same count.
    EXPECT_EQ(cut(u"ab", 111), QStringLiteral("a/b/"));
    // Characters after the last digit are left out.
    EXPECT_EQ(cut(u"abc", 2), QStringLiteral("ab"));
}

} // namespace
