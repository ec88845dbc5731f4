/*
 * Keeps editable copies of the dictionary's language, part-of-speech and category lists as rows of
 * an ID with texts, read from the dictionary's "text=ID" lines when the editor is made. Every edit
 * of the copies sets the changed flag. Removing a language, removing or re-assigning a name and
 * clearing a user flag call the dictionary at once, while Apply alone rebuilds the three lists
 * from the copies and marks the dictionary unsaved. New rows get the lowest ID not yet used, up to
 * the list's limit.
 */
#include "core/dictionary/name_list_editor.h"

#include "core/dictionary/dictionary.h"

#include <algorithm>

namespace qv {

namespace {

using namespace Qt::StringLiterals;

// The ID is read after the last "=". Lines without one or without a number are skipped, as are
// name-list lines with ID 0 (the "- (-)=0" row that Apply writes). A language's name is the text
// before the "=".
std::vector<TNameRow> ReadRows(const QStringList& Lines, bool Names)
{
    std::vector<TNameRow> rows;
    for (const QString& line : Lines) {
        const qsizetype equals = line.lastIndexOf(u'=');
        bool ok = false;
        const int id = equals < 0 ? 0 : line.mid(equals + 1).trimmed().toInt(&ok);
        if (!ok || (Names && id == 0))
            continue;
        if (!Names) {
            rows.push_back({id, line.left(equals), QString()});
            continue;
        }
        rows.push_back(
            {id, TDictionary::CPIDToFullText(id, Lines).trimmed(), TDictionary::CPIDToShortText(id, Lines)});
    }
    return rows;
}

// Checks 1, 2, ... in turn against every row: IDs 1, 2, 4 give 3. Returns -1 when 1..Highest are
// all used.
int LowestFreeID(const std::vector<TNameRow>& Rows, int Highest)
{
    for (int id = 1; id <= Highest; ++id) {
        if (std::none_of(Rows.begin(), Rows.end(), [&](const TNameRow& row) { return row.ID == id; }))
            return id;
    }
    return -1;
}

// A row the user has not named yet: "Part of Speech 7" / "POS7", "Category 7" / "Cat7".
TNameRow NewNameRow(TNameListKind Kind, int ID)
{
    const bool pos = Kind == TNameListKind::PartsOfSpeech;
    const QString number = QString::number(ID);
    return {ID, (pos ? u"Part of Speech "_s : u"Category "_s) + number, (pos ? u"POS"_s : u"Cat"_s) + number};
}

bool ValidRow(const std::vector<TNameRow>& Rows, int Row)
{
    return Row >= 0 && Row < int(Rows.size());
}

} // namespace

TNameListEditor::TNameListEditor(TDictionary& Dict, int DisplayLanguageCount)
    : fDict(Dict), fLanguages(ReadRows(Dict.LanguageList, false)), fPOS(ReadRows(Dict.POSList, true)),
      fCategories(ReadRows(Dict.CategoryList, true)), fDisplayLanguageCount(DisplayLanguageCount)
{
}

int TNameListEditor::DisplayLanguageCount() const
{
    // With fewer than two languages only one can be shown, whatever is stored.
    return fLanguages.size() < 2 ? 1 : std::clamp(fDisplayLanguageCount, 1, 2);
}

void TNameListEditor::SetDisplayLanguageCount(int Count)
{
    // Marks the editor changed even when Count equals the current value.
    fDisplayLanguageCount = std::clamp(Count, 1, 2);
    fChanged = true;
}

void TNameListEditor::RenameLanguage(int Row, const QString& Name)
{
    // Blank names are ignored and names are stored trimmed.
    if (!ValidRow(fLanguages, Row) || Name.trimmed().isEmpty())
        return;
    fLanguages[std::size_t(Row)].FullText = Name.trimmed();
    fChanged = true;
}

// "NewLanguage", then "NewLanguage2", "NewLanguage3" ...: a final digit 0-8 is raised, otherwise
// "2" is appended.
QString TNameListEditor::UniqueLanguageName(QString Name) const
{
    // Names are compared without case. A final "9" is not raised: "Lang9" becomes "Lang92".
    const auto taken = [&](const QString& name) {
        return std::any_of(fLanguages.begin(), fLanguages.end(), [&](const TNameRow& row) {
            return row.FullText.compare(name, Qt::CaseInsensitive) == 0;
        });
    };
    while (taken(Name)) {
        const QChar last = Name.back();
        if (last >= u'0' && last <= u'8')
            Name.back() = QChar(last.unicode() + 1);
        else
            Name += u'2';
    }
    return Name;
}

void TNameListEditor::AddLanguage()
{
    if (!CanAddLanguage())
        return;
    // CanAddLanguage leaves at most three rows, so one of the IDs 1..4 is free and LowestFreeID
    // cannot return -1 here.
    fLanguages.push_back(
        {LowestFreeID(fLanguages, MaxLanguages), UniqueLanguageName(u"NewLanguage"_s), QString()});
    fChanged = true;
}

int TNameListEditor::LanguageDefCount(int Row) const
{
    return ValidRow(fLanguages, Row) ? fDict.GetDefCount(fLanguages[std::size_t(Row)].ID) : 0;
}

void TNameListEditor::RemoveLanguage(int Row)
{
    if (!CanRemoveLanguage() || !ValidRow(fLanguages, Row))
        return;
    // The definitions are deleted before Apply, so leaving the dialog without applying keeps the
    // deletion but not the row's removal.
    fDict.DeleteDefs(fLanguages[std::size_t(Row)].ID);
    fLanguages.erase(fLanguages.begin() + Row);
    fChanged = true;
}

void TNameListEditor::MoveLanguage(int Row, int Step)
{
    // Moving past either end (the first row up, the last row down) does nothing.
    const int target = Row + Step;
    if (!ValidRow(fLanguages, Row) || !ValidRow(fLanguages, target))
        return;
    std::swap(fLanguages[std::size_t(Row)], fLanguages[std::size_t(target)]);
    fChanged = true;
}

std::vector<TNameRow>& TNameListEditor::NameRows(TNameListKind Kind)
{
    return Kind == TNameListKind::PartsOfSpeech ? fPOS : fCategories;
}

const std::vector<TNameRow>& TNameListEditor::Names(TNameListKind Kind) const
{
    return Kind == TNameListKind::PartsOfSpeech ? fPOS : fCategories;
}

void TNameListEditor::EditName(TNameListKind Kind, int Row, const QString& FullText, const QString& ShortText)
{
    std::vector<TNameRow>& rows = NameRows(Kind);
    if (!ValidRow(rows, Row))
        return;
    rows[std::size_t(Row)].FullText = FullText.trimmed();
    rows[std::size_t(Row)].ShortText = ShortText.trimmed();
    fChanged = true;
}

bool TNameListEditor::AddName(TNameListKind Kind)
{
    std::vector<TNameRow>& rows = NameRows(Kind);
    const int id = LowestFreeID(rows, MaxNameID);
    if (id < 0)
        return false;
    rows.push_back(NewNameRow(Kind, id));
    fChanged = true;
    return true;
}

int TNameListEditor::NameDefCount(TNameListKind Kind, int Row, int Language) const
{
    const std::vector<TNameRow>& rows = Names(Kind);
    if (!ValidRow(rows, Row))
        return 0;
    // The counts hold 256 entries for each language: parts of speech for languages 1-4 in blocks
    // 0-3, categories in blocks 4-7. Category ID 5 in language 2 is entry (4 + 1) * 256 + 5 =
    // 1285. Language 0 adds all four.
    TDictDefCounts counts;
    fDict.GetCPDefCounts(counts);
    const int id = rows[std::size_t(Row)].ID;
    const int firstBlock = Kind == TNameListKind::PartsOfSpeech ? 0 : 4;
    int total = 0;
    for (int language = 1; language <= 4; ++language) {
        if (Language == 0 || Language == language)
            total += counts[std::size_t((firstBlock + language - 1) * 256 + id)];
    }
    return total;
}

void TNameListEditor::RemoveName(TNameListKind Kind, int Row)
{
    std::vector<TNameRow>& rows = NameRows(Kind);
    if (!ValidRow(rows, Row))
        return;
    const int id = rows[std::size_t(Row)].ID;
    // The row's definitions in every language (0) get ID 0, so they have none, before the row
    // goes.
    if (Kind == TNameListKind::PartsOfSpeech)
        fDict.ReassignPOS(id, 0, 0);
    else
        fDict.ReassignCat(id, 0, 0);
    rows.erase(rows.begin() + Row);
    fChanged = true;
}

bool TNameListEditor::ReassignName(TNameListKind Kind, int Row, int NewID, int Language)
{
    std::vector<TNameRow>& rows = NameRows(Kind);
    // NewID 0 is allowed and means "none".
    if (!ValidRow(rows, Row) || NewID < 0 || NewID > MaxNameID || NewID == rows[std::size_t(Row)].ID)
        return false;
    const int oldID = rows[std::size_t(Row)].ID;
    // An ID that no row has yet gets a row with the default names, so that Apply writes a list
    // entry for the definitions now using it.
    const bool known =
        NewID == 0 || std::any_of(rows.begin(), rows.end(), [&](const TNameRow& r) { return r.ID == NewID; });
    if (!known)
        rows.push_back(NewNameRow(Kind, NewID));
    if (Kind == TNameListKind::PartsOfSpeech)
        fDict.ReassignPOS(oldID, NewID, Language);
    else
        fDict.ReassignCat(oldID, NewID, Language);
    fChanged = true;
    return true;
}

void TNameListEditor::ClearUserFlag(int Flag)
{
    fDict.ClearUserFlag(Flag, 0);
    fChanged = true;
}

// Languages are written in row order, so moves made by MoveLanguage are kept. The name lists are
// written from ID-sorted copies, each starting with the ID 0 row that ReadRows skips, so the
// editor's own row order is unchanged.
void TNameListEditor::Apply()
{
    QStringList languages;
    for (const TNameRow& row : fLanguages)
        languages << row.FullText + u'=' + QString::number(row.ID);
    fDict.LanguageList = languages;
    for (TNameListKind kind : {TNameListKind::PartsOfSpeech, TNameListKind::Categories}) {
        std::vector<TNameRow> rows = Names(kind);
        std::sort(rows.begin(), rows.end(), [](const TNameRow& a, const TNameRow& b) { return a.ID < b.ID; });
        QStringList& list = kind == TNameListKind::PartsOfSpeech ? fDict.POSList : fDict.CategoryList;
        list = QStringList{u"- (-)=0"_s};
        for (const TNameRow& row : rows)
            fDict.CPAddRow(list, row.FullText, row.ShortText, row.ID);
    }
    fDict.SetSaved(false);
    fChanged = false;
}

} // namespace qv
