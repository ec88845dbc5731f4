/*
 * Exposes a TLookupList built over an owned TLookupListSource as a Qt list model, and Rebuild
 * swaps the source inside a model reset. Without a source the model has no rows and answers no
 * data. The display and tooltip roles give the same text.
 */
#include "gui/shell/word_list_model.h"

namespace qv {

TWordListModel::TWordListModel(QObject* parent) : QAbstractListModel(parent) {}

void TWordListModel::Rebuild(std::unique_ptr<TLookupListSource> source, bool hideUnknownLast)
{
    beginResetModel();
    fSource = std::move(source);
    if (fSource)
        fList.Build(*fSource, hideUnknownLast);
    else
        fList.Clear();
    endResetModel();
}

int TWordListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !fSource ? 0 : fList.RowCount();
}

QVariant TWordListModel::data(const QModelIndex& index, int role) const
{
    if (!fSource || !index.isValid() || index.row() >= fList.RowCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return fSource->DisplayText(fList.RowPosition(index.row()));
    case Qt::FontRole:
        // SetFont emits no signal, so views see a new font only on their next read.
        return fFont;
    default:
        return {};
    }
}

} // namespace qv
