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
    for (const auto& [start, length] : spans) {
        if (length == 0)
            continue;
        fWords.insert(arena.substr(start, length));
        for (std::size_t n = 1; n <= length; ++n)
            fPrefixes.insert(arena.substr(start, n));
    }
}

bool TDictWordCache::MayBeWord(QStringView Chars) const
{
    return fWords.contains(View(Chars));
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
