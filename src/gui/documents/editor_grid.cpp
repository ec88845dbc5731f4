/*
 * Presents the document's words as a table for the word grid and lets the user filter, sort and
 * edit them. TDocGridModel gives one row per word, keeping the word count in fRows, and builds its
 * columns in Refresh from the document's languages, romanizations and definition slots. Callers
 * must call Refresh or WordsChanged after the words change so that fRows stays in step. Cell edits
 * go through setData, which writes the word, locks its content and emits WordEdited.
 * TDocGridFilter sits over the model: it keeps rows that match every column condition and, in
 * distinct mode, only the first word of each distinct text, and it sorts by column text or by one
 * of the word-based options.
 */
#include "gui/documents/editor_grid.h"

#include "core/editor/grid_filter.h"

#include <QHash>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace qv {

TDocGridModel::TDocGridModel(TQVDocument& Doc, QObject* parent) : QAbstractTableModel(parent), fDoc(Doc) {}

// Columns are rebuilt in a fixed order inside a model reset. The four text columns always come
// first, then the second script, the romanizations and one column per existing definition slot,
// with Info last when ShowInfo is set. A SubLanguage of 2 titles its column "Traditional"; any
// other non-zero value gives "Simplified".
void TDocGridModel::Refresh(bool ShowInfo)
{
    beginResetModel();
    fColumns.clear();
    fColumns.push_back({TGridColumn::WordID, 0, u"#"_s});
    fColumns.push_back({TGridColumn::LeadPunct, 0, u"Lead"_s});
    fColumns.push_back({TGridColumn::MainText, 0, u"Text"_s});
    fColumns.push_back({TGridColumn::TrailPunct, 0, u"Trail"_s});
    if (fDoc.SubLanguage() != 0)
        fColumns.push_back(
            {TGridColumn::SubText, 0, fDoc.SubLanguage() == 2 ? u"Traditional"_s : u"Simplified"_s});
    if (fDoc.MainRomanization() != 0)
        fColumns.push_back({TGridColumn::MainRom, 0, u"Romanization"_s});
    if (fDoc.SubRomanization() != 0)
        fColumns.push_back({TGridColumn::SubRom, 0, u"Romanization 2"_s});
    for (int slot = 1; slot <= kDefSlotCount; ++slot)
        if (fDoc.GetDefLangExists(slot))
            fColumns.push_back({TGridColumn::Defs, slot, fDoc.GetDefLanguageName(slot)});
    if (ShowInfo)
        fColumns.push_back({TGridColumn::Info, 0, u"Info"_s});
    fRows = fDoc.WordCount();
    endResetModel();
}

void TDocGridModel::WordsChanged(int First, int Last)
{
    // A changed word count resets the whole model, since rows were added or removed.
    if (fDoc.WordCount() != fRows) {
        beginResetModel();
        fRows = fDoc.WordCount();
        endResetModel();
        return;
    }
    if (First < 0 || fRows == 0)
        return;
    // The range is clamped to existing rows, so with 10 rows, First 12 and Last 15 repaint only
    // row 9. A negative First or an empty grid repaints nothing.
    emit dataChanged(index(std::min(First, fRows - 1), 0),
                     index(std::clamp(Last, 0, fRows - 1), columnCount() - 1));
}

// A DefSlot of 0 finds the first definition column of any slot. The result is -1 when the model
// has no such column.
int TDocGridModel::ColumnOf(TGridColumn Kind, int DefSlot) const
{
    for (std::size_t i = 0; i < fColumns.size(); ++i)
        if (fColumns[i].Kind == Kind &&
            (Kind != TGridColumn::Defs || DefSlot == 0 || fColumns[i].DefSlot == DefSlot))
            return int(i);
    return -1;
}

int TDocGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : fRows;
}

int TDocGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(fColumns.size());
}

QString TDocGridModel::CellText(const TQVWord& Word, const TColumn& Column, bool Raw) const
{
    switch (Column.Kind) {
    case TGridColumn::WordID:
        // The word number is returned by data, not here.
        return {};
    case TGridColumn::LeadPunct:
        return Word.LeadPunct();
    case TGridColumn::MainText:
        return Word.MainText();
    case TGridColumn::TrailPunct:
        return Word.TrailPunct();
    case TGridColumn::SubText:
        return Word.SubText();
    case TGridColumn::MainRom:
        return Raw ? Word.MainRomRawText() : Word.MainRomText();
    case TGridColumn::SubRom:
        return Raw ? Word.SubRomRawText() : Word.SubRomText();
    case TGridColumn::Defs:
        return Word.Defs(Column.DefSlot);
    case TGridColumn::Info:
        // A locked word shows its frequency followed by " L", for example "12 L".
        return Word.ContentLocked() ? u"%1 L"_s.arg(Word.MainDistinctFreq())
                                    : QString::number(Word.MainDistinctFreq());
    }
    return {};
}

QVariant TDocGridModel::data(const QModelIndex& index, int role) const
{
    // Checked against the document's own word count, not fRows, so a row past the end of a
    // document that shrank before WordsChanged returns nothing.
    if (!index.isValid() || index.row() >= fDoc.WordCount())
        return {};
    const TQVWord& word = *fDoc.Word(index.row());
    const TColumn& column = fColumns[std::size_t(index.column())];
    if (column.Kind == TGridColumn::WordID)
        return role == Qt::DisplayRole || role == Qt::EditRole ? QVariant(index.row()) : QVariant();
    if (role == Qt::DisplayRole)
        return CellText(word, column, false);
    // Editors get the raw romanization; the display gets the formatted one.
    if (role == Qt::EditRole)
        return CellText(word, column, true);
    return {};
}

QVariant TDocGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    return section >= 0 && std::size_t(section) < fColumns.size() ? fColumns[std::size_t(section)].Caption
                                                                  : QString();
}

Qt::ItemFlags TDocGridModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    const TGridColumn kind = fColumns[std::size_t(index.column())].Kind;
    // The word number and Info columns are read-only.
    if (kind != TGridColumn::WordID && kind != TGridColumn::Info)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool TDocGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.row() >= fDoc.WordCount())
        return false;
    TQVWord& word = *fDoc.Word(index.row());
    const TColumn& column = fColumns[std::size_t(index.column())];
    const QString text = value.toString();
    // The new text is compared with the raw text an editor shows, so committing an unchanged cell
    // neither locks the word nor signals a change.
    if (CellText(word, column, true) == text)
        return false;
    switch (column.Kind) {
    case TGridColumn::LeadPunct:
        word.SetLeadPunct(text);
        break;
    case TGridColumn::MainText:
        word.SetMainText(text);
        break;
    case TGridColumn::TrailPunct:
        word.SetTrailPunct(text);
        break;
    case TGridColumn::SubText:
        word.SetSubText(text);
        break;
    case TGridColumn::MainRom:
        word.SetMainRomRawText(text);
        break;
    case TGridColumn::SubRom:
        word.SetSubRomRawText(text);
        break;
    case TGridColumn::Defs:
        word.SetDefs(column.DefSlot, text);
        break;
    default:
        return false;
    }
    // A word the user corrected keeps what was typed when the document is refreshed.
    word.SetContentLocked(true);
    // The whole row is signalled because the lock also changes the Info column's " L".
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
    emit WordEdited(index.row());
    return true;
}

TDocGridFilter::TDocGridFilter(TDocGridModel& Source, QObject* parent)
    : QSortFilterProxyModel(parent), fSource(Source)
{
    setSourceModel(&Source);
    // Dynamic sorting and filtering are off. After the source changes, the filter updates only
    // when RefreshDistinct, ClearFilters or the setters invalidate it.
    setSortRole(Qt::DisplayRole);
    setDynamicSortFilter(false);
}

// Keys are source column indexes; an empty condition removes that column's filter.
void TDocGridFilter::SetColumnFilter(int Column, const QString& Condition)
{
    if (Condition.isEmpty())
        fFilters.erase(Column);
    else
        fFilters[Column] = Condition;
    invalidateFilter();
}

QString TDocGridFilter::ColumnFilter(int Column) const
{
    const auto it = fFilters.find(Column);
    return it == fFilters.end() ? QString() : it->second;
}

void TDocGridFilter::ClearFilters()
{
    fFilters.clear();
    fDistinct = false;
    fSortOption = gsoNormal;
    // Sorting by column -1 puts the rows back in document order.
    sort(-1);
    invalidateFilter();
}

void TDocGridFilter::SetDistinct(bool Value)
{
    fDistinct = Value;
    RefreshDistinct();
}

void TDocGridFilter::SetSortOption(TGridSortOptions Value)
{
    fSortOption = Value;
    // Reruns filtering and sorting so the rows are compared under the new option.
    invalidate();
}

// Marks the first word of each distinct text, so keys "a", "b", "a" give true, true, false. With
// distinct mode off, the list is left empty.
void TDocGridFilter::RefreshDistinct()
{
    fFirstOfDistinct.clear();
    if (fDistinct) {
        const TQVDocument& doc = fSource.Doc();
        QHash<QString, bool> seen;
        fFirstOfDistinct.resize(std::size_t(doc.WordCount()));
        for (int i = 0; i < doc.WordCount(); ++i) {
            const QString key = doc.Word(i)->DistinctText();
            fFirstOfDistinct[std::size_t(i)] = !seen.contains(key);
            seen.insert(key, true);
        }
    }
    invalidateFilter();
}

// Maps a grid row to its document word index, or -1 when the row is out of range.
int TDocGridFilter::WordOfRow(int Row) const
{
    const QModelIndex source = mapToSource(index(Row, 0));
    return source.isValid() ? source.row() : -1;
}

bool TDocGridFilter::filterAcceptsRow(int sourceRow, const QModelIndex& /*sourceParent*/) const
{
    // Rows past the end of the distinct list, such as words added since the last RefreshDistinct,
    // are kept.
    if (fDistinct && std::size_t(sourceRow) < fFirstOfDistinct.size() &&
        !fFirstOfDistinct[std::size_t(sourceRow)])
        return false;
    // Every condition must match the cell's displayed text; a single failure hides the row.
    for (const auto& [column, condition] : fFilters) {
        const QString text = fSource.data(fSource.index(sourceRow, column), Qt::DisplayRole).toString();
        if (!FilterMatches(condition, text))
            return false;
    }
    return true;
}

bool TDocGridFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const TQVDocument& doc = fSource.Doc();
    // The word-based options ignore the column: they sort by frequency ascending, put unlocked
    // words before locked ones, or sort by text length.
    switch (fSortOption) {
    case gsoWordFrequency:
        return doc.Word(left.row())->MainDistinctFreq() < doc.Word(right.row())->MainDistinctFreq();
    case gsoWordLocked:
        return int(doc.Word(left.row())->ContentLocked()) < int(doc.Word(right.row())->ContentLocked());
    case gsoTextLength:
        return CompareTextLength(left.data().toString(), right.data().toString()) < 0;
    case gsoNormal:
        break;
    }
    // The word number column compares rows as numbers, since comparing its text would put "10"
    // before "9".
    if (fSource.ColumnKind(left.column()) == TGridColumn::WordID)
        return left.row() < right.row();
    return QString::localeAwareCompare(left.data().toString(), right.data().toString()) < 0;
}

} // namespace qv
