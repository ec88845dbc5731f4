#pragma once

#include <QDialog>

class QTableWidget;

namespace qv {

class TDictionary;

// "Dictionary Summary": the counts of words and definitions, in all and per language.
class TfrmDictSummary final : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDictSummary(TDictionary& Dict, QWidget* parent = nullptr);

    QTableWidget* grdSummary = nullptr;
};

} // namespace qv
