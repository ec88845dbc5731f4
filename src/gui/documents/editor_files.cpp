// The editor's file handling: open, import, save, new and close, the recent files and the
// document defaults.

#include "core/documents/doc_layout.h"
#include "core/documents/qv_document.h"
#include "core/editor/doc_files.h"
#include "core/services/file_dialog_service.h"
#include "core/services/prompt_service.h"
#include "core/settings/options.h"
#include "gui/documents/editor_page_view.h"
#include "gui/documents/editor_window.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// Ten seconds, in milliseconds: how long the "Document saved." status message stays after SaveTo
// succeeds.
constexpr int kSavedMessageMs = 10000;

// The absolute folder that holds the file, so "/docs/a.qvdoc" gives "/docs". It is stored as the
// last folder for the Open and Save dialogs.
QString FolderOf(const QString& Path)
{
    return QFileInfo(Path).absolutePath();
}

} // namespace

QString TfrmDocViewer::RecentFilesFile() const
{
    return QDir(fDoc.UserFolder()).filePath(QString::fromUtf16(kRecentFilesName));
}

// Returns early when the recent list reports no change. The menu is rebuilt and the list written
// only when an entry was added or updated, and a failed write is ignored.
void TfrmDocViewer::AddRecentFile(const QString& FilePath, int SelStart)
{
    if (!fRecent.Add(FilePath, SelStart))
        return;
    RebuildRecentMenu();
    (void)fRecent.SaveToFile(RecentFilesFile());
}

// Records the open document's path and selection start in the recent files before the document is
// replaced. A new document with no path is skipped.
void TfrmDocViewer::RememberCurrentDocument()
{
    if (!fDoc.FilePath().isEmpty())
        AddRecentFile(fDoc.FilePath(), fDoc.SelStart());
}

void TfrmDocViewer::RebuildRecentMenu()
{
    mnuRecent->clear();
    for (const TRecentFile& file : fRecent.Files()) {
        // "&" marks a shortcut letter in a menu caption: a file name keeps its own.
        QString caption = QDir::toNativeSeparators(file.Path);
        caption.replace(u'&', u"&&"_s);
        const QString path = file.Path;
        // Each action captures its own path by value, so every menu item opens its own file even
        // after the list is rebuilt.
        mnuRecent->addAction(caption, this, [this, path] { OpenActiveDocument(path); });
    }
    // An empty list leaves the menu disabled, not hidden.
    mnuRecent->setEnabled(fRecent.Count() > 0);
}

// True means the caller may go on: the document was already saved, the user said No, or the user
// said Yes and the save succeeded. Cancel, a prompt closed without a choice, or a failed or
// cancelled save all give false.
bool TfrmDocViewer::AskToSave()
{
    if (fDoc.Saved())
        return true;
    const TPromptButton answer = AskPrompt(u"Save Document"_s, u"Do you wish to save the current document?"_s,
                                           TPromptButton::Yes | TPromptButton::No | TPromptButton::Cancel);
    if (answer == TPromptButton::No)
        return true;
    return answer == TPromptButton::Yes && SaveCommand();
}

// Clears the filters and the document, turns off the number displays, puts the selection colours
// back and marks the document saved, so the blank document asks nothing on close. Restore points
// are left to the callers.
void TfrmDocViewer::ResetForNewDocument()
{
    fGridFilter->ClearFilters();
    fDoc.New();
    fDoc.PageLayout().ShowLineNumbers = false;
    fDoc.PageLayout().ShowWordNumbers = false;
    fDoc.PageLayout().ShowCharNumbers = false;
    fDoc.fSelColor = 15387318;
    fDoc.fSelTextColor = kColorBlack;
    fDoc.SetSaved(true);
    fLastFilePath.clear();
    fLastExportPath.clear();
    fGridModel->Refresh(false);
    UpdateCaption();
}

// The restore points are cleared and one is saved at once, so the empty document is the first
// state Undo can return to.
void TfrmDocViewer::StartEmptyDocument()
{
    ResetForNewDocument();
    fDoc.ClearRestorePoints(false);
    fDoc.SaveRestorePoint();
    RefreshViews(0, false, true);
}

// A document without a path shows "New Document". An unsaved one gets " *" after its name, for
// example "notes.qvdoc *" followed by the editor's name.
void TfrmDocViewer::UpdateCaption()
{
    const QString name =
        fDoc.FilePath().isEmpty() ? u"New Document"_s : QFileInfo(fDoc.FilePath()).fileName();
    setWindowTitle(u"%1%2 - Quorvel Document Editor"_s.arg(name, fDoc.Saved() ? QString() : u" *"_s));
}

// ".qvdoc" documents are opened; any other file is imported into a new document.
bool TfrmDocViewer::OpenActiveDocument(const QString& FilePath)
{
    if (IsQVDocPath(FilePath))
        return OpenActiveQVDocument(FilePath, true);
    return ImportFile(FilePath);
}

bool TfrmDocViewer::ImportFile(const QString& FilePath)
{
    // The current document is remembered before the save prompt, so its selection reaches the
    // recent files even when the user then cancels.
    RememberCurrentDocument();
    if (!AskToSave())
        return false;
    ResetForNewDocument();
    bool imported = false;
    QString source = FilePath;
    // An installed import hook handles every import. Without one, only a text file that exists can
    // be imported here.
    if (EditorImportHook()) {
        imported = EditorImportHook()(fDoc, source, false, this);
    } else if (IsTextImportPath(FilePath) && QFileInfo(FilePath).isFile()) {
        const QString message = ImportTextFile(fDoc, FilePath);
        if (!message.isEmpty())
            ShowPromptMessage(u"Import"_s, message, TPromptIcon::Warning);
        imported = message.isEmpty();
    } else {
        ShowPromptMessage(u"Import"_s, u"Files of this kind cannot be imported yet:\n%1"_s.arg(FilePath),
                          TPromptIcon::Warning);
    }
    // A failed import still leaves the reset, empty document, marked saved so it asks nothing on
    // close.
    if (!imported) {
        fDoc.SetSaved(true);
        RefreshViews(0, false, true);
        return false;
    }
    // The path is the imported file's: "Save" asks for a document name before it writes anything.
    fDoc.SetFilePath(source);
    fLastFilePath = source;
    fLastExportPath.clear();
    AddRecentFile(source, 0);
    Options().SetLastQVDocFolder(FolderOf(source));
    fDoc.SetSelection(0, 0, inpBeforeSel);
    // A document that received words counts as unsaved, so importing 120 words puts " *" in the
    // caption and brings a prompt on close. An empty import counts as saved.
    fDoc.SetSaved(fDoc.WordCount() == 0);
    fDoc.ClearRestorePoints(false);
    fDoc.SaveRestorePoint();
    RefreshViews(0, false, true);
    UpdateCaption();
    return true;
}

bool TfrmDocViewer::OpenActiveQVDocument(const QString& FilePath, bool LoadWords)
{
    RememberCurrentDocument();
    if (!AskToSave())
        return false;
    // This is checked only after the save prompt, so by this point the user has agreed to leave
    // the old document.
    if (!QFileInfo(FilePath).isFile()) {
        // A recent file that is gone leaves a new empty document.
        ResetForNewDocument();
        RefreshViews(0, false, true);
        return false;
    }
    // The file is read into a document of its own first: a file that cannot be read changes
    // nothing, neither the open document nor the recent files.
    const TQVDocLoadResult result = fDoc.LoadFromFile(FilePath, LoadWords);
    // A failed load returns after the message without running anything below, so the filters,
    // path, recent files and caption stay as they were.
    if (!result.Ok) {
        ShowPromptMessage(u"Open Document"_s,
                          u"The document could not be opened:\n%1\n%2"_s.arg(
                              QDir::toNativeSeparators(FilePath), result.Message),
                          TPromptIcon::Error);
        return false;
    }
    fGridFilter->ClearFilters();
    fDoc.PageLayout().ShowLineNumbers = false;
    fDoc.PageLayout().ShowWordNumbers = false;
    fDoc.PageLayout().ShowCharNumbers = false;
    fDoc.fSelColor = 15387318;
    fDoc.fSelTextColor = kColorBlack;
    fDoc.SetFilePath(FilePath);
    // The remembered selection is clamped to the last word. With 500 remembered and 200 words, the
    // caret goes after word 199; with one word, it goes before word 0. Without a remembered
    // position, a selection at 0 gets its insertion point set before the word.
    const int remembered = fRecent.SelStartOf(FilePath);
    if (remembered > 0 && fDoc.WordCount() > 0) {
        const int start = std::min(remembered, fDoc.WordCount() - 1);
        fDoc.SetSelection(start, start, start == 0 ? inpBeforeSel : inpAfterSel);
    } else if (fDoc.SelStart() == 0) {
        fDoc.SetInsertionPoint(inpBeforeSel);
    }
    fLastFilePath = FilePath;
    fLastExportPath.clear();
    // The entry is added after the selection is placed, so the recent file holds the position
    // actually shown.
    AddRecentFile(FilePath, fDoc.SelStart());
    Options().SetLastQVDocFolder(FolderOf(FilePath));
    fDoc.SetSaved(true);
    fDoc.ClearRestorePoints(false);
    fDoc.SaveRestorePoint();
    fGridModel->Refresh(false);
    // Set to -1 after a load, as after an import, before the views are refreshed, since all the
    // document's words have changed.
    fLaidOutWidth = -1;
    RefreshViews(fDoc.SelStart(), false, true);
    UpdateCaption();
    return true;
}

// An empty resolved path ends the call with false and no message. Otherwise the file is opened as
// a document and never imported.
bool TfrmDocViewer::OpenDocumentFromOutside(const QString& FilePath)
{
    const QString resolved = ResolveDocumentFile(FilePath);
    if (resolved.isEmpty())
        return false;
    return OpenActiveQVDocument(resolved, true);
}

// The window is shown and brought forward first, so the Open dialog that follows appears over the
// editor.
void TfrmDocViewer::ShowAndPrompt()
{
    show();
    raise();
    activateWindow();
    OpenCommand();
}

// An empty path leaves the choice of file to the import hook. Without a hook, an empty path is
// never an existing file, so this ends in the "cannot be imported" warning.
void TfrmDocViewer::ShowAndImport()
{
    show();
    raise();
    activateWindow();
    (void)ImportFile(QString());
}

// Appends to the open document (Importing is true) instead of replacing it. Without an installed
// hook the command does nothing.
void TfrmDocViewer::ImportCommand()
{
    if (!EditorImportHook())
        return;
    const int before = fDoc.WordCount();
    QString source;
    const bool imported = EditorImportHook()(fDoc, source, true, this);
    // Only a change in the word count marks the document unsaved; an import that leaves the count
    // unchanged keeps the saved state.
    if (imported && fDoc.WordCount() != before)
        fDoc.SetSaved(false);
    // The import saved a restore point before it began: Undo takes the whole import back.
    if (imported)
        fDoc.SaveRestorePoint();
    fLaidOutWidth = -1;
    RefreshViews(fDoc.SelStart(), false, true);
    UpdateCaption();
}

// The dialog starts in the last document folder. A cancelled dialog, or a path that is not an
// existing file, returns false.
bool TfrmDocViewer::OpenCommand()
{
    TFileDialogRequest request;
    request.Title = u"Open"_s;
    request.Folder = Options().LastQVDocFolder();
    request.Filter = OpenDocumentFilter();
    const QString path = FileDialogs().OpenFile(request);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    return OpenActiveDocument(path);
}

// The path, saved state, recent files and last folder are updated only after the write succeeds.
// On failure the "Saving..." message is cleared and the old path is kept.
bool TfrmDocViewer::SaveTo(const QString& FilePath)
{
    SetStatusMessage(u"Saving..."_s, 0);
    if (!fDoc.SaveToFile(FilePath, true)) {
        SetStatusMessage(QString(), 0);
        ShowPromptMessage(u"File Save Error"_s, u"Sorry your document could not be saved"_s,
                          TPromptIcon::Error);
        return false;
    }
    fDoc.SetFilePath(FilePath);
    fDoc.SetSaved(true);
    fLastFilePath = FilePath;
    AddRecentFile(FilePath, fDoc.SelStart());
    Options().SetLastQVDocFolder(FolderOf(FilePath));
    UpdateCaption();
    SetStatusMessage(u"Document saved."_s, kSavedMessageMs);
    return true;
}

bool TfrmDocViewer::SaveCommand()
{
    // A new document, or one imported from another kind of file, is never written over that file.
    if (SaveNeedsSaveAs(fDoc.FilePath()))
        return SaveAsCommand();
    // With PromptSaveReplace set, the user must press OK before the file is written over; any
    // other answer returns false.
    if (fDoc.PromptSaveReplace() &&
        AskPrompt(u"Replace File?"_s, u"The existing file will be replaced. Press <OK> to continue."_s,
                  TPromptButton::OK | TPromptButton::Cancel) != TPromptButton::OK)
        return false;
    return SaveTo(fDoc.FilePath());
}

bool TfrmDocViewer::SaveAsCommand()
{
    TFileDialogRequest request;
    request.Title = u"Save"_s;
    request.Folder = Options().LastQVDocFolder();
    // Only the file-name part of the proposed name is offered; the folder comes from the last
    // document folder.
    request.FileName = QFileInfo(ProposedSaveName(fDoc.FilePath())).fileName();
    request.Filter = SaveDocumentFilter();
    request.DefaultSuffix = QString::fromUtf16(kQVDocSuffix);
    QString path = FileDialogs().SaveFile(request);
    if (path.isEmpty())
        return false;
    // A name given without the document suffix gets ".qvdoc" added, so "chapter1" is saved as
    // "chapter1.qvdoc".
    if (!IsQVDocPath(path))
        path += u".qvdoc"_s;
    return SaveTo(path);
}

bool TfrmDocViewer::NewCommand()
{
    RememberCurrentDocument();
    if (!AskToSave())
        return false;
    StartEmptyDocument();
    return true;
}

void TfrmDocViewer::NewFromClipboard()
{
    // A cancelled "New" keeps the document: nothing is pasted over it.
    if (!NewCommand())
        return;
    // The restore point that NewCommand saved for the empty document is cleared before the paste.
    fDoc.ClearRestorePoints(false);
    PasteCommand(0);
    ListWordsWithoutDefinitions();
}

bool TfrmDocViewer::CloseDocumentCommand()
{
    if (!fDoc.Saved()) {
        const TPromptButton answer =
            AskPrompt(u"Save Document"_s, u"Do you wish to save the current document?"_s,
                      TPromptButton::Yes | TPromptButton::No | TPromptButton::Cancel);
        // None, a prompt closed without a choice, counts as Cancel.
        if (answer == TPromptButton::Cancel || answer == TPromptButton::None)
            return false;
        // A failed save keeps the document (SaveTo has said why).
        if (answer == TPromptButton::Yes && !SaveCommand())
            return false;
    }
    // The document is remembered after any save, so a new document saved under a name reaches the
    // recent files with that name.
    RememberCurrentDocument();
    StartEmptyDocument();
    return true;
}

void TfrmDocViewer::SaveDefaults()
{
    if (AskPrompt(u"Set Document Defaults"_s,
                  u"Properties of this document will be used as default for new documents"_s,
                  TPromptButton::OK | TPromptButton::Cancel) != TPromptButton::OK)
        return;
    // One error message covers both parts. The template is not tried when saving the languages
    // fails, and the line order below is stored either way.
    if (!fDoc.SaveLangsToDefault() || !fDoc.SaveDocTemplate())
        ShowPromptMessage(u"Set Document Defaults"_s, u"The document defaults could not be saved."_s,
                          TPromptIcon::Error);
    // The line order: romanization above or below the characters.
    Options().SetQVDocDefaultInvertLines(fDoc.fOutputInvertLines);
}

void TfrmDocViewer::ResetDefaults()
{
    if (AskPrompt(u"Reset Document Defaults"_s, u"Default properties for new documents will be reset"_s,
                  TPromptButton::OK | TPromptButton::Cancel) != TPromptButton::OK)
        return;
    // The three default files are removed from the user folder. The results are not checked, so a
    // file that is not there is passed over without a message.
    const QDir folder(fDoc.UserFolder());
    for (const char16_t* name :
         {u"QVDocTemplate.ini", u"QVDocDefaultStyles.ini", u"QVDocDefaultPageLayout.ini"})
        QFile::remove(folder.filePath(QString::fromUtf16(name)));
    Options().DeleteQVDocDefaults();
}

} // namespace qv
