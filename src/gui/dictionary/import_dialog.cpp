/*
 * Drives a dictionary import: ExecuteImport reads the file and refuses one that cannot be opened
 * or has no uncommented rows, then fills the lists and shows the dialog modally. The Import button
 * confirms the definition language, runs RunImport behind the shared progress window, records how
 * many rows were processed and hands the result to ReportResult. ReportResult may offer to save
 * the dictionary and then closes the dialog. The check boxes feed UpdateEnabled, and Choices turns
 * the controls into the TImportOptions that RunImport receives. ImportForm keeps a single instance
 * for later imports.
 */
#include "gui/dictionary/import_dialog.h"

#include "core/chardata/char_data.h"
#include "core/dictionary/dictionary.h"
#include "core/dictionary/exchange_choices.h"
#include "core/services/prompt_service.h"
#include "core/settings/options.h"
#include "gui/shell/progress_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qv {

TfrmImport::TfrmImport(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmImport"_s);
    setWindowTitle(u"Dictionary Import"_s);
    lblRows = new QLabel(this);
    auto* actions = new QGroupBox(u"If Chinese word is already in dictionary..."_s, this);
    rbIgnore = new QRadioButton(u"Ignore import definition(s)"_s, actions);
    rbAddAfter = new QRadioButton(u"Add import definition after existing"_s, actions);
    rbAddBefore = new QRadioButton(u"Add import definition before existing"_s, actions);
    rbOverwrite = new QRadioButton(u"Overwrite with import definition(s)"_s, actions);
    // Adding after existing definitions is the default duplicate action, and Choices falls back to
    // it when none of the other three buttons is checked.
    rbAddAfter->setChecked(true);
    auto* actionLayout = new QVBoxLayout(actions);
    for (QRadioButton* button : {rbIgnore, rbAddAfter, rbAddBefore, rbOverwrite})
        actionLayout->addWidget(button);
    cbImportNew = new QCheckBox(u"Import Chinese words not in dictionary"_s, this);
    cbImportNew->setChecked(true);
    cbIgnoreDefs = new QCheckBox(u"Add Chinese words but ignore definitions"_s, this);
    cbLanguage = new QComboBox(this);
    cbUserFlag = new QComboBox(this);
    cbCategory = new QComboBox(this);
    auto* form = new QFormLayout;
    form->addRow(u"Language of import definitions:"_s, cbLanguage);
    form->addRow(u"Apply user flag to definitions:"_s, cbUserFlag);
    form->addRow(u"Apply category to definitions:"_s, cbCategory);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    btnImport = buttons->addButton(u"Import"_s, QDialogButtonBox::AcceptRole);
    connect(btnImport, &QPushButton::clicked, this, &TfrmImport::btnImportClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(cbImportNew, &QCheckBox::toggled, this, &TfrmImport::UpdateEnabled);
    connect(cbIgnoreDefs, &QCheckBox::toggled, this, &TfrmImport::UpdateEnabled);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblRows);
    layout->addWidget(actions);
    layout->addWidget(cbImportNew);
    layout->addWidget(cbIgnoreDefs);
    layout->addLayout(form);
    layout->addWidget(buttons);
    UpdateEnabled();
}

// Rebuilt on every ExecuteImport, so languages and categories added since the last import show up.
// The user flag list is position-based: index 0 is "None" and 1 and 2 are the two user flags,
// which Choices passes on as the flag number. The category list always starts with "None" (ID 0),
// so it is enabled only when the dictionary has at least one category.
void TfrmImport::FillLists(const TDictionary& Dict)
{
    cbLanguage->clear();
    for (const TNameChoice& choice : LanguageChoices(Dict))
        cbLanguage->addItem(choice.Name, choice.ID);
    cbUserFlag->clear();
    cbUserFlag->addItems({u"None"_s, Options().UserDefFlag1Text(), Options().UserDefFlag2Text()});
    cbCategory->clear();
    cbCategory->addItem(u"None"_s, 0);
    for (const TNameChoice& choice : CategoryChoices(Dict))
        cbCategory->addItem(choice.Name, choice.ID);
    cbCategory->setEnabled(cbCategory->count() > 1);
}

// Ignoring definitions only matters for new words, so that box is enabled only while new words are
// imported. The language list is disabled only when both boxes are checked, because then no
// definitions are brought in at all.
void TfrmImport::UpdateEnabled()
{
    cbIgnoreDefs->setEnabled(cbImportNew->isChecked());
    cbLanguage->setEnabled(!(cbImportNew->isChecked() && cbIgnoreDefs->isChecked()));
}

TImportOptions TfrmImport::Choices() const
{
    TImportOptions options;
    options.IfExists = rbIgnore->isChecked()      ? ixaIgnore
                       : rbAddBefore->isChecked() ? ixaAddBefore
                       : rbOverwrite->isChecked() ? ixaOverwrite
                                                  : ixaAddAfter;
    options.AddNewWords = cbImportNew->isChecked();
    options.IgnoreDefs = cbIgnoreDefs->isChecked();
    // An empty language list yields language 1 instead of an invalid item's data.
    options.Language = cbLanguage->currentIndex() >= 0 ? cbLanguage->currentData().toInt() : 1;
    options.UserFlag = cbUserFlag->currentIndex();
    options.CategoryID = cbCategory->currentData().toInt();
    return options;
}

bool TfrmImport::ExecuteImport(const QString& FileName)
{
    if (!ReadImportFile(FileName, fFile)) {
        ShowPromptMessage(u"File Error"_s, u"Import Cancelled. Import file could not be opened."_s,
                          TPromptIcon::Warning);
        return false;
    }
    if (fFile.NonCommentedRowCount < 1) {
        ShowPromptMessage(u"Error"_s, u"No valid rows found.\nPress <OK> to return to main screen"_s,
                          TPromptIcon::Error);
        return false;
    }
    FillLists(Dictionary());
    lblRows->setText(u"%1 (%2 rows)"_s.arg(FileName, QLocale().toString(fFile.NonCommentedRowCount)));
    fRowsImported = 0;
    exec();
    // Resetting the import file after the modal loop ends means its rows are not held until the
    // next import.
    fFile = TImportFile();
    return fRowsImported > 0;
}

bool TfrmImport::ConfirmLanguage()
{
    const TImportOptions options = Choices();
    // The question is skipped when no definitions will be imported or when there is no other
    // language to choose.
    if (options.WordsOnly() || cbLanguage->count() <= 1)
        return true;
    const QString text = u"Imported definitions will be assumed to be in the following language: %1\n"
                         "Do you wish to proceed?"_s.arg(cbLanguage->currentText());
    return AskPrompt(u"Confirmation"_s, text, TPromptButton::Yes | TPromptButton::No) == TPromptButton::Yes;
}

void TfrmImport::btnImportClick()
{
    if (!ConfirmLanguage())
        return;
    TDictionary& dict = Dictionary();
    TfrmProgress& progress = ProgressForm();
    // The dialog stays disabled for the whole run, so Import cannot be clicked again while
    // RunImport is working. It is enabled again only after the progress window has been released.
    setEnabled(false);
    BeginProgress(progress, u"Preparing..."_s);
    progress.ShowOver(*this);
    const TImportResult result =
        RunImport(dict, dmCharData(), fFile, Choices(), progress, Options().Folders().UserFolder);
    ReleaseProgressForm();
    setEnabled(true);
    // ExecuteImport reports success from this count after exec returns.
    fRowsImported = result.Processed();
    ReportResult(result);
}

void TfrmImport::ReportResult(const TImportResult& Result)
{
    // An unusable header leaves the dialog open after the warning, so the user can change the
    // choices or cancel.
    if (Result.HeaderUnusable) {
        ShowPromptMessage(u"Import"_s, DescribeImportResult(Result), TPromptIcon::Warning);
        return;
    }
    // The dialog is hidden before the result and save prompts appear, so the save progress is
    // shown over the parent window.
    hide();
    const QString question = ImportSaveQuestion(Result);
    // An empty question means there is nothing to offer saving. The result is reported, with a
    // "cancelled" caption if the run was stopped, and the dialog is closed.
    if (question.isEmpty()) {
        ShowPromptMessage(Result.Cancelled ? u"Import cancelled."_s : u"Import"_s,
                          DescribeImportResult(Result));
        accept();
        return;
    }
    if (AskPrompt(u"Save?"_s, question, TPromptButton::Yes | TPromptButton::No) == TPromptButton::Yes) {
        TfrmProgress& progress = ProgressForm();
        BeginProgress(progress, u"Saving Dictionary..."_s);
        progress.ShowOver(*parentWidget());
        if (!Dictionary().Save(&progress))
            ShowPromptMessage(u"Save Dictionary"_s, u"The dictionary could not be saved."_s,
                              TPromptIcon::Warning);
        ReleaseProgressForm();
    }
    // The dialog is accepted whether the user saved or not, and whether or not the save succeeded.
    accept();
}

TfrmImport& ImportForm(QWidget* parent)
{
    // QPointer becomes null if the dialog is destroyed, so a new one is made on the next call. The
    // parent is used only when the dialog is created.
    static QPointer<TfrmImport> form;
    if (form.isNull())
        form = new TfrmImport(parent);
    return *form;
}

} // namespace qv
