/*
 * Exports the dictionary to a file in one of two formats, chosen in a modal dialog. fFields holds
 * the chosen fields and the file type, and ShowFields mirrors it into the check boxes, with
 * fShowing set so that those writes are not taken as user toggles. ExecuteExport fills the lists
 * from the dictionary, picks the format from the file name, presets the schemes and runs the
 * dialog. The Export button passes Choices to ExportToFile under a progress window, reports the
 * result and closes, and ExecuteExport returns true only when rows were written.
 */
#include "gui/dictionary/export_dialog.h"

#include "core/dictionary/dictionary.h"
#include "core/dictionary/exchange_choices.h"
#include "core/romanization/rom_scheme.h"
#include "core/services/prompt_service.h"
#include "core/settings/options.h"
#include "gui/shell/progress_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// Combo index to scheme ID, in the same order as the items added in BuildFieldsTab; index 0 is the
// raw entry.
constexpr int MandSchemes[] = {0, 1, 2};
constexpr int CantSchemes[] = {0, 21, 22, 24, 26};

// One caption per TExportField, in enum order; the captions from DefText on go in the grid's third
// column.
const QString FieldCaptions[ExportFieldCount] = {
    u"Traditional Chinese"_s,
    u"Simplified Chinese"_s,
    u"Mandarin"_s,
    u"Cantonese"_s,
    u"Level"_s,
    u"Rank"_s,
    u"Frequency"_s,
    u"Segmentation Data"_s,
    u"Definition Text"_s,
    u"Parts of Speech"_s,
    u"Category"_s,
    u"Level"_s,
    u"Frequency"_s,
    u"Rank"_s,
    u"Flags"_s,
    u"Notes"_s,
};

// Example: IndexOf(CantSchemes, 24) is 3; a value not in the table gives 0, the raw entry.
template <std::size_t N> int IndexOf(const int (&Values)[N], int Value)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (Values[i] == Value)
            return int(i);
    }
    return 0;
}

} // namespace

TfrmExport::TfrmExport(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmExport"_s);
    setWindowTitle(u"Dictionary Export"_s);
    cbFormat = new QComboBox(this);
    cbFormat->addItems({u"Quorvel"_s, u"CEDict"_s});
    cbLanguage = new QComboBox(this);
    auto* top = new QFormLayout;
    top->addRow(u"Format:"_s, cbFormat);
    top->addRow(u"Definition language:"_s, cbLanguage);
    auto* tabs = new QTabWidget(this);
    tabs->addTab(BuildFieldsTab(), u"Fields"_s);
    tabs->addTab(BuildFilterTab(), u"Filter"_s);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    btnExport = buttons->addButton(u"Export"_s, QDialogButtonBox::AcceptRole);
    connect(btnExport, &QPushButton::clicked, this, &TfrmExport::btnExportClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(cbFormat, &QComboBox::currentIndexChanged, this, &TfrmExport::FormatChanged);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(tabs);
    layout->addWidget(buttons);
    // Sets the file type and check boxes for the initial format.
    FormatChanged();
}

QWidget* TfrmExport::BuildFieldsTab()
{
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    cbMandarin = new QComboBox(page);
    cbMandarin->addItem(u"Mandarin - Raw"_s);
    for (int scheme : {1, 2})
        cbMandarin->addItem(RomSchemeName(scheme));
    cbCantonese = new QComboBox(page);
    cbCantonese->addItem(u"Cantonese - Raw"_s);
    for (int scheme : {21, 22, 24, 26})
        cbCantonese->addItem(RomSchemeName(scheme));
    for (int i = 0; i < ExportFieldCount; ++i) {
        const auto field = TExportField(i);
        QCheckBox* box = new QCheckBox(FieldCaptions[i], page);
        cbFields[std::size_t(i)] = box;
        connect(box, &QCheckBox::toggled, this,
                [this, field](bool checked) { FieldToggled(field, checked); });
        // Fields before DefText fill column 0 from row 0 down; DefText and the fields after it
        // start again at row 0 in column 2.
        const bool defPart = i >= int(TExportField::DefText);
        grid->addWidget(box, defPart ? i - int(TExportField::DefText) : i, defPart ? 2 : 0);
    }
    grid->addWidget(cbMandarin, int(TExportField::Mandarin), 1);
    grid->addWidget(cbCantonese, int(TExportField::Cantonese), 1);
    cbWordsWithoutDefs = new QCheckBox(u"Export Chinese words even if no defs for selected language"_s, page);
    grid->addWidget(cbWordsWithoutDefs, ExportFieldCount, 0, 1, 3);
    return page;
}

QWidget* TfrmExport::BuildFilterTab()
{
    auto* page = new QWidget(this);
    cbUserEntriesOnly = new QCheckBox(u"Imported and User-Amended Entries"_s, page);
    cbUserEntriesOnly->setChecked(true);
    cbUserFlag = new QComboBox(page);
    cbCategory = new QComboBox(page);
    auto* form = new QFormLayout(page);
    form->addRow(cbUserEntriesOnly);
    form->addRow(u"User flag:"_s, cbUserFlag);
    form->addRow(u"Category:"_s, cbCategory);
    return page;
}

void TfrmExport::FillLists(const TDictionary& Dict)
{
    cbLanguage->clear();
    for (const TNameChoice& choice : LanguageChoices(Dict))
        cbLanguage->addItem(choice.Name, choice.ID);
    cbUserFlag->clear();
    // -1 stands for any flag and 0 for none; 1 and 2 are the user-defined flags with their current
    // names.
    cbUserFlag->addItem(u"Any"_s, -1);
    cbUserFlag->addItem(u"None"_s, 0);
    cbUserFlag->addItem(Options().UserDefFlag1Text(), 1);
    cbUserFlag->addItem(Options().UserDefFlag2Text(), 2);
    cbCategory->clear();
    cbCategory->addItem(u"Any"_s, -1);
    cbCategory->addItem(u"None"_s, 0);
    for (const TNameChoice& choice : CategoryChoices(Dict))
        cbCategory->addItem(choice.Name, choice.ID);
}

void TfrmExport::FormatChanged()
{
    // CEDict (index 1) is file type 2 and the other format is type 1. The schemes go back to raw,
    // and only type 1 lets fields and schemes be changed. SetFileType may change the fields, so
    // they are shown again.
    fFields.SetFileType(cbFormat->currentIndex() == 1 ? 2 : 1);
    cbMandarin->setCurrentIndex(0);
    cbCantonese->setCurrentIndex(0);
    const bool own = fFields.FileType == 1;
    for (QCheckBox* box : cbFields)
        box->setEnabled(own);
    cbMandarin->setEnabled(own);
    cbCantonese->setEnabled(own);
    ShowFields();
}

void TfrmExport::FieldToggled(TExportField Field, bool Checked)
{
    // Toggles caused by ShowFields are ignored; Set may change other fields too, so all boxes are
    // redrawn.
    if (fShowing)
        return;
    fFields.Set(Field, Checked);
    ShowFields();
}

void TfrmExport::ShowFields()
{
    fShowing = true;
    for (int i = 0; i < ExportFieldCount; ++i)
        cbFields[std::size_t(i)]->setChecked(fFields.Has(TExportField(i)));
    fShowing = false;
}

TExportOptions TfrmExport::Choices() const
{
    TExportOptions options = fFields;
    // An empty language list gives language 1; a scheme combo with no current item falls back to
    // index 0.
    options.Language = cbLanguage->currentIndex() >= 0 ? cbLanguage->currentData().toInt() : 1;
    options.MandScheme = MandSchemes[std::max(0, cbMandarin->currentIndex())];
    options.CantScheme = CantSchemes[std::max(0, cbCantonese->currentIndex())];
    options.WordsWithoutDefs = cbWordsWithoutDefs->isChecked();
    options.UserEntriesOnly = cbUserEntriesOnly->isChecked();
    options.UserFlag = cbUserFlag->currentData().toInt();
    options.Category = cbCategory->currentData().toInt();
    return options;
}

bool TfrmExport::ExecuteExport(const QString& FileName, int MandScheme, int CantScheme)
{
    fFileName = FileName;
    fRowsExported = 0;
    FillLists(Dictionary());
    // A ".u8" name selects CEDict. FormatChanged runs again because setCurrentIndex emits no
    // signal when the index does not change.
    cbFormat->setCurrentIndex(FileName.endsWith(u".u8"_s, Qt::CaseInsensitive) ? 1 : 0);
    FormatChanged();
    // The caller's schemes are preset only for type 1, since FormatChanged just reset both combos
    // to raw and disabled them for type 2.
    if (fFields.FileType == 1) {
        cbMandarin->setCurrentIndex(IndexOf(MandSchemes, MandScheme));
        cbCantonese->setCurrentIndex(IndexOf(CantSchemes, CantScheme));
    }
    exec();
    // The count is reset above, so closing without exporting returns false.
    return fRowsExported > 0;
}

// The dialog stays disabled during the export. The dialog closes after the message, whether the
// export failed, was cancelled or completed.
void TfrmExport::btnExportClick()
{
    TfrmProgress& progress = ProgressForm();
    setEnabled(false);
    BeginProgress(progress, u"Exporting..."_s);
    progress.ShowOver(*this);
    const TExportResult result = ExportToFile(Dictionary(), fFileName, Choices(), progress);
    ReleaseProgressForm();
    setEnabled(true);
    fRowsExported = result.RowsExported;
    if (result.FileError)
        ShowPromptMessage(u"File Error"_s, u"Export cancelled. (File error)"_s, TPromptIcon::Warning);
    else if (result.Cancelled)
        ShowPromptMessage(u"Export Cancelled"_s, u"Export cancelled."_s, TPromptIcon::Warning);
    else
        ShowPromptMessage(u"Export Completed"_s,
                          u"Export completed successfully.\n%1 rows exported."_s.arg(result.RowsExported));
    accept();
}

TfrmExport& ExportForm(QWidget* parent)
{
    // One form is kept; the parent from the first call is kept for later calls.
    static QPointer<TfrmExport> form;
    if (form.isNull())
        form = new TfrmExport(parent);
    return *form;
}

} // namespace qv
