// The main window's side of the document editor: the "Document" menu's target choice, showing the
// editor, importing a book or text into a new document, inserting the selected word and
// punctuation, moving through the words, and a document named on the command line.

#include "core/documents/qv_document.h"
#include "core/editor/doc_files.h"
#include "core/settings/options.h"
#include "core/shell/document_argument.h"
#include "core/targets/target_app.h"
#include "gui/documents/editor_host_window.h"
#include "gui/documents/editor_window.h"
#include "gui/shell/main_window.h"
#include "gui/shell/results_model.h"

#include <QLineEdit>
#include <QMenu>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace qv {

void TMainForm::CreateEditorHost()
{
    fEditorHost = std::make_unique<TEditorWindowHost>([this](TfrmDocViewer& editor) {
        connect(&editor, &TfrmDocViewer::EditorClosed, this, [this] { BringToFront(); });
        connect(&editor, &TfrmDocViewer::MainWindowRequested, this, [this] { BringToFront(); });
        editor.SetMainWindow(this);
        connect(&editor, &TfrmDocViewer::AutoPasteChanged, this, [this](int Mode) {
            // Auto-paste needs the clipboard monitor; turning it off leaves the monitor as the user
            // had it unless auto-paste had switched it on.
            if (Mode > 0 || Options().AutoPasteOverridesMain())
                SetClipMonStatus(Mode > 0 || Options().WatchClipboard());
        });
    });
    SetEditorHost(fEditorHost.get());
}

void TMainForm::ReleaseEditorHost()
{
    if (InstalledEditorHost() == fEditorHost.get())
        SetEditorHost(nullptr);
    fEditorHost.reset();
}

TfrmDocViewer& TMainForm::Editor()
{
    return fEditorHost->Window();
}

void TMainForm::ImportDocumentCommand()
{
    // A book or text becomes a new document in the editor, where it is read, saved and exported.
    fEditorHost->ShowEditor();
    Editor().ShowAndImport();
}

void TMainForm::BuildDocumentMenu(QMenu* menu)
{
    actTargetQVDoc = AddAction(menu, u"Quorvel Document Editor"_s, QKeySequence(u"Ctrl+Shift+D"_s),
                               [this] { SetTargetApp(kAppQVDoc); });
    actTargetQVDoc->setCheckable(true);
    connect(menu, &QMenu::aboutToShow, this,
            [this] { actTargetQVDoc->setChecked(Options().TargetAppID() == kAppQVDoc); });
    AddAction(menu, u"Show Quorvel Document Editor"_s, QKeySequence(u"Ctrl+D"_s), [this] {
        SetTargetApp(kAppQVDoc);
        fEditorHost->ShowEditor();
        Editor().activateWindow();
    });
    menu->addSeparator();
    actInsertWord = AddAction(menu, u"Insert Selected Word"_s, {}, [this] { InsertSelectedWord(); });
    AddAction(menu, u"Insert New Paragraph"_s, QKeySequence(u"Alt+Return"_s), [this] {
        if (TargetApp->Connect(true))
            TargetApp->InsertParagraph();
    });
    QMenu* punctuation = menu->addMenu(u"Insert Punctuation"_s);
    AddAction(punctuation, u"Insert Chinese Full Stop"_s, QKeySequence(u"Alt+."_s),
              [this] { InsertPunctuation(u'.'); });
    AddAction(punctuation, u"Insert \"Dunhao\""_s, QKeySequence(u"Alt+,"_s),
              [this] { InsertPunctuation(u','); });
    menu->addSeparator();
    AddAction(menu, u"Previous Word"_s, QKeySequence(u"Alt+Left"_s), [this] {
        if (TargetApp->Connect(false)) {
            TargetApp->MoveDocPrevious();
            DisplaySelField();
        }
    });
    AddAction(menu, u"Next Word"_s, QKeySequence(u"Alt+Right"_s), [this] {
        if (TargetApp->Connect(false)) {
            TargetApp->MoveDocNext();
            DisplaySelField();
        }
    });
}

void TMainForm::InsertSelectedWord()
{
    const int row = SelectedResultRow();
    const int id = row >= 0 ? fResults->RowID(row) : 0;
    if (!IsDictWord(id) || TargetApp->ApplicationID() != kAppQVDoc || !TargetApp->Connect(true))
        return;
    TQVDocument& doc = fEditorHost->EditorDocument();
    doc.InsertDictEntryToSel(id, QString(), QString());
    doc.SaveRestorePoint();
    fEditorHost->RefreshEditorViews();
}

void TMainForm::OpenCommandLineDocument(const QStringList& args, const QString& workingDir)
{
    // The path is checked as the file it names (a link named x.qvdoc to another kind of file is
    // not a document), and the file must read as a document before anything changes.
    const QString path = FirstDocumentArgument(args, workingDir);
    if (path.isEmpty() || ResolveDocumentFile(path).isEmpty())
        return;
    SetTargetApp(kAppQVDoc);
    fEditorHost->ShowEditor();
    (void)Editor().OpenDocumentFromOutside(path);
}

} // namespace qv
