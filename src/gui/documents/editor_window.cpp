/*
 * Builds and wires the document editor's main window around one TQVDocument. The constructor
 * creates the text measuring and the layout over the document, then the page view, the word grid
 * shown through a filter model, a horizontal splitter holding both, the tab ribbon with its File
 * menu, and three status bar labels. Ribbon and menu commands are QActions made by AddAction, and
 * the grid, page view and ribbon signals call back into the window's command and refresh methods.
 * Construction order matters: the page view must exist before the ribbon registers page-view keys
 * on it, and the grid before the splitter takes it. Closing asks to save, stores state and resets
 * to an empty document, so the window object is kept.
 */
#include "gui/documents/editor_window.h"

#include "core/documents/doc_layout.h"
#include "core/documents/qv_document.h"
#include "core/settings/options.h"
#include "gui/documents/editor_page_view.h"
#include "render/qt_text_measuring.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qv {

// fMeasuring is declared before fLayout in the class, so it is initialized first and *fMeasuring
// is valid when the layout is built on it; swapping those two declarations would pass the layout a
// null measuring object.
TfrmDocViewer::TfrmDocViewer(TQVDocument& Doc, QWidget* parent)
    : QMainWindow(parent), fDoc(Doc), fMeasuring(std::make_unique<TQtTextMeasuring>()),
      fLayout(std::make_unique<TQVDocLayout>(Doc, *fMeasuring))
{
    setObjectName(u"frmDocViewer"_s);
    setWindowTitle(u"Quorvel Document Editor"_s);
    // Without a primary screen, fScreenDPI keeps its member default of 96.
    if (const QScreen* screen = QApplication::primaryScreen())
        fScreenDPI = screen->logicalDotsPerInch();
    // A single-shot timer whose timeout blanks the status message by calling SetStatusMessage with
    // empty text and a zero duration.
    fStatusTimer = new QTimer(this);
    fStatusTimer->setSingleShot(true);
    connect(fStatusTimer, &QTimer::timeout, this, [this] { SetStatusMessage(QString(), 0); });

    // The page view is created before BuildRibbon because AddAction attaches page-view shortcuts
    // to lstPreview; created later, that pointer would still be null there.
    lstPreview = new TEditorPageView(*fLayout, this);
    BuildGrid();
    // grdDoc exists only after BuildGrid. Stretch factors 1 and 2 give the page view twice the
    // grid's share of any extra width.
    fSplitter = new QSplitter(Qt::Horizontal, this);
    fSplitter->addWidget(grdDoc);
    fSplitter->addWidget(lstPreview);
    fSplitter->setStretchFactor(0, 1);
    fSplitter->setStretchFactor(1, 2);
    BuildRibbon();
    // The ribbon sits above the splitter with no margins or spacing, and the splitter's stretch of
    // 1 gives it all the extra height.
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ribMain);
    layout->addWidget(fSplitter, 1);
    setCentralWidget(central);

    // The message label gets stretch 1, so it fills the status bar width left after the word and
    // checked labels.
    stbWords = new QLabel(this);
    stbChecked = new QLabel(this);
    stbMessage = new QLabel(this);
    statusBar()->addWidget(stbWords);
    statusBar()->addWidget(stbChecked);
    statusBar()->addWidget(stbMessage, 1);
    ConnectPageView();
    // This size is only a fallback, because RestoreWindowGeometry runs after it and can replace it
    // from the settings.
    resize(1000, 700);
    RestoreWindowGeometry();

    // The start: a new empty document without numbers, the recent files read, the print view at
    // the page's width.
    fRecent.LoadFromFile(RecentFilesFile());
    RebuildRecentMenu();
    StartEmptyDocument();
}

// Defaulted here, where TQtTextMeasuring and TQVDocLayout are complete types, so the unique_ptr
// members can delete them.
TfrmDocViewer::~TfrmDocViewer() = default;

// Creates an action owned by the window that calls Handler when triggered. An action with keys is
// registered either on the page view with WidgetWithChildrenShortcut, so it fires only while focus
// is inside the page view, or on the window with WindowShortcut. An action without keys is
// registered as neither. A non-null Owner also displays the action; a null Owner gives a
// shortcut-only action.
QAction* TfrmDocViewer::AddAction(QWidget* Owner, const QString& Caption, const QKeySequence& Keys,
                                  const std::function<void()>& Handler, bool PageViewKey)
{
    auto* action = new QAction(Caption, this);
    if (!Keys.isEmpty()) {
        action->setShortcut(Keys);
        // Editing keys act on the page view; the grid keeps its own for its cells.
        if (PageViewKey) {
            action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            lstPreview->addAction(action);
        } else {
            action->setShortcutContext(Qt::WindowShortcut);
            addAction(action);
        }
    }
    // Handler is captured by copy, so a temporary lambda passed in stays alive as long as the
    // connection.
    connect(action, &QAction::triggered, this, [Handler] { Handler(); });
    if (Owner)
        Owner->addAction(action);
    return action;
}

// Each ribbon tab is a text-only tool bar whose object name is "tb" plus the caption, e.g.
// "tbHome" for "Home".
QToolBar* TfrmDocViewer::AddRibbonPage(const QString& Caption)
{
    auto* bar = new QToolBar(Caption, ribMain);
    bar->setObjectName(u"tb"_s + Caption);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    ribMain->addTab(bar, Caption);
    return bar;
}

// The File menu is built first because it installs the corner button. setCurrentIndex(0) runs
// before currentChanged is connected, so building never triggers RefreshRibbon.
void TfrmDocViewer::BuildRibbon()
{
    ribMain = new QTabWidget(this);
    ribMain->setObjectName(u"ribMain"_s);
    ribMain->setDocumentMode(true);
    BuildAppMenu();
    BuildHomePage();
    BuildLayoutPage();
    BuildViewPage();
    BuildReviewPage();
    BuildRibbonBoxes();
    ribMain->setCurrentIndex(0);
    connect(ribMain, &QTabWidget::currentChanged, this, [this] { RefreshRibbon(); });
}

void TfrmDocViewer::BuildAppMenu()
{
    mnuApp = new QMenu(u"File"_s, this);
    btnAppMenu = new QToolButton(this);
    btnAppMenu->setText(u"File"_s);
    btnAppMenu->setPopupMode(QToolButton::InstantPopup);
    btnAppMenu->setMenu(mnuApp);
    ribMain->setCornerWidget(btnAppMenu, Qt::TopLeftCorner);
    actNew = AddAction(mnuApp, u"New"_s, QKeySequence(u"Ctrl+N"_s), [this] { NewCommand(); });
    // With no owner, this action is reachable only through its shortcut and is not listed in the
    // menu.
    AddAction(nullptr, u"New from Clipboard"_s, QKeySequence(u"Ctrl+Alt+N"_s),
              [this] { NewFromClipboard(); });
    actOpen = AddAction(mnuApp, u"Open..."_s, QKeySequence(u"Ctrl+O"_s), [this] { OpenCommand(); });
    mnuRecent = mnuApp->addMenu(u"Recent..."_s);
    actSave = AddAction(mnuApp, u"Save"_s, QKeySequence(u"Ctrl+S"_s), [this] { SaveCommand(); });
    actSaveAs = AddAction(mnuApp, u"Save As..."_s, QKeySequence(), [this] { SaveAsCommand(); });
    mnuApp->addSeparator();
    // The exports and the EPUB/HTML import window join here once they are part of the program.
    QMenu* exportMenu = mnuApp->addMenu(u"Export"_s);
    actExportMenu = exportMenu->menuAction();
    // Each export kind gets its own action, with the kind captured by value for ExportCommand.
    const std::pair<const char16_t*, TEditorExportKind> exports[] = {
        {u"Export to PDF", TEditorExportKind::PDF},
        {u"Export Multiple Documents to PDF", TEditorExportKind::MultiplePDF},
        {u"Export to HTML", TEditorExportKind::HTML},
        {u"Export to Word Document", TEditorExportKind::WordDocument},
        {u"Export to Text Document", TEditorExportKind::TextDocument}};
    for (const auto& [caption, kind] : exports)
        AddAction(exportMenu, QString::fromUtf16(caption), QKeySequence(),
                  [this, kind] { ExportCommand(kind); });
    actImportEpub = AddAction(mnuApp, u"Import ePub/HTML..."_s, QKeySequence(), [this] { ImportCommand(); });
    mnuApp->addSeparator();
    actPrint = AddAction(mnuApp, u"Print"_s, QKeySequence(u"Ctrl+P"_s), [this] { PrintCommand(); });
    QMenu* options = mnuApp->addMenu(u"Options"_s);
    AddAction(options, u"Save Defaults"_s, QKeySequence(), [this] { SaveDefaults(); });
    AddAction(options, u"Reset Defaults"_s, QKeySequence(), [this] { ResetDefaults(); });
    mnuApp->addSeparator();
    actCloseDoc = AddAction(mnuApp, u"Close Document"_s, QKeySequence(u"Ctrl+F4"_s),
                            [this] { CloseDocumentCommand(); });
    AddAction(mnuApp, u"Close"_s, QKeySequence(), [this] { close(); });
    // Rechecked on every opening of the menu, so the Export submenu and the import action are
    // shown only while the matching hook is set at that moment; the two lines after this set the
    // initial state.
    connect(mnuApp, &QMenu::aboutToShow, this, [this] {
        actExportMenu->setVisible(bool(EditorExportHook().Export));
        actImportEpub->setVisible(bool(EditorImportHook()));
    });
    actExportMenu->setVisible(bool(EditorExportHook().Export));
    actImportEpub->setVisible(bool(EditorImportHook()));
}

void TfrmDocViewer::BuildGrid()
{
    // The view shows the filter model, which wraps the grid model over fDoc; both are parented to
    // the window.
    fGridModel = new TDocGridModel(fDoc, this);
    fGridFilter = new TDocGridFilter(*fGridModel, this);
    grdDoc = new QTableView(this);
    grdDoc->setObjectName(u"grdDoc"_s);
    grdDoc->setModel(fGridFilter);
    grdDoc->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdDoc->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    // Row height is the font's line height plus 6 pixels, e.g. 16 + 6 = 22.
    grdDoc->verticalHeader()->setDefaultSectionSize(grdDoc->fontMetrics().height() + 6);
    grdDoc->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grdDoc, &QWidget::customContextMenuRequested, this, &TfrmDocViewer::ShowGridCellMenu);
    grdDoc->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grdDoc->horizontalHeader(), &QHeaderView::customContextMenuRequested, this,
            &TfrmDocViewer::ShowGridHeaderMenu);
    // selectionModel() is only available once setModel has run, so this connect must follow it.
    connect(grdDoc->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { GridSelectionChanged(); });
    // A cell edit first saves a restore point, so Undo returns to the state before the edit. Then
    // only that one word is laid out again, with a word-count change (Delta) of 0.
    connect(fGridModel, &TDocGridModel::WordEdited, this, [this](int WordID) {
        fDoc.SaveRestorePoint();
        RefreshAfterEdit(WordID, WordID, 0);
    });
}

void TfrmDocViewer::ConnectPageView()
{
    connect(lstPreview, &TEditorPageView::WordClicked, this, &TfrmDocViewer::WordClicked);
    connect(lstPreview, &TEditorPageView::KeyPressed, this, &TfrmDocViewer::PageViewKey);
    connect(lstPreview, &TEditorPageView::TextTyped, this, &TfrmDocViewer::TypeText);
    connect(lstPreview, &TEditorPageView::ContextMenuAt, this, &TfrmDocViewer::ShowPageViewMenu);
}

// The refresh is deferred through a zero-time timer, so it runs after the resize has been
// processed. It is skipped while the window is hidden, and also in normal zoom with the print
// view.
void TfrmDocViewer::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // The fitted zoom and the simple view's lines follow the view's size.
    if (isVisible() && (fZoomMode != zmNormal || fPageViewDraft))
        QTimer::singleShot(0, this, [this] { RefreshViews(-1); });
}

// If AskToSave refuses, the close is ignored and nothing changes. Otherwise auto-paste is switched
// off (mode 0). The current document and the geometry are stored before StartEmptyDocument
// replaces the document, because storing afterwards would remember the empty one. EditorClosed is
// emitted last.
void TfrmDocViewer::closeEvent(QCloseEvent* event)
{
    if (!AskToSave()) {
        event->ignore();
        return;
    }
    SetAutoPaste(0, false);
    RememberCurrentDocument();
    StoreWindowGeometry();
    // The window stays for reuse, over a new empty document.
    StartEmptyDocument();
    event->accept();
    emit EditorClosed();
}

} // namespace qv
