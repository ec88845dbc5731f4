#pragma once

#include "core/chardata/table_binding.h"
#include "core/chardata/table_index.h"
#include "core/patterns/pattern_row_index.h"

#include <QString>
#include <vector>

namespace qv {

// The rows of the two pattern tables. Texts are UTF-16; a split ("segment pattern") is a decimal
// number with one digit per word, each the word's length in characters (21 = a two-character
// word, then a one-character word).

// A phrase with a fixed split (tblCustomSegments).
struct TCustomSegment {
    QString segSimpChars; // simplified characters, at most 10
    QString segTradChars; // traditional characters, at most 10
    qint32 segPattern = 0;

    bool operator==(const TCustomSegment&) const = default;
};

// A romanization pattern (tblRomPatterns). The pattern texts may hold the wildcards "#" (one
// numeral), "^" (any one character) and "*" (a run of characters).
struct TRomPattern {
    QString ropSimp;        // simplified pattern text, at most 10
    QString ropTrad;        // traditional pattern text, at most 10
    QString ropMand;        // raw Mandarin, segments separated by "/", at most 80
    QString ropCant;        // raw Cantonese, likewise
    QString ropPunctBefore; // pattern for the punctuation before the text, at most 5
    QString ropPunctAfter;  // pattern for the punctuation after the text, at most 5
    qint32 ropSegPattern = 0;

    bool operator==(const TRomPattern&) const = default;
};

// The longest texts the fields hold.
inline constexpr int PatternCharsSize = 10;
inline constexpr int PatternRomSize = 80;
inline constexpr int PatternPunctSize = 5;

namespace pattern_keys {
struct TSegSimp {
    static auto Key(const TCustomSegment& r)
    {
        return std::tuple(QStringView(r.segSimpChars), QStringView(r.segTradChars));
    }
};
struct TSegTrad {
    static auto Key(const TCustomSegment& r)
    {
        return std::tuple(QStringView(r.segTradChars), QStringView(r.segSimpChars));
    }
};
struct TRopSimp {
    static auto Key(const TRomPattern& r)
    {
        return std::tuple(QStringView(r.ropSimp), QStringView(r.ropTrad), QStringView(r.ropPunctBefore),
                          QStringView(r.ropPunctAfter));
    }
};
struct TRopTrad {
    static auto Key(const TRomPattern& r)
    {
        return std::tuple(QStringView(r.ropTrad), QStringView(r.ropSimp), QStringView(r.ropPunctBefore),
                          QStringView(r.ropPunctAfter));
    }
};
} // namespace pattern_keys

// Each table keeps its rows in the order they were read or added and two unique indexes. After
// changing fRows call RebuildIndexes, which fails (false, with a message in `error`) when a unique
// index would hold a key twice.

struct TCustomSegmentTable {
    std::vector<TCustomSegment> Rows;
    TSortedIndex<TCustomSegment, pattern_keys::TSegSimp> idxSimp; // unique
    TSortedIndex<TCustomSegment, pattern_keys::TSegTrad> idxTrad; // unique

    static const TTableBinding<TCustomSegment>& Binding();
    void Clear();
    [[nodiscard]] bool RebuildIndexes(QString* error = nullptr);
};

struct TRomPatternTable {
    std::vector<TRomPattern> Rows;
    TSortedIndex<TRomPattern, pattern_keys::TRopSimp> idxSimp; // unique
    TSortedIndex<TRomPattern, pattern_keys::TRopTrad> idxTrad; // unique
    // The rows whose key begins with a wildcard, filed for the pattern queries (rebuilt with the
    // indexes; positions are in the order of idxSimp and idxTrad respectively).
    TPatternRowIndex SimpWildcards;
    TPatternRowIndex TradWildcards;

    static const TTableBinding<TRomPattern>& Binding();
    void Clear();
    [[nodiscard]] bool RebuildIndexes(QString* error = nullptr);
};

// What is wrong with a row before it enters a table: a text longer than its field, or a TAB or
// line break, which the file formats cannot hold. Empty when the row is fine.
QString CheckCustomSegment(const TCustomSegment& row);
QString CheckRomPattern(const TRomPattern& row);

} // namespace qv
