#pragma once

#include "core/dictionary/dictionary_types.h"

#include <QString>
#include <QStringList>
#include <vector>

// The definitions grid of the entry editor: one language row per definition language, each
// followed by the definitions of that language.
namespace qv {

class TDictionary;

// The grid's columns.
enum TEntryDefColumn : int {
    edcLanguage = 0, // the language ID, on language rows only (hidden)
    edcText = 1,
    edcPOS = 2,
    edcCategory = 3,
    edcLevel = 4,
    edcFlags = 5, // shown as flag letters, never edited
    edcFrequency = 6,
    edcRank = 7,
    edcNotes = 8,
    edcColumnCount = 9,
};

// Rank of a definition whose rank cell holds no number.
inline constexpr int EntryDefNoRank = 100000000;

// One row. Language rows carry the language's name in Text.
struct TEntryDefRow {
    bool IsLanguage = false;
    int Language = 0; // the group's language on every row
    QString Text;
    int POSID = 0;
    int CatID = 0;
    int Level = 0;
    int Flags = Def_UserAmended;
    QString Frequency = QStringLiteral("0");
    QString Rank;
    QString Notes;
};

class TEntryDefRows {
public:
    // The language rows of `languageList` ("name=id", IDs 1 to 4, in list order), each followed
    // by the definitions of `wordID` in that language and then those of `pasteFromWordID` (when
    // valid words).
    void Build(const TDictionary& dict, const QStringList& languageList, int wordID, int pasteFromWordID);

    const std::vector<TEntryDefRow>& Rows() const { return fRows; }
    int Count() const { return int(fRows.size()); }
    const TEntryDefRow& Row(int row) const { return fRows[std::size_t(row)]; }
    bool IsDefinition(int row) const { return row >= 0 && row < Count() && !Row(row).IsLanguage; }
    // The number of definition rows of a language.
    int LanguageDefCount(int language) const;
    // The language row of the first language, -1 when there is none.
    int FirstLanguageRow() const;

    // Sets the text of a definition and marks it amended by the user.
    void SetText(int row, const QString& text);
    // Sets another cell of a definition (part of speech, category and level as numbers).
    void SetCell(int row, int column, const QString& value);
    void ToggleFlag(int row, int flag);
    // Removes the empty definition rows that are not the first of their language, then inserts
    // a definition after `selectedRow` in its language, ranked `rank`. Returns the new row.
    int AddDefinition(int selectedRow, int rank);
    // Moves a definition one place up (-1) or down (+1) within its language; the row it went
    // to, or `row` when it could not move.
    int MoveDefinition(int row, int delta);
    void RemoveDefinition(int row);
    // Copies the cell (part of speech to frequency) into every definition row below.
    void CopyToCellsBelow(int row, int column);

    // The definitions a save writes: rows with text or notes, each once per language with the
    // same text and notes; when no row has either, the empty rows alone in their language.
    TDefsDataArray TakenDefinitions() const;

private:
    std::vector<TEntryDefRow> fRows;
};

} // namespace qv
