#include "core/conversion/dict_word_cache.h"

#include "core/dictionary/dictionary.h"

#include <vector>

namespace qv {

const TDictWordCache& TDictWordCache::For(bool Simplified)
{
    static TDictWordCache caches[2];
    TDictionary& dict = Dictionary();
    TDictWordCache& cache = caches[Simplified ? 0 : 1];
    if (cache.fDict != &dict || cache.fBytesUsed != dict.BytesUsed() ||
        cache.fWordCount != dict.GetChinWordCount() || cache.fWriteCounter != dict.WriteCounter())
        cache.Build(dict, Simplified);
    return cache;
}

void TDictWordCache::Build(TDictionary& Dict, bool Simplified)
{
    fDict = &Dict;
    fSimplified = Simplified;
    fBytesUsed = Dict.BytesUsed();
    fWordCount = Dict.GetChinWordCount();
    fWriteCounter = Dict.WriteCounter();
    fWords.clear();
    fPrefixes.clear();
    // Every word, valid or not: a text missing here must be missing from the index too.
    std::vector<QString> texts;
    texts.reserve(std::size_t(fWordCount));
    std::size_t total = 0;
    for (int id = 1; id <= fWordCount; ++id) {
        texts.push_back(Dict.GetCWChinese(id, Simplified));
        total += std::size_t(texts.back().size());
    }
    fArena.clear();
    fArena.reserve(total);
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    spans.reserve(texts.size());
    for (const QString& text : texts) {
        spans.emplace_back(fArena.size(), std::size_t(text.size()));
        fArena.append(reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size()));
    }
    fWords.reserve(spans.size());
    fPrefixes.reserve(spans.size() * 3);
    const std::u16string_view arena(fArena);
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const auto [start, length] = spans[i];
        if (length == 0)
            continue;
        const auto [entry, added] = fWords.try_emplace(arena.substr(start, length), int(i) + 1);
        if (!added)
            entry->second = -1;
        for (std::size_t n = 1; n <= length; ++n)
            fPrefixes.insert(arena.substr(start, n));
    }
}

int TDictWordCache::WordID(QStringView Chars) const
{
    const auto found = fWords.find(View(Chars));
    if (found == fWords.end())
        return 0;
    TDictionary& dict = Dictionary();
    const int id = found->second;
    if (id > 0 && dict.GetChinWordIsValid(id) && dict.CompareChinese(id, fSimplified, Chars) == 0)
        return id;
    const TChinSortOrders index = fSimplified ? cdxSimplified : cdxTraditional;
    int position = 0;
    if (!dict.FindFirstChinese(Chars, index, position) || position <= 0)
        return 0;
    return std::max(dict.GetWordIDFromIndex(position, index), 0);
}

int TDictWordCache::LongestWordPrefix(QStringView Text, int Limit) const
{
    const int most = int(std::min<qsizetype>(Text.size(), Limit));
    int length = 0;
    while (length < most && fPrefixes.contains(View(Text.left(length + 1))))
        ++length;
    return length;
}

} // namespace qv
