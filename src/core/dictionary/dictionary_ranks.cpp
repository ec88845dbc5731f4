// Renumbering and moving word and definition ranks, and the rank of an import row.

#include "core/dictionary/dictionary.h"

#include <algorithm>
#include <limits>

namespace qv {

namespace {

// The rank of an item after moving OldRank to NewRank: the moved one takes NewRank, those in
// between shift one step towards OldRank's old place.
int MovedRank(int Rank, int OldRank, int NewRank)
{
    if (Rank == OldRank)
        return NewRank;
    if (Rank >= std::min(OldRank, NewRank) && Rank <= std::max(OldRank, NewRank))
        return NewRank < OldRank ? Rank + 1 : Rank - 1;
    return Rank;
}

} // namespace

void TDictionary::CorrectChinWordRanks(int RankingMethod)
{
    const qint64 highest = GetHighestChineseRank();
    for (int id = 1; id <= ChinMainIndex.RecordCount; ++id) {
        if (!GetChinWordIsValid(id) || GetChinWordDefsCount(id) > 0)
            continue;
        const qint64 moved = qint64(GetCWRank(id)) + highest + 1;
        SetCWRank(id, int(std::min<qint64>(moved, std::numeric_limits<int>::max())));
    }
    CreateChinRankIndex(RankingMethod, true);
    InvalidateChinSortIndexes();
    fChinSortIndexes[cdxRank].IsValid = true;
}

void TDictionary::CorrectDefRanks(int RankingMethod)
{
    for (int language = 1; language <= DictLanguageCount; ++language)
        CreateDefsRankIndex(language, RankingMethod, true);
}

void TDictionary::MoveChinWordRank(int OldRank, int NewRank)
{
    if (OldRank <= 0 || NewRank <= 0 || OldRank == NewRank)
        return;
    NewRank = std::min(NewRank, ChinMainIndex.RecordCount);
    for (int id = 1; id <= ChinMainIndex.RecordCount; ++id) {
        if (!GetChinWordIsValid(id))
            continue;
        const int rank = GetCWRank(id);
        const int moved = MovedRank(rank, OldRank, NewRank);
        if (moved != rank)
            SetCWRank(id, moved);
    }
    InvalidateChinSortIndexes();
}

void TDictionary::MoveDefRank(int OldRank, int NewRank)
{
    if (OldRank <= 0 || NewRank <= 0 || OldRank == NewRank)
        return;
    NewRank = std::min(NewRank, GetDefCount(0));
    for (int id = 1; id <= DefsMainIndex.RecordCount; ++id) {
        const int rank = GetDefRank(id);
        const int moved = MovedRank(rank, OldRank, NewRank);
        if (moved != rank)
            SetDefRank(id, moved);
    }
    InvalidateDefsSortIndexes();
}

void TDictionary::ResetDefRanks()
{
    EnsureDefsIndex();
    ActivateSortIndex(cdxRank);
    const std::vector<int> order = fChinSortIndexes[cdxRank].Items;
    // A word's definitions follow it in the block, in DefID order: numbering them as they are
    // visited gives each word the next block of numbers in rank order.
    int next = 1;
    for (std::size_t p = 1; p < order.size(); ++p) {
        ForEachWordDef(order[p], [&](int start) {
            WriteI32(start, next++);
            fSaved = false;
        });
    }
    InvalidateDefsSortIndexes();
    CorrectDefRanks(0);
}

int TDictionary::ImportRank(const QString& ImportRow, bool TradChars)
{
    qsizetype end = 0;
    while (end < ImportRow.size() && ImportRow[end] != u'\t' && ImportRow[end] != u' ')
        ++end;
    if (end == 0)
        return 0;
    const QStringView field = QStringView(ImportRow).left(end);
    const TChinSortOrders index = TradChars ? cdxTraditional : cdxSimplified;
    std::vector<int> positions;
    GetChinDictIDs(field, index, positions);
    int best = 0;
    for (int position : positions) {
        const int rank = GetCWRank(GetWordIDFromIndex(position, index));
        if (rank > 0 && (best == 0 || rank < best))
            best = rank;
    }
    return best;
}

} // namespace qv
