#pragma once

// "Analysis": the Mandarin sound coverage of the document's shortest range that uses all of its
// sounds: the four summary lines and a table of counts each for the components, initials, finals
// and syllables, with "Copy" for the whole report as tab-separated text.

#include "core/documents/analysis/mandarin_sounds.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace qv {

class TfrmSoundAnalysis final : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSoundAnalysis(const TMandarinSoundReport& Report, QWidget* parent = nullptr);

    // Puts the report on the clipboard.
    void CopyReport();

    QLabel* lblSummary = nullptr;
    QTabWidget* pgcTables = nullptr;
    QPushButton* btnCopy = nullptr;

private:
    QTableWidget* AddTable(const QString& Caption, const TSoundTable& Table);

    TMandarinSoundReport fReport;
};

} // namespace qv
