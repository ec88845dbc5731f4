/*
 * Tests the list that groups a sorted index into rows of equal keys, and the searches over it,
 * using a table-backed source. Positions count from 1 in index order while rows count from 0; a
 * row spans from RowPosition up to, but not including, RowEnd. Searches return row numbers, and
 * WordIDsOfRows turns rows into the word IDs of their positions.
 */
#include "core/shell/lookup_list.h"

#include <gtest/gtest.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace qv {
namespace {

// A sort index as a table: one entry per position, in index order.
struct TEntry {
    QString Key;
    QString Search;
    int WordID;
};

// Serves every query from the table; the key is also the display text.
class TTableSource final : public TLookupListSource {
public:
    explicit TTableSource(std::vector<TEntry> entries) : fEntries(std::move(entries)) {}
    int PositionCount() const override { return int(fEntries.size()); }
    QString RunKey(int position) const override { return At(position).Key; }
    QString DisplayText(int position) const override { return At(position).Key; }
    QString SearchText(int position) const override { return At(position).Search; }
    int WordID(int position) const override { return At(position).WordID; }

private:
    // Positions are 1-based, so position 1 is element 0; at() throws for a position outside
    // 1..PositionCount.
    const TEntry& At(int position) const { return fEntries.at(std::size_t(position) - 1); }
    std::vector<TEntry> fEntries;
};

// The Mandarin order of a few words: runs of equal romanizations, "?" entries last.
TTableSource RomSource()
{
    // With true, the rows are 0 háng, 1 lù, 2 lǜ (positions 3–4), 3 lǜsè, 4 yín (6–7), 5 yìn, 6
    // yínháng (9–10) and 7 yīnyuè.
    return TTableSource({{u"háng"_s, u"hang-2"_s, 10},
                         {u"lù"_s, u"lu-4"_s, 11},
                         {u"lǜ"_s, u"lü-4"_s, 12},
                         {u"lǜ"_s, u"lü-4"_s, 13},
                         {u"lǜsè"_s, u"lüse-44"_s, 14},
                         {u"yín"_s, u"yin-2"_s, 15},
                         {u"yín"_s, u"yin-2"_s, 16},
                         {u"yìn"_s, u"yin-4"_s, 17},
                         {u"yínháng"_s, u"yinhang-22"_s, 1},
                         {u"yínháng"_s, u"yinhang-22"_s, 2},
                         {u"yīnyuè"_s, u"yinyue-14"_s, 18},
                         {u"?"_s, u"?-"_s, 19},
                         {u"?"_s, u"?-"_s, 20}});
}

// Turns a braced list into a vector so expected rows compare directly with search results;
// Rows({}) is the empty result.
std::vector<int> Rows(std::initializer_list<int> rows)
{
    return rows;
}

TEST(LookupList, RowsAreRunsOfEqualKeysAndHideTheUnknownLastRow)
{
    const TTableSource source = RomSource();
    TLookupList list;
    EXPECT_FALSE(list.Enabled());
    // Passing true leaves the trailing ? run out of the rows, giving 8 instead of 9.
    list.Build(source, true);
    EXPECT_TRUE(list.Enabled());
    ASSERT_EQ(list.RowCount(), 8);
    EXPECT_EQ(list.RowPosition(2), 3); // lǜ at positions 3 and 4
    EXPECT_EQ(list.RowEnd(2), 5);
    EXPECT_EQ(list.RowEnd(7), 12); // the hidden "?" entries belong to no row
    EXPECT_EQ(list.RowOfPosition(4), 2);
    // A position inside the hidden run maps to row -1.
    EXPECT_EQ(list.RowOfPosition(12), -1);
    // Positions come back in the order the rows were asked for, not sorted.
    EXPECT_EQ(list.PositionsOfRows({6, 2}), (std::vector<int>{9, 10, 3, 4}));

    // Without hiding, the ? run becomes row 8, ending one past the last position, 13.
    list.Build(source, false);
    EXPECT_EQ(list.RowCount(), 9);
    EXPECT_EQ(list.RowEnd(8), 14);
    list.Disable();
    EXPECT_FALSE(list.Enabled());
}

TEST(LookupList, LeadingEmptyKeysAreSkipped)
{
    // Positions 1 and 2 have empty keys and form no row, so row 0 starts at position 3.
    const TTableSource source({{QString(), u""_s, 1}, {QString(), u""_s, 2}, {u"bank"_s, u"bank"_s, 3}});
    TLookupList list;
    list.Build(source, false);
    ASSERT_EQ(list.RowCount(), 1);
    EXPECT_EQ(list.RowPosition(0), 3);
    EXPECT_EQ(WordIDsOfRows(list, source, {0}), std::vector<int>{3});
}

TEST(LookupList, RomanizationSearch)
{
    const TTableSource source = RomSource();
    TLookupList list;
    list.Build(source, true);
    // Every tone of a syllable typed without tones; the first of the range when nothing equals.
    EXPECT_EQ(SearchRomanizationRows(list, source, u"yin-"_s, true), Rows({4, 5}));
    EXPECT_EQ(SearchRomanizationRows(list, source, u"yinhang-"_s, true), Rows({6}));
    EXPECT_EQ(SearchRomanizationRows(list, source, u"yin-4"_s, true), Rows({5}));
    EXPECT_EQ(SearchRomanizationRows(list, source, u"yinh-"_s, true), Rows({6}));
    EXPECT_EQ(SearchRomanizationRows(list, source, u"zzz-"_s, true), Rows({}));
    // "u" finds ü under Mandarin; "ü" (typed "v") finds only ü.
    EXPECT_EQ(SearchRomanizationRows(list, source, u"lu-4"_s, true), Rows({1, 2}));
    EXPECT_EQ(SearchRomanizationRows(list, source, u"lü-4"_s, true), Rows({2}));
    // With false the third argument no longer lets u find ü, so only lù is left.
    EXPECT_EQ(SearchRomanizationRows(list, source, u"lu-4"_s, false), Rows({1}));
    // Rows 4 and 5 cover positions 6, 7 and 8, whose IDs are 15, 16 and 17.
    EXPECT_EQ(WordIDsOfRows(list, source, SearchRomanizationRows(list, source, u"yin-"_s, true)),
              (std::vector<int>{15, 16, 17}));
    // Exact only: no nearest row when nothing equals.
    EXPECT_EQ(SearchRomanizationRows(list, source, u"yinh-"_s, true, true), Rows({}));
    EXPECT_EQ(SearchRomanizationRows(list, source, u"yin-4"_s, true, true), Rows({5}));

    // A row for every entry: the same searches answer entries, "?" entries included.
    TLookupList entries;
    // Here row n is position n + 1, so the yin- rows are 5–7 and rows 8–9 are the two yínháng
    // entries with IDs 1 and 2.
    entries.BuildEveryPosition(source);
    EXPECT_EQ(entries.RowCount(), 13);
    EXPECT_EQ(SearchRomanizationRows(entries, source, u"yin-"_s, true, true), Rows({5, 6, 7}));
    EXPECT_EQ(WordIDsOfRows(entries, source, {8, 9}), (std::vector<int>{1, 2}));
}

TEST(LookupList, CharacterAndDefinitionSearch)
{
    const TTableSource chars({{u"银"_s, u"银"_s, 1},
                              {u"银行"_s, u"银行"_s, 2},
                              {u"银行"_s, u"银行"_s, 3},
                              {u"银行家"_s, u"银行家"_s, 4},
                              {u"T恤"_s, u"T恤"_s, 5}});
    TLookupList list;
    list.Build(chars, false);
    // Only an equal key answers: 银行 gives row 1 alone, neither 银 nor 银行家, and 银河 finds nothing.
    EXPECT_EQ(SearchCharacterRows(list, chars, u"银行"_s), Rows({1}));
    EXPECT_EQ(SearchCharacterRows(list, chars, u"银河"_s), Rows({}));
    EXPECT_EQ(WordIDsOfRows(list, chars, {1}), (std::vector<int>{2, 3}));

    // Definitions: sorted keys; a capitalised key has a trailing blank and follows its small form.
    const TTableSource defs({{u"bag"_s, u"bag"_s, 7},
                             {u"bank"_s, u"bank"_s, 1},
                             {u"bank"_s, u"bank"_s, 2},
                             {u"bank "_s, u"bank "_s, 1},
                             {u"bark"_s, u"bark"_s, 8}});
    // Rows are bag, bank (positions 2–3), "bank " and bark; rows 1 and 2 hold IDs 1, 2 and 1, so
    // the last check expects the repeated 1 once.
    list.Build(defs, false);
    ASSERT_EQ(list.RowCount(), 4);
    EXPECT_EQ(SearchDefinitionRows(list, defs, u"Bank"_s), Rows({1, 2}));
    EXPECT_EQ(SearchDefinitionRows(list, defs, u"ban"_s), Rows({1, 2})); // begins with the text
    EXPECT_EQ(SearchDefinitionRows(list, defs, u"bal"_s), Rows({}));     // the nearest is no match
    EXPECT_EQ(SearchDefinitionRows(list, defs, u"zebra"_s), Rows({}));
    EXPECT_EQ(SearchDefinitionRows(list, defs, u"bal"_s, true), Rows({}));
    // With the last argument true, BANK still finds both rows and bal still finds none.
    EXPECT_EQ(SearchDefinitionRows(list, defs, u"BANK"_s, true), Rows({1, 2}));
    // Definitions become the words that own them, without repeats.
    EXPECT_EQ(WordIDsOfRows(list, defs, {1, 2}), (std::vector<int>{1, 2}));
}

TEST(LookupList, WildcardSearchStopsAfter1001Rows)
{
    std::vector<TEntry> entries;
    // Keys w0000 to w1199 are all distinct, so row i holds key number i and ID i + 1.
    for (int i = 0; i < 1200; ++i)
        entries.push_back({u"w%1"_s.arg(i, 4, 10, QChar(u'0')), u"w%1"_s.arg(i, 4, 10, QChar(u'0')), i + 1});
    const TTableSource source(entries);
    TLookupList list;
    list.Build(source, false);
    // w* matches all 1200 rows, but the result stops at kMaxWildcardRows.
    EXPECT_EQ(int(SearchWildcardRows(list, source, u"w*"_s, false).size()), kMaxWildcardRows);
    // With true, W matches w: W00?5 hits w0005, w0015 up to w0095, ten rows; with false, W* finds
    // nothing.
    EXPECT_EQ(SearchWildcardRows(list, source, u"W00?5"_s, true),
              Rows({5, 15, 25, 35, 45, 55, 65, 75, 85, 95}));
    EXPECT_TRUE(SearchWildcardRows(list, source, u"W*"_s, false).empty());
}

} // namespace
} // namespace qv
