// The checks of the variant correction's targets against a hand-made model.

#include "mkdata/variant_targets.h"
#include "mkdata_fixtures.h"

#include <gtest/gtest.h>

namespace qv::mkdata {
namespace {

using namespace Qt::StringLiterals;
using test::ModelWord;

const TSourceWord* FindWord(const TSourceModel& Model, const QString& Trad, const QString& FirstSense)
{
    for (const TSourceWord& word : Model.Words) {
        if (word.Trad == Trad && word.Definitions.value(0) == FirstSense)
            return &word;
    }
    return nullptr;
}

TEST(ResolveVariantTargets, CorrectedTextsKeepTheirWordsAndReadings)
{
    TSourceModel model;
    model.Chars.resize(2);
    model.Chars[0].Code = u'眾';
    model.Chars[0].Mandarin = {test::ModelReading(u"zhong4"_s)};
    model.Chars[0].Cantonese = {TCantReading{u"zung3"_s, 100, u"zhong4"_s, false}};
    model.Chars[1].Code = u'衆'; // the target of 眾, without readings of its own
    model.Words = {
        ModelWord(u"群眾"_s, u"群众"_s, u"qun2 zhong4"_s, {u"the masses"_s}, 900),
        ModelWord(u"眾"_s, u"众"_s, u"zhong4"_s, {u"many; numerous"_s}, 800),
        ModelWord(u"衆"_s, u"众"_s, u"zhong4"_s, {u"variant of 眾|众[zhong4]"_s}, 800),
        ModelWord(u"什麼"_s, u"什么"_s, u"shen2 me5"_s, {u"what?"_s}, 20),
        ModelWord(u"竈"_s, u"灶"_s, u"zao4"_s, {u"variant of 灶[zao4]"_s}, 0),
        ModelWord(u"灶"_s, u"灶"_s, u"zao4"_s, {u"kitchen stove"_s}, 5000),
        ModelWord(u"學生"_s, u"学生"_s, u"xue2 sheng5"_s, {u"student"_s}, 300),
    };
    const std::size_t sourceWords = model.Words.size();

    const TVariantTargetStats stats = ResolveVariantTargets(model);

    EXPECT_EQ(model.Chars[1].Mandarin.front().Pinyin, u"zhong4");
    EXPECT_EQ(model.Chars[1].Cantonese.front().Jyutping, u"zung3");
    EXPECT_EQ(stats.CharsGivenReadings, 1);
    // 群眾, 什麼 and 眾 (衆 is only a pointer) gain copies under the corrected form; 竈 (灶 has a
    // real sense) and 學生 (nothing to correct) do not.
    EXPECT_EQ(stats.Aliases, 3);
    ASSERT_EQ(model.Words.size(), sourceWords + 3);
    const TSourceWord* masses = FindWord(model, u"群衆"_s, u"the masses"_s);
    ASSERT_NE(masses, nullptr);
    EXPECT_EQ(masses->Simp, u"群众");
    EXPECT_EQ(masses->Rank, 900);
    EXPECT_NE(FindWord(model, u"甚麼"_s, u"what?"_s), nullptr);
    EXPECT_NE(FindWord(model, u"衆"_s, u"many; numerous"_s), nullptr);
    EXPECT_EQ(FindWord(model, u"灶"_s, u"variant of 灶[zao4]"_s), nullptr);

    // A second run finds nothing left to mend.
    EXPECT_EQ(ResolveVariantTargets(model).Aliases, 0);
}

} // namespace
} // namespace qv::mkdata
