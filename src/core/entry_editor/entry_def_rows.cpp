/*
 * Turns a dictionary entry's definitions into a flat, editable list of rows and back. Build writes
 * a header row for each listed language, followed by the definitions of the word and of the word
 * to paste from. The edit methods address rows by index and change only rows IsDefinition accepts,
 * so headers stay put. TakenDefinitions converts the rows back into definition records, dropping
 * empty and repeated ones.
 */
#include "core/entry_editor/entry_def_rows.h"

#include "core/dictionary/dictionary.h"

#include <algorithm>

namespace qv {

namespace {

// "name=id" of a language line; ID -1 when the line has none.
std::pair<QString, int> LanguageLine(const QString& line)
{
    // The last "=" splits the line, so a name may itself contain one: "English=1" gives
    // ("English", 1), while "Notes" and "X=abc" give ID -1.
    const qsizetype eq = line.lastIndexOf(u'=');
    bool ok = false;
    const int id = eq < 0 ? -1 : line.mid(eq + 1).trimmed().toInt(&ok);
    return {eq < 0 ? line : line.left(eq), ok ? id : -1};
}

TEntryDefRow DefinitionRow(const TDefsData& def, int language)
{
    TEntryDefRow row;
    row.Language = language;
    row.Text = def.DefText;
    row.POSID = def.POSID;
    row.CatID = def.CatID;
    row.Level = def.Level;
    row.Flags = def.Flags;
    row.Frequency = QString::number(def.Frequency);
    row.Rank = QString::number(def.Rank);
    row.Notes = def.Notes;
    return row;
}

// Surrounding blanks are ignored: " 12 " gives 12, while "" or "a" give the fallback.
int NumberOr(const QString& text, int fallback)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : fallback;
}

bool IsEmptyDefinition(const TEntryDefRow& row)
{
    return !row.IsLanguage && row.Text.isEmpty() && row.Notes.isEmpty();
}

} // namespace

void TEntryDefRows::Build(const TDictionary& dict, const QStringList& languageList, int wordID,
                          int pasteFromWordID)
{
    fRows.clear();
    for (const QString& line : languageList) {
        const auto [name, language] = LanguageLine(line);
        // Lines without a usable ID, or with one outside 1..DictLanguageCount, are skipped; a kept
        // language gets its header even when it has no definitions.
        if (language < 1 || language > DictLanguageCount)
            continue;
        TEntryDefRow header;
        header.IsLanguage = true;
        header.Language = language;
        header.Text = name;
        fRows.push_back(header);
        for (const int id : {wordID, pasteFromWordID}) {
            // Each ID is checked separately, so an invalid paste source adds nothing; equal IDs
            // add the definitions twice, and TakenDefinitions later drops the repeats.
            if (!dict.GetChinWordIsValid(id))
                continue;
            TDefsDataArray defs;
            dict.GetWordDefsDataArray(defs, id, language, false);
            for (const TDefsData& def : defs)
                fRows.push_back(DefinitionRow(def, language));
        }
    }
}

int TEntryDefRows::LanguageDefCount(int language) const
{
    return int(std::count_if(fRows.begin(), fRows.end(), [language](const TEntryDefRow& row) {
        return !row.IsLanguage && row.Language == language;
    }));
}

int TEntryDefRows::FirstLanguageRow() const
{
    return fRows.empty() ? -1 : 0;
}

void TEntryDefRows::SetText(int row, const QString& text)
{
    if (!IsDefinition(row))
        return;
    TEntryDefRow& def = fRows[std::size_t(row)];
    // Def_UserAmended is set only when the text really changes, and it is never cleared here.
    if (def.Text != text)
        def.Flags |= Def_UserAmended;
    def.Text = text;
}

void TEntryDefRows::SetCell(int row, int column, const QString& value)
{
    if (!IsDefinition(row))
        return;
    TEntryDefRow& def = fRows[std::size_t(row)];
    switch (column) {
    case edcText:
        SetText(row, value);
        break;
    case edcPOS:
        // Non-numbers become 0, and each code is held within 0..255, the range of the byte it is
        // stored in.
        def.POSID = std::clamp(NumberOr(value, 0), 0, 255);
        break;
    case edcCategory:
        def.CatID = std::clamp(NumberOr(value, 0), 0, 255);
        break;
    case edcLevel:
        def.Level = std::clamp(NumberOr(value, 0), 0, DictMaxLevel);
        break;
    case edcFlags:
        // Unreadable input keeps the current flags rather than clearing them.
        def.Flags = std::clamp(NumberOr(value, def.Flags), 0, 255);
        break;
    case edcFrequency:
        def.Frequency = value;
        break;
    case edcRank:
        def.Rank = value;
        break;
    case edcNotes:
        def.Notes = value;
        break;
    default:
        break;
    }
}

void TEntryDefRows::ToggleFlag(int row, int flag)
{
    if (IsDefinition(row))
        fRows[std::size_t(row)].Flags ^= flag;
}

int TEntryDefRows::AddDefinition(int selectedRow, int rank)
{
    selectedRow = std::clamp(selectedRow, 0, std::max(0, Count() - 1));
    if (fRows.empty())
        return -1;
    const int language = fRows[std::size_t(selectedRow)].Language;
    // Empty rows that are not the first of their language go first; the selection follows its row.
    int kept = -1;
    std::vector<TEntryDefRow> rows;
    for (int i = 0; i < Count(); ++i) {
        const TEntryDefRow& row = fRows[std::size_t(i)];
        const bool firstOfLanguage = i > 0 && fRows[std::size_t(i - 1)].IsLanguage;
        if (i != selectedRow && IsEmptyDefinition(row) && !firstOfLanguage)
            continue;
        if (i <= selectedRow)
            kept = int(rows.size());
        rows.push_back(row);
    }
    fRows = std::move(rows);
    TEntryDefRow added;
    added.Language = language;
    added.Rank = QString::number(rank);
    // Example: rows [header, empty, "a", empty, header] with row 2 selected drop row 3 (row 1
    // stays as the first of its language), kept ends at 2, and the new row goes in at 3, before
    // the second header, with the selected row's language.
    const int at = kept + 1;
    fRows.insert(fRows.begin() + at, added);
    return at;
}

int TEntryDefRows::MoveDefinition(int row, int delta)
{
    const int to = row + delta;
    // A row moves only by swapping with a definition of the same language, so it never crosses a
    // header; otherwise the unchanged index comes back.
    if (!IsDefinition(row) || !IsDefinition(to) || Row(to).Language != Row(row).Language)
        return row;
    std::swap(fRows[std::size_t(row)], fRows[std::size_t(to)]);
    return to;
}

void TEntryDefRows::RemoveDefinition(int row)
{
    if (IsDefinition(row))
        fRows.erase(fRows.begin() + row);
}

void TEntryDefRows::CopyToCellsBelow(int row, int column)
{
    if (!IsDefinition(row) || column < edcPOS || column > edcFrequency)
        return;
    const TEntryDefRow& from = fRows[std::size_t(row)];
    // Copies into every later definition row, across later languages too, skipping only headers; a
    // column in range but not named copies the frequency.
    for (std::size_t i = std::size_t(row) + 1; i < fRows.size(); ++i) {
        TEntryDefRow& to = fRows[i];
        if (to.IsLanguage)
            continue;
        switch (column) {
        case edcPOS:
            to.POSID = from.POSID;
            break;
        case edcCategory:
            to.CatID = from.CatID;
            break;
        case edcLevel:
            to.Level = from.Level;
            break;
        case edcFlags:
            to.Flags = from.Flags;
            break;
        default:
            to.Frequency = from.Frequency;
            break;
        }
    }
}

TDefsDataArray TEntryDefRows::TakenDefinitions() const
{
    const bool anyText = std::any_of(fRows.begin(), fRows.end(), [](const TEntryDefRow& row) {
        return !row.IsLanguage && !IsEmptyDefinition(row);
    });
    TDefsDataArray defs;
    for (const TEntryDefRow& row : fRows) {
        if (row.IsLanguage)
            continue;
        // When any row has text or notes, only those rows are taken; otherwise a blank row is kept
        // only as its language's sole definition.
        const bool take = anyText ? !IsEmptyDefinition(row) : LanguageDefCount(row.Language) == 1;
        // A row with the same language, text and notes as one already taken is dropped, so the
        // first one wins.
        const bool seen = std::any_of(defs.begin(), defs.end(), [&row](const TDefsData& def) {
            return def.Language == row.Language && def.DefText == row.Text && def.Notes == row.Notes;
        });
        if (!take || seen)
            continue;
        TDefsData def;
        def.DefText = row.Text;
        def.Notes = row.Notes;
        // An unreadable rank becomes EntryDefNoRank, and a negative or unreadable frequency
        // becomes 0.
        def.Rank = NumberOr(row.Rank, EntryDefNoRank);
        def.Frequency = std::max(0, NumberOr(row.Frequency, 0));
        def.Language = std::uint8_t(row.Language);
        def.Level = std::uint8_t(row.Level);
        def.Flags = std::uint8_t(row.Flags);
        def.POSID = std::uint8_t(row.POSID);
        def.CatID = std::uint8_t(row.CatID);
        defs.push_back(def);
    }
    return defs;
}

} // namespace qv
