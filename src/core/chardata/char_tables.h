#pragma once

#include "core/chardata/table_binding.h"
#include "core/chardata/table_index.h"

#include <QString>
#include <vector>

namespace qv {

// The rows of the character tables. Character codes are UTF-16 code units of BMP characters.
// Mandarin syllable IDs run from 1 to 2120 (the five tones of a syllable consecutive, tone 1
// first), Cantonese ones from 1 to 4176; 0 means none. Fields are in file order.

struct TMandSyllable {
    quint16 ms_ID = 0;
    QString ms_PinNum; // Pinyin with tone digit, "ü" as such (lü4), at most 7 characters
    QString ms_PinAcc; // Pinyin with tone mark (lǜ), at most 6 characters
    bool ms_HasChars = false;

    bool operator==(const TMandSyllable&) const = default;
};

struct TMandChar {
    qint32 mc_ID = 0;
    quint16 mc_msID = 0;
    quint16 mc_SimpCode = 0;
    quint16 mc_TradCode = 0;        // equal to mc_SimpCode where the forms agree
    quint16 mc_SimpTradSort = 0;    // rank among the rows of the same simplified character
    quint16 mc_TradSimpSort = 0;    // rank among the rows of the same traditional character
    quint16 mc_CantRomID = 0;       // Cantonese syllable of this reading of the traditional form
    quint16 mc_SimpRomTradSort = 0; // rank of the traditional form for this simplified + reading

    bool operator==(const TMandChar&) const = default;
};

struct TCantSyllable {
    quint16 cs_ID = 0;
    QString cs_YaleNum; // Yale with tone digit
    QString cs_YaleAcc; // Yale with tone marks
    QString cs_Lau;     // Sidney Lau with tone digit
    QString cs_Jyut;    // Jyutping with tone digit
    bool cs_HasChars = false;

    bool operator==(const TCantSyllable&) const = default;
};

struct TCantChar {
    qint32 cc_ID = 0;
    quint16 cc_csID = 0;
    quint16 cc_CharCode = 0;
    quint16 cc_CharSort = 0;  // rank among the readings of the character
    quint16 cc_MandRomID = 0; // Mandarin syllable that goes with this reading, 0 if none

    bool operator==(const TCantChar&) const = default;
};

struct TRadical {
    quint16 rad_ID = 0;
    quint16 rad_Strokes = 0;
    quint16 rad_CharType = 0; // as ci_CharType
    quint16 rad_CharCode = 0; // the character that shows the radical
    quint16 rad_RadCode = 0;  // the key by which characters refer to the radical

    bool operator==(const TRadical&) const = default;
};

struct TRadChar {
    quint16 rch_ID = 0;
    quint16 rch_RadicalCode = 0; // rad_RadCode of the radical
    quint16 rch_FurtherStrokes = 0;
    quint16 rch_CharType = 0;
    quint16 rch_CharCode = 0;

    bool operator==(const TRadChar&) const = default;
};

// ci_CharType bits: the character sets that offer the character.
enum TCharTypeBits : quint16 {
    ctSimplified = 1,
    ctTraditional = 2,
    ctCantonese = 4, // offered with a Cantonese scheme
    ctAll = 8,       // every character of the data; counts the character as Chinese
};

struct TCharInfo {
    quint16 ci_ID = 0;
    quint16 ci_CharCode = 0;
    quint16 ci_TotalStrokes = 0;
    quint16 ci_CharType = 0;

    bool operator==(const TCharInfo&) const = default;
};

// Index keys, one struct per index (TSortedIndex's TKeyOf).
namespace char_keys {
#define QV_INDEX_KEY(NAME, ROW, ...)                                                                         \
    struct NAME {                                                                                            \
        static auto Key(const ROW& r) { return std::tuple(__VA_ARGS__); }                                    \
    }
QV_INDEX_KEY(TMandSyllableID, TMandSyllable, r.ms_ID);
QV_INDEX_KEY(TPinNum, TMandSyllable, TCaselessKey{r.ms_PinNum});
QV_INDEX_KEY(TPinAcc, TMandSyllable, QStringView(r.ms_PinAcc));
QV_INDEX_KEY(TMandRomOrder, TMandChar, r.mc_msID, r.mc_ID);
QV_INDEX_KEY(TSimpCharOrder, TMandChar, r.mc_SimpCode, r.mc_SimpTradSort, r.mc_msID);
QV_INDEX_KEY(TTradCharOrder, TMandChar, r.mc_TradCode, r.mc_TradSimpSort, r.mc_msID);
QV_INDEX_KEY(TSimpRomTrad, TMandChar, r.mc_SimpCode, r.mc_msID, r.mc_SimpRomTradSort);
QV_INDEX_KEY(TCantSyllableID, TCantSyllable, r.cs_ID);
QV_INDEX_KEY(TYaleNum, TCantSyllable, QStringView(r.cs_YaleNum));
QV_INDEX_KEY(TYaleAcc, TCantSyllable, QStringView(r.cs_YaleAcc));
QV_INDEX_KEY(TLau, TCantSyllable, QStringView(r.cs_Lau));
QV_INDEX_KEY(TJyut, TCantSyllable, QStringView(r.cs_Jyut));
QV_INDEX_KEY(TCantRomOrder, TCantChar, r.cc_csID, r.cc_ID);
QV_INDEX_KEY(TCantCharOrder, TCantChar, r.cc_CharCode, r.cc_CharSort, r.cc_csID);
QV_INDEX_KEY(TMandCantOrder, TCantChar, r.cc_MandRomID, r.cc_CharCode);
QV_INDEX_KEY(TRadID, TRadical, r.rad_Strokes, r.rad_ID);
QV_INDEX_KEY(TRadCode, TRadical, r.rad_RadCode);
QV_INDEX_KEY(TRadCharRowID, TRadChar, r.rch_ID);
QV_INDEX_KEY(TRadCharCode, TRadChar, r.rch_CharCode, r.rch_ID);
QV_INDEX_KEY(TRadicalCode, TRadChar, r.rch_RadicalCode, r.rch_FurtherStrokes, r.rch_ID);
QV_INDEX_KEY(TCharInfoID, TCharInfo, r.ci_ID);
QV_INDEX_KEY(TStrokes, TCharInfo, r.ci_TotalStrokes, r.ci_ID);
QV_INDEX_KEY(TCharInfoCode, TCharInfo, r.ci_CharCode);
#undef QV_INDEX_KEY
} // namespace char_keys

// Each table holds its rows in load (file) order and its sorted indexes. After changing fRows,
// call RebuildIndexes. RebuildIndexes fails (false, with a message in `error`) when a unique index
// would hold a key twice; the table's indexes are then not to be trusted and loaders empty it.

// tblMandSyllables. The standing filter "ms_HasChars" (fFiltered) shows only the syllables that
// have characters; look-ups ignore it.
struct TMandSyllableTable {
    std::vector<TMandSyllable> Rows;
    TSortedIndex<TMandSyllable, char_keys::TMandSyllableID> idxSyllableID; // primary, unique
    TSortedIndex<TMandSyllable, char_keys::TPinNum> idxPinNum;             // case-insensitive
    TSortedIndex<TMandSyllable, char_keys::TPinAcc> idxPinAcc;
    bool Filtered = false;

    static const TTableBinding<TMandSyllable>& Binding();
    void Clear();
    [[nodiscard]] bool RebuildIndexes(QString* error = nullptr);
    bool IsVisible(const TMandSyllable& row) const { return !Filtered || row.ms_HasChars; }
};

// tblMandChars: one row per (character, Mandarin reading).
struct TMandCharTable {
    std::vector<TMandChar> Rows;
    TSortedIndex<TMandChar, char_keys::TMandRomOrder> idxRomOrder; // primary, unique
    TSortedIndex<TMandChar, char_keys::TSimpCharOrder> idxSimpCharOrder;
    TSortedIndex<TMandChar, char_keys::TTradCharOrder> idxTradCharOrder;
    TSortedIndex<TMandChar, char_keys::TSimpRomTrad> idxSimpRomTrad;

    static const TTableBinding<TMandChar>& Binding();
    void Clear();
    [[nodiscard]] bool RebuildIndexes(QString* error = nullptr);
};

// tblCantSyllables, with the standing filter "cs_HasChars" (fFiltered).
struct TCantSyllableTable {
    std::vector<TCantSyllable> Rows;
    TSortedIndex<TCantSyllable, char_keys::TCantSyllableID> idxSyllableID; // primary, unique
    TSortedIndex<TCantSyllable, char_keys::TYaleNum> idxYaleNum;
    TSortedIndex<TCantSyllable, char_keys::TYaleAcc> idxYaleAcc;
    TSortedIndex<TCantSyllable, char_keys::TLau> idxLau;
    TSortedIndex<TCantSyllable, char_keys::TJyut> idxJyut;
    bool Filtered = false;

    static const TTableBinding<TCantSyllable>& Binding();
    void Clear();
    [[nodiscard]] bool RebuildIndexes(QString* error = nullptr);
    bool IsVisible(const TCantSyllable& row) const { return !Filtered || row.cs_HasChars; }
};

// tblCantChars: one row per (character, Cantonese reading). idxMandCantOrder holds only the rows
// with a Mandarin syllable (cc_MandRomID > 0): the table's index filter.
struct TCantCharTable {
    std::vector<TCantChar> Rows;
    TSortedIndex<TCantChar, char_keys::TCantRomOrder> idxRomOrder;
    TSortedIndex<TCantChar, char_keys::TCantCharOrder> idxCharOrder;
    TSortedIndex<TCantChar, char_keys::TMandCantOrder> idxMandCantOrder;

    static const TTableBinding<TCantChar>& Binding();
    static bool FilterIndex(const TCantChar& row) { return row.cc_MandRomID > 0; }
    void Clear();
    [[nodiscard]] bool RebuildIndexes(QString* error = nullptr);
};

// tblRadicals.
struct TRadicalTable {
    std::vector<TRadical> Rows;
    TSortedIndex<TRadical, char_keys::TRadID> idxRadID; // primary, unique
    TSortedIndex<TRadical, char_keys::TRadCode> idxRadCode;

    static const TTableBinding<TRadical>& Binding();
    void Clear();
    [[nodiscard]] bool RebuildIndexes(QString* error = nullptr);
};

// tblRadChars: characters by radical.
struct TRadCharTable {
    std::vector<TRadChar> Rows;
    TSortedIndex<TRadChar, char_keys::TRadCharRowID> idxRowID;
    TSortedIndex<TRadChar, char_keys::TRadCharCode> idxCharCode;
    TSortedIndex<TRadChar, char_keys::TRadicalCode> idxRadicalCode;

    static const TTableBinding<TRadChar>& Binding();
    void Clear();
    [[nodiscard]] bool RebuildIndexes(QString* error = nullptr);
};

// tblCharInfo: per-character information.
struct TCharInfoTable {
    std::vector<TCharInfo> Rows;
    TSortedIndex<TCharInfo, char_keys::TCharInfoID> idxID; // unique
    TSortedIndex<TCharInfo, char_keys::TStrokes> idxStrokes;
    TSortedIndex<TCharInfo, char_keys::TCharInfoCode> idxCharCode; // unique

    static const TTableBinding<TCharInfo>& Binding();
    void Clear();
    [[nodiscard]] bool RebuildIndexes(QString* error = nullptr);
};

} // namespace qv
