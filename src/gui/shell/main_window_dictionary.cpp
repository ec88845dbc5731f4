// The main window's dictionary commands of the File menu: importing and exporting entries, making
// and restoring a backup of the dictionary file, and the dictionary's settings and summary.

#include "core/dictionary/dictionary.h"
#include "core/dictionary/exchange_choices.h"
#include "core/services/clock_service.h"
#include "core/services/prompt_service.h"
#include "core/settings/options.h"
#include "core/shell/startup_steps.h"
#include "gui/dictionary/export_dialog.h"
#include "gui/dictionary/import_dialog.h"
#include "gui/dictionary/settings_dialog.h"
#include "gui/dictionary/summary_dialog.h"
#include "gui/shell/main_window.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// An empty stored folder, as before any import, export or backup has been made, falls back to the
// documents folder from the options. A non-empty folder is used as it stands.
QString FolderOrDocuments(const QString& Folder)
{
    return Folder.isEmpty() ? Options().Folders().DocumentsFolder : Folder;
}

} // namespace

// Each entry runs one of the commands below. The separators split import and export, backup and
// restore, and settings and summary.
void TMainForm::BuildDictionaryMenuItems(QMenu* file)
{
    file->addSeparator();
    AddAction(file, u"Import Dictionary Entries..."_s, {}, [this] { ImportDictionaryCommand(); });
    AddAction(file, u"Export Dictionary Entries..."_s, {}, [this] { ExportDictionaryCommand(); });
    file->addSeparator();
    AddAction(file, u"Backup Dictionary..."_s, {}, [this] { SaveBackupCommand(); });
    AddAction(file, u"Restore Dictionary..."_s, {}, [this] { RestoreBackupCommand(); });
    file->addSeparator();
    AddAction(file, u"Dictionary Settings..."_s, {}, [this] { DictionarySettingsCommand(); });
    AddAction(file, u"Dictionary Summary..."_s, {}, [this] { DictionarySummaryCommand(); });
}

// Import and export share LastExportFolder, so each dialog opens where the other last left off.
void TMainForm::ImportDictionaryCommand()
{
    const QString fileName = QFileDialog::getOpenFileName(
        this, u"Import"_s, FolderOrDocuments(Options().LastExportFolder()),
        u"Import Files (*.qvx *.u8 *.txt);;Quorvel Import Files (*.qvx);;CEDICT Files (*.u8);;"
        "Plain Text Files (*.txt)"_s);
    // A cancelled dialog gives an empty name and leaves the stored folder unchanged.
    if (fileName.isEmpty())
        return;
    Options().SetLastExportFolder(QFileInfo(fileName).absolutePath());
    // The word lists are rebuilt only when the import reports success.
    if (ImportForm(this).ExecuteImport(fileName))
        RefreshSGLists();
}

void TMainForm::ExportDictionaryCommand()
{
    // The proposed name is derived from the current time and placed in the last export folder.
    const QString proposed =
        FolderOrDocuments(Options().LastExportFolder()) + u'/' + DefaultExportFileName(Clock().Now());
    const QString fileName = QFileDialog::getSaveFileName(
        this, u"Export"_s, proposed,
        u"Export Files (*.txt *.u8 *.qvx);;Plain Text Files (*.txt);;CEDICT Files (*.u8);;"
        "Quorvel Export Files (*.qvx)"_s);
    if (fileName.isEmpty())
        return;
    // The folder is stored before the export runs, so it is kept even when the export fails, and
    // the export's result is discarded.
    Options().SetLastExportFolder(QFileInfo(fileName).absolutePath());
    (void)ExportForm(this).ExecuteExport(fileName, 2, 22);
}

void TMainForm::SaveBackupCommand()
{
    // The archive holds the dictionary file: changes not yet saved would be missing from it.
    if (!Dictionary().Saved()) {
        const TPromptButton answer =
            AskPrompt(u"Save Dictionary"_s, u"Do you wish to save the dictionary?"_s,
                      TPromptButton::Yes | TPromptButton::No | TPromptButton::Cancel);
        // None comes back when the prompt is closed without a button, and it is treated like
        // Cancel.
        if (answer == TPromptButton::Cancel || answer == TPromptButton::None)
            return;
        // Yes saves first and stops if saving fails. No goes on and backs up the file as last
        // saved.
        if (answer == TPromptButton::Yes && !SaveDictionaryWithProgress())
            return;
    }
    const QString proposed =
        FolderOrDocuments(Options().LastBackupFolder()) + u'/' + DefaultBackupFileName(Clock().Now());
    const QString fileName =
        QFileDialog::getSaveFileName(this, u"Backup Dictionary"_s, proposed, u"Backup Files (*.zip)"_s);
    if (fileName.isEmpty())
        return;
    // Backups keep their own folder, separate from the import and export folder.
    Options().SetLastBackupFolder(QFileInfo(fileName).absolutePath());
    if (Dictionary().SaveBackup(fileName))
        ShowPromptMessage(u"Backup Completed"_s, u"Backup copy created successfully"_s);
    else
        ShowPromptMessage(u"Backup Failed"_s, u"Sorry, backup copy could not be created"_s,
                          TPromptIcon::Warning);
}

void TMainForm::RestoreBackupCommand()
{
    const QString fileName = QFileDialog::getOpenFileName(this, u"Restore Dictionary"_s,
                                                          FolderOrDocuments(Options().LastBackupFolder()),
                                                          u"Backup Files (*.zip)"_s);
    if (fileName.isEmpty())
        return;
    Options().SetLastBackupFolder(QFileInfo(fileName).absolutePath());
    RestoreBackupFrom(fileName);
}

void TMainForm::RestoreBackupFrom(const QString& fileName)
{
    // Any answer but OK, including closing the prompt, leaves the dictionary untouched.
    if (AskPrompt(u"Restore Dictionary"_s,
                  u"The current Quorvel dictionary will be replaced by the backup copy."_s,
                  TPromptButton::OK | TPromptButton::Cancel) != TPromptButton::OK)
        return;
    TDictionary& dict = Dictionary();
    // On failure nothing is reloaded, so the dictionary in memory stays as it was.
    if (!dict.RestoreBackup(fileName)) {
        ShowPromptMessage(
            u"Restore Failed"_s,
            u"Sorry, backup copy could not be restored. The existing dictionary has been retained."_s,
            TPromptIcon::Warning);
        return;
    }
    // The restored file is read at once, so that the program goes on with it.
    const bool loaded = dict.Load();
    // Sort indexes and word lists are rebuilt whether or not Load succeeded, so the views match
    // whatever the dictionary now holds, empty included.
    qv::ActivateSortIndexes(dict, Options());
    RefreshSGLists();
    if (loaded)
        ShowPromptMessage(u"Restore Completed"_s, u"Backup copy restored successfully."_s);
    else
        ShowPromptMessage(
            u"Restore Completed"_s,
            u"The backup copy was restored, but it could not be read: the dictionary is empty until "
            "another backup is restored."_s,
            TPromptIcon::Warning);
}

void TMainForm::DictionarySettingsCommand()
{
    TfrmDictSettings settings(Dictionary(), this);
    // Only an accepted dialog refreshes the display and the word lists. A cancelled one changes
    // nothing here.
    if (settings.exec() != QDialog::Accepted)
        return;
    UpdateDisplay();
    RefreshSGLists();
}

void TMainForm::DictionarySummaryCommand()
{
    TfrmDictSummary summary(Dictionary(), this);
    // The summary is shown modally and its result is not used.
    summary.exec();
}

} // namespace qv
