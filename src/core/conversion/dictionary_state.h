#pragma once

// What the engine's look-up structures over the dictionary were built from: the instance and the
// generation of its block (which every change of the block, a load included, takes anew).

#include "core/dictionary/dictionary.h"

#include <cstdint>

namespace qv {

struct TDictionaryState {
    const TDictionary* Dict = nullptr;
    std::uint64_t WriteCounter = 0;

    [[nodiscard]] bool Matches(const TDictionary& dict) const
    {
        return Dict == &dict && WriteCounter == dict.WriteCounter();
    }

    void Take(const TDictionary& dict)
    {
        Dict = &dict;
        WriteCounter = dict.WriteCounter();
    }
};

} // namespace qv
