// The choice of definitions to insert (Right/Left, clicks, the menu) and the final-tone override.

#include "core/shell/definition_choice.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qv {
namespace {

struct TMaskCase {
    const char* Mask;
    int Count;
    bool Extend;
    const char* Expected;
};

TEST(DefinitionChoice, RightMovesOrGrowsTheFirstRun)
{
    const TMaskCase cases[] = {
        {"", 3, false, "1"},       // nothing chosen: the first
        {"1", 3, false, " 1"},     // a single choice moves forward
        {"  1", 3, false, ""},     // past the last: nothing
        {"1", 3, true, "11"},      // Shift+Right grows the run
        {"11 1", 4, false, "  1"}, // the first run moves, the rest is cut
        {"11 1", 4, true, "111"},  // the first run grows, the rest is cut
        {"1", 0, false, ""},       // no definitions
    };
    for (const TMaskCase& c : cases)
        EXPECT_EQ(SelectNextDef(QString::fromLatin1(c.Mask), c.Count, c.Extend),
                  QString::fromLatin1(c.Expected))
            << '"' << c.Mask << '"' << c.Count << c.Extend;
}

TEST(DefinitionChoice, LeftMovesOrGrowsTheLastRun)
{
    const TMaskCase cases[] = {
        {"", 3, false, "  1"},    // nothing chosen: the last
        {"  1", 3, false, " 1"},  // a single choice moves back
        {"1", 3, false, ""},      // before the first: nothing
        {"  1", 3, true, " 11"},  // Shift+Left grows the run backwards
        {"1 11", 4, false, " 1"}, // earlier choices are cleared
        {"1 11", 4, true, " 111"}, {"", 0, false, ""},
    };
    for (const TMaskCase& c : cases)
        EXPECT_EQ(SelectPrevDef(QString::fromLatin1(c.Mask), c.Count, c.Extend),
                  QString::fromLatin1(c.Expected))
            << '"' << c.Mask << '"' << c.Count << c.Extend;
}

TEST(DefinitionChoice, ClicksAndMenuItems)
{
    // Ctrl-clicking two links chooses both; a plain click on a chosen one clears the whole choice.
    QString mask = ClickDefLink({}, 1, true);
    mask = ClickDefLink(mask, 3, true);
    EXPECT_EQ(mask, u"1 1"_s);
    EXPECT_EQ(ClickDefLink(mask, 3, false), QString());
    EXPECT_EQ(ClickDefLink(mask, 2, false), u" 1"_s);
    EXPECT_EQ(ClickDefLink(mask, 3, true), u"1"_s); // trailing spaces go
    EXPECT_EQ(SetDefChosen({}, 2, true), u" 1"_s);
    EXPECT_EQ(SetDefChosen(u" 1"_s, 2, false), QString());
    EXPECT_TRUE(IsDefChosen(u" 1"_s, 2));
    EXPECT_FALSE(IsDefChosen(u" 1"_s, 1));
    EXPECT_FALSE(IsDefChosen(u" 1"_s, 3));
}

TEST(DefinitionChoice, FinalToneOverrideTogglesUnderMandarinOnly)
{
    EXPECT_EQ(ToggledFinalToneOverride(255, 2, true), 2);
    EXPECT_EQ(ToggledFinalToneOverride(2, 2, true), 255); // a second press returns to none
    EXPECT_EQ(ToggledFinalToneOverride(2, 4, true), 4);
    EXPECT_EQ(ToggledFinalToneOverride(255, 4, false), 255); // Cantonese
    EXPECT_TRUE(EndsInYiOrBu(u"统一"_s));
    EXPECT_TRUE(EndsInYiOrBu(u"要不"_s));
    EXPECT_FALSE(EndsInYiOrBu(u"一个"_s));
}

} // namespace
} // namespace qv
