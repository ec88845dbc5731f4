#include "core/shell/word_search.h"

#include "core/dictionary/def_sort_text.h"
#include "core/dictionary/dictionary.h"
#include "core/romanization/cantonese_conversion.h"
#include "core/romanization/rom_scheme.h"
#include "core/shell/lookup_list.h"
#include "core/shell/lookup_sources.h"

#include <algorithm>
#include <unordered_set>

namespace qv {

namespace {

using namespace Qt::StringLiterals;

// Appends the IDs not yet in `found`.
void AddNew(std::vector<int>& found, const std::vector<int>& ids)
{
    std::unordered_set<int> seen(found.begin(), found.end());
    for (int id : ids) {
        if (seen.insert(id).second)
            found.push_back(id);
    }
}

void SortByRank(TDictionary& dict, std::vector<int>& ids)
{
    std::stable_sort(ids.begin(), ids.end(),
                     [&](int a, int b) { return unsigned(dict.GetCWRank(a)) < unsigned(dict.GetCWRank(b)); });
}

void Cut(std::vector<int>& ids, int limit)
{
    ids.resize(std::min(ids.size(), std::size_t(std::max(limit, 0))));
}

// The words of every entry of a list that the search rows select, in rank order.
template <typename TSearch>
std::vector<int> RankedWords(TDictionary& dict, const TLookupListSource& source, TSearch search)
{
    TLookupList entries;
    entries.BuildEveryPosition(source);
    std::vector<int> ids = WordIDsOfRows(entries, source, search(entries));
    SortByRank(dict, ids);
    return ids;
}

// Every entry of a reading index whose key matches (wildcards in the key: the pattern).
std::vector<int> SearchReadings(TDictionary& dict, const TRomListSource& source, const QString& key,
                                bool mandarin)
{
    return RankedWords(dict, source, [&](const TLookupList& entries) {
        return IsWildcardSearchText(key) ? SearchWildcardRows(entries, source, key, true)
                                         : SearchRomanizationRows(entries, source, key, mandarin, true);
    });
}

// The query as Pinyin in the Mandarin index first, then read in each Cantonese scheme (as stored
// Yale) in the Cantonese index.
std::vector<int> FindByRom(TDictionary& dict, const TWordSearch& search)
{
    std::vector<int> found =
        SearchReadings(dict, TRomListSource(dict, RomSchemePinyinDigits, search.YiBuTones),
                       RomSearchInput(search.Query, true), true);
    // The Cantonese index is sorted only when its matches can still be shown.
    if (int(found.size()) >= search.Limit) {
        Cut(found, search.Limit);
        return found;
    }
    const TRomListSource yale(dict, RomSchemeYaleDigits, search.YiBuTones);
    QStringList keys;
    for (int scheme = RomSchemeYaleMarks; scheme <= RomSchemeJyutpingPlain; ++scheme) {
        const QString key = RomSearchInput(ConvertCantRom(search.Query, scheme, 0), false);
        if (!RomSearchPrefix(key).isEmpty() && !keys.contains(key))
            keys << key;
    }
    std::vector<int> cantonese;
    for (const QString& key : keys)
        AddNew(cantonese, SearchReadings(dict, yale, key, false));
    SortByRank(dict, cantonese);
    AddNew(found, cantonese);
    Cut(found, search.Limit);
    return found;
}

// The words in the character index of the search's set, then (when it finds none) the other.
std::vector<int> FindByChars(TDictionary& dict, const TWordSearch& search)
{
    const bool wildcard = IsWildcardSearchText(search.Query);
    for (const bool simplified : {search.Simplified, !search.Simplified}) {
        std::vector<int> found;
        if (wildcard) {
            const TCharListSource source(dict, simplified ? 1 : 2);
            found = RankedWords(dict, source, [&](const TLookupList& entries) {
                return SearchWildcardRows(entries, source, search.Query, false);
            });
        } else {
            const TChinSortOrders index = simplified ? cdxSimplified : cdxTraditional;
            int pos = 0;
            if (!dict.FindFirstChinese(search.Query, index, pos))
                continue;
            // A text sorts before the longer texts that begin with it: exact matches come first.
            for (; pos <= dict.SortIndexCount(index) && int(found.size()) < search.Limit; ++pos) {
                const int id = dict.GetWordIDFromIndex(pos, index);
                if (id <= 0)
                    continue;
                if (!dict.GetCWChinese(id, simplified).startsWith(search.Query))
                    break;
                found.push_back(id);
            }
        }
        if (!found.empty()) {
            Cut(found, search.Limit);
            return found;
        }
    }
    return {};
}

// Definitions whose core text (without "to", "the", brackets) is the query's, then those that
// begin with it as a word, each group in rank order. "*" and "?" search the definitions as
// wildcards.
std::vector<int> FindByDef(TDictionary& dict, const TWordSearch& search)
{
    const TDefListSource source(dict, search.LanguageID);
    const bool wildcard = IsWildcardSearchText(search.Query);
    const QString query =
        wildcard ? search.Query
                 : DefCoreText(search.Query.toLower(), dict.GetDefCorrectLang(search.LanguageID), true);
    if (query.trimmed().isEmpty())
        return {};
    std::vector<int> found = RankedWords(dict, source, [&](const TLookupList& entries) {
        return wildcard ? SearchWildcardRows(entries, source, query, true)
                        : SearchDefinitionRows(entries, source, query, true);
    });
    if (!wildcard && int(found.size()) < search.Limit) {
        AddNew(found, RankedWords(dict, source, [&](const TLookupList& entries) {
                   return SearchWildcardRows(entries, source, query.trimmed() + u" *"_s, true);
               }));
    }
    Cut(found, search.Limit);
    return found;
}

bool HasChinese(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar ch) { return ch.unicode() >= 0x2E80; });
}

} // namespace

std::vector<int> FindWords(TDictionary& Dict, const TWordSearch& Search)
{
    switch (Search.By) {
    case TWordSearchBy::Chars:
        return FindByChars(Dict, Search);
    case TWordSearchBy::Rom:
        return FindByRom(Dict, Search);
    case TWordSearchBy::Def:
        return FindByDef(Dict, Search);
    case TWordSearchBy::Auto:
        break;
    }
    if (HasChinese(Search.Query))
        return FindByChars(Dict, Search);
    std::vector<int> found = FindByRom(Dict, Search);
    return found.empty() ? FindByDef(Dict, Search) : found;
}

} // namespace qv
