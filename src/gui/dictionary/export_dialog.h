#pragma once

#include "core/dictionary/dictionary_export.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace qv {

class TDictionary;

// "Dictionary Export": the format, fields and filters of an export of the dictionary's entries,
// then the run with the shared progress window. The dialog is made once and keeps its choices.
class TfrmExport final : public QDialog {
    Q_OBJECT
public:
    explicit TfrmExport(QWidget* parent = nullptr);

    // Shows the dialog for the file (CEDICT chosen for a name ending ".u8") with the romanization
    // columns in the given schemes; true when at least one row was written.
    bool ExecuteExport(const QString& FileName, int MandScheme, int CantScheme);
    TExportOptions Choices() const;

    QComboBox* cbFormat = nullptr;
    QComboBox* cbLanguage = nullptr;
    QComboBox* cbMandarin = nullptr;
    QComboBox* cbCantonese = nullptr;
    std::array<QCheckBox*, ExportFieldCount> cbFields{};
    QCheckBox* cbWordsWithoutDefs = nullptr;
    QCheckBox* cbUserEntriesOnly = nullptr;
    QComboBox* cbUserFlag = nullptr;
    QComboBox* cbCategory = nullptr;
    QPushButton* btnExport = nullptr;

private:
    QWidget* BuildFieldsTab();
    QWidget* BuildFilterTab();
    void FillLists(const TDictionary& Dict);
    void FormatChanged();
    void FieldToggled(TExportField Field, bool Checked);
    void ShowFields();
    void btnExportClick();

    TExportOptions fFields; // the field boxes' state, with the rules between them
    QString fFileName;
    int fRowsExported = 0;
    bool fShowing = false; // the boxes are being set from fFields
};

TfrmExport& ExportForm(QWidget* parent);

} // namespace qv
