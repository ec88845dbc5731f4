#pragma once

// The records of a conversion request and of an annotated word.

#include <array>
#include <cstdint>

namespace qv {

// One side of a conversion: what the text is (source) or what it becomes (target).
struct TConvertDetails {
    std::uint8_t CharSet = 0;     // 0 none, 1 simplified, 2 traditional
    std::uint8_t RomScheme = 0;   // romanization scheme number, 0 none
    std::uint8_t Def1LangID = 0;  // definition language, 0 no definitions
    std::uint8_t Def2LangID = 0;  // second definition language (carried, not used in conversion)
    bool IsSegmented = false;     // the text is already in annotated-word form
    bool UseFirstDef = false;     // only the first definition of a word

    void Clear() { *this = TConvertDetails(); }
};

// The tone digit of each syllable of a word in order, 0 where a syllable has none.
using TQVToneProfile = std::array<std::uint8_t, 10>;

} // namespace qv
