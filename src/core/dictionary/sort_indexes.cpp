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
    // Every order starts from the rank order, so that equal keys stay in rank order.
    ActivateSortIndex(cdxRank);
    const std::vector<int>& rankItems = fChinSortIndexes[cdxRank].Items;
    std::vector<int> order(rankItems.begin() + 1, rankItems.end());
    switch (Index) {
    case cdxSimplified:
    case cdxTraditional:
        BuildChineseOrder(order, Index == cdxSimplified);
        break;
    case cdxMandarin:
        BuildMandarinOrder(order);
        break;
    case cdxCantonese:
        BuildCantoneseOrder(order);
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

// WordIDs 1..n by rank read as unsigned, ascending; deleted entries last. Ranks receives the
// rank read for each WordID.
void TDictionary::BuildRankOrder(std::vector<int>& Order, std::vector<std::uint32_t>& Ranks) const
{
    const int count = ChinMainIndex.RecordCount;
    Ranks.assign(std::size_t(count) + 1, 0);
    Order.resize(std::size_t(count));
    for (int id = 1; id <= count; ++id) {
        Ranks[std::size_t(id)] = GetChinWordIsValid(id) ? std::uint32_t(GetCWRank(id)) : 0xFFFFFFFFu;
        Order[std::size_t(id - 1)] = id;
    }
    RadixSortByKey32(Order, Ranks);
}

// The rank order (given in Order) sorted by frequency, highest first; deleted entries last.
void TDictionary::BuildFrequencyOrder(std::vector<int>& Order) const
{
    const int count = ChinMainIndex.RecordCount;
    std::vector<std::uint32_t> keys(std::size_t(count) + 1, 0xFFFFFFFFu);
    for (int id = 1; id <= count; ++id) {
        if (GetChinWordIsValid(id))
            keys[std::size_t(id)] = ~std::uint32_t(GetCWFreq(id));
    }
    RadixSortByKey32(Order, keys);
}

// Least-significant-digit radix sort of the rank order by characters: one counting pass per
// character position from the 10th to the 1st. Before the pass for position k, the entries
// exactly k characters long are put in front of the longer ones, so that a text sorts before
// every longer text that begins with it; texts without characters come first. The characters
// are first gathered, in block order, into one flat table, so that the passes do not jump
// through the whole block.
void TDictionary::BuildChineseOrder(std::vector<int>& Order, bool Simplified) const
{
    const std::vector<int> rankOrder = std::move(Order);
    const int count = ChinMainIndex.RecordCount;
    std::vector<std::uint16_t> chars(std::size_t(count + 1) * DictMaxChineseChars, 0);
    std::vector<std::uint8_t> lengths(std::size_t(count) + 1, 0);
    for (int id = 1; id <= count; ++id) {
        const TChinIndexRec* rec = WordRec(id);
        int length = 0;
        const int pos = rec ? ChinTextPos(*rec, Simplified, length) : 0;
        if (!InBlock(pos, 2 * qint64(length)))
            length = 0;
        const std::uint8_t* text = DictData.data() + pos;
        for (int c = 0; c < length; ++c)
            chars[std::size_t(id) * DictMaxChineseChars + std::size_t(c)] =
                std::uint16_t(text[2 * c] | (text[2 * c + 1] << 8));
        lengths[std::size_t(id)] = std::uint8_t(length);
    }
    std::array<std::vector<int>, DictMaxChineseChars + 1> byLength;
    for (int id : rankOrder)
        byLength[lengths[std::size_t(id)]].push_back(id);
    std::vector<int> sorted;
    std::vector<int> work;
    sorted.reserve(std::size_t(count));
    for (int k = DictMaxChineseChars; k >= 1; --k) {
        work.assign(byLength[std::size_t(k)].begin(), byLength[std::size_t(k)].end());
        work.insert(work.end(), sorted.begin(), sorted.end());
        CountingSort16(work, sorted, [&](int id) {
            return std::uint32_t(chars[std::size_t(id) * DictMaxChineseChars + std::size_t(k - 1)]);
        });
    }
    Order = std::move(byLength[0]);
    Order.insert(Order.end(), sorted.begin(), sorted.end());
}

// New ranks along Order (positions 1..n): method 0 numbers them 1..n, methods 1 and 2 spread
// them over about 100,000,000 (rounded half to even). Only changed ranks are written; Ranks,
// when given, holds the current rank of each ID.
void TDictionary::RenumberRanks(const std::vector<int>& Order, int RankingMethod, bool Definitions,
                                const std::vector<std::uint32_t>* Ranks)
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
        const int current = Ranks         ? int((*Ranks)[std::size_t(id)])
                            : Definitions ? GetDefRank(id)
                                          : GetCWRank(id);
        if (current == int(rank))
            continue;
        if (Definitions)
            SetDefRank(id, int(rank));
        else
            SetCWRank(id, int(rank));
    }
}

void TDictionary::CreateChinRankIndex(int RankingMethod, bool CorrectRanks)
{
    std::vector<int> order;
    std::vector<std::uint32_t> ranks;
    BuildRankOrder(order, ranks);
    if (CorrectRanks) {
        RenumberRanks(order, RankingMethod, false, &ranks);
        ChinRanksNormalized = RankingMethod != 0;
    }
    TChinSortIndex& index = fChinSortIndexes[cdxRank];
    index.Items.resize(order.size() + 1);
    index.Items[0] = 0;
    std::copy(order.begin(), order.end(), index.Items.begin() + 1);
    index.IsValid = true;
}

} // namespace qv
