#pragma once

#include "core/documents/import/epub/epub_import.h"
#include "core/services/prompt_service.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTextEdit;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qv {

class TQVDocument;

// "Import Epub/HTML": a book's content files, an HTML file, a text, subtitles or a line file
// appended to a document. A thin binding over TQVEpubHTMLImport, which holds the tree, its check
// rules and the import. The dialog is made once and keeps its choices while the program runs.
class TfrmEpubHTML final : public QDialog {
    Q_OBJECT
public:
    explicit TfrmEpubHTML(QWidget* parent = nullptr);

    // Sets the dialog up for `Doc` (not owned) and loads `FileName` when it exists; otherwise the
    // file dialog opens first. False when no file was chosen (the dialog is then not shown).
    bool Prepare(TQVDocument& Doc, const QString& FileName, bool Importing);
    // Loads a file as the source (the browse button and Refresh use it too).
    bool LoadSource(const QString& FileName);
    // The progress callback of the loaders: the bar stands at ProgPos (0..10,000) and the window
    // stays responsive, so that Cancel can be pressed.
    void UpdateProgress(int ProgPos);
    TQVImportChoices Choices() const;
    const TQVEpubHTMLImport& Model() const { return fModel; }
    // The report of the last import.
    const TQVImportReport& LastReport() const { return fReport; }
    // Cancel: stops a running import, else closes the window.
    void reject() override;

    QLineEdit* edtSource = nullptr;
    QToolButton* btnBrowse = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblMessage = nullptr;
    QStackedWidget* pgcSource = nullptr;
    QTreeWidget* tvContents = nullptr;
    QTextEdit* edtPreview = nullptr;
    QPushButton* btnSelectAll = nullptr;
    QPushButton* btnSelectNone = nullptr;
    QPushButton* btnSelectMain = nullptr;
    QPushButton* btnSelectNonMain = nullptr;
    QPushButton* btnRefresh = nullptr;
    QGroupBox* grpSource = nullptr;
    QCheckBox* chkSourceSimp = nullptr;
    QGroupBox* grpImport = nullptr;
    QComboBox* cboWordDivision = nullptr;
    QCheckBox* chkAutoFormat = nullptr;
    QCheckBox* chkAltText = nullptr;
    QCheckBox* chkSortFilter = nullptr;
    QGroupBox* grpOutput = nullptr;
    QCheckBox* chkOutputSimp = nullptr;
    QComboBox* cboOutputRom = nullptr;
    QComboBox* cboOutputLang = nullptr;
    QGroupBox* grpPdf = nullptr;
    QCheckBox* chkSavePdf = nullptr;
    QComboBox* cboPageSize = nullptr;
    QCheckBox* chkLinkRefs = nullptr;
    QProgressBar* prbProgress = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    QGroupBox* BuildImportGroup();
    QGroupBox* BuildOutputGroup();
    QGroupBox* BuildPdfGroup();
    void ResetSource();
    void ShowSource();
    void FillTree();
    void RefreshChecks();
    void tvContentsItemChanged(QTreeWidgetItem* Item);
    void tvContentsDoubleClick(QTreeWidgetItem* Item);
    void btnBrowseClick();
    void btnOKClick();
    // "Save to PDF after import": asks for the file and exports the document, then shows the
    // report with the outcome. False when the user cancelled the file dialog.
    bool SaveToPdf();
    TPromptIcon ReportIcon() const;
    void SetWorking(bool Working);
    void UpdateEnabled();
    QString ChooseFile();
    TQVNodeRef RefOf(const QTreeWidgetItem* Item) const;

    TQVEpubHTMLImport fModel;
    TQVImportReport fReport;
    TQVDocument* FQVDoc = nullptr;
    bool FImporting = false;
    bool FDefaultSimp = true;
    bool fWorking = false;
    bool fFilling = false;
    int fLastProgress = -1;
};

// The import window, created on first use and kept until the program ends.
TfrmEpubHTML& EpubHTMLForm(QWidget* parent);

// Runs the import window for `Doc`: with an existing `FileName` the source is loaded at once,
// otherwise the file dialog opens first (cancelling it ends without the window). `Importing`
// appends to the open document and keeps its character sets and output settings; without it the
// document is being made from the file. True when the window was closed with "OK" (the import
// ran). The editor's Import command and its Open of a non-document file call this.
bool ExecuteEpubHTMLImport(TQVDocument& Doc, const QString& FileName, bool Importing,
                           QWidget* parent = nullptr);

} // namespace qv
