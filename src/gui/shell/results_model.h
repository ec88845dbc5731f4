#pragma once

#include "core/shell/result_rows.h"

#include <QAbstractTableModel>
#include <functional>

namespace qv {

class TDictionary;

// The results grid's rows as a Qt model. Column 0 holds the row's ID, column 1 its rich text,
// columns 2 to 5 the characters, the traditional form, the romanization and the definitions;
// only column 1 is shown. Texts are read from the dictionary when a row is first painted.
class TResultsModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum TColumn { colID = 0, colHtml, colChars, colTrad, colRom, colDefs, colOrder, colDefID, kColumnCount };

    // `textSettings` and `rowStyle` are asked whenever a row's texts are read.
    TResultsModel(std::function<TDictionary&()> dictionary, std::function<TResultTextSettings()> textSettings,
                  std::function<TResultRowStyle()> rowStyle, QObject* parent = nullptr);

    // Replaces the rows (sorted by rank; with `defIDs` by the ranks of the definitions that found
    // the words); answers how many valid IDs were given.
    int SetWordIDs(const std::vector<int>& ids, const std::vector<int>& defIDs = {});
    // Changes the rows as a whole (renumbered, sorted again); the views read them afresh.
    void ChangeRows(const std::function<void(TResultList&, TDictionary&)>& change);
    const TResultList& Rows() const { return fRows; }
    bool AppendRow(int id);
    void Clear();
    // Reads every row's texts again (the display settings changed).
    void RefreshAll();
    void RefreshRow(int row);
    // Chooses the row's definitions to insert ("1" per chosen one) and repaints it.
    void ChangeRowDefMask(int row, const QString& mask);

    int RowID(int row) const { return fRows.RowID(row); }
    const TResultRowData& RowData(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::function<TDictionary&()> fDictionary;
    std::function<TResultTextSettings()> fTextSettings;
    std::function<TResultRowStyle()> fRowStyle;
    mutable TResultList fRows;
};

} // namespace qv
