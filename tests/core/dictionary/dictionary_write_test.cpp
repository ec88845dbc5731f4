// Writing entries with the merge rules of each action, deleting, moving ranks and the resets.

#include "core/dictionary/dictionary.h"
#include "core/dictionary/dictionary_fixture.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using namespace Qt::StringLiterals;

// Only language, text and POS are set; every other field keeps its default.
TDefsData Def(int Language, const QString& Text, int POSID = 0)
{
    TDefsData def;
    def.Language = std::uint8_t(Language);
    def.DefText = Text;
    def.POSID = std::uint8_t(POSID);
    return def;
}

// Traditional equals simplified, and the Cantonese reading is always hou2.
TChinWordData Word(const QString& Simp, const QString& Mand = u"hao3"_s, int Rank = 0)
{
    TChinWordData data;
    data.Simplified = Simp;
    data.Traditional = Simp;
    data.Mandarin = Mand;
    data.Cantonese = u"hou2"_s;
    data.Rank = Rank;
    return data;
}

// "lang:text" of every definition of the word, in block order.
QStringList DefsOf(TDictionary& Dict, int WordID)
{
    TDefsDataArray defs;
    Dict.GetWordDefsDataArray(defs, WordID, 0, false);
    QStringList out;
    for (const TDefsData& def : defs)
        out << QString::number(def.Language) + u':' + def.DefText;
    return out;
}

// A word 好 with English "good", "well" and German "gut"; then a rewrite with the action.
int Rewrite(TDictionary& Dict, TIfExistsActions Action, const TDefsDataArray& NewDefs, int DefsLanguage = 1)
{
    // An id of -1 writes a new entry, and language 0 for this first write keeps all three
    // definitions.
    const int id = Dict.WriteNewRecord(
        -1, Word(u"好"_s), {Def(1, u"good"_s), Def(1, u"well"_s), Def(2, u"gut"_s)}, ixaOverwrite, false, 0);
    EXPECT_EQ(id, 1);
    return Dict.WriteNewRecord(id, Word(u"好"_s), NewDefs, Action, false, DefsLanguage);
}

TEST(DictionaryWrite, MergeRulesOfEachAction)
{
    struct TCase {
        TIfExistsActions Action;
        TDefsDataArray NewDefs;
        int DefsLanguage;
        QStringList Expected;
    };
    // Overwrite replaces only definitions of the given language, or all of them for language 0;
    // AddAfter appends new texts within each language and skips 1:good as already present;
    // AddBefore puts new texts first and folds the repeated "well" into the old one; Ignore keeps
    // the old definitions and adds only 3:bien; DeleteDefs removes old definitions that match a
    // new one in language and text, and adds none.
    const TCase cases[] = {
        {ixaOverwrite, {Def(1, u"fine"_s)}, 1, {u"1:fine"_s, u"2:gut"_s}},
        {ixaOverwrite, {Def(1, u"fine"_s)}, 0, {u"1:fine"_s}},
        {ixaAddAfter,
         {Def(1, u"good"_s), Def(2, u"good"_s), Def(1, u"nice"_s)},
         1,
         {u"1:good"_s, u"1:well"_s, u"1:nice"_s, u"2:gut"_s, u"2:good"_s}},
        {ixaAddBefore,
         {Def(1, u"well"_s, 5), Def(1, u"nice"_s)},
         1,
         {u"1:well"_s, u"1:nice"_s, u"1:good"_s, u"2:gut"_s}},
        {ixaIgnore,
         {Def(1, u"nice"_s), Def(3, u"bien"_s)},
         3,
         {u"1:good"_s, u"1:well"_s, u"2:gut"_s, u"3:bien"_s}},
        {ixaDeleteDefs,
         {Def(1, u"good"_s), Def(2, u"good"_s), Def(1, u"new"_s)},
         1,
         {u"1:well"_s, u"2:gut"_s}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(int(c.Action));
        // Each case starts from a fresh dictionary, so the cases cannot affect one another.
        TDictionary dict;
        const int id = Rewrite(dict, c.Action, c.NewDefs, c.DefsLanguage);
        ASSERT_EQ(id, 1);
        EXPECT_EQ(DefsOf(dict, id), c.Expected);
        EXPECT_EQ(dict.GetChinWordCount(), 1);
        // Every rewrite leaves the dictionary unsaved, and the entry keeps id 1.
        EXPECT_FALSE(dict.Saved());
    }
}

TEST(DictionaryWrite, AddBeforeUpdatesTheMatchedOldDefinition)
{
    TDictionary dict;
    // The matched old "well" takes the new POS 5 rather than being added a second time.
    const int id = Rewrite(dict, ixaAddBefore, {Def(1, u"well"_s, 5)});
    EXPECT_EQ(dict.GetDefPOSID(1), 5); // DefID 1 is the first record of the rewritten entry
    EXPECT_EQ(dict.GetDefText(1), u"well");
    // The old entry became dead space: after the rebuild only one word is left.
    EXPECT_EQ(dict.GetChinWordCount(), 1);
    EXPECT_EQ(dict.GetCWSimp(id), u"好");
}

TEST(DictionaryWrite, NewWordRankFlagsAndCounter)
{
    TDictionary dict;
    const auto before = dict.WriteCounter();
    // A true fifth argument marks the word as imported and not user-amended; false does the
    // reverse.
    EXPECT_EQ(dict.WriteNewRecord(-1, Word(u"一"_s), {}, ixaOverwrite, true, 1), 1);
    EXPECT_GT(dict.WriteCounter(), before);
    // With unspread ranks, new words take ranks 1 and 2 in writing order.
    EXPECT_EQ(dict.GetCWRank(1), 1);
    EXPECT_TRUE(dict.GetChinWord_Imported(1));
    EXPECT_FALSE(dict.GetChinWord_UserAmended(1));
    EXPECT_EQ(dict.WriteNewRecord(-1, Word(u"二"_s), {}, ixaOverwrite, false, 1), 2);
    EXPECT_EQ(dict.GetCWRank(2), 2);
    EXPECT_TRUE(dict.GetChinWord_UserAmended(2));
    EXPECT_EQ(dict.GetChinWordLastIDWritten(), 2);

    dict.CreateChinRankIndex(1, true); // spread ranks: new words go to 200,000,000
    EXPECT_EQ(dict.WriteNewRecord(-1, Word(u"三"_s), {}, ixaOverwrite, false, 1), 3);
    EXPECT_EQ(dict.GetCWRank(3), 200000000);

    // Every change of the block takes a new generation, and no two dictionaries share one.
    auto changes = [&](auto change) {
        const auto was = dict.WriteCounter();
        change();
        return dict.WriteCounter() != was;
    };
    EXPECT_TRUE(changes([&] { dict.SetCWRank(1, 7); }));
    EXPECT_TRUE(changes([&] { dict.DeleteEntry(2); }));
    EXPECT_TRUE(changes([&] { dict.ResetDictData(); }));
    // Even two fresh dictionaries get different counters.
    EXPECT_NE(TDictionary().WriteCounter(), TDictionary().WriteCounter());
}

TEST(DictionaryWrite, RefusesRecordsBeyondTheStoreLimits)
{
    TDictionary dict;
    // Eleven characters: one more than the simplified form may hold.
    const QString longChinese(11, QChar(0x4E00));
    EXPECT_EQ(dict.WriteNewRecord(-1, Word(longChinese), {}, ixaOverwrite, false, 1), -1);
    // Limits: 10 characters, an 80-character reading, a 200-character definition and a
    // 1000-character note are each one past what is stored.
    EXPECT_EQ(dict.WriteNewRecord(-1, Word(u"好"_s, QString(80, u'a')), {}, ixaOverwrite, false, 1), -1);
    EXPECT_EQ(dict.WriteNewRecord(-1, Word(u"好"_s), {Def(1, QString(201, u'x'))}, ixaOverwrite, false, 1),
              -1);
    TDefsData notes = Def(1, u"ok"_s);
    notes.Notes = QString(1000, u'n');
    EXPECT_EQ(dict.WriteNewRecord(-1, Word(u"好"_s), {notes}, ixaOverwrite, false, 1), -1);
    // Id 7 names no entry, so the rewrite is refused.
    EXPECT_EQ(dict.WriteNewRecord(7, Word(u"好"_s), {}, ixaOverwrite, false, 1), -1); // no such entry
    EXPECT_EQ(dict.GetChinWordCount(), 0);
    // Refused writes leave nothing behind in the block.
    EXPECT_EQ(dict.BytesUsed(), 0);
    // At the limits the record is written.
    notes.Notes = QString(999, u'n');
    // Each field exactly at its limit is accepted, and the record becomes id 1.
    EXPECT_EQ(dict.WriteNewRecord(-1, Word(QString(10, QChar(0x4E00)), QString(79, u'a')),
                                  {Def(1, QString(200, u'x')), notes}, ixaOverwrite, false, 1),
              1);
}

TEST(DictionaryWrite, DeletingEntriesAndDefinitions)
{
    TDictionary dict;
    dict.WriteNewRecord(-1, Word(u"好"_s), {Def(1, u"good"_s), Def(2, u"gut"_s)}, ixaOverwrite, false, 0);
    dict.WriteNewRecord(-1, Word(u"人"_s), {Def(1, u"person"_s), Def(2, u"Mensch"_s)}, ixaOverwrite, false,
                        0);
    // Language 0 counts the definitions of every language.
    ASSERT_EQ(dict.GetDefCount(0), 4);
    // DeleteDefs(2) removes every German definition from both words.
    dict.DeleteDefs(2);
    EXPECT_EQ(dict.GetDefCount(0), 2);
    EXPECT_EQ(dict.GetDefCount(2), 0);
    dict.DeleteDef(1);
    EXPECT_EQ(dict.GetDefCount(0), 1);
    // After "good" is deleted, definition id 1 names "person", so definition ids follow block
    // order and shift down.
    EXPECT_EQ(dict.GetDefText(1), u"person");
    // Deleting the entry also removes its remaining definition.
    dict.DeleteEntry(2);
    EXPECT_FALSE(dict.GetChinWordIsValid(2));
    EXPECT_EQ(dict.GetDefCount(0), 0);
    EXPECT_EQ(dict.GetChinWordCount(), 1);
}

TEST(DictionaryWrite, MovingRanks)
{
    struct TCase {
        int OldRank;
        int NewRank;
        std::vector<int> Expected; // ranks of the words first ranked 1..6
    };
    // For 5 to 2, the word ranked 5 takes rank 2 and ranks 2 to 4 move down one; a target past the
    // end such as 99 ends at 6; an old rank of 0 or an unchanged rank leaves every rank as it was.
    const TCase cases[] = {
        {5, 2, {1, 3, 4, 5, 2, 6}}, {2, 5, {1, 5, 2, 3, 4, 6}}, {2, 99, {1, 6, 2, 3, 4, 5}},
        {0, 3, {1, 2, 3, 4, 5, 6}}, {3, 3, {1, 2, 3, 4, 5, 6}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.OldRank * 100 + c.NewRank);
        TDictionary dict;
        for (int i = 1; i <= 6; ++i) {
            dict.WriteNewRecord(-1, Word(QString(QChar(0x4E00 + i)), u"yi1"_s, i),
                                {Def(1, QString::number(i))}, ixaOverwrite, false, 1);
        }
        // Definition ranks start at 1 to 6, matching the word ranks, so both moves share one
        // expected list.
        dict.CorrectDefRanks(0);
        dict.MoveChinWordRank(c.OldRank, c.NewRank);
        dict.MoveDefRank(c.OldRank, c.NewRank);
        for (int id = 1; id <= 6; ++id) {
            EXPECT_EQ(dict.GetCWRank(id), c.Expected[std::size_t(id - 1)]);
            EXPECT_EQ(dict.GetDefRank(id), c.Expected[std::size_t(id - 1)]);
        }
    }
}

TEST(DictionaryWrite, RankCorrectionResetsAndImportRank)
{
    TDictionary dict;
    dict.WriteNewRecord(-1, Word(u"好"_s, u"hao3"_s, 1), {}, ixaOverwrite, false, 1);
    dict.WriteNewRecord(-1, Word(u"人"_s, u"ren2"_s, 2), {Def(1, u"person"_s, 0)}, ixaOverwrite, false, 1);
    dict.WriteNewRecord(-1, Word(u"好"_s, u"hao4"_s, 3), {Def(1, u"to like"_s), Def(1, u"fond"_s)},
                        ixaOverwrite, false, 1);
    dict.SetCWFreq(3, 9);
    dict.CorrectChinWordRanks(0);
    // The word without definitions goes behind the others.
    EXPECT_EQ(dict.GetCWRank(1), 3);
    // Among the words with definitions the old order holds, 人 before 好 hao4, despite the frequency
    // 9.
    EXPECT_EQ(dict.GetCWRank(2), 1);
    EXPECT_EQ(dict.GetCWRank(3), 2);

    // Definitions are numbered in word-rank order: person for word rank 1, then "to like" and
    // "fond".
    dict.ResetDefRanks();
    EXPECT_EQ(dict.GetDefRank(1), 1); // person: word rank 1
    EXPECT_EQ(dict.GetDefRank(2), 2);
    EXPECT_EQ(dict.GetDefRank(3), 3);

    // A line is "simplified<tab>reading"; an empty simplified form, an empty line or a line
    // without a tab gives 0.
    EXPECT_EQ(dict.ImportRank(u"好\thao3"_s, false), 2);
    EXPECT_EQ(dict.ImportRank(u"\t好"_s, false), 0);
    EXPECT_EQ(dict.ImportRank(QString(), false), 0);
    EXPECT_EQ(dict.ImportRank(u"无 wu2"_s, false), 0);

    dict.ResetWordFreqs();
    EXPECT_EQ(dict.GetCWFreq(3), 0); // the last word too
    dict.SetDef_UserFlag1(2, true);
    // The test expects ClearUserFlag(1, 0) to clear flag 1 on definition 2.
    dict.ClearUserFlag(1, 0);
    EXPECT_FALSE(dict.GetDef_UserFlag1(2));
    // The user-amended flags set by non-imported writes are cleared on both words and definitions.
    dict.ResetUserFlags();
    EXPECT_FALSE(dict.GetChinWord_UserAmended(1));
    EXPECT_FALSE(dict.GetDef_UserAmended(1));
}

TEST(DictionaryWrite, ReassigningPartsOfSpeechAndCategories)
{
    TDictionary dict;
    TDefsData a = Def(1, u"a"_s, 3);
    TDefsData b = Def(2, u"b"_s, 3);
    a.CatID = 4;
    dict.WriteNewRecord(-1, Word(u"好"_s), {a, b}, ixaOverwrite, false, 0);
    // Only language 2 moves from POS 3 to 7, so definition 1 keeps POS 3.
    dict.ReassignPOS(3, 7, 2);
    EXPECT_EQ(dict.GetDefPOSID(1), 3);
    EXPECT_EQ(dict.GetDefPOSID(2), 7);
    // Language 0 reaches definition 1 of language 1, clearing its category 4.
    dict.ReassignCat(4, 0, 0);
    EXPECT_EQ(dict.GetDefCatID(1), 0);
}

} // namespace
} // namespace qv
