// The definition sort indexes of each definition language: block order, alphabet, rank.

#include "core/dictionary/def_sort_text.h"
#include "core/dictionary/dictionary.h"
#include "core/dictionary/radix_sort.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QLocale>
#include <algorithm>

namespace qv {

// Only the flags change; the items stay until the next ActivateSortIndex or GetDefID for that
// language and order rebuilds the index.
void TDictionary::InvalidateDefsSortIndexes()
{
    for (TDefsSortIndex& index : fDefsSortIndexes)
        index.IsValid = false;
}

TDefsSortIndex& TDictionary::DefsIndex(int LangID, TDefsSortOrders Order)
{
    // The indexes lie language after language, DefsSortOrderCount slots each, so language 2 with
    // order 1 is slot DefsSortOrderCount + 1. There is no range check here; callers check LangID
    // and Order first.
    return fDefsSortIndexes[std::size_t((LangID - 1) * DefsSortOrderCount + Order)];
}

void TDictionary::ActivateSortIndex(TDefsSortOrders Index, int LangID)
{
    if (LangID < 1 || LangID > DictLanguageCount || Index < 0 || Index >= DefsSortOrderCount)
        return;
    // The main definition index is made current first, because BuildDefsIndex reads its records
    // directly.
    EnsureDefsIndex();
    if (!DefsIndex(LangID, Index).IsValid)
        BuildDefsIndex(LangID, Index);
}

int TDictionary::GetDefID(int SortPos, int LangID, TDefsSortOrders DefIndex)
{
    if (LangID < 1 || LangID > DictLanguageCount || DefIndex < 0 || DefIndex >= DefsSortOrderCount)
        return 0;
    ActivateSortIndex(DefIndex, LangID);
    const TDefsSortIndex& index = DefsIndex(LangID, DefIndex);
    // Position 0 holds the placeholder that BuildDefsIndex puts first, so usable positions run
    // from 1 to Items.size() - 1. Any other position gives 0, and so does an ID that is no longer
    // valid.
    if (SortPos < 1 || SortPos >= int(index.Items.size()))
        return 0;
    const int defID = index.Items[std::size_t(SortPos)];
    return GetDefIsValid(defID) ? defID : 0;
}

void TDictionary::BuildDefsIndex(int LangID, TDefsSortOrders Order)
{
    std::vector<int> ids;
    // The language's IDs are gathered in ascending ID order, and every order other than rank and
    // alphabet keeps them that way.
    for (int id = 1; id <= DefsMainIndex.RecordCount; ++id) {
        if (DefLangFromStartByte(DefsMainIndex.Records[std::size_t(id)].StartByte) == LangID)
            ids.push_back(id);
    }
    if (Order == ddxRank) {
        // The keys are indexed by definition ID, so the vector spans every ID; slots of other
        // languages stay 0 and are not read.
        std::vector<std::uint32_t> keys(std::size_t(DefsMainIndex.RecordCount) + 1, 0);
        for (int id : ids)
            keys[std::size_t(id)] =
                std::uint32_t(DefRankFromStartByte(DefsMainIndex.Records[std::size_t(id)].StartByte));
        RadixSortByKey32(ids, keys);
    } else if (Order == ddxAlpha) {
        // Sort keys of the user's locale, case-sensitive; equal cores end in no defined order.
        QCollator collator{QLocale()};
        collator.setCaseSensitivity(Qt::CaseSensitive);
        const TDefCorrectLang lang = GetDefCorrectLang(LangID);
        std::vector<QCollatorSortKey> keys;
        keys.reserve(ids.size());
        for (int id : ids)
            keys.push_back(collator.sortKey(DefCoreText(GetDefText(id), lang, true)));
        // Sorting positions lets each comparison reuse the computed sort keys instead of collating
        // the texts again.
        std::vector<int> order(ids.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = int(i);
        std::sort(order.begin(), order.end(),
                  [&](int a, int b) { return keys[std::size_t(a)].compare(keys[std::size_t(b)]) < 0; });
        std::vector<int> sorted(ids.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            sorted[i] = ids[std::size_t(order[i])];
        ids = std::move(sorted);
    }
    TDefsSortIndex& index = DefsIndex(LangID, Order);
    // A 0 placeholder makes sort positions 1-based: ids {7, 3} give Items {0, 7, 3}.
    index.Items.assign(1, 0);
    index.Items.insert(index.Items.end(), ids.begin(), ids.end());
    index.IsValid = true;
}

void TDictionary::CreateDefsRankIndex(int LangID, int RankingMethod, bool CorrectRanks)
{
    if (LangID < 1 || LangID > DictLanguageCount)
        return;
    EnsureDefsIndex();
    // The index is rebuilt even when it is valid, so the renumbering sees the ranks as they are
    // now.
    BuildDefsIndex(LangID, ddxRank);
    if (CorrectRanks) {
        const std::vector<int>& items = DefsIndex(LangID, ddxRank).Items;
        // The copy leaves out the placeholder, so RenumberRanks gets only the definition IDs, in
        // rank order.
        RenumberRanks(std::vector<int>(items.begin() + 1, items.end()), RankingMethod, true);
    }
}

QString TDictionary::GetDefCoreWideText(int DefID)
{
    if (!GetDefIsValid(DefID))
        return QString();
    return DefCoreText(GetDefText(DefID), GetDefCorrectLang(GetDefLang(DefID)), false);
}

} // namespace qv
