/*
 * Presents a TResultList as a Qt table model, fetching the dictionary, text settings and row style
 * through the constructor's callbacks at each use, so their current values apply. Whole-list
 * changes are wrapped in a model reset and appends in an insert, while refreshes emit dataChanged
 * across every column of the affected rows.
 */
#include "gui/shell/results_model.h"

#include "core/dictionary/dictionary.h"

namespace qv {

TResultsModel::TResultsModel(std::function<TDictionary&()> dictionary,
                             std::function<TResultTextSettings()> textSettings,
                             std::function<TResultRowStyle()> rowStyle, QObject* parent)
    : QAbstractTableModel(parent), fDictionary(std::move(dictionary)), fTextSettings(std::move(textSettings)),
      fRowStyle(std::move(rowStyle))
{
}

int TResultsModel::SetWordIDs(const std::vector<int>& ids, const std::vector<int>& defIDs)
{
    beginResetModel();
    const int found = fRows.SetWordIDs(ids, fDictionary(), defIDs);
    endResetModel();
    return found;
}

void TResultsModel::ChangeRows(const std::function<void(TResultList&, TDictionary&)>& change)
{
    beginResetModel();
    change(fRows, fDictionary());
    endResetModel();
}

bool TResultsModel::AppendRow(int id)
{
    // The current count is the new row's index: with 3 rows, the insert announced is row 3.
    const int row = fRows.RowCount();
    beginInsertRows(QModelIndex(), row, row);
    const bool added = fRows.AppendRow(id, fDictionary());
    endInsertRows();
    return added;
}

void TResultsModel::Clear()
{
    beginResetModel();
    fRows.Clear();
    endResetModel();
}

void TResultsModel::RefreshAll()
{
    fRows.RefreshAll();
    // Skipped when there are no rows, where index(-1, …) would give an invalid range.
    if (fRows.RowCount() > 0)
        emit dataChanged(index(0, 0), index(fRows.RowCount() - 1, kColumnCount - 1));
}

void TResultsModel::RefreshRow(int row)
{
    // Rows out of range are ignored without a signal.
    if (row < 0 || row >= fRows.RowCount())
        return;
    fRows.RefreshRow(row);
    emit dataChanged(index(row, 0), index(row, kColumnCount - 1));
}

void TResultsModel::ChangeRowDefMask(int row, const QString& mask)
{
    if (row < 0 || row >= fRows.RowCount())
        return;
    fRows.SetRowDefMask(row, mask);
    emit dataChanged(index(row, 0), index(row, kColumnCount - 1));
}

const TResultRowData& TResultsModel::RowData(int row) const
{
    // fRows is declared mutable, so this const method can pass it the dictionary and the current
    // text settings.
    return fRows.Row(row, fDictionary(), fTextSettings());
}

int TResultsModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: a valid parent has no children.
    return parent.isValid() ? 0 : fRows.RowCount();
}

int TResultsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant TResultsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= fRows.RowCount() ||
        (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const int row = index.row();
    // The ID column needs no row texts, so it is answered without touching the dictionary.
    if (index.column() == colID)
        return RowID(row);
    const TResultRowData& data = RowData(row);
    switch (index.column()) {
    case colHtml:
        return ResultRowHtml(data.Texts, fRowStyle());
    case colChars:
        return data.Chars;
    case colTrad:
        return data.Trad;
    case colRom:
        return data.Romanization;
    case colDefs:
        return data.Defs;
    // colOrder and colDefID, though counted in kColumnCount, answer nothing here.
    default:
        return {};
    }
}

} // namespace qv
