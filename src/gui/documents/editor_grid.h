#pragma once

// The editor's word grid (`grdDoc`): one row per document word, its columns as the document has
// them, and the filters and sort orders over them.

#include "core/documents/qv_document.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <map>
#include <vector>

namespace qv {

enum TGridSortOptions : std::uint8_t { gsoNormal, gsoTextLength, gsoWordFrequency, gsoWordLocked };

// What a column shows.
enum class TGridColumn { WordID, LeadPunct, MainText, TrailPunct, SubText, MainRom, SubRom, Defs, Info };

class TDocGridModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TDocGridModel(TQVDocument& Doc, QObject* parent = nullptr);

    // Reads the document again: its words and which columns it has.
    void Refresh(bool ShowInfo);
    // Words changed in place: their rows are repainted.
    void WordsChanged(int First, int Last);
    TGridColumn ColumnKind(int Column) const { return fColumns[std::size_t(Column)].Kind; }
    int ColumnOf(TGridColumn Kind, int DefSlot = 0) const;
    int ColumnDefSlot(int Column) const { return fColumns[std::size_t(Column)].DefSlot; }
    TQVDocument& Doc() const { return fDoc; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

signals:
    // A cell was edited: the word changed through the model.
    void WordEdited(int WordID);

private:
    struct TColumn {
        TGridColumn Kind;
        int DefSlot = 0;
        QString Caption;
    };
    QString CellText(const TQVWord& Word, const TColumn& Column, bool Raw) const;

    TQVDocument& fDoc;
    std::vector<TColumn> fColumns;
    int fRows = 0;
};

// The filters, distinct rows and sort orders of the grid.
class TDocGridFilter final : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit TDocGridFilter(TDocGridModel& Source, QObject* parent = nullptr);

    void SetColumnFilter(int Column, const QString& Condition);
    QString ColumnFilter(int Column) const;
    void ClearFilters();
    bool HasFilters() const { return !fFilters.empty() || fDistinct; }
    void SetDistinct(bool Value);
    bool Distinct() const { return fDistinct; }
    void SetSortOption(TGridSortOptions Value);
    TGridSortOptions SortOption() const { return fSortOption; }
    // The distinct rows after the document's words changed.
    void RefreshDistinct();
    int WordOfRow(int Row) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    TDocGridModel& fSource;
    std::map<int, QString> fFilters;
    bool fDistinct = false;
    std::vector<bool> fFirstOfDistinct;
    TGridSortOptions fSortOption = gsoNormal;
};

} // namespace qv
