#pragma once

// The rows of dictionary exchange files: the header and rows of the own tab-separated format and
// the lines of the CEDICT format, read into a word record with its definitions, then tidied and
// checked before they are matched against the dictionary.

#include "core/dictionary/dictionary_types.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

namespace qv {

class TdmCharData;

// The kinds of column of the own format's header.
enum class TImportColumn {
    None,
    Traditional,
    Simplified,
    Mandarin,
    Cantonese,
    Level,
    Rank,
    Frequency,
    SegFrequency,
    SegSuffix,
    Definitions,
};

struct TImportHeaderColumn {
    TImportColumn Kind = TImportColumn::None;
    int Scheme = 0;    // romanization columns: 0 (raw), 1, 2, 21, 22, 24 or 26
    bool Plus = false; // "+" before the name: the column takes no part in matching
};

inline constexpr int ImportMaxColumns = 15;

struct TImportHeader {
    std::vector<TImportHeaderColumn> Columns;

    [[nodiscard]] bool Has(TImportColumn Kind) const;
    // Characters and a romanization column: the header can make entries.
    [[nodiscard]] bool Usable() const;
};

// One import row after parsing: the word with its definitions. The "+" marks of the four texts
// are kept apart from the texts, so that the tidying and checks see the texts alone.
struct TImportRow {
    TChinWordData Word;
    TDefsDataArray Defs;
    bool PlusSimp = false;
    bool PlusTrad = false;
    bool PlusMand = false;
    bool PlusCant = false;
};

// What the definitions of a row are read with: their language and, for the own format's
// attribute items, the name lists whose short texts "P=" and "C=" may name.
struct TImportDefContext {
    int Language = 1;
    const QStringList* POSList = nullptr;
    const QStringList* CategoryList = nullptr;
};

// Own format: the header's columns (at most 15, split strictly at tabs, names compared without
// case by their beginning).
[[nodiscard]] TImportHeader ParseImportHeader(QStringView Header);
// Own format: one row by the header. False when it has neither traditional nor simplified
// characters.
[[nodiscard]] bool ParseTabRow(const TdmCharData& Data, QStringView Row, const TImportHeader& Header,
                               const TImportDefContext& Context, TImportRow& Result);
// The definitions cell of the own format ("text< P=v R=12 >{notes}/text").
[[nodiscard]] TDefsDataArray ParseDefsCell(QStringView Cell, const TImportDefContext& Context);
// CEDICT: "trad simp [pin1 yin1] /def/def/". False when the line is a comment, has no
// characters, no Mandarin or no definition.
[[nodiscard]] bool ParseCEDictRow(QStringView Row, int Language, TImportRow& Result);

// Moves a final "{...}" of the definition's text into its notes. With Escaped a brace after a
// backslash is text (the own format's escapes).
void SplitDefNotes(TDefsData& Def, bool Escaped = false);
// Drops empty and cross-reference definitions and marks "Lit."/"Fig."; English tells whether the
// definitions' language takes the English rules.
void CleanImportDefs(TDefsDataArray& Defs, bool English);
// Trims every text and note and cuts them to the store's limits in UTF-8 bytes, at a character
// boundary.
void CutImportDefTexts(TDefsDataArray& Defs);

// Tidies the texts of a parsed row: unchecked values, erhua, romanization punctuation and word
// divisions, character variants, full-width and small forms, dots and dashes, and the citation
// tones of 一 and 不.
void NormalizeImportRow(TImportRow& Row);
// Copies the word divisions (capitals, "-", "_") of the romanization that has them to the other.
void CopyRomWordDivisions(QString& Mandarin, QString& Cantonese);

// Why a row cannot make an entry.
enum class TImportRowFault {
    None,
    Invalid,    // a rule of the dictionary's texts is broken
    OutsideBmp, // characters beyond U+FFFF, which the dictionary's character positions cannot hold
};
[[nodiscard]] TImportRowFault CheckImportWord(const TdmCharData& Data, const TChinWordData& Word);
[[nodiscard]] bool IsValidImportWord(const TdmCharData& Data, const TChinWordData& Word);

// A line looks like CEDICT: no tab, " [" then "] " then "/".
[[nodiscard]] bool LooksLikeCEDictLine(QStringView Line);
// 2 when the first lines (at most 501, stopping once either count passes 10) look more like
// CEDICT than not, else 1 (the own format).
[[nodiscard]] int DetectImportFileType(const QStringList& Rows);

} // namespace qv
