// The results grid's rules: the entry line and the append buffer, related searches, rank moves
// and the rows after an entry was deleted or rewritten.

#include "core/dictionary/dictionary.h"
#include "core/shell/grid_commands.h"
#include "core/shell/result_rows.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qv {
namespace {

// The chosen fields are joined with tabs, and a field left out leaves no empty slot, so no tab
// ever starts or ends the line.
TEST(GridCommands, EntryLineHoldsTheChosenFieldsWithoutATrailingTab)
{
    const struct {
        TEntryLineFields Fields;
        const char16_t* Chars;
        const char16_t* Expected;
    } cases[] = {
        {{true, true, true}, u"银行", u"银行\tyínháng\tbank"},
        {{true, false, false}, u"银行", u"银行"},
        {{false, true, true}, u"银行", u"yínháng\tbank"},
        {{true, false, false}, u"银", u"银"},
        {{true, false, false}, u"", u""}, // a lone tab is nothing to copy
        {{false, false, false}, u"银行", u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EntryLine(QString::fromUtf16(c.Chars), u"yínháng"_s, u"bank"_s, c.Fields),
                  QString::fromUtf16(c.Expected));
}

TEST(GridCommands, AppendBuildsLinesAndCopyStartsAgain)
{
    // Each Append adds a line joined with CRLF; Copy throws the collected text away and starts
    // again from its own text, so the next Append goes on from it.
    TEntryAppendBuffer buffer;
    buffer.Append(u"a"_s);
    buffer.Append(u"b"_s);
    EXPECT_EQ(buffer.Append(u"c"_s), u"a\r\nb\r\nc"_s);
    EXPECT_EQ(buffer.Copy(u"d"_s), u"d"_s);
    EXPECT_EQ(buffer.Append(u"e"_s), u"d\r\ne"_s);
}

TEST(GridCommands, RelatedSearchesUseTheCharactersBeforeTheBracket)
{
    // Only the characters before the full-width bracket are used, so a traditional form in
    // brackets is left out of both the caption and the search.
    EXPECT_EQ(RelatedSearchCaption(TRelatedSearch::Starting, u"银行［銀行］"_s),
              u"Search for words starting: 银行"_s);
    EXPECT_EQ(RelatedSearchCaption(TRelatedSearch::Ending, u"银行"_s), u"Search for words ending: 银行"_s);
    EXPECT_EQ(RelatedSearchCaption(TRelatedSearch::Containing, u"银行"_s),
              u"Search for words containing: 银行"_s);
    // The wildcard goes after the characters for Starting, before them for Ending and on both
    // sides for Containing.
    EXPECT_EQ(RelatedSearchText(TRelatedSearch::Starting, u"银行［銀行］"_s), u"银行*"_s);
    EXPECT_EQ(RelatedSearchText(TRelatedSearch::Ending, u"银行"_s), u"*银行"_s);
    EXPECT_EQ(RelatedSearchText(TRelatedSearch::Containing, u"银行"_s), u"*银行*"_s);
}

// Four words with ranks 1 to 4, each with two English definitions; the words are appended in
// order, and the definitions of the word of rank n have ranks 2n-1 and 2n.
class GridRows : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char16_t* words[] = {u"甲", u"乙", u"丙", u"丁"};
        int rank = 1;
        for (const char16_t* simp : words) {
            TChinWordData data;
            data.Simplified = data.Traditional = QString::fromUtf16(simp);
            data.Mandarin = u"a1"_s;
            data.Rank = rank;
            fDict.AppendWordRecord(data);
            for (int d = 0; d < 2; ++d) {
                TDefsData def;
                def.Language = 1;
                def.DefText = u"def %1 %2"_s.arg(rank).arg(d);
                // For example the second definition (d 1) of the word of rank 3 gets rank 6.
                def.Rank = (rank - 1) * 2 + d + 1; // ranks run 1 to the count
                fDict.AppendDefRecord(def);
            }
            ++rank;
        }
        fDict.LanguageList = {u"English=1"_s};
        // The indexes are built once every record is appended, before any test reads the
        // dictionary.
        fDict.CreateMainIndexes();
    }
    // Gives the simplified characters of each row in row order, so a test sees the order the rows
    // are in.
    std::vector<QString> Chars() const
    {
        std::vector<QString> chars;
        for (int row = 0; row < fRows.RowCount(); ++row)
            chars.push_back(fDict.GetCWSimp(fRows.RowID(row)));
        return chars;
    }

    TDictionary fDict;
    TResultList fRows;
};

TEST_F(GridRows, RankMovesTakeTheNeighboursRankAndTheSelectionFollows)
{
    fRows.SetWordIDs({1, 2, 3, 4}, fDict);
    // A row at an edge has no neighbour to swap with: the top row can't move up or to the top, and
    // the bottom row can't move down.
    EXPECT_EQ(RankMoveTargetRow(fRows, 0, TRankMove::Up), -1);
    EXPECT_EQ(RankMoveTargetRow(fRows, 3, TRankMove::Down), -1);
    EXPECT_EQ(RankMoveTargetRow(fRows, 0, TRankMove::ToTop), -1);
    // MoveRowRank returns the row the selection moves to: 乙 at row 1 moving down takes the rank of
    // 丙 and lands on row 2; then 丁 to the top lands on row 0 and pushes the rest down, and back to
    // the bottom returns it to row 3.
    EXPECT_EQ(MoveRowRank(fDict, fRows, 1, TRankMove::Down), 2);
    EXPECT_EQ(Chars(), (std::vector<QString>{u"甲"_s, u"丙"_s, u"乙"_s, u"丁"_s}));
    EXPECT_EQ(MoveRowRank(fDict, fRows, 3, TRankMove::ToTop), 0);
    EXPECT_EQ(Chars(), (std::vector<QString>{u"丁"_s, u"甲"_s, u"丙"_s, u"乙"_s}));
    EXPECT_EQ(MoveRowRank(fDict, fRows, 0, TRankMove::ToBottom), 3);
    EXPECT_EQ(Chars(), (std::vector<QString>{u"甲"_s, u"丙"_s, u"乙"_s, u"丁"_s}));

    // Rows in the order of a text (a phrase, the clipboard) have no ranks to move.
    fRows.Clear();
    fRows.AppendRow(3, fDict);
    fRows.AppendRow(1, fDict);
    EXPECT_EQ(RankMoveTargetRow(fRows, 0, TRankMove::Down), -1);
}

TEST_F(GridRows, MoveDownOnTheDefinitionsPageMovesTheDefinition)
{
    // Words found by their second definitions (IDs 2, 4 and 6; ranks 2, 4 and 6).
    fRows.SetWordIDs({3, 1, 2}, fDict, {6, 2, 4});
    ASSERT_EQ(Chars(), (std::vector<QString>{u"甲"_s, u"乙"_s, u"丙"_s}));
    const int moved = fRows.RowDefID(0);
    const int belowRank = fDict.GetDefRank(fRows.RowDefID(1));
    EXPECT_EQ(MoveRowRank(fDict, fRows, 0, TRankMove::Down), 1);
    // The moved definition takes the rank of the definition below it, and its row moves down with
    // it.
    EXPECT_EQ(fDict.GetDefRank(moved), belowRank);
    EXPECT_EQ(Chars(), (std::vector<QString>{u"乙"_s, u"甲"_s, u"丙"_s}));
    EXPECT_EQ(fRows.RowDefID(1), moved);
    // The words' own ranks stay.
    EXPECT_EQ(fDict.GetCWRank(1), 1);
}

TEST_F(GridRows, DeletingAWordRemovesEveryRowOfItAndRenumbersTheRest)
{
    fRows.AppendRow(2, fDict);
    fRows.AppendRow(3, fDict);
    fRows.AppendRow(2, fDict);
    // A character row stands between the word rows and must survive the delete.
    fRows.AppendRow(-0x4E00, fDict);
    fRows.AppendRow(4, fDict);
    fDict.DeleteEntry(2);
    fDict.CreateMainIndexes();
    // The indexes are rebuilt before the remap so the IDs that shifted down after the deleted
    // record read their new words.
    RemapRowsAfterDelete(fRows, 2);
    // Both rows of the deleted word 2 go, leaving 丙, the character row and 丁.
    EXPECT_EQ(fRows.RowCount(), 3);
    EXPECT_EQ(Chars()[0], u"丙"_s);
    EXPECT_EQ(fRows.RowID(1), -0x4E00);
    EXPECT_EQ(Chars()[2], u"丁"_s);
}

TEST_F(GridRows, RowsAreFoundAgainByTheirTextsAfterAnEdit)
{
    fRows.SetWordIDs({1, 2, 3}, fDict);
    std::vector<TRememberedWord> before;
    // Each row's word is remembered before the edit, so it can be found again by its texts once
    // the IDs change.
    for (int row = 0; row < fRows.RowCount(); ++row)
        before.push_back(TRememberedWord::Of(fDict, fRows.RowID(row)));
    // 乙 is written anew with another reading: it moves to the end and the words behind it move up.
    TChinWordData data;
    data.Simplified = data.Traditional = u"乙"_s;
    data.Mandarin = u"yi3"_s;
    data.Rank = 2;
    // The record is written anew and a positive result means the write succeeded, so the remap
    // below has a new record to find.
    ASSERT_GT(fDict.WriteNewRecord(2, data, {}, ixaIgnore, false, 1), 0);
    RemapRowsAfterEdit(fDict, fRows, before, 2);
    EXPECT_EQ(Chars(), (std::vector<QString>{u"甲"_s, u"乙"_s, u"丙"_s}));
    EXPECT_EQ(fDict.GetCWMandRaw(fRows.RowID(1)), u"yi3"_s);
    // The copied word is found again wherever it now is.
    EXPECT_EQ(before[2].CurrentID(fDict), fRows.RowID(2));
}

} // namespace
} // namespace qv
