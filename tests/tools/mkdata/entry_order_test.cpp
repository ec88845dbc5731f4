// The order of the entries of one text in the shipped dictionary, over a hand-made model.

#include "mkdata/entry_order.h"
#include "mkdata_fixtures.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace qv::mkdata {
namespace {

using namespace Qt::StringLiterals;
using test::ModelReading;
using test::ModelWord;

TEST(CrossReferenceSenses, PointersSurnamesAndArchaicSensesButNotRealOnes)
{
    for (const QString& sense :
         {u"old variant of 和[he2]"_s, u"variant of 從|从[cong2]"_s, u"used in 自個兒|自个儿[zi4 ge3 r5]"_s,
          u"see 甚麼|什么[shen2 me5]"_s, u"abbr. for Israel 以色列[Yi3 se4 lie4]"_s, u"surname Fu"_s,
          u"old name for Beijing"_s, u"smile (archaic)"_s, u"(dialect) variant of 他[ta1]"_s,
          u"Surname Ou"_s})
        EXPECT_TRUE(IsCrossReferenceSense(sense)) << sense.toStdString();
    for (const QString& sense : {u"(bound form) China; Chinese"_s, u"to see"_s, u"area; region"_s,
                                 u"(classifier used before a noun that has no specific classifier)"_s,
                                 u"(used after a verb) the result of the action"_s})
        EXPECT_FALSE(IsCrossReferenceSense(sense)) << sense.toStdString();
}

TEST(ShippedEntryOrder, TextsByRankAndTheUsualEntryOfEachTextFirst)
{
    TSourceModel model;
    model.Chars.resize(4);
    model.Chars[0].Code = u'中';
    model.Chars[0].Mandarin = {ModelReading(u"zhong1"_s), ModelReading(u"zhong4"_s)};
    model.Chars[1].Code = u'个';
    model.Chars[1].Mandarin = {ModelReading(u"ge4"_s, {u'個'}), ModelReading(u"ge3"_s, {u'個'})};
    model.Chars[2].Code = u'于';
    model.Chars[2].Mandarin = {ModelReading(u"yu2"_s, {u'於', u'于'})};
    model.Chars[3].Code = u'子';
    model.Chars[3].Mandarin = {ModelReading(u"zi5"_s), ModelReading(u"zi3"_s)};
    std::sort(model.Chars.begin(), model.Chars.end(),
              [](const TCharInfo& a, const TCharInfo& b) { return a.Code < b.Code; });
    model.Words = {
        ModelWord(u"個"_s, u"个"_s, u"ge3"_s, {u"used in 自個兒|自个儿[zi4 ge3 r5]"_s}, 5),         // 0
        ModelWord(u"個"_s, u"个"_s, u"ge4"_s, {u"(classifier)"_s}, 5),                              // 1
        ModelWord(u"中"_s, u"中"_s, u"Zhong1"_s, {u"(bound form) China"_s, u"surname Zhong"_s}, 2), // 2
        ModelWord(u"中"_s, u"中"_s, u"zhong4"_s, {u"to hit (a target)"_s}, 2),                      // 3
        ModelWord(u"中"_s, u"中"_s, u"zhong1"_s, {u"within; among; in"_s}, 2),                      // 4
        ModelWord(u"子"_s, u"子"_s, u"zi5"_s, {u"(noun suffix)"_s}, 0),                             // 5
        ModelWord(u"子"_s, u"子"_s, u"zi3"_s, {u"son"_s}, 0),                                       // 6
        ModelWord(u"于"_s, u"于"_s, u"yu2"_s, {u"to go"_s}, 9),                                     // 7
        ModelWord(u"於"_s, u"于"_s, u"yu2"_s, {u"in; at"_s}, 9),                                    // 8
        ModelWord(u"㕥"_s, u"于"_s, u"yu2"_s, {u"to take"_s}, 9),                                   // 9
    };
    // 中: lower case first, then the character's reading order, the capitalised name last; 个: the
    // real sense before the pointer; 于: the usual traditional form first, a form outside the
    // character tables last; 子 (not in the frequency list): a full word before a suffix.
    const std::vector<std::size_t> expected = {4, 3, 2, 1, 0, 8, 7, 9, 6, 5};
    EXPECT_EQ(ShippedEntryOrder(model), expected);
}

} // namespace
} // namespace qv::mkdata
