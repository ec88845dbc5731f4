#pragma once

// The character texts of the dictionary's words and all their beginnings, in hash sets, so that the
// segmentation answers "no such word" without a binary search and never tries a word longer than
// the longest beginning of a word found at that place. A text that several entries share is
// still looked up by the exact binary search of the sort index, so the results are those of the
// index alone. The sets are rebuilt when the dictionary instance or its block changes.

#include <QStringView>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace qv {

class TDictionary;

class TDictWordCache {
public:
    // The sets of the simplified (or traditional) texts of the current dictionary.
    static const TDictWordCache& For(bool Simplified);

    // The word ID of the characters as the exact search of the sort index gives it: from the sets
    // when exactly one entry has these characters (and it is still a valid entry with them), else
    // by the binary search; 0 when they are no word.
    [[nodiscard]] int WordID(QStringView Chars) const;
    // The length of the longest beginning of `Text` (at most `Limit`) that begins some word.
    [[nodiscard]] int LongestWordPrefix(QStringView Text, int Limit) const;

private:
    void Build(TDictionary& Dict, bool Simplified);
    static std::u16string_view View(QStringView text)
    {
        return {reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size())};
    }

    const TDictionary* fDict = nullptr;
    int fBytesUsed = -1;
    int fWordCount = -1;
    std::uint64_t fWriteCounter = 0;
    std::u16string fArena;
    bool fSimplified = true;
    // The entry of each text; -1 when several entries share it (the index decides among them).
    std::unordered_map<std::u16string_view, int> fWords;
    std::unordered_set<std::u16string_view> fPrefixes;
};

} // namespace qv
