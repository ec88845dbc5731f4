/*
 * Builds, once per character set, a prefix tree of every word's characters and answers word
 * look-ups from it. For rebuilds the tree in place when the dictionary instance or write counter
 * changes. Root children sit in a 65536-entry array and deeper edges in a linear-probing table
 * kept at most half full. A node with one word is checked against the dictionary; a shared text
 * goes to SearchFirst, whose recorded path lets StillFirst confirm the answer later.
 */
#include "core/conversion/dict_word_cache.h"

#include "core/conversion/conversion_scope.h"
#include "core/dictionary/dictionary.h"

#include <algorithm>
#include <bit>

namespace qv {

namespace {

// Multiplicative hashing: the product mixes the key, and its bits from 32 up, masked to the
// power-of-two table size, give the start slot.
std::size_t EdgeSlot(std::uint64_t key, std::size_t mask)
{
    return std::size_t((key * 0x9E3779B97F4A7C15ULL) >> 32) & mask;
}

} // namespace

const TDictWordCache& TDictWordCache::For(bool Simplified)
{
    // Index 0 holds the simplified tree and 1 the traditional; a later For call may rebuild the
    // returned cache in place.
    static TDictWordCache caches[2];
    TDictionary& dict = Dictionary();
    TDictWordCache& cache = caches[Simplified ? 0 : 1];
    if (!cache.fState.Matches(dict))
        cache.Build(dict, Simplified);
    return cache;
}

void TDictWordCache::Build(TDictionary& Dict, bool Simplified)
{
    fState.Take(Dict);
    fSimplified = Simplified;
    fWordCount = Dict.GetChinWordCount();
    fMarks.assign(1, 0);
    fRootChildren.assign(0x10000, -1);
    fEdgeCount = 0;
    // A power-of-two size lets masking replace modulo; e.g. 3000 words give bit_ceil(12000) =
    // 16384 slots.
    fEdges.assign(std::max<std::size_t>(1024, std::bit_ceil(std::size_t(fWordCount) * 4)), TEdge{});
    fFirstEntries.clear();
    fPlaces.fill(TPlaceEntry{});
    // Every word, valid or not: a text missing here must be missing from the index too.
    for (int id = 1; id <= fWordCount; ++id) {
        const QString text = Dict.GetCWChinese(id, Simplified);
        if (text.isEmpty())
            continue;
        int node = 0;
        for (const QChar c : text) {
            const int child = Child(node, c.unicode());
            node = child >= 0 ? child : AddChild(node, c.unicode());
        }
        int& mark = fMarks[std::size_t(node)];
        // The first word ending here stores its ID; a second makes the mark -1, and -1 stays -1,
        // so any shared text goes to the binary search.
        mark = mark == 0 ? id : -1;
    }
}

int TDictWordCache::Child(int Node, char16_t Unit) const
{
    // Every char16_t indexes the 0x10000 root array directly.
    if (Node == 0)
        return fRootChildren[Unit];
    const std::uint64_t key = EdgeKey(Node, Unit);
    const std::size_t mask = fEdges.size() - 1;
    // Probing ends at the key or a free slot; EdgeKey adds 1 so no real edge has key 0, and the
    // half-full limit keeps a free slot.
    for (std::size_t slot = EdgeSlot(key, mask);; slot = (slot + 1) & mask) {
        const TEdge& edge = fEdges[slot];
        if (edge.Key == key)
            return edge.Child;
        if (edge.Key == 0)
            return -1;
    }
}

int TDictWordCache::AddChild(int Node, char16_t Unit)
{
    const int child = int(fMarks.size());
    fMarks.push_back(0);
    if (Node == 0) {
        fRootChildren[Unit] = child;
        return child;
    }
    // With 1024 slots the 512th edge still fits; the 513th doubles the table first.
    if (2 * (fEdgeCount + 1) > fEdges.size())
        Grow();
    const std::uint64_t key = EdgeKey(Node, Unit);
    const std::size_t mask = fEdges.size() - 1;
    std::size_t slot = EdgeSlot(key, mask);
    while (fEdges[slot].Key != 0)
        slot = (slot + 1) & mask;
    fEdges[slot] = TEdge{key, child};
    ++fEdgeCount;
    return child;
}

// Doubles the edge table and places every edge again.
void TDictWordCache::Grow()
{
    std::vector<TEdge> edges(fEdges.size() * 2);
    const std::size_t mask = edges.size() - 1;
    for (const TEdge& edge : fEdges) {
        if (edge.Key == 0)
            continue;
        std::size_t slot = EdgeSlot(edge.Key, mask);
        while (edges[slot].Key != 0)
            slot = (slot + 1) & mask;
        edges[slot] = edge;
    }
    fEdges = std::move(edges);
}

TDictWordCache::TWalk TDictWordCache::Walk(QStringView Text, int Limit) const
{
    TWalk walk;
    // Capping at kMaxWalk keeps Nodes in range; Nodes[0] stays the root.
    const int most = int(std::min<qsizetype>({Text.size(), qsizetype(Limit), qsizetype(kMaxWalk)}));
    int node = 0;
    while (walk.Length < most) {
        node = Child(node, Text[walk.Length].unicode());
        if (node < 0)
            break;
        walk.Nodes[std::size_t(++walk.Length)] = node;
    }
    return walk;
}

int TDictWordCache::Resolve(const TWalk& Walked, int Length, QStringView Chars) const
{
    return ResolveMark(Walked.Nodes[std::size_t(Length)], Chars);
}

int TDictWordCache::ResolveMark(int Node, QStringView Chars) const
{
    const int mark = fMarks[std::size_t(Node)];
    if (mark == 0)
        return 0;
    TDictionary& dict = Dictionary();
    // A single mark counts only while that entry is valid and its characters still equal Chars.
    if (mark > 0 && dict.GetChinWordIsValid(mark) && dict.CompareChinese(mark, fSimplified, Chars) == 0)
        return mark;
    const std::uint64_t scope = TConversionScope::Current();
    const auto known = fFirstEntries.find(Node);
    // An answer already confirmed in this open scope is reused unchecked; otherwise StillFirst
    // rechecks its path.
    if (known != fFirstEntries.end() &&
        ((scope != 0 && known->second.CheckedIn == scope) || StillFirst(known->second))) {
        known->second.CheckedIn = scope;
        return known->second.WordID;
    }
    TFirstEntry entry;
    const int wordID = SearchFirst(Chars, entry);
    entry.CheckedIn = scope;
    // An empty path means the dictionary's own search answered, so nothing is cached.
    if (!entry.Path.empty())
        fFirstEntries.insert_or_assign(Node, std::move(entry));
    return wordID;
}

// The binary search of the sort index for the lowest place whose characters are not lower than
// `Chars`, as the dictionary's own search does it, recording its path. An invalid entry on the
// path leaves the search to the dictionary and the path empty.
int TDictWordCache::SearchFirst(QStringView Chars, TFirstEntry& Entry) const
{
    TDictionary& dict = Dictionary();
    const TChinSortOrders index = fSimplified ? cdxSimplified : cdxTraditional;
    const auto byDictionary = [&] {
        Entry.Path.clear();
        int position = 0;
        if (!dict.FindFirstChinese(Chars, index, position) || position <= 0)
            return 0;
        return std::max(dict.GetWordIDFromIndex(position, index), 0);
    };
    if (dict.GetChinWordCount() == 0)
        return 0;
    (void)dict.GetWordIDFromIndex(1, index); // builds the index when it is not usable
    Entry.Last = std::min(dict.GetChinWordCount(), dict.SortIndexCount(index));
    int low = 1;
    int high = Entry.Last + 1;
    while (low < high) {
        const int mid = low + (high - low) / 2;
        const int wordID = dict.GetWordIDFromIndex(mid, index);
        // A place with no entry leaves the answer to the dictionary's search.
        if (wordID == 0)
            return byDictionary();
        Entry.Path.emplace_back(mid, wordID);
        // Lower bound: e.g. Last 5 with places 1 to 3 below Chars ends with low 4.
        if (dict.CompareChinese(wordID, fSimplified, Chars) < 0)
            low = mid + 1;
        else
            high = mid;
    }
    if (low > Entry.Last) {
        Entry.WordID = 0;
        return 0;
    }
    const int wordID = dict.GetWordIDFromIndex(low, index);
    if (wordID == 0)
        return byDictionary();
    Entry.Path.emplace_back(low, wordID);
    Entry.WordID = dict.CompareChinese(wordID, fSimplified, Chars) == 0 ? wordID : 0;
    return Entry.WordID;
}

bool TDictWordCache::StillFirst(const TFirstEntry& Entry) const
{
    TDictionary& dict = Dictionary();
    const TChinSortOrders index = fSimplified ? cdxSimplified : cdxTraditional;
    if (dict.GetChinWordCount() == 0)
        return false;
    (void)dict.GetWordIDFromIndex(1, index);
    // A different range changes the midpoints, so the recorded path no longer applies.
    if (Entry.Last != std::min(dict.GetChinWordCount(), dict.SortIndexCount(index)))
        return false;
    const std::uint64_t scope = TConversionScope::Current();
    for (const auto& [place, wordID] : Entry.Path) {
        if (EntryAt(dict, index, scope, place) != wordID)
            return false;
    }
    return true;
}

int TDictWordCache::EntryAt(TDictionary& Dict, TChinSortOrders Index, std::uint64_t Scope, int Place) const
{
    // Direct-mapped by place modulo 1024; outside a scope nothing is read or stored.
    TPlaceEntry& known = fPlaces[std::size_t(Place) % fPlaces.size()];
    if (Scope != 0 && known.Scope == Scope && known.Place == Place)
        return known.WordID;
    const int wordID = Dict.GetWordIDFromIndex(Place, Index);
    if (Scope != 0)
        known = TPlaceEntry{Scope, Place, wordID};
    return wordID;
}

int TDictWordCache::WordID(QStringView Chars) const
{
    if (Chars.isEmpty())
        return 0;
    int node = 0;
    for (const QChar c : Chars) {
        node = Child(node, c.unicode());
        if (node < 0)
            return 0;
    }
    return ResolveMark(node, Chars);
}

int TDictWordCache::LongestWordPrefix(QStringView Text, int Limit) const
{
    // Not capped at kMaxWalk; counts the units followed before the first missing child.
    const int most = int(std::min<qsizetype>(Text.size(), Limit));
    int length = 0;
    for (int node = 0; length < most; ++length) {
        node = Child(node, Text[length].unicode());
        if (node < 0)
            break;
    }
    return length;
}

} // namespace qv
