#pragma once

// Records that the dictionary exchanges with its callers, and the index records that locate
// words and definitions inside its data block.

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace qv {

// 32-bit values that mark records in the data block. They never occur as a rank or frequency.
inline constexpr std::uint32_t DictWordMarker = 0xFFFF0000u;
inline constexpr std::uint32_t DictDefMarker = 0xFFFE0000u;
inline constexpr std::uint32_t DictDeadSpace = 0xFFFFFFFFu;

// Limits of the stored texts.
inline constexpr int DictMaxChineseChars = 10;  // characters per simplified or traditional text
inline constexpr int DictMaxRomBytes = 79;      // bytes of a raw romanization
inline constexpr int DictMaxDefTextBytes = 200; // bytes of a definition text
inline constexpr int DictMaxNotesBytes = 999;   // bytes of the notes of a definition
inline constexpr int DictMaxLevel = 10;

// Fixed parts of the records, counted from the first byte after the marker.
inline constexpr int WordFixedBytes = 10; // rank, frequency, packed byte, flags
inline constexpr int DefFixedBytes = 13;  // rank, frequency, language, level, flags, POS, category

// Capacity added in one step before a record is appended.
inline constexpr int DictGrowBytes = 68550;

// Word flags.
enum : std::uint8_t {
    ChinWord_UserAmended = 1,
    ChinWord_Imported = 2,
    ChinWord_SimpNeedsCheck = 4,
    ChinWord_TradNeedsCheck = 8,
    ChinWord_MandNeedsCheck = 16,
    ChinWord_CantNeedsCheck = 32,
    ChinWord_MandarinOnly = 64,
    ChinWord_CantoneseOnly = 128,
};

// Definition flags.
enum : std::uint8_t {
    Def_UserAmended = 1,
    Def_Imported = 2,
    Def_FlagM = 4,
    Def_FlagC = 8,
    Def_UserFlag1 = 64,
    Def_UserFlag2 = 128,
};

// Segmentation hints of the packed byte.
inline constexpr std::uint8_t SegFreqAbove1 = 16;
inline constexpr std::uint8_t SegFreqAbove2 = 32;
inline constexpr std::uint8_t SegFreqBelow = 48;
inline constexpr std::uint8_t SegSpecAbove = 64;
inline constexpr std::uint8_t SegSpecBelow = 128;
inline constexpr std::uint8_t SegSpecSuffix = 192;

// One word index entry; the index position is the WordID.
struct TChinIndexRec {
    std::int32_t StartByte = -1; // offset of the Rank field; -1 once the entry is deleted
    std::uint8_t TradOffset = 0; // offsets of the texts from StartByte
    std::uint8_t MandOffset = 0;
    std::uint8_t CantOffset = 0;
    std::uint8_t CantLength = 0; // bytes of the Cantonese text without its terminator
    bool FilterOn = false;
};

struct TChinMainIndex {
    int RecordCount = 0;
    std::vector<TChinIndexRec> Records; // entry 0 holds nothing
};

// One definition index entry; the index position is the DefID.
struct TDefIndexRec {
    std::int32_t StartByte = -1;
    std::int16_t TextLength = 0;
    std::int16_t NotesLength = 0;
};

struct TDefsMainIndex {
    int RecordCount = 0;
    std::vector<TDefIndexRec> Records; // entry 0 holds nothing
    bool IsValid = false;
};

// What happens to the definitions of an entry that is being rewritten.
enum TIfExistsActions : int {
    ixaIgnore = 0,     // old definitions stay; new ones only when the language had none
    ixaAddAfter = 1,   // old ones first, then the new ones not among them
    ixaAddBefore = 2,  // new ones first (matching old ones updated), then the remaining old ones
    ixaOverwrite = 3,  // the write's language is replaced, other languages keep theirs
    ixaDeleteDefs = 4, // old definitions equal to a new one are dropped, nothing is added
};

// A definition of an entry that is being rewritten.
struct TExistingDefRec {
    std::int32_t StartByte = -1;
    std::uint8_t LanguageID = 0;
};

// The fields of a word entry as callers write or import it.
struct TChinWordData {
    std::uint32_t Frequency = 0;
    std::int32_t Rank = 0;
    std::uint8_t Level = 0;
    std::uint8_t Flags = 0;
    std::uint8_t SegFreq = 0;
    std::uint8_t SegSpec = 0;
    QString Simplified;
    QString Traditional;
    QString Mandarin;  // raw form
    QString Cantonese; // raw form
};

// The fields of one definition.
struct TDefsData {
    std::int32_t Frequency = 0;
    std::int32_t Rank = 0;
    std::uint8_t POSID = 0;
    std::uint8_t CatID = 0;
    std::uint8_t Level = 0;
    std::uint8_t Flags = 0;
    QString DefText;
    QString Notes;
    std::uint8_t Language = 0;

    void Clear() { *this = TDefsData(); }
};

using TDefsDataArray = std::vector<TDefsData>;

// Which definitions a listing keeps; -1 in a field means "do not filter on this".
struct TDefFilter {
    int UserAmendedOrImported = -1;
    int UserFlag = -1;
    int Category = -1;

    [[nodiscard]] bool Matches(std::uint8_t flags, std::uint8_t catID) const;
};

// Twelve blocks of 256 counts: per POSID for languages 1-4, per CatID for languages 1-4, and
// at indexes 1 and 2 of blocks 8-11 the user-flag counts of languages 1-4.
using TDictDefCounts = std::array<int, 3072>;

// The leading-word rules used for the alphabetical definition order.
enum class TDefCorrectLang { dclNone, dclEnglish, dclGerman, dclFrench, dclSpanish };

// Orders of the word sort indexes.
enum TChinSortOrders : int {
    cdxNone = 0,
    cdxSimplified,
    cdxTraditional,
    cdxMandarin,
    cdxCantonese,
    cdxLevel,
    cdxFrequency,
    cdxRank,
};
inline constexpr int ChinSortOrderCount = 8;

// Orders of the definition sort indexes (one set per definition language 1..4).
enum TDefsSortOrders : int { ddxNone = 0, ddxAlpha, ddxRank };
inline constexpr int DefsSortOrderCount = 3;
inline constexpr int DictLanguageCount = 4;

struct TChinSortIndex {
    std::vector<int> Items; // Items[0] holds nothing; position p holds the p-th WordID
    bool IsValid = false;
};

struct TDefsSortIndex {
    std::vector<int> Items; // DefIDs, same convention
    bool IsValid = false;
};

using TChinSortIndexArray = std::array<TChinSortIndex, ChinSortOrderCount>;
using TDefSortIndexArray = std::array<TDefsSortIndex, DictLanguageCount * DefsSortOrderCount>;

// The ID of a language-list line "name=id"; 0 when it has none.
[[nodiscard]] int LanguageLineID(const QString& Line);
// The name of a language-list line.
[[nodiscard]] QString LanguageLineName(const QString& Line);

} // namespace qv
