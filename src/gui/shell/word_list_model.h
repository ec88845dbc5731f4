#pragma once

#include "core/shell/lookup_list.h"

#include <QAbstractListModel>
#include <QFont>
#include <memory>

namespace qv {

// A word list as a Qt model: one row per list row, each text read from the dictionary when the
// row is painted.
class TWordListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    explicit TWordListModel(QObject* parent = nullptr);

    // Builds the list over a new source (or empties it with nullptr).
    void Rebuild(std::unique_ptr<TLookupListSource> source, bool hideUnknownLast);
    void SetFont(const QFont& font) { fFont = font; }

    const TLookupList& List() const { return fList; }
    TLookupList& List() { return fList; }
    const TLookupListSource* Source() const { return fSource.get(); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::unique_ptr<TLookupListSource> fSource;
    TLookupList fList;
    QFont fFont;
};

} // namespace qv
