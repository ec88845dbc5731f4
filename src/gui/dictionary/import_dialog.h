#pragma once

#include "core/dictionary/dictionary_import.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace qv {

class TDictionary;

// "Dictionary Import": the choices of an import of the file's rows, then the run with the shared
// progress window. The dialog is made once and keeps its choices while the program runs.
class TfrmImport final : public QDialog {
    Q_OBJECT
public:
    explicit TfrmImport(QWidget* parent = nullptr);

    // Reads the file and, when it has rows, shows the dialog modally. True when at least one row
    // was written (the caller then rebuilds its word lists).
    bool ExecuteImport(const QString& FileName);
    // The choices as they stand.
    TImportOptions Choices() const;

    QLabel* lblRows = nullptr;
    QRadioButton* rbIgnore = nullptr;
    QRadioButton* rbAddAfter = nullptr;
    QRadioButton* rbAddBefore = nullptr;
    QRadioButton* rbOverwrite = nullptr;
    QCheckBox* cbImportNew = nullptr;
    QCheckBox* cbIgnoreDefs = nullptr;
    QComboBox* cbLanguage = nullptr;
    QComboBox* cbUserFlag = nullptr;
    QComboBox* cbCategory = nullptr;
    QPushButton* btnImport = nullptr;

private:
    void FillLists(const TDictionary& Dict);
    void UpdateEnabled();
    void btnImportClick();
    bool ConfirmLanguage();
    void ReportResult(const TImportResult& Result);

    TImportFile fFile;
    int fRowsImported = 0;
};

// The dialog, created on first use and kept until the program ends.
TfrmImport& ImportForm(QWidget* parent);

} // namespace qv
