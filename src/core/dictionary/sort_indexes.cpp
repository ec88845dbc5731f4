// The word sort indexes: lazy, linear builds by counting passes over the keys in the block,
// every order starting from the rank order so that equal keys stay in rank order.

#include "core/dictionary/dictionary.h"
#include "core/dictionary/radix_sort.h"

#include <algorithm>
#include <cmath>

namespace qv {

void TDictionary::InvalidateIndex(TChinSortOrders Index)
{
    if (Index >= 0 && Index < ChinSortOrderCount)
        fChinSortIndexes[std::size_t(Index)].IsValid = false;
}

void TDictionary::InvalidateChinSortIndexes()
{
    for (TChinSortIndex& index : fChinSortIndexes)
        index.IsValid = false;
}

void TDictionary::ActivateSortIndex(TChinSortOrders Index)
{
    if (Index <= cdxNone || Index >= ChinSortOrderCount)
        return;
    const TChinSortIndex& index = fChinSortIndexes[std::size_t(Index)];
    if (!index.IsValid || int(index.Items.size()) < ChinMainIndex.RecordCount + 1)
        BuildChinIndex(Index);
}

TChinSortIndex& TDictionary::UsableChinIndex(TChinSortOrders Index)
{
    TChinSortIndex& index = fChinSortIndexes[std::size_t(Index)];
    if (!index.IsValid || index.Items.empty())
        BuildChinIndex(Index);
    return index;
}

void TDictionary::TrimSortIndex(TChinSortOrders ChinSortOrder)
{
    if (ChinSortOrder < 0 || ChinSortOrder >= ChinSortOrderCount)
        return;
    TChinSortIndex& index = fChinSortIndexes[std::size_t(ChinSortOrder)];
    if (index.IsValid && int(index.Items.size()) > ChinMainIndex.RecordCount + 2)
        index.Items.resize(std::size_t(ChinMainIndex.RecordCount) + 1);
}

int TDictionary::SortIndexCount(TChinSortOrders Index) const
{
    if (Index < 0 || Index >= ChinSortOrderCount)
        return 0;
    return std::max(0, int(fChinSortIndexes[std::size_t(Index)].Items.size()) - 1);
}

int TDictionary::GetWordIDFromIndex(int IndexPos, TChinSortOrders ChinIndex)
{
    if (ChinIndex == cdxNone)
        return GetChinWordIsValid(IndexPos) ? IndexPos : 0;
    if (ChinIndex < 0 || ChinIndex >= ChinSortOrderCount)
        return 0;
    const TChinSortIndex& index = UsableChinIndex(ChinIndex);
    if (IndexPos < 1 || IndexPos >= int(index.Items.size()))
        return 0;
    const int wordID = index.Items[std::size_t(IndexPos)];
    return GetChinWordIsValid(wordID) ? wordID : 0;
}

void TDictionary::BuildChinIndex(TChinSortOrders Index)
{
    if (Index == cdxRank) {
        CreateChinRankIndex(0, true);
        return;
    }
    TChinSortIndex& index = fChinSortIndexes[std::size_t(Index)];
    if (Index == cdxLevel) {
        index.Items.clear();
        index.IsValid = true;
        return;
    }
    std::vector<int> order;
    switch (Index) {
    case cdxSimplified:
    case cdxTraditional:
        BuildChineseOrder(order, Index == cdxSimplified);
        break;
    case cdxFrequency:
        BuildFrequencyOrder(order);
        break;
    default:
        return;
    }
    index.Items.resize(order.size() + 1);
    index.Items[0] = 0;
    std::copy(order.begin(), order.end(), index.Items.begin() + 1);
    index.IsValid = true;
}

// WordIDs 1..n by rank read as unsigned, ascending; deleted entries last.
void TDictionary::BuildRankOrder(std::vector<int>& Order) const
{
    const int count = ChinMainIndex.RecordCount;
    std::vector<std::uint32_t> keys(std::size_t(count) + 1, 0);
    Order.resize(std::size_t(count));
    for (int id = 1; id <= count; ++id) {
        keys[std::size_t(id)] = GetChinWordIsValid(id) ? std::uint32_t(GetCWRank(id)) : 0xFFFFFFFFu;
        Order[std::size_t(id - 1)] = id;
    }
    RadixSortByKey32(Order, keys);
}

// The rank order sorted by frequency, highest first; deleted entries last.
void TDictionary::BuildFrequencyOrder(std::vector<int>& Order) const
{
    const int count = ChinMainIndex.RecordCount;
    std::vector<std::uint32_t> keys(std::size_t(count) + 1, 0xFFFFFFFFu);
    for (int id = 1; id <= count; ++id) {
        if (GetChinWordIsValid(id))
            keys[std::size_t(id)] = ~std::uint32_t(GetCWFreq(id));
    }
    BuildRankOrder(Order);
    RadixSortByKey32(Order, keys);
}

// Least-significant-digit radix sort of the rank order by characters: one counting pass per
// character position from the 10th to the 1st. Before the pass for position k, the entries
// exactly k characters long are put in front of the longer ones, so that a text sorts before
// every longer text that begins with it; texts without characters come first.
void TDictionary::BuildChineseOrder(std::vector<int>& Order, bool Simplified) const
{
    std::vector<int> rankOrder;
    BuildRankOrder(rankOrder);
    const int count = ChinMainIndex.RecordCount;
    std::vector<int> textPos(std::size_t(count) + 1, 0);
    std::vector<std::uint8_t> textLen(std::size_t(count) + 1, 0);
    std::array<std::vector<int>, DictMaxChineseChars + 1> byLength;
    for (int id : rankOrder) {
        int chars = 0;
        if (const TChinIndexRec* rec = WordRec(id))
            textPos[std::size_t(id)] = ChinTextPos(*rec, Simplified, chars);
        textLen[std::size_t(id)] = std::uint8_t(chars);
        byLength[std::size_t(chars)].push_back(id);
    }
    const std::uint8_t* data = DictData.data();
    std::vector<int> sorted;
    std::vector<int> work;
    sorted.reserve(std::size_t(count));
    for (int k = DictMaxChineseChars; k >= 1; --k) {
        work.clear();
        work.insert(work.end(), byLength[std::size_t(k)].begin(), byLength[std::size_t(k)].end());
        work.insert(work.end(), sorted.begin(), sorted.end());
        CountingSort16(work, sorted, [&](int id) {
            const std::uint8_t* p = data + textPos[std::size_t(id)] + 2 * (k - 1);
            return std::uint32_t(p[0] | (p[1] << 8));
        });
    }
    Order = std::move(byLength[0]);
    Order.insert(Order.end(), sorted.begin(), sorted.end());
}

// New ranks along Order (positions 1..n): method 0 numbers them 1..n, methods 1 and 2 spread
// them over about 100,000,000 (rounded half to even). Only changed ranks are written.
void TDictionary::RenumberRanks(const std::vector<int>& Order, int RankingMethod, bool Definitions)
{
    const double n = double(Order.size());
    const double step = 99999999.0 / std::max(1.0, n - 1.0);
    for (std::size_t i = 0; i < Order.size(); ++i) {
        const double p = double(i + 1);
        double rank = p;
        if (RankingMethod == 1)
            rank = std::nearbyint(step / 2 + step * (p - 1));
        else if (RankingMethod == 2)
            rank = std::nearbyint(step * (p - 1) + 1);
        const int id = Order[i];
        if (Definitions) {
            if (GetDefRank(id) != int(rank))
                SetDefRank(id, int(rank));
        } else if (GetChinWordIsValid(id) && GetCWRank(id) != int(rank)) {
            SetCWRank(id, int(rank));
        }
    }
}

void TDictionary::CreateChinRankIndex(int RankingMethod, bool CorrectRanks)
{
    std::vector<int> order;
    BuildRankOrder(order);
    if (CorrectRanks) {
        RenumberRanks(order, RankingMethod, false);
        ChinRanksNormalized = RankingMethod != 0;
    }
    TChinSortIndex& index = fChinSortIndexes[cdxRank];
    index.Items.resize(order.size() + 1);
    index.Items[0] = 0;
    std::copy(order.begin(), order.end(), index.Items.begin() + 1);
    index.IsValid = true;
}

} // namespace qv
