/*
 * Checks the candidate lists that the look-ups build from the fixture tables: Mandarin and
 * Cantonese readings of a character, and the traditional or simplified forms of a character.
 * TCandList holds distinct non-zero values up to MaxCandidates. The look-ups set SigCount and
 * Count, and each returns a count of its own. The fixture's helpers turn a list into stored
 * spellings or characters, so each expectation reads as text.
 */
#include "core/char_lookup/char_candidates.h"
#include "core/char_lookup/syllable_lookup.h"
#include "lookup_fixture.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::test;

namespace {

class CharCandidates : public TLookupFixtureTest {
protected:
    // The candidates in use, as stored spellings or as characters.
    static QStringList Readings(const TCandList& list, int scheme = 2)
    {
        QStringList readings;
        // Walks Size(), which covers every item, including those past SigCount.
        for (int i = 0; i < list.Size(); ++i)
            readings.append(RomIDToStored(Data(), list.Items[static_cast<std::size_t>(i)], scheme));
        return readings;
    }
    static QString Chars(const TCandList& list)
    {
        QString chars;
        for (int i = 0; i < list.Size(); ++i)
            chars.append(QChar(list.Items[static_cast<std::size_t>(i)]));
        return chars;
    }
};

// Add rejects zero and repeats. After 7, the values 100 to 123 fill the list up to 25 items, so
// every Add from 124 on is dropped.
TEST(CandList, HoldsEachValueOnceAndAtMost25)
{
    TCandList list;
    EXPECT_FALSE(list.Add(0));
    EXPECT_TRUE(list.Add(7));
    EXPECT_FALSE(list.Add(7));
    for (quint16 v = 100; v < 130; ++v)
        list.Add(v);
    EXPECT_EQ(list.Size(), MaxCandidates);
    EXPECT_EQ(list.First(), 7);
    EXPECT_EQ(list.Items.back(), 123);
    EXPECT_FALSE(list.Contains(124));
    EXPECT_EQ(list.Count, 0); // set by the operations, not by Add
}

TEST_F(CharCandidates, MandarinReadingsInTheCharactersOrder)
{
    TCandList list;
    // 行 has three tblMandChars rows, and the readings come in the order of those rows.
    EXPECT_EQ(GetMandRomCandidates(Data(), u'行', false, false, list), 3);
    EXPECT_EQ(Readings(list),
              (QStringList{QStringLiteral("xing2"), QStringLiteral("hang2"), QStringLiteral("heng2")}));
    EXPECT_EQ(list.SigCount, 3);
    EXPECT_EQ(list.Count, 3);

    // Word-final: the neutral tones follow the three readings.
    TCandList final;
    // Word-final adds a neutral tone-5 form of each reading. Count grows to 6, but SigCount and
    // the return value stay 3.
    EXPECT_EQ(GetMandRomCandidates(Data(), u'行', false, true, final), 3);
    EXPECT_EQ(Readings(final),
              (QStringList{QStringLiteral("xing2"), QStringLiteral("hang2"), QStringLiteral("heng2"),
                           QStringLiteral("xing5"), QStringLiteral("hang5"), QStringLiteral("heng5")}));
    EXPECT_EQ(final.SigCount, 3);
    EXPECT_EQ(final.Count, 6);

    // A neutral tone that is a reading already is not added twice.
    TCandList le;
    // 了 has rows le5, liao3 and liao3 (with traditional 瞭). liao3 is listed once, and only liao5
    // is added, because le5 is already neutral.
    GetMandRomCandidates(Data(), u'了', false, true, le);
    EXPECT_EQ(Readings(le),
              (QStringList{QStringLiteral("le5"), QStringLiteral("liao3"), QStringLiteral("liao5")}));
    EXPECT_EQ(le.SigCount, 2);

    // Read as a traditional character, 瞭 has the reading its rows give it.
    TCandList liao;
    // 瞭 is only ever the traditional code of a row. Read as simplified, it has no readings, even
    // word-final.
    GetMandRomCandidates(Data(), u'瞭', true, false, liao);
    EXPECT_EQ(Readings(liao), QStringList{QStringLiteral("liao3")});
    TCandList none;
    EXPECT_EQ(GetMandRomCandidates(Data(), u'瞭', false, true, none), 0);
    EXPECT_EQ(none.Count, 0);
}

TEST_F(CharCandidates, ErhuaIsTheLastSignificantCandidateOfAFinalEr)
{
    TCandList er;
    // A word-final 儿 gets the erhua syllable r5 as its last significant candidate, and no er5
    // follows.
    GetMandRomCandidates(Data(), u'儿', false, true, er);
    EXPECT_EQ(Readings(er), (QStringList{QStringLiteral("er2"), QStringLiteral("r5")}));
    EXPECT_EQ(er.SigCount, 2);
    EXPECT_EQ(er.Items[1], ErhuaRomID);
    TCandList trad;
    GetMandRomCandidates(Data(), u'兒', true, true, trad);
    EXPECT_EQ(trad.Items[static_cast<std::size_t>(trad.SigCount - 1)], ErhuaRomID);
    TCandList notFinal;
    GetMandRomCandidates(Data(), u'儿', false, false, notFinal);
    EXPECT_FALSE(notFinal.Contains(ErhuaRomID));
}

TEST_F(CharCandidates, TheListNeverExceeds25)
{
    TCandList list;
    // 一 has 24 rows. Word-final, only one neutral form fits before the list reaches MaxCandidates.
    EXPECT_EQ(GetMandRomCandidates(Data(), u'一', false, true, list), 24);
    EXPECT_EQ(list.SigCount, 24);
    EXPECT_EQ(list.Count, MaxCandidates);
}

TEST_F(CharCandidates, PairedReadingsComeFirst)
{
    // Traditional 行 read hong4 in Cantonese is hang2 in Mandarin.
    TCandList mand;
    // The hang2 row of 行 is paired with Cantonese hong4, so hang2 moves to the front and the call
    // returns 1.
    EXPECT_EQ(GetMandRomCandidates(Data(), u'行', true, false, mand, CantID(u"hong4")), 1);
    EXPECT_EQ(Readings(mand),
              (QStringList{QStringLiteral("hang2"), QStringLiteral("xing2"), QStringLiteral("heng2")}));
    EXPECT_EQ(mand.Count, 3);
    // Not for a simplified reading, nor for a Cantonese reading without a pair.
    TCandList simp;
    EXPECT_EQ(GetMandRomCandidates(Data(), u'行', false, false, simp, CantID(u"hong4")), 3);
    EXPECT_EQ(simp.First(), MandID(u"xing2"));
    TCandList unpaired;
    // No row of 行 is paired with hou2, so the plain order and count come back.
    EXPECT_EQ(GetMandRomCandidates(Data(), u'行', true, false, unpaired, CantID(u"hou2")), 3);

    TCandList cant;
    // In tblCantChars, hou3 of 好 is tied to Mandarin hao4, so it leads and the call returns 1.
    EXPECT_EQ(GetCantRomCandidates(Data(), u'好', cant, MandID(u"hao4")), 1);
    EXPECT_EQ(Readings(cant, 22), (QStringList{QStringLiteral("hou3"), QStringLiteral("hou2")}));
    TCandList plain;
    EXPECT_EQ(GetCantRomCandidates(Data(), u'好', plain), 2);
    EXPECT_EQ(Readings(plain, 22), (QStringList{QStringLiteral("hou2"), QStringLiteral("hou3")}));
    TCandList noPair;
    EXPECT_EQ(GetCantRomCandidates(Data(), u'好', noPair, MandID(u"ma1")), 2);
    TCandList unknown;
    // 们 has no Cantonese rows.
    EXPECT_EQ(GetCantRomCandidates(Data(), u'们', unknown), 0);
}

TEST_F(CharCandidates, FormsByReading)
{
    // Each case gives a simplified character, an optional reading (null means 0, any reading), the
    // first-only flag, the forms expected in order, and the count returned. For 发 with fa4, 髮
    // comes first and then 發. For 干 with gan1, both gan1 forms lead, and first-only keeps just 乾.
    const struct {
        char16_t Simp;
        const char16_t* fReading;
        bool fFirstOnly;
        const char16_t* Forms;
        int Added;
    } trad[] = {
        {u'发', u"fa1", false, u"發髮", 2},  {u'发', u"fa4", false, u"髮發", 2},
        {u'发', nullptr, false, u"發髮", 2}, {u'干', u"gan1", false, u"乾干幹", 3},
        {u'干', u"gan1", true, u"乾", 1},    {u'干', u"gan4", true, u"幹", 1},
        {u'們', nullptr, false, u"", 0},
    };
    for (const auto& c : trad) {
        TCandList list;
        const quint16 reading = c.fReading != nullptr ? MandID(c.fReading) : quint16(0);
        EXPECT_EQ(GetTradForms(Data(), c.Simp, reading, list, c.fFirstOnly), c.Added);
        // Prints the character code, so a failing case can be told apart.
        EXPECT_EQ(Chars(list), QStringView(c.Forms).toString()) << int(c.Simp);
    }
    TCandList qian;
    // 乾 is the traditional code in rows under 干 (gan1) and 乾 (qian2). The gan1 reading puts 干
    // first.
    EXPECT_EQ(GetSimpForms(Data(), u'乾', MandID(u"gan1"), qian), 2);
    EXPECT_EQ(Chars(qian), QStringLiteral("干乾"));
    TCandList qian2;
    GetSimpForms(Data(), u'乾', 0, qian2);
    EXPECT_EQ(Chars(qian2), QStringLiteral("干乾")); // in the order of the rows of 乾
    TCandList men;
    // 们 is the traditional code of no row.
    EXPECT_EQ(GetSimpForms(Data(), u'们', 0, men), 0);
}

} // namespace
