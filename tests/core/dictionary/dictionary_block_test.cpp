// The data block: records, field rules, the load-time clean-up, legacy notes, compaction and
// damaged records.

#include "core/dictionary/dictionary.h"
#include "core/dictionary/dictionary_fixture.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using namespace Qt::StringLiterals;
using test::AddDef;
using test::AddWord;

// Registered once for the whole test program.
TEST(DictionaryBlock, WordRecordRoundTripsAndMarksEmptyTexts)
{
    TDictionary dict;
    TChinWordData data;
    data.Simplified = u"中国"_s;
    data.Traditional = u"中國"_s;
    data.Mandarin = u"Zhong1 guo2"_s;
    data.Rank = 7;
    data.Frequency = 42;
    data.Level = 3;
    data.SegFreq = SegFreqAbove2;
    data.SegSpec = SegSpecSuffix;
    data.Flags = ChinWord_UserAmended;
    // The returned offset and the bytes used are both multiples of 4, because records are padded
    // to 4-byte boundaries.
    const int start = dict.AppendWordRecord(data);
    EXPECT_EQ(start % 4, 0);
    EXPECT_EQ(dict.BytesUsed() % 4, 0);
    // The getters below take word IDs from the indexes built here, counted from 1 in block order.
    dict.CreateMainIndexes();

    ASSERT_EQ(dict.GetChinWordCount(), 1);
    EXPECT_EQ(dict.GetCWSimp(1), u"中国");
    EXPECT_EQ(dict.GetCWTrad(1), u"中國");
    // With false the traditional form comes back, 中國 rather than 中国.
    EXPECT_EQ(dict.GetCWChinese(1, false), u"中國");
    EXPECT_EQ(dict.GetCWMandRaw(1), u"Zhong1 guo2");
    EXPECT_EQ(dict.GetCWCantRaw(1), QString());
    EXPECT_EQ(dict.GetCWRank(1), 7);
    EXPECT_EQ(dict.GetCWFreq(1), 42);
    EXPECT_EQ(dict.GetCWLevel(1), 3);
    EXPECT_EQ(dict.GetCWSegFreq(1), SegFreqAbove2);
    EXPECT_EQ(dict.GetCWSegSpec(1), SegSpecSuffix);
    EXPECT_TRUE(dict.GetChinWord_UserAmended(1));
    EXPECT_TRUE(dict.GetChinWord_CantNeedsCheck(1)); // the empty Cantonese text
    EXPECT_FALSE(dict.GetChinWord_MandNeedsCheck(1));
    // Lengths count characters, not UTF-8 bytes: 2 for 中国, which takes 6 bytes, and 11 for "Zhong1
    // guo2".
    EXPECT_EQ(dict.GetChinWord_SimpLength(1), 2);
    EXPECT_EQ(dict.GetChinWord_MandLength(1), 11);
    EXPECT_EQ(dict.GetChinWord_CantLength(1), 0);
    EXPECT_FALSE(dict.GetChinWord_SimpTradEqual(1));
}

TEST(DictionaryBlock, InvalidIdsGiveDefaultsAndSettersDoNothing)
{
    TDictionary dict;
    AddWord(dict, {u"好"_s, u"好"_s, u"hao3"_s, u"hou2"_s, 1});
    dict.CreateMainIndexes();
    // 0 and -1 lie below the first ID, and 2 is one past the only word. For these the getters
    // return their fixed defaults (255, -1, 0 or an empty text) instead of reading the block.
    for (int id : {0, -1, 2}) {
        EXPECT_EQ(dict.GetCWLevel(id), 255);
        EXPECT_EQ(dict.GetCWRank(id), -1);
        EXPECT_EQ(dict.GetCWFreq(id), -1);
        EXPECT_EQ(dict.GetCWFlags(id), 255);
        EXPECT_EQ(dict.GetCWSegFreq(id), 0);
        EXPECT_TRUE(dict.GetCWSimp(id).isEmpty());
        EXPECT_FALSE(dict.GetChinWord_UserAmended(id));
        EXPECT_EQ(dict.GetDefRank(id), -1);
        EXPECT_EQ(dict.GetDefLang(id), 255);
        EXPECT_EQ(dict.GetDefFlags(id), 255);
        // A setter on a bad ID writes nothing, as word 1 still having rank 1 afterwards shows.
        dict.SetCWRank(id, 5);
    }
    EXPECT_EQ(dict.GetCWRank(1), 1);
    EXPECT_TRUE(dict.GetChinWord_SimpTradEqual(1));
}

TEST(DictionaryBlock, LevelAboveTenIsRefusedAndNegativeCountsAreNotStored)
{
    TDictionary dict;
    // The extra argument is the level, 11 here.
    AddWord(dict, {u"好"_s, u"好"_s, u"hao3"_s, u"hou2"_s, 1}, 11);
    dict.CreateMainIndexes();
    EXPECT_EQ(dict.GetCWLevel(1), 0); // written above 10: stored as 0
    // Setting Saved first shows that a refused write leaves the dictionary as saved, while the
    // accepted level 10 clears Saved.
    dict.SetSaved(true);
    dict.SetCWLevel(1, 11);
    EXPECT_EQ(dict.GetCWLevel(1), 0);
    EXPECT_TRUE(dict.Saved());
    dict.SetCWLevel(1, 10);
    EXPECT_EQ(dict.GetCWLevel(1), 10);
    EXPECT_FALSE(dict.Saved());
    // -1 would be dead space and -65536 a word marker in the block.
    dict.SetCWFreq(1, -1);
    dict.SetCWRank(1, -65536);
    // The frequency -1 is stored as 0, while the rank -65536 is refused and rank 1 stays.
    EXPECT_EQ(dict.GetCWFreq(1), 0);
    EXPECT_EQ(dict.GetCWRank(1), 1);
}

// Rules read off the cases. A SegFreq write clears a SegSpec of Above or Below but keeps Suffix. A
// SegSpec write of Above clears the SegFreq, while one of Suffix keeps it. Writing 0 clears only
// its own field, and values outside each set change nothing.
TEST(DictionaryBlock, SegFreqAndSegSpecRules)
{
    struct TCase {
        int FreqBefore, SpecBefore;
        bool SetFreq;
        int Value;
        int FreqAfter, SpecAfter;
    };
    const TCase cases[] = {
        {0, SegSpecSuffix, true, SegFreqAbove1, SegFreqAbove1, SegSpecSuffix}, // 192 stays
        {0, SegSpecAbove, true, SegFreqBelow, SegFreqBelow, 0},                // forced SegSpec cleared
        {0, SegSpecBelow, true, 0, 0, SegSpecBelow},                           // 0 keeps the SegSpec
        {SegFreqBelow, 0, false, SegSpecAbove, 0, SegSpecAbove},               // forced SegSpec clears freq
        {SegFreqBelow, 0, false, SegSpecSuffix, SegFreqBelow, SegSpecSuffix},  // suffix keeps freq
        {SegFreqAbove2, SegSpecBelow, false, 0, SegFreqAbove2, 0},
        {SegFreqAbove1, 0, true, 17, SegFreqAbove1, 0}, // not a SegFreq value
        {0, SegSpecAbove, false, 100, 0, SegSpecAbove}, // not a SegSpec value
    };
    // Each case builds its own dictionary so nothing carries over between cases.
    for (const TCase& c : cases) {
        TDictionary dict;
        TChinWordData data;
        data.Simplified = u"了"_s;
        // The record fields are single bytes, hence the casts.
        data.SegFreq = std::uint8_t(c.FreqBefore);
        data.SegSpec = std::uint8_t(c.SpecBefore);
        dict.AppendWordRecord(data);
        dict.CreateMainIndexes();
        if (c.SetFreq)
            dict.SetCWSegFreq(1, c.Value);
        else
            dict.SetCWSegSpec(1, c.Value);
        EXPECT_EQ(dict.GetCWSegFreq(1), c.FreqAfter)
            << c.FreqBefore << "/" << c.SpecBefore << " <- " << c.Value;
        EXPECT_EQ(dict.GetCWSegSpec(1), c.SpecAfter)
            << c.FreqBefore << "/" << c.SpecBefore << " <- " << c.Value;
    }
}

// Above is true for SegFreqAbove1, SegFreqAbove2 and SegSpecAbove; Below is true for SegFreqBelow
// and SegSpecBelow. SegSpecSuffix makes both false even with SegFreqAbove1, yet the export code
// still follows the frequency and gives 4.
TEST(DictionaryBlock, SegmentationQueriesAndExportCode)
{
    struct TCase {
        int Freq, Spec;
        bool Above, Below;
        int ExportCode;
    };
    const TCase cases[] = {
        {0, 0, false, false, 0},
        {SegFreqAbove1, 0, true, false, 4},
        {SegFreqAbove2, 0, true, false, 3},
        {SegFreqBelow, 0, false, true, 2},
        {0, SegSpecAbove, true, false, 5},
        {0, SegSpecBelow, false, true, 1},
        {SegFreqAbove1, SegSpecSuffix, false, false, 4},
    };
    for (const TCase& c : cases) {
        TDictionary dict;
        TChinWordData data;
        data.Simplified = u"们"_s;
        data.SegFreq = std::uint8_t(c.Freq);
        data.SegSpec = std::uint8_t(c.Spec);
        dict.AppendWordRecord(data);
        dict.CreateMainIndexes();
        EXPECT_EQ(dict.GetCWSegAboveNormal(1), c.Above) << c.Freq << "/" << c.Spec;
        EXPECT_EQ(dict.GetCWSegBelowNormal(1), c.Below) << c.Freq << "/" << c.Spec;
        EXPECT_EQ(dict.GetChinWordExportSegFreq(1), c.ExportCode) << c.Freq << "/" << c.Spec;
    }
}

// Each definition belongs to the last word appended before it: cat and Katze to 猫, dog to 狗.
TEST(DictionaryBlock, DefinitionRecordsBelongToTheWordBeforeThem)
{
    TDictionary dict;
    AddWord(dict, {u"猫"_s, u"貓"_s, u"mao1"_s, u"maau1"_s, 1});
    AddDef(dict, 1, u"cat"_s, u"animal"_s, 3, 1, Def_UserAmended | Def_UserFlag2);
    AddDef(dict, 2, u"Katze"_s);
    AddWord(dict, {u"狗"_s, u"狗"_s, u"gou3"_s, u"gau2"_s, 2});
    AddDef(dict, 1, u"dog"_s);
    dict.CreateMainIndexes();

    // Language 0 counts all languages: three definitions, two of them English.
    EXPECT_EQ(dict.GetDefCount(0), 3);
    EXPECT_EQ(dict.GetDefCount(1), 2);
    EXPECT_EQ(dict.GetChinWordDefsCount(1), 2);
    EXPECT_EQ(dict.GetChinWordLangDefsCount(1, 2), 1);
    EXPECT_EQ(dict.GetChinWordDefsCount(2), 1);
    // With language 0 both words count as having definitions; with language 2 only 猫 does.
    EXPECT_EQ(dict.GetChinWordHasDefCount(0), 2);
    EXPECT_EQ(dict.GetChinWordHasDefCount(2), 1);
    EXPECT_EQ(dict.GetDefText(1), u"cat");
    EXPECT_EQ(dict.GetDefNotes(1), u"animal");
    EXPECT_EQ(dict.GetDefPOSID(1), 3);
    EXPECT_EQ(dict.GetDefParentWordID(1), 1);
    EXPECT_EQ(dict.GetDefParentWordID(2), 1);
    EXPECT_EQ(dict.GetDefParentWordID(3), 2);
    EXPECT_TRUE(dict.GetDef_UserFlag2(1));
    // With true the flag letters are U for user-amended and 2 for user flag 2. With false the
    // second letter comes from the option set in the block below.
    EXPECT_EQ(dict.GetDef_FlagsText(1, true), u"U2");
    {
        test::TTestSettings settings;
        Options().SetUserDefFlag2Char(u"★"_s);
        EXPECT_EQ(dict.GetDef_FlagsText(1, false), u"U★");
    }

    TDefsDataArray defs;
    // Language 0 fills the array with both definitions of 猫 in block order.
    dict.GetWordDefsDataArray(defs, 1, 0, false);
    ASSERT_EQ(defs.size(), 2u);
    EXPECT_EQ(defs[1].DefText, u"Katze");
    EXPECT_EQ(defs[1].Language, 2);
    // With true the array is added to rather than replaced: the 2 entries from before plus dog
    // make 3.
    dict.GetWordDefsDataArray(defs, 2, 1, true);
    ASSERT_EQ(defs.size(), 3u);
    EXPECT_EQ(defs[2].DefText, u"dog");

    TDictDefCounts counts;
    // counts[3] and counts[0] hold the English definitions with POSID 3 (cat) and 0 (dog). The
    // CatID slot counts both of them, hence 2.
    dict.GetCPDefCounts(counts);
    EXPECT_EQ(counts[3], 1);           // language 1, POSID 3
    EXPECT_EQ(counts[0], 1);           // language 1, POSID 0
    EXPECT_EQ(counts[256 + 0], 1);     // language 2, POSID 0
    EXPECT_EQ(counts[8 * 256 + 2], 1); // language 1, user flag 2
    EXPECT_EQ(counts[4 * 256 + 0], 2); // language 1, CatID 0
}

// Repeats are judged per entry and per language on the trimmed text. So " good " repeats "good",
// but the German "good" and the second entry's "good" stay.
TEST(DictionaryBlock, CleanUpDropsDuplicateDefinitionsOfOneLanguage)
{
    TDictionary dict;
    AddWord(dict, {u"好"_s, u"好"_s, u"hao3"_s, u"hou2"_s, 1});
    AddDef(dict, 1, u"good"_s);
    AddDef(dict, 1, u" good "_s); // the same text once trimmed
    AddDef(dict, 2, u"good"_s);   // another language keeps it
    AddWord(dict, {u"佳"_s, u"佳"_s, u"jia1"_s, u"gaai1"_s, 2});
    AddDef(dict, 1, u"good"_s); // another entry keeps it
    dict.SetSaved(true);
    // The clean-up runs on the raw block, before the indexes are built.
    dict.CleanLoadedDefs();
    dict.CreateMainIndexes();
    // Dropping a definition clears Saved; with nothing to drop, Saved stays true, as the second
    // dictionary shows.
    EXPECT_FALSE(dict.Saved());
    EXPECT_EQ(dict.GetChinWordDefsCount(1), 2);
    EXPECT_EQ(dict.GetChinWordLangDefsCount(1, 2), 1);
    EXPECT_EQ(dict.GetChinWordDefsCount(2), 1);
    EXPECT_EQ(dict.GetDefCount(0), 3);

    TDictionary clean;
    AddWord(clean, {u"好"_s, u"好"_s, u"hao3"_s, u"hou2"_s, 1});
    AddDef(clean, 1, u"good"_s);
    clean.SetSaved(true);
    clean.CleanLoadedDefs();
    EXPECT_TRUE(clean.Saved());
}

TEST(DictionaryBlock, CleanUpCutsTextsOver200BytesAtACharacterBoundary)
{
    TDictionary dict;
    AddWord(dict, {u"长"_s, u"長"_s, u"chang2"_s, u"cheung4"_s, 1});
    const QString exact(200, u'a');
    const QString longAscii(201, u'b');
    const QString longCjk(67, QChar(0x4E2D)); // 201 bytes of 3-byte characters
    // The writer itself never stores more than 200 bytes, so an over-long record is made by
    // hand: the same record with its terminator moved past a longer text.
    AddDef(dict, 1, exact, u"kept"_s);
    // Only the first record goes through AddDef. The two long ones are appended to a copy of the
    // block, which is then loaded back with SetBlockBytes.
    QByteArray block = dict.BlockBytes();
    for (const QString& text : {longAscii, longCjk}) {
        const QByteArray utf8 = text.toUtf8();
        // Layout built here: the 4-byte marker, 13 field bytes with the language in the byte at
        // offset 12, the text, a zero, the notes, a zero, then zero padding to a multiple of 4.
        QByteArray record("\x00\x00\xFE\xFF", 4);
        record += QByteArray(13, '\0');
        record[12] = 1; // language 1 (offset 8 after the 4-byte marker)
        record += utf8 + QByteArray(1, '\0') + QByteArray("lost") + QByteArray(1, '\0');
        while (record.size() % 4 != 0)
            record += '\0';
        block += record;
    }
    dict.SetBlockBytes(block);
    dict.CleanLoadedDefs();
    dict.CreateMainIndexes();
    ASSERT_EQ(dict.GetDefCount(0), 3);
    EXPECT_EQ(dict.GetDefText(1), exact);
    EXPECT_EQ(dict.GetDefNotes(1), u"kept");
    // The 201 ASCII bytes are cut to 200, and the notes are dropped along with the cut.
    EXPECT_EQ(dict.GetDefText(2), QString(200, u'b'));
    EXPECT_TRUE(dict.GetDefNotes(2).isEmpty());
    // The 67 characters take bytes 1 to 201, and the 67th spans bytes 199 to 201. A cut at 200
    // would split it, so the text ends at byte 198 instead.
    EXPECT_EQ(dict.GetDefText(3), QString(66, QChar(0x4E2D))); // 198 bytes, no broken character
    EXPECT_TRUE(dict.GetDefNotes(3).isEmpty());
    EXPECT_FALSE(dict.Saved());
}

// A brace part at the end of a text moves to the notes during CreateMainIndexes, even without
// CleanLoadedDefs, and this clears Saved.
TEST(DictionaryBlock, LegacyNotesInBracesBecomeNotes)
{
    TDictionary dict;
    AddWord(dict, {u"猫"_s, u"貓"_s, u"mao1"_s, u"maau1"_s, 1});
    AddDef(dict, 1, u"cat{lit. small tiger}"_s);
    AddDef(dict, 1, u"puss"_s);
    dict.SetSaved(true);
    dict.CreateMainIndexes();
    EXPECT_FALSE(dict.Saved());
    EXPECT_EQ(dict.GetDefText(1), u"cat");
    EXPECT_EQ(dict.GetDefNotes(1), u"lit. small tiger ");
    EXPECT_EQ(dict.GetDefText(2), u"puss");
    EXPECT_EQ(dict.GetDefNotes(2), QString());
}

TEST(DictionaryBlock, CompactRemovesDeadSpaceAndRenumbers)
{
    TDictionary dict;
    // AddWord and AddDef return the offset just past a record's 4-byte marker, so the
    // MarkDeadSpace ranges below subtract 4 to reach the record start.
    const int first = AddWord(dict, {u"一"_s, u"一"_s, u"yi1"_s, u"yat1"_s, 1});
    AddDef(dict, 1, u"one"_s);
    const int second = AddWord(dict, {u"二"_s, u"二"_s, u"er4"_s, u"yi6"_s, 2});
    AddDef(dict, 1, u"two"_s);
    const int deadDef = AddDef(dict, 1, u"deleted"_s);
    AddDef(dict, 1, u"2"_s);
    AddWord(dict, {u"三"_s, u"三"_s, u"san1"_s, u"saam1"_s, 3});
    dict.CreateMainIndexes();
    const int usedBefore = dict.BytesUsed();
    // The entry length covers the word and its definitions, so a dead record in the middle must
    // not shorten it.
    const int entryLength = dict.GetChinWord_TotalLength(2);

    // A deleted definition inside the entry does not end it.
    dict.MarkDeadSpace(deadDef - 4, deadDef - 4 + dict.GetDef_TotalLength(3));
    EXPECT_EQ(dict.GetChinWord_TotalLength(2), entryLength);
    EXPECT_EQ(dict.GetChinWordDefsCount(2), 2);
    // The range from the first word's start to the second word's start covers word 1 and its
    // definition "one".
    dict.MarkDeadSpace(first - 4, second - 4); // the whole first entry
    // Compact(true) also shrinks the capacity down to the bytes in use.
    dict.Compact(true);
    EXPECT_LT(dict.BytesUsed(), usedBefore);
    EXPECT_EQ(dict.ByteCapacity(), dict.BytesUsed());
    ASSERT_EQ(dict.GetChinWordCount(), 2);
    // IDs are renumbered: the old word 2 is now 1 and the old word 3 is now 2.
    EXPECT_EQ(dict.GetCWSimp(1), u"二");
    EXPECT_EQ(dict.GetCWSimp(2), u"三");
    // "one" went with the first entry and "deleted" was dead, so "two" and "2" remain as
    // definitions 1 and 2.
    EXPECT_EQ(dict.GetDefCount(0), 2);
    EXPECT_EQ(dict.GetDefText(2), u"2");
    EXPECT_EQ(dict.GetDefParentWordID(2), 1);
}

TEST(DictionaryBlock, DamagedRecordsNeverReadPastTheBlock)
{
    TDictionary source;
    AddWord(source, {u"中国人"_s, u"中國人"_s, u"Zhong1 guo2 ren2"_s, u"jung1 gwok3 yan4"_s, 1});
    AddDef(source, 1, u"Chinese person"_s, u"some notes"_s);
    const QByteArray whole = source.BlockBytes();
    // Every cut of the block, aligned or not: no read may leave it (AddressSanitizer watches).
    for (int cut = 0; cut <= whole.size(); ++cut) {
        // Each prefix gets a fresh dictionary, cleaned and indexed as a loaded block would be.
        TDictionary dict;
        dict.SetBlockBytes(QByteArrayView(whole).first(cut));
        dict.CleanLoadedDefs();
        dict.CreateMainIndexes();
        for (int id = 1; id <= dict.GetChinWordCount(); ++id) {
            const QString simp = dict.GetCWSimp(id);
            // A word cut inside its simplified text reads as empty, not as a piece of the text.
            EXPECT_TRUE(simp.isEmpty() || simp == u"中国人") << cut;
            (void)dict.GetCWMandRaw(id);
            (void)dict.GetCWCantRaw(id);
            (void)dict.GetChinWord_TotalLength(id);
            (void)dict.GetCWRank(id);
        }
        for (int id = 1; id <= dict.GetDefCount(0); ++id) {
            (void)dict.GetDefText(id);
            (void)dict.GetDefNotes(id);
            (void)dict.GetDef_TotalLength(id);
        }
    }
    // A word whose texts have no terminators up to the block end reads as empty texts.
    QByteArray damaged("\x00\x00\xFF\xFF", 4);
    // Ten bytes of 0x01 and forty 'A' hold no zero byte, so none of the texts ends before the
    // block does.
    damaged += QByteArray(10, '\x01') + QByteArray(40, '\x41');
    TDictionary dict;
    dict.SetBlockBytes(damaged);
    dict.CreateMainIndexes();
    // The marker alone still yields one word.
    ASSERT_EQ(dict.GetChinWordCount(), 1);
    EXPECT_TRUE(dict.GetCWSimp(1).isEmpty());
    EXPECT_TRUE(dict.GetCWTrad(1).isEmpty());
    EXPECT_TRUE(dict.GetCWMandRaw(1).isEmpty());
}

} // namespace
} // namespace qv
