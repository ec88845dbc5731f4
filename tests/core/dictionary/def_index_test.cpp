// The definition indexes and the core texts they sort by.

#include "core/dictionary/def_sort_text.h"
#include "core/dictionary/dictionary.h"
#include "core/dictionary/dictionary_fixture.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using namespace Qt::StringLiterals;
using test::AddDef;
using test::AddWord;

// Each case gives the expected core twice. The wide form keeps case, and the alphabetic form
// lowercases it. Here a core that starts with a capital also gets a trailing space, so "beijing "
// sorts right after "beijing". Bracketed parts go, and so do leading words such as "a", "to be
// the" or "etwas". "to the point" and "to and fro" stay whole.
TEST(DefCoreText, LeadingAndTrailingPartsAndLeadingWords)
{
    struct TCase {
        QString Text;
        TDefCorrectLang Lang;
        QString Wide;
        QString Alpha;
    };
    const auto en = TDefCorrectLang::dclEnglish;
    const auto de = TDefCorrectLang::dclGerman;
    const auto none = TDefCorrectLang::dclNone;
    const TCase cases[] = {
        {u"(lit.) a cat (animal)"_s, en, u"cat"_s, u"cat"_s},
        {u"to the point"_s, en, u"to the point"_s, u"to the point"_s},
        {u"to and fro"_s, en, u"to and fro"_s, u"to and fro"_s},
        {u"to be the best"_s, en, u"best"_s, u"best"_s},
        {u"To go"_s, en, u"go"_s, u"go"_s},
        {u"an apple"_s, en, u"apple"_s, u"apple"_s},
        {u"Beijing"_s, en, u"Beijing"_s, u"beijing "_s},
        {u"surname Wang"_s, en, u"Wang"_s, u"wang "_s},
        {u"  [abbr.] the end. "_s, en, u"end"_s, u"end"_s},
        {u"a cat"_s, none, u"a cat"_s, u"a cat"_s},
        {u"etwas sagen"_s, de, u"sagen"_s, u"sagen"_s},
        {u"etw machen"_s, de, u"machen"_s, u"machen"_s},
        {u"die Katze (Tier)"_s, de, u"Katze"_s, u"katze "_s},
        {u"ab·c′d"_s, none, u"ab·c′d"_s, u"abcd"_s},
        {u"(only brackets)"_s, en, QString(), QString()},
        {u"fish (f(x))"_s, en, u"fish"_s, u"fish"_s},
    };
    // The text is printed with a failing check so the case can be found.
    for (const TCase& c : cases) {
        EXPECT_EQ(DefCoreText(c.Text, c.Lang, false), c.Wide) << c.Text.toStdString();
        EXPECT_EQ(DefCoreText(c.Text, c.Lang, true), c.Alpha) << c.Text.toStdString();
    }
}

// Definition IDs follow append order: 1 Beijing, 2 Peking (German), 3 the capital, 4 beijing, 5
// the cat text. The last AddDef argument is what the rank order sorts by: 5, 10, 20 and 30 for
// language 1.
class DefIndexes : public ::testing::Test {
protected:
    void SetUp() override
    {
        dict.LanguageList = {u"English=1"_s, u"Deutsch=2"_s};
        AddWord(dict, {u"京"_s, u"京"_s, u"jing1"_s, {}, 1});
        AddDef(dict, 1, u"Beijing"_s, {}, 0, 30);
        AddDef(dict, 2, u"Peking"_s, {}, 0, 1);
        AddDef(dict, 1, u"the capital"_s, {}, 0, 10);
        AddWord(dict, {u"北京"_s, u"北京"_s, u"Bei3 jing1"_s, {}, 2});
        AddDef(dict, 1, u"beijing"_s, {}, 0, 20);
        AddDef(dict, 1, u"(lit.) a cat (animal)"_s, {}, 0, 5);
        dict.CreateMainIndexes();
    }

    // Positions count from 1. GetDefID answers 0 past the last definition of that language and
    // order, which ends the walk.
    QStringList Texts(TDefsSortOrders Order, int Lang)
    {
        QStringList texts;
        for (int p = 1;; ++p) {
            const int id = dict.GetDefID(p, Lang, Order);
            if (id == 0)
                break;
            texts << dict.GetDefText(id);
        }
        return texts;
    }

    TDictionary dict;
};

TEST_F(DefIndexes, BlockRankAndAlphabeticalOrders)
{
    // ddxNone gives block order, limited to language 1, so the German Peking is missing.
    EXPECT_EQ(Texts(ddxNone, 1),
              (QStringList{u"Beijing"_s, u"the capital"_s, u"beijing"_s, u"(lit.) a cat (animal)"_s}));
    EXPECT_EQ(Texts(ddxRank, 1),
              (QStringList{u"(lit.) a cat (animal)"_s, u"the capital"_s, u"beijing"_s, u"Beijing"_s}));
    // Cores: "beijing", "beijing " (capitalised), "capital", "cat".
    EXPECT_EQ(Texts(ddxAlpha, 1),
              (QStringList{u"beijing"_s, u"Beijing"_s, u"the capital"_s, u"(lit.) a cat (animal)"_s}));
    EXPECT_EQ(Texts(ddxNone, 2), (QStringList{u"Peking"_s}));
    // Language 5 has no definitions, so even position 1 gives 0.
    EXPECT_EQ(dict.GetDefID(1, 5, ddxNone), 0);
    EXPECT_EQ(dict.GetDefCoreWideText(5), u"cat");
}

TEST_F(DefIndexes, RankCorrectionOfOneLanguage)
{
    // With the correction on, the language-1 values 5, 10, 20 and 30 become ranks 1, 2, 3 and 4 in
    // the same order. Definition 2 belongs to language 2 and is not touched.
    dict.CreateDefsRankIndex(1, 0, true);
    EXPECT_EQ(dict.GetDefRank(5), 1); // (lit.) a cat
    EXPECT_EQ(dict.GetDefRank(3), 2); // the capital
    EXPECT_EQ(dict.GetDefRank(4), 3); // beijing
    EXPECT_EQ(dict.GetDefRank(1), 4); // Beijing
    EXPECT_EQ(dict.GetDefRank(2), 1); // German keeps its rank
}

} // namespace
} // namespace qv
