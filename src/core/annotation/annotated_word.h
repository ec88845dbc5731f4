#pragma once

// The records of a conversion request and of an annotated word.

#include "core/settings/qv_font.h"

#include <QString>
#include <array>
#include <cstdint>

namespace qv {

// One side of a conversion: what the text is (source) or what it becomes (target).
struct TConvertDetails {
    std::uint8_t CharSet = 0;    // 0 none, 1 simplified, 2 traditional
    std::uint8_t RomScheme = 0;  // romanization scheme number, 0 none
    std::uint8_t Def1LangID = 0; // definition language, 0 no definitions
    std::uint8_t Def2LangID = 0; // second definition language (carried, not used in conversion)
    bool IsSegmented = false;    // the text is already in annotated-word form
    bool UseFirstDef = false;    // only the first definition of a word

    void Clear() { *this = TConvertDetails(); }
};

// One line of an annotated word.
struct TWordInfRec {
    QString Text;
    std::int32_t PosUpValue = 0; // the line's raise in half-points as read back from a document
    TQVFont QVFont;              // an empty name: not set yet
};

// One annotated word. During conversion the items are: 0 simplified characters, 1 traditional
// characters, 2 Mandarin, 3 Cantonese (in the target scheme), 4 definition. Read back from a
// document (the reading layout) they are: 0 the characters, 1 the romanization, 2 the definition.
struct TWordInfo {
    std::array<TWordInfRec, 5> Items;
    bool InitialCapital = false; // the word opens a sentence

    // Empties every line (text, raise and font) and the capital mark.
    void Clear();
};

// The words of one conversion call; the caller keeps a cursor to the next free entry.
using TWordInfoArray = std::array<TWordInfo, 100>;

// The tone digit of each syllable of a word in order, 0 where a syllable has none.
using TQVToneProfile = std::array<std::uint8_t, 10>;

} // namespace qv
