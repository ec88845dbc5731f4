// The word sort indexes: orders, binary-search boundaries and rank renumbering.

#include "core/dictionary/dictionary.h"
#include "core/dictionary/dictionary_fixture.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using namespace Qt::StringLiterals;
using test::AddDef;
using test::AddWord;

QStringList Order(TDictionary& Dict, TChinSortOrders Index, bool Simplified = true)
{
    // Activating comes before the loop, so the ranks that are read are the ones left after
    // activation; for the rank index, activation renumbers them.
    Dict.ActivateSortIndex(Index);
    QStringList texts;
    // Index positions are 1-based, so the loop runs from 1 up to and including SortIndexCount.
    for (int p = 1; p <= Dict.SortIndexCount(Index); ++p) {
        const int id = Dict.GetWordIDFromIndex(p, Index);
        // Each entry reads "text:rank", so one list checks both the order and the ranks at once.
        texts << Dict.GetCWChinese(id, Simplified) + u':' + QString::number(Dict.GetCWRank(id));
    }
    return texts;
}

TEST(SortIndexes, CharactersSortByCodeUnitsShorterFirstThenRank)
{
    TDictionary dict;
    AddWord(dict, {u"中国人"_s, u"中國人"_s, u"Zhong1 guo2 ren2"_s, {}, 1});
    AddWord(dict, {u"行"_s, u"行"_s, u"xing2"_s, {}, 5});
    AddWord(dict, {u"中"_s, u"中"_s, u"zhong1"_s, {}, 3});
    AddWord(dict, {u"中国"_s, u"中國"_s, u"Zhong1 guo2"_s, {}, 4});
    AddWord(dict, {u"行"_s, u"行"_s, u"hang2"_s, {}, 2});
    // This word has an empty simplified form, so in the simplified order it shows as ":6" and
    // sorts before every other text.
    AddWord(dict, {{}, u"丟"_s, u"diu1"_s, {}, 6});
    dict.CreateMainIndexes();
    // Building the rank index renumbers the ranks 1..n in rank order.
    EXPECT_EQ(Order(dict, cdxRank),
              (QStringList{u"中国人:1"_s, u"行:2"_s, u"中:3"_s, u"中国:4"_s, u"行:5"_s, u":6"_s}));
    // In simplified order, 中, 中国 and 中国人 sort shorter first, and the two 行 entries tie on text, so
    // rank 2 comes before rank 5.
    EXPECT_EQ(Order(dict, cdxSimplified),
              (QStringList{u":6"_s, u"中:3"_s, u"中国:4"_s, u"中国人:1"_s, u"行:2"_s, u"行:5"_s}));
    // Traditional order reads the traditional forms: 丟 sorts before 中 by code unit, although the
    // rank order puts it last.
    EXPECT_EQ(Order(dict, cdxTraditional, false),
              (QStringList{u"丟:6"_s, u"中:3"_s, u"中國:4"_s, u"中國人:1"_s, u"行:2"_s, u"行:5"_s}));
}

TEST(SortIndexes, RankIndexRenumbersAndFrequencyOrderKeepsRankForTies)
{
    TDictionary dict;
    // The fifth field is the rank and the sixth is the value the frequency order sorts on, so
    // ranks 40, 10, 30, 20 are not yet 1..n.
    AddWord(dict, {u"甲"_s, {}, {}, {}, 40, 7});
    AddWord(dict, {u"乙"_s, {}, {}, {}, 10, 9});
    AddWord(dict, {u"丙"_s, {}, {}, {}, 30, 7});
    AddWord(dict, {u"丁"_s, {}, {}, {}, 20, 0});
    dict.CreateMainIndexes();
    dict.SetSaved(true);
    // The ranks 10, 20, 30 and 40 belong to 乙, 丁, 丙 and 甲, so renumbering gives them 1 to 4 in
    // that order and clears the saved flag. The normalized flag stays false.
    EXPECT_EQ(Order(dict, cdxRank), (QStringList{u"乙:1"_s, u"丁:2"_s, u"丙:3"_s, u"甲:4"_s}));
    EXPECT_FALSE(dict.Saved());
    EXPECT_FALSE(dict.GetChinRanksNormalized());
    // Frequency order is descending: 乙 with 9 comes first, then 丙 and 甲 tied at 7 in the order of
    // their new ranks 3 and 4, then 丁 with 0.
    EXPECT_EQ(Order(dict, cdxFrequency), (QStringList{u"乙:1"_s, u"丙:3"_s, u"甲:4"_s, u"丁:2"_s}));
    // Ranks already 1..n: nothing is written.
    dict.SetSaved(true);
    // Invalidating makes the next activation rebuild the rank index. Since the ranks are already
    // 1..4, Saved stays true, which shows the rebuild writes nothing.
    dict.InvalidateChinSortIndexes();
    dict.ActivateSortIndex(cdxRank);
    EXPECT_TRUE(dict.Saved());
    // The level order has no build step.
    dict.ActivateSortIndex(cdxLevel);
    // With no build step, the level index has no positions, and position 1 maps to word ID 0.
    EXPECT_EQ(dict.SortIndexCount(cdxLevel), 0);
    EXPECT_EQ(dict.GetWordIDFromIndex(1, cdxLevel), 0);
}

TEST(SortIndexes, RankCorrectionMethods)
{
    // The ranks 9, 3 and 5 sit on IDs 1, 2 and 3, so rank order is ID 2, ID 3, ID 1. Each row
    // lists the new ranks in that order. Method 0 gives 1..3, and the other two give the wider
    // values shown.
    const int expected[3][3] = {{1, 2, 3}, {25000000, 74999999, 124999999}, {1, 50000000, 100000000}};
    for (int method = 0; method < 3; ++method) {
        TDictionary dict;
        AddWord(dict, {u"甲"_s, {}, {}, {}, 9});
        AddWord(dict, {u"乙"_s, {}, {}, {}, 3});
        AddWord(dict, {u"丙"_s, {}, {}, {}, 5});
        dict.CreateMainIndexes();
        dict.CreateChinRankIndex(method, true);
        EXPECT_EQ(dict.GetCWRank(2), expected[method][0]) << method;
        EXPECT_EQ(dict.GetCWRank(3), expected[method][1]) << method;
        EXPECT_EQ(dict.GetCWRank(1), expected[method][2]) << method;
        // Only methods 1 and 2 mark the ranks as normalized.
        EXPECT_EQ(dict.GetChinRanksNormalized(), method != 0);
    }
    // A single word under method 2 still ends up with rank 1.
    TDictionary single;
    AddWord(single, {u"甲"_s, {}, {}, {}, 9});
    single.CreateMainIndexes();
    single.CreateChinRankIndex(2, true);
    EXPECT_EQ(single.GetCWRank(1), 1);
}

TEST(SortIndexes, BinarySearchBoundaries)
{
    TDictionary empty;
    // -7 shows that FindFirstChinese overwrites found even when it fails. On an empty dictionary
    // it returns false with position 1.
    int found = -7;
    EXPECT_FALSE(empty.FindFirstChinese(u"中", cdxSimplified, found));
    EXPECT_EQ(found, 1);

    TDictionary dict;
    AddWord(dict, {u"中"_s, u"中"_s, u"zhong1"_s, {}, 1});
    AddWord(dict, {u"中"_s, u"中"_s, u"zhong4"_s, {}, 2});
    AddWord(dict, {u"中"_s, u"中"_s, u"Zhong1"_s, {}, 3});
    AddWord(dict, {u"人"_s, u"人"_s, u"ren2"_s, {}, 4});
    AddWord(dict, {u"大"_s, u"大"_s, u"da4"_s, {}, 5});
    dict.CreateMainIndexes();
    // Simplified order: 中 中 中 人 大 (U+4E2D < U+4EBA < U+5927).
    struct TCase {
        QString Text;
        bool Found;
        int Position;
    };
    // A miss gives the position where the text would be inserted: 一 goes before everything (1), 中国
    // goes after the three 中 (4), and 龙 or 大人 go past the end (count + 1 = 6). A hit gives the
    // first of the equal run, so 中 gives 1.
    const TCase cases[] = {
        {u"一"_s, false, 1}, {u"中"_s, true, 1},  {u"中国"_s, false, 4}, {u"人"_s, true, 4},
        {u"大"_s, true, 5},  {u"龙"_s, false, 6}, {u"大人"_s, false, 6},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(dict.FindFirstChinese(c.Text, cdxSimplified, found), c.Found) << c.Text.toStdString();
        EXPECT_EQ(found, c.Position) << c.Text.toStdString();
    }
    std::vector<int> positions;
    // The return value is the number of matches, and the vector gets their 1-based index
    // positions.
    EXPECT_EQ(dict.GetChinDictIDs(u"中", cdxSimplified, positions), 3);
    EXPECT_EQ(positions, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(dict.GetChinDictIDs(u"国", cdxSimplified, positions), 0);
    // The vector still held 1, 2, 3 from the call before, so an empty result shows that a miss
    // clears it.
    EXPECT_TRUE(positions.empty());
    // Out-of-range positions give 0.
    EXPECT_EQ(dict.GetWordIDFromIndex(0, cdxSimplified), 0);
    EXPECT_EQ(dict.GetWordIDFromIndex(6, cdxSimplified), 0);
    // With cdxNone, a position is the word ID itself if it lies in 1..count; 6 is past the five
    // words.
    EXPECT_EQ(dict.GetWordIDFromIndex(3, cdxNone), 3);
    EXPECT_EQ(dict.GetWordIDFromIndex(6, cdxNone), 0);
}

TEST(SortIndexes, IndexesAreRebuiltAfterTheMainIndexesAndTrimmed)
{
    TDictionary dict;
    AddWord(dict, {u"乙"_s, {}, {}, {}, 1});
    AddWord(dict, {u"甲"_s, {}, {}, {}, 2});
    dict.CreateMainIndexes();
    int found = 0;
    // Before any later write, 甲 is found in the freshly built index.
    ASSERT_TRUE(dict.FindFirstChinese(u"甲", cdxSimplified, found));
    // A word written after the index was built is missing from it until the next rebuild.
    AddWord(dict, {u"丁"_s, {}, {}, {}, 3});
    EXPECT_FALSE(dict.FindFirstChinese(u"丁", cdxSimplified, found));
    EXPECT_EQ(dict.GetDefCount(0), 0); // a definition access rebuilds the main indexes
    EXPECT_EQ(dict.GetChinWordCount(), 3);
    EXPECT_TRUE(dict.FindFirstChinese(u"丁", cdxSimplified, found));
    // found is an index position, so it is turned back into a word ID before the simplified text
    // is read.
    EXPECT_EQ(dict.GetCWSimp(dict.GetWordIDFromIndex(found, cdxSimplified)), u"丁");
}

} // namespace
} // namespace qv
