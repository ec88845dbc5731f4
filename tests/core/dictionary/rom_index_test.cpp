// Readings in display schemes and the Mandarin and Cantonese orders.

#include "core/dictionary/dictionary.h"
#include "core/dictionary/dictionary_fixture.h"
#include "core/romanization/rom_collation.h"

#include <gtest/gtest.h>
#include <random>

namespace qv {
namespace {

using namespace Qt::StringLiterals;
using test::AddWord;

// Yi/bu tones and the last Cantonese scheme are set through Options(), and each test has its own
// settings object while it runs.
class RomIndexes : public ::testing::Test {
protected:
    void SetYiBu(int Mode) { Options().SetYiBuTones(Mode); }
    void SetCantScheme(int Scheme) { Options().SetLastCantRomScheme(Scheme); }

    // Sort indexes are invalidated first, so the order is rebuilt under the current options. Index
    // positions run from 1 to SortIndexCount, and each entry is the reading, a colon and the rank.
    QStringList Order(TDictionary& Dict, TChinSortOrders Index)
    {
        Dict.InvalidateChinSortIndexes();
        Dict.ActivateSortIndex(Index);
        QStringList texts;
        for (int p = 1; p <= Dict.SortIndexCount(Index); ++p) {
            const int id = Dict.GetWordIDFromIndex(p, Index);
            texts << (Index == cdxMandarin ? Dict.GetCWMandRaw(id) : Dict.GetCWCantRaw(id)) + u':' +
                         QString::number(Dict.GetCWRank(id));
        }
        return texts;
    }

    test::TTestSettings settings;
};

TEST_F(RomIndexes, ReadingsInDisplaySchemes)
{
    TDictionary dict;
    AddWord(dict, {u"一个"_s, u"一個"_s, u"yi1 ge4"_s, u"yat1 go3"_s, 1});
    AddWord(dict, {u"中国"_s, u"中國"_s, u"Zhong1 guo2"_s, u"Jung1 gwok3"_s, 2});
    dict.CreateMainIndexes();
    // With mode 1, 一 reads yi2 before ge4, and scheme 2 joins the syllables with hyphens.
    SetYiBu(1);
    EXPECT_EQ(dict.GetCWMandYiBu(1), u"yi2 ge4");
    EXPECT_EQ(dict.GetChinWord_Mandarin(1, 2), u"yi2-ge4");
    EXPECT_EQ(dict.GetChinWord_Romanization(1, 2), u"yi2-ge4");
    SetYiBu(0);
    EXPECT_EQ(dict.GetChinWord_Mandarin(1, 2), u"yi1-ge4");
    EXPECT_EQ(dict.GetChinWord_Cantonese(1, 22), u"yat1-go3");
    // Scheme 26 writes Jung1 as Zung1; scheme 0 gives an empty reading.
    EXPECT_EQ(dict.GetChinWord_Romanization(2, 26), u"Zung1-gwok3");
    EXPECT_EQ(dict.GetChinWord_Romanization(2, 0), QString());

    int position = 0;
    // The tone-marked "Zhōngguó" matches in scheme 1. The found position is read from
    // cdxSimplified.
    EXPECT_TRUE(dict.FindFirstChinRom(u"中国", u"Zhōngguó"_s, 1, true, position));
    EXPECT_EQ(dict.GetWordIDFromIndex(position, cdxSimplified), 2);
    EXPECT_TRUE(dict.FindFirstChinRom(u"中國", u"Zhong1-guo2"_s, 2, false, position));
    // Only the case differs from the stored reading, and the search fails with position set to -1.
    EXPECT_FALSE(dict.FindFirstChinRom(u"中国", u"zhong1-guo2"_s, 2, true, position));
    EXPECT_EQ(position, -1);
}

TEST_F(RomIndexes, MandarinOrderFollowsTheCollationThenRank)
{
    SetYiBu(0);
    TDictionary dict;
    AddWord(dict, {u"甲"_s, {}, u"hao4"_s, {}, 1});
    AddWord(dict, {u"乙"_s, {}, u"lv4"_s, {}, 2});
    AddWord(dict, {u"丙"_s, {}, u"zhong1-guo2"_s, {}, 3});
    AddWord(dict, {u"丁"_s, {}, {}, {}, 4});
    AddWord(dict, {u"戊"_s, {}, u"Ma1"_s, {}, 5});
    AddWord(dict, {u"己"_s, {}, u"hao3"_s, {}, 6});
    AddWord(dict, {u"庚"_s, {}, u"zhong1 guo2"_s, {}, 7});
    AddWord(dict, {u"辛"_s, {}, u"lu4"_s, {}, 8});
    AddWord(dict, {u"壬"_s, {}, u"ma1"_s, {}, 9});
    AddWord(dict, {u"癸"_s, {}, u"hao"_s, {}, 10});
    AddWord(dict, {u"子"_s, {}, u"-"_s, {}, 11});
    dict.CreateMainIndexes();
    // Toneless "hao" sorts before hao3 and hao4, and lu before lv. Lower-case ma1 (rank 9) comes
    // before Ma1 (rank 5), so case beats rank. zhong1-guo2 and zhong1 guo2 compare equal, so rank
    // 3 comes first. The empty reading and "-" go last.
    EXPECT_EQ(Order(dict, cdxMandarin),
              (QStringList{u"hao:10"_s, u"hao3:6"_s, u"hao4:1"_s, u"lu4:8"_s, u"lv4:2"_s, u"ma1:9"_s,
                           u"Ma1:5"_s, u"zhong1-guo2:3"_s, u"zhong1 guo2:7"_s, u":4"_s, u"-:11"_s}));
}

// What the fast pre-sort key cannot hold is still ordered by the collation: letters past the
// 24th, tones past the fourth, capitals past the 16th byte, and digits that are no tones.
TEST_F(RomIndexes, MandarinOrderBeyondTheFirstLetters)
{
    SetYiBu(0);
    const QString longer = u"zhong hua ren min gong he guo ren "_s; // 26 letters, no tones
    const QStringList readings = {
        // Pairs that differ at the 27th letter, at the fifth tone, by a capital at byte 18, and
        // by digits that are no tones (those sort before letters).
        longer + u"b"_s,
        longer + u"a"_s,
        u"ma1 ma1 ma1 ma1 ma2"_s,
        u"ma1 ma1 ma1 ma1 ma1"_s,
        u"xx xx xx xx xx xx Xx"_s,
        u"xx xx xx xx xx xx xx"_s,
        u"ma1 ma8"_s,
        u"ma1 ma7"_s,
    };
    TDictionary dict;
    for (int i = 0; i < readings.size(); ++i)
        AddWord(dict, {u"字"_s, {}, readings[i], {}, i + 1});
    dict.CreateMainIndexes();
    // Each pair was added with the expected later reading first, at the lower rank. The order
    // therefore comes from the readings, not the ranks.
    EXPECT_EQ(Order(dict, cdxMandarin),
              (QStringList{u"ma1 ma7:8"_s, u"ma1 ma8:7"_s, u"ma1 ma1 ma1 ma1 ma1:4"_s,
                           u"ma1 ma1 ma1 ma1 ma2:3"_s, u"xx xx xx xx xx xx xx:6"_s,
                           u"xx xx xx xx xx xx Xx:5"_s, longer + u"a:2"_s, longer + u"b:1"_s}));
}

TEST_F(RomIndexes, MandarinOrderUsesTheYiBuView)
{
    TDictionary dict;
    AddWord(dict, {u"遗个"_s, {}, u"yi2 ge4"_s, {}, 1});
    AddWord(dict, {u"一个"_s, {}, u"yi1 ge4"_s, {}, 2});
    AddWord(dict, {u"亿个"_s, {}, u"yi4 ge4"_s, {}, 3});
    dict.CreateMainIndexes();
    SetYiBu(0);
    EXPECT_EQ(Order(dict, cdxMandarin), (QStringList{u"yi1 ge4:2"_s, u"yi2 ge4:1"_s, u"yi4 ge4:3"_s}));
    // Rank 1 before rank 2 settles the tie.
    SetYiBu(1); // 一个 reads yi2 ge4 and sorts with 遗个, after it by rank
    EXPECT_EQ(Order(dict, cdxMandarin), (QStringList{u"yi2 ge4:1"_s, u"yi1 ge4:2"_s, u"yi4 ge4:3"_s}));
}

TEST_F(RomIndexes, CantoneseOrderInTheLastCantoneseScheme)
{
    TDictionary dict;
    AddWord(dict, {u"一"_s, {}, {}, u"yat1"_s, 1});
    AddWord(dict, {u"中"_s, {}, {}, u"jung1"_s, 2});
    AddWord(dict, {u"无"_s, {}, {}, {}, 3});
    dict.CreateMainIndexes();
    SetCantScheme(22); // Yale: jung1 before yat1
    // The empty reading sorts last under both schemes.
    EXPECT_EQ(Order(dict, cdxCantonese), (QStringList{u"jung1:2"_s, u"yat1:1"_s, u":3"_s}));
    SetCantScheme(26); // Jyutping: jat1 before zung1
    EXPECT_EQ(Order(dict, cdxCantonese), (QStringList{u"yat1:1"_s, u"jung1:2"_s, u":3"_s}));
}

// Readings of every shape (u/v, capitals, other digits, marks, long words) come out sorted
// under the collation, equal readings in rank order.
TEST_F(RomIndexes, MandarinOrderAgreesWithTheCollationOnRandomReadings)
{
    SetYiBu(0);
    const char* pieces[] = {"lu", "lv", "Lv",    "nv",  "ma", "Ma", "zhong", "guo", "xian", "er",
                            "r",  "a",  "Zhang", "shi", "si", "m",  "ng",    "e",   "hua"};
    const char* separators[] = {" ", " ", " ", "-", "_", "|", "' "};
    // The fixed seed makes the 3000 readings repeatable. Zero to six syllables means some readings
    // are empty.
    std::mt19937 rng(7);
    TDictionary dict;
    for (int i = 0; i < 3000; ++i) {
        QString reading;
        const int syllables = int(rng() % 7);
        for (int s = 0; s < syllables; ++s) {
            if (s > 0)
                reading += QString::fromLatin1(separators[rng() % std::size(separators)]);
            reading += QString::fromLatin1(pieces[rng() % std::size(pieces)]);
            if (rng() % 8 != 0)
                reading += QChar(u'1' + char(rng() % 6));
            if (rng() % 40 == 0)
                reading += u'7'; // a digit that is no tone
        }
        AddWord(dict, {u"字"_s, {}, reading, {}, int(rng() % 500) + 1});
    }
    dict.CreateMainIndexes();
    dict.ActivateSortIndex(cdxMandarin);
    // Each neighbouring pair must be in order under CompareRomText on the UTF-8 bytes, and equal
    // readings must rise in rank.
    for (int p = 1; p < dict.SortIndexCount(cdxMandarin); ++p) {
        const int a = dict.GetWordIDFromIndex(p, cdxMandarin);
        const int b = dict.GetWordIDFromIndex(p + 1, cdxMandarin);
        const QByteArray ka = dict.GetCWMandRaw(a).toUtf8();
        const QByteArray kb = dict.GetCWMandRaw(b).toUtf8();
        const int order = CompareRomText(ka, kb);
        ASSERT_LE(order, 0) << ka.constData() << " / " << kb.constData();
        if (order == 0) {
            ASSERT_LT(dict.GetCWRank(a), dict.GetCWRank(b)) << ka.constData();
        }
    }
}

TEST(ImportMatching, ReadingsExactThenByCollation)
{
    TDictionary dict;
    AddWord(dict, {u"中国"_s, u"中國"_s, u"Zhong1 guo2"_s, u"jung1 gwok3"_s, 1});
    test::AddDef(dict, 1, u"China"_s);
    AddWord(dict, {u"好"_s, u"好"_s, u"hao3"_s, u"hou2"_s, 2});
    AddWord(dict, {u"好"_s, u"好"_s, u"hao4"_s, u"hou3"_s, 3});
    AddWord(dict, {u"后"_s, u"後"_s, u"hou4"_s, u"hau6"_s, 4});
    AddWord(dict, {u"后"_s, u"后"_s, u"hou4"_s, u"hau6"_s, 5});
    dict.CreateMainIndexes();
    // A "+" kept in the simplified form or the Mandarin reading makes any match fail.
    EXPECT_EQ(dict.GetImportWordID(u"+中国"_s, {}, u"Zhong1 guo2"_s, {}), -1);
    EXPECT_EQ(dict.GetImportWordID(u"中国"_s, {}, u"+Zhong1 guo2"_s, {}), -1);
    EXPECT_EQ(dict.GetImportWordID(u"中国"_s, u"中國"_s, u"Zhong1 guo2"_s, u"jung1 gwok3"_s), 1);
    EXPECT_EQ(dict.GetImportWordID(u"中国"_s, {}, u"Zhong1-guo2"_s, {}), 1);  // equal under the collation
    EXPECT_EQ(dict.GetImportWordID(u"中国"_s, {}, u"zhong1 guo2"_s, {}), -1); // case differs, has definitions
    EXPECT_EQ(dict.GetImportWordID(u"好"_s, {}, u"Hao4"_s, {}), 3);           // no definitions: lower-cased
    // With only a Cantonese reading given, "hou2" picks word 2.
    EXPECT_EQ(dict.GetImportWordID(u"好"_s, {}, {}, u"hou2"_s), 2);
    // Both readings must belong to the same word: hao3 is word 2 but hou3 is word 3.
    EXPECT_EQ(dict.GetImportWordID(u"好"_s, {}, u"hao3"_s, u"hou3"_s), -1);
    // The traditional form chooses between two words that share simplified form and reading; a
    // mismatched simplified form finds nothing even when the traditional form matches.
    EXPECT_EQ(dict.GetImportWordID(u"后"_s, u"后"_s, u"hou4"_s, {}), 5);
    EXPECT_EQ(dict.GetImportWordID(u"后"_s, u"後"_s, u"hou4"_s, {}), 4);
    EXPECT_EQ(dict.GetImportWordID(u"後"_s, u"后"_s, u"hou4"_s, {}), -1); // simplified differs
}

} // namespace
} // namespace qv
