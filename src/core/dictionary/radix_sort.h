#pragma once

// Stable counting passes used to build the sort indexes in linear time.

#include <cstdint>
#include <vector>

namespace qv {

// Stable counting sort of In into Out by a 16-bit key.
template <class TKeyFn> void CountingSort16(const std::vector<int>& In, std::vector<int>& Out, TKeyFn Key)
{
    static thread_local std::vector<int> counts;
    counts.assign(65536 + 1, 0);
    for (int id : In)
        ++counts[Key(id) + 1];
    for (std::size_t i = 1; i < counts.size(); ++i)
        counts[i] += counts[i - 1];
    Out.resize(In.size());
    for (int id : In)
        Out[std::size_t(counts[Key(id)]++)] = id;
}

// Stable counting sort of In into Out by an 8-bit key.
template <class TKeyFn> void CountingSort8(const std::vector<int>& In, std::vector<int>& Out, TKeyFn Key)
{
    int counts[256 + 1] = {};
    for (int id : In)
        ++counts[Key(id) + 1];
    for (int i = 1; i <= 256; ++i)
        counts[i] += counts[i - 1];
    Out.resize(In.size());
    for (int id : In)
        Out[std::size_t(counts[Key(id)]++)] = id;
}

// Stable sort of Order (ids) by Keys[id], ascending, in two 16-bit passes (low half first).
inline void RadixSortByKey32(std::vector<int>& Order, const std::vector<std::uint32_t>& Keys)
{
    std::vector<int> work;
    CountingSort16(Order, work, [&](int id) { return Keys[std::size_t(id)] & 0xFFFFu; });
    CountingSort16(work, Order, [&](int id) { return Keys[std::size_t(id)] >> 16; });
}

} // namespace qv
