#pragma once

// The character texts of the dictionary's words in a prefix tree, so that the segmentation
// answers "no such word" without a binary search, never tries a word longer than the longest
// beginning of a word found at that place, and learns every word that begins at a place in one
// walk. A text that several entries share is still looked up by the exact binary search of the
// sort index, so the results are those of the index alone. The tree is rebuilt when the
// dictionary changes (TDictionaryState).

#include "core/conversion/dictionary_state.h"

#include <QStringView>
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace qv {

class TDictWordCache {
public:
    // The longest text the walk follows.
    static constexpr int kMaxWalk = 10;

    // The tree of the simplified (or traditional) texts of the current dictionary.
    static const TDictWordCache& For(bool Simplified);

    // The word ID of the characters as the exact search of the sort index gives it: from the tree
    // when exactly one entry has these characters (and it is still a valid entry with them), else
    // by the binary search; 0 when they are no word.
    [[nodiscard]] int WordID(QStringView Chars) const;
    // The length of the longest beginning of `Text` (at most `Limit`) that begins some word.
    [[nodiscard]] int LongestWordPrefix(QStringView Text, int Limit) const;

    // What a walk from the front of a text found: for each length n from 1 to Length the node of
    // Text.left(n) in the tree.
    struct TWalk {
        int Length = 0;
        std::array<int, kMaxWalk + 1> Nodes{};
    };
    // Walks the front of `Text` (at most `Limit`, at most kMaxWalk characters).
    [[nodiscard]] TWalk Walk(QStringView Text, int Limit) const;
    // The word ID of `Chars`, the first `Length` characters of the walked text, as WordID gives it.
    [[nodiscard]] int Resolve(const TWalk& Walked, int Length, QStringView Chars) const;

private:
    void Build(TDictionary& Dict, bool Simplified);
    // The word ID of the text of a node from its mark (0 no word, -1 several entries, else the
    // one entry with that text, to be checked).
    [[nodiscard]] int ResolveMark(int Node, QStringView Chars) const;
    // The node under `Node` by the code unit, -1 when there is none.
    [[nodiscard]] int Child(int Node, char16_t Unit) const;
    int AddChild(int Node, char16_t Unit);
    void Grow();
    [[nodiscard]] static std::uint64_t EdgeKey(int Node, char16_t Unit)
    {
        return (std::uint64_t(std::uint32_t(Node)) << 16 | Unit) + 1;
    }

    TDictionaryState fState;
    int fWordCount = 0;
    bool fSimplified = true;
    // Node 0 is the empty text; fMarks holds each node's mark as the walk reports it.
    std::vector<int> fMarks;
    // The children of node 0 by code unit (-1 none), the others in an open-addressing table of
    // edges (key 0: free slot).
    struct TEdge {
        std::uint64_t Key = 0;
        int Child = -1;
    };
    std::vector<int> fRootChildren;
    std::vector<TEdge> fEdges;
    std::size_t fEdgeCount = 0;
    // The entry that the binary search of the sort index gives for the text of a node that several
    // entries share, with the places the search compared and the entries it found there: the
    // answer stands while the index holds the same valid entries at those places, since the texts
    // of entries only change with the write counter; within one conversion call it is checked once.
    struct TFirstEntry {
        int Last = 0; // the last place searched
        int WordID = 0;
        std::vector<std::pair<int, int>> Path; // place, entry
        std::uint64_t CheckedIn = 0;           // the conversion call that last found it standing
    };
    [[nodiscard]] int SearchFirst(QStringView Chars, TFirstEntry& Entry) const;
    [[nodiscard]] bool StillFirst(const TFirstEntry& Entry) const;
    mutable std::unordered_map<int, TFirstEntry> fFirstEntries;
    // The entries found at places of the index during one conversion call (direct-mapped by
    // place): most paths share their first places.
    struct TPlaceEntry {
        std::uint64_t Scope = 0;
        int Place = 0;
        int WordID = 0;
    };
    mutable std::array<TPlaceEntry, 1024> fPlaces{};
    [[nodiscard]] int EntryAt(TDictionary& Dict, TChinSortOrders Index, std::uint64_t Scope, int Place) const;
};

} // namespace qv
