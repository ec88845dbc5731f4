#pragma once

#include "core/shell/result_row_html.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace qv {

class TDictionary;
class TQVOptions;

// The most rows the results grid shows.
inline constexpr int kMaxResultRows = 1000;
// The status text when a search found more words than are shown.
QString TruncatedResultsText(int shown, int found);

// An ID of a results row: a word ID from 1 to the word count, or the negated character code of a
// single character that the dictionary lacks (-65535 to -33).
bool IsResultRowID(int id, int wordCount);
bool IsCharacterRowID(int id);

// What results rows show, from the settings and the target.
struct TResultTextSettings {
    int CharSet = 1; // 2 traditional, else simplified
    int RomScheme = 1;
    int OtherRomScheme = 0;   // the other language's scheme when both readings are shown, else 0
    bool SimpAndTrad = false; // the other form beside the characters when they differ
    int MainLanguage = 1;
    int SubLanguage = 0; // the second display language; 0 for none
    QString SubLanguageName;
    bool SelectableDefs = false; // definitions as links (definitions are inserted, or the own editor)
    int OverrideFinalTone = 255; // 2 or 4 for words ending in 一 or 不

    // The settings in force; `LanguageList` names the second language, `OwnEditorTarget` makes the
    // definitions selectable whatever the settings say.
    static TResultTextSettings FromOptions(const TQVOptions& Options, const QStringList& LanguageList,
                                           bool OwnEditorTarget, int OverrideFinalTone);
};

// The texts of a results row and its plain columns.
struct TResultRowData {
    TResultRowTexts Texts; // column 1's pieces
    QString Chars;         // column 2: the characters shown
    QString Trad;          // column 3: the traditional form
    QString Romanization;  // column 4: as displayed
    QString Defs;          // column 5: the main language's definitions
};

// Reads a row's texts from the dictionary. A character row gets its character alone, marked as
// not found. With selectable definitions, those `defMask` chooses are shown bold.
TResultRowData LoadResultRow(TDictionary& dict, int id, const TResultTextSettings& settings,
                             const QString& defMask = {});

// The rows of the results grid: their IDs and, once a row was shown, its texts.
class TResultList {
public:
    // Replaces the rows with the valid IDs among `ids`, at most kMaxResultRows of them, sorted by
    // rank (stable); answers how many valid IDs were given (more than the rows when cut). With
    // `defIDs` (one per ID: the definition that found the word) the rows are definitions' rows,
    // sorted by the definitions' ranks.
    int SetWordIDs(const std::vector<int>& ids, TDictionary& dict, const std::vector<int>& defIDs = {});
    // Appends a row without sorting (the words of a phrase keep their order). False when the ID is
    // not valid or the grid is full. The list then no longer counts as sorted by rank.
    bool AppendRow(int id, TDictionary& dict);
    // Gives every row the ID `newID` answers for its ID; rows answered 0 are removed. Texts are read
    // again.
    void RemapIDs(const std::function<int(int id)>& newID);
    // Reads the ranks again and sorts the rows by them (after a rank moved).
    void SortByRank(TDictionary& dict);
    // Whether the rows stand in rank order (a search), not in the order of a text (a phrase, the
    // clipboard).
    bool RankSorted() const { return fRankSorted; }
    void Clear();
    // Forgets the texts read so far: they are read again, in the display settings then in force.
    void RefreshAll();
    void RefreshRow(int row);

    int RowCount() const { return int(fRows.size()); }
    int RowID(int row) const { return fRows[std::size_t(row)].ID; }
    // The definition that found the row's word on the definitions page; 0 for none.
    int RowDefID(int row) const { return fRows[std::size_t(row)].DefID; }
    // Which of the row's main-language definitions are chosen ("1" per chosen one); empty: all.
    const QString& RowDefMask(int row) const { return fRows[std::size_t(row)].DefMask; }
    // The row shows its chosen definitions bold: its texts are read again.
    void SetRowDefMask(int row, const QString& mask)
    {
        fRows[std::size_t(row)].DefMask = mask;
        fRows[std::size_t(row)].Data.reset();
    }
    // The row's texts, read on first use.
    const TResultRowData& Row(int row, TDictionary& dict, const TResultTextSettings& settings);
    // The first row of the word; -1 when no row has it.
    int RowOfID(int id) const;

private:
    struct TRow {
        int ID = 0;
        unsigned Order = 0; // the hidden ordering column: the word's (or definition's) rank
        std::optional<TResultRowData> Data;
        int DefID = 0;
        QString DefMask;
    };
    static unsigned OrderOf(const TRow& row, TDictionary& dict);
    std::vector<TRow> fRows;
    bool fRankSorted = true;
};

} // namespace qv
