// The main window's controls, menus and actions.

#include "gui/shell/main_window.h"

#include "core/dictionary/dictionary.h"
#include "core/romanization/rom_scheme.h"
#include "core/services/speech_backend.h"
#include "core/settings/options.h"
#include "core/shell/lookup_speech.h"
#include "core/shell/speech_engine.h"
#include "core/targets/target_factory.h"
#include "gui/char_input/char_input_dialog.h"
#include "gui/documents/editor_host_window.h"
#include "gui/shell/html_item_delegate.h"
#include "gui/shell/program_icon.h"
#include "gui/shell/results_model.h"
#include "gui/shell/word_list_model.h"
#include "platform/hot_key.h"
#include "platform/tray_icon.h"

#include <QAction>
#include <QActionGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// Scheme numbers offered by the Display menu, in menu order; BuildDisplayMenu puts a separator
// after 3.
const int kSchemes[] = {1, 2, 3, 21, 22, 23, 24, 25, 26, 27};

} // namespace

// The target starts as the dummy target. Controls are built before menus, because BuildMenus
// connects to widgets and BuildMiniBar needs fSearchRow. RunStartup runs last, so the start-up
// steps find everything built.
TMainForm::TMainForm(TMainFormSetup setup, QWidget* parent)
    : QMainWindow(parent), fSetup(std::move(setup)), TargetApp(CreateTargetApp(kAppDummy))
{
    setObjectName(u"MainForm"_s);
    CreateEditorHost();
    BuildControls();
    BuildMenus();
    RunStartup();
}

TMainForm::~TMainForm()
{
    // The conversion target lives to the window's end; the editor goes with it.
    TargetApp.reset();
    ReleaseEditorHost();
    // The backend's error handler is cleared only when the speech engine was created.
    if (fSpeech)
        SpeechBackend().SetErrorHandler(nullptr);
}

// An empty shortcut leaves the action without one. Using this as the connection context drops the
// handler when the window is destroyed.
QAction* TMainForm::AddAction(QMenu* menu, const QString& caption, const QKeySequence& shortcut,
                              const std::function<void()>& handler)
{
    QAction* action = menu->addAction(caption);
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, handler);
    return action;
}

QListView* TMainForm::BuildWordList(TLookupPage page, const QString& name, const QString& caption)
{
    // Each page gets its own model in fListModels. The selection model is connected only after
    // setModel, because setModel replaces it.
    auto* list = new QListView(pgcWordLists);
    list->setObjectName(name);
    list->setUniformItemSizes(true);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* model = new TWordListModel(this);
    fListModels[std::size_t(page)] = model;
    list->setModel(model);
    connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this, page] { ListSelectionChanged(page); });
    pgcWordLists->addTab(list, caption);
    return list;
}

void TMainForm::BuildControls()
{
    // These zero-interval single-shot timers defer work to the event loop. Each restart replaces
    // the pending run, so a burst of triggers gives one call.
    fQuickSearchTimer = new QTimer(this);
    fQuickSearchTimer->setSingleShot(true);
    fQuickSearchTimer->setInterval(0);
    connect(fQuickSearchTimer, &QTimer::timeout, this, &TMainForm::RunQuickSearch);
    fFitRowsTimer = new QTimer(this);
    fFitRowsTimer->setSingleShot(true);
    fFitRowsTimer->setInterval(0);
    connect(fFitRowsTimer, &QTimer::timeout, this, &TMainForm::FitVisibleRows);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(6, 6, 6, 0);

    edtSearchText = new QLineEdit(central);
    edtSearchText->setObjectName(u"edtSearchText"_s);
    edtSearchText->setPlaceholderText(u"Type characters, Pinyin or a definition"_s);
    edtSearchText->setClearButtonEnabled(true);
    QFont boxFont = edtSearchText->font();
    // Enlarges the box's font by 30%; for example, 9pt becomes 11.7pt.
    boxFont.setPointSizeF(boxFont.pointSizeF() * 1.3);
    edtSearchText->setFont(boxFont);
    btnSearch = edtSearchText->addAction(SearchIcon(edtSearchText->palette().color(QPalette::Text)),
                                         QLineEdit::TrailingPosition);
    btnSearch->setObjectName(u"btnSearch"_s);
    btnSearch->setToolTip(u"Search"_s);
    // The search button starts hidden; the icon is drawn in the box's text colour.
    btnSearch->setVisible(false);
    connect(btnSearch, &QAction::triggered, this, &TMainForm::Search);
    connect(edtSearchText, &QLineEdit::textChanged, this, &TMainForm::SearchTextChanged);
    edtSearchText->installEventFilter(this);
    // Kept because BuildMiniBar later adds the compact view's tool bar to this row.
    fSearchRow = new QHBoxLayout;
    fSearchRow->addWidget(edtSearchText, 1);
    layout->addLayout(fSearchRow);

    fSplitter = new QSplitter(Qt::Vertical, central);
    pgcWordLists = new QTabWidget(fSplitter);
    pgcWordLists->setObjectName(u"pgcWordLists"_s);
    pgcWordLists->setDocumentMode(true);
    // Tab index order (Romanization, Characters, Definitions) must equal the TLookupPage values,
    // since ActivePage and SetActivePage convert index and page directly.
    sgRomList = BuildWordList(TLookupPage::Romanization, u"sgRomList"_s, u"Pinyin"_s);
    sgCharList = BuildWordList(TLookupPage::Characters, u"sgCharList"_s, u"Characters"_s);
    sgDefList = BuildWordList(TLookupPage::Definitions, u"sgDefList"_s, u"English"_s);
    connect(pgcWordLists, &QTabWidget::currentChanged, this, &TMainForm::PageChanged);
    fSplitter->addWidget(pgcWordLists);

    BuildResultsGrid();
    fSplitter->addWidget(fResultsStack);
    // With a 1:2 stretch, extra height goes two thirds to the results. Neither pane can be dragged
    // shut.
    fSplitter->setStretchFactor(0, 1);
    fSplitter->setStretchFactor(1, 2);
    fSplitter->setChildrenCollapsible(false);
    layout->addWidget(fSplitter, 1);
    setCentralWidget(central);

    stbMainPanel = new QLabel(this);
    stbMainPanel->setObjectName(u"stbMainPanel"_s);
    statusBar()->setObjectName(u"stbMain"_s);
    statusBar()->addWidget(stbMainPanel, 1);
    tmStatBar = new QTimer(this);
    tmStatBar->setObjectName(u"tmStatBar"_s);
    tmStatBar->setSingleShot(true);
    // When the status timer expires, an empty text clears the panel.
    connect(tmStatBar, &QTimer::timeout, this, [this] { SetStatusText(QString(), 0); });

    setTabOrder(edtSearchText, sgChinWords);
    setTabOrder(sgChinWords, pgcWordLists);
}

void TMainForm::BuildResultsGrid()
{
    // Page 0 is the placeholder label and page 1 is the grid, in the order of the addWidget calls
    // at the end.
    fResultsStack = new QStackedWidget(fSplitter);
    lblSearchResults = new QLabel(u"Dictionary search results will be shown here"_s, fResultsStack);
    lblSearchResults->setObjectName(u"lblSearchResults"_s);
    lblSearchResults->setAlignment(Qt::AlignCenter);
    // The disabled label shows greyed text, and its Base background matches an empty grid.
    lblSearchResults->setEnabled(false);
    lblSearchResults->setAutoFillBackground(true);
    lblSearchResults->setBackgroundRole(QPalette::Base);

    sgChinWords = new QTableView(fResultsStack);
    sgChinWords->setObjectName(u"sgChinWords"_s);
    // The model is given accessors, not values, so the dictionary and display settings are read
    // whenever rows are built.
    fResults =
        new TResultsModel([]() -> TDictionary& { return Dictionary(); },
                          [this] { return ResultTextSettings(); }, [this] { return ResultRowStyle(); }, this);
    sgChinWords->setModel(fResults);
    fDelegate = new THtmlItemDelegate(this);
    // The HTML delegate serves only colHtml. The loop below hides every other column, and the last
    // section stretches to the grid's width.
    sgChinWords->setItemDelegateForColumn(TResultsModel::colHtml, fDelegate);
    connect(fDelegate, &THtmlItemDelegate::LinkActivated, this, &TMainForm::ResultLinkActivated);
    sgChinWords->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgChinWords->setSelectionMode(QAbstractItemView::SingleSelection);
    sgChinWords->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgChinWords->setShowGrid(false);
    sgChinWords->setAlternatingRowColors(true);
    sgChinWords->setWordWrap(true);
    sgChinWords->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    sgChinWords->horizontalHeader()->hide();
    sgChinWords->verticalHeader()->hide();
    sgChinWords->horizontalHeader()->setStretchLastSection(true);
    sgChinWords->verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    for (int column = 0; column < TResultsModel::kColumnCount; ++column)
        sgChinWords->setColumnHidden(column, column != TResultsModel::colHtml);
    // Mouse tracking plus the viewport filter lets button-less moves reach eventFilter.
    sgChinWords->setMouseTracking(true);
    sgChinWords->viewport()->installEventFilter(this);
    sgChinWords->installEventFilter(this);
    // Every scroll step restarts fFitRowsTimer, so FitVisibleRows runs once after scrolling.
    // qOverload<> selects the argument-less start().
    connect(sgChinWords->verticalScrollBar(), &QScrollBar::valueChanged, fFitRowsTimer,
            qOverload<>(&QTimer::start));
    fResultsStack->addWidget(lblSearchResults);
    fResultsStack->addWidget(sgChinWords);
}

void TMainForm::BuildMenus()
{
    QMenu* file = menuBar()->addMenu(u"&File"_s);
    // Saving is offered only when the dictionary has changes.
    connect(file, &QMenu::aboutToShow, this, &TMainForm::UpdateSaveAction);
    actSaveDictionary =
        AddAction(file, u"Save Dictionary"_s, QKeySequence(u"Ctrl+S"_s), [this] { SaveDictionaryCommand(); });
    file->addSeparator();
    AddAction(file, u"Import Book or Text into Document..."_s, {}, [this] {
        ImportDocumentCommand();
    })->setObjectName(u"actImportDocument"_s);
    // Adds the remaining dictionary commands between import and Exit.
    BuildDictionaryMenuItems(file);
    file->addSeparator();
    AddAction(file, u"Exit"_s, QKeySequence(u"Alt+F4"_s), [this] { close(); });

    QMenu* search = menuBar()->addMenu(u"&Search"_s);
    AddAction(search, u"Clear"_s, QKeySequence(Qt::Key_Escape), [this] { ClearLookup(); });
    search->addSeparator();
    AddAction(search, u"Search By Pinyin"_s, {}, [this] { SetActivePage(TLookupPage::Romanization); });
    AddAction(search, u"Search By Chinese"_s, {}, [this] { SetActivePage(TLookupPage::Characters); });
    AddAction(search, u"Search By Definition"_s, {}, [this] { SetActivePage(TLookupPage::Definitions); });
    AddAction(search, u"Next Word List"_s, QKeySequence(u"Ctrl+Tab"_s),
              [this] { SetActivePage(NextLookupPage(ActivePage())); });
    search->addSeparator();
    AddAction(search, u"Find Chinese Character..."_s, {}, [this] { FindChineseCharacter(); });
    search->addSeparator();
    // The handler reads actShowWordLists, which is assigned before the action can trigger. Its
    // checked state shows or hides the word list tabs.
    actShowWordLists = AddAction(search, u"Show Word Lists"_s, QKeySequence(u"Ctrl+L"_s),
                                 [this] { pgcWordLists->setVisible(actShowWordLists->isChecked()); });
    actShowWordLists->setCheckable(true);
    actShowWordLists->setChecked(true);

    BuildDisplayMenu(menuBar()->addMenu(u"&Display"_s));
    BuildSpeechMenu(menuBar()->addMenu(u"S&peech"_s));
    BuildDocumentMenu(menuBar()->addMenu(u"D&ocument"_s));
    BuildToolsMenu(menuBar()->addMenu(u"&Tools"_s));

    QMenu* window = menuBar()->addMenu(u"&Window"_s);
    actFullView =
        AddAction(window, u"Full View"_s, QKeySequence(u"Ctrl+Alt+F"_s), [this] { ShowFullView(); });
    actMiniView =
        AddAction(window, u"Mini View"_s, QKeySequence(u"Ctrl+Alt+M"_s), [this] { ShowMiniView(); });
    // The exclusive group keeps exactly one of Full View and Mini View checked.
    auto* views = new QActionGroup(this);
    for (QAction* view : {actFullView, actMiniView}) {
        view->setCheckable(true);
        views->addAction(view);
    }
    actFullView->setChecked(true);
    window->addSeparator();
    const QString tiles[] = {u"Tile (Quorvel At Top)"_s, u"Tile (Quorvel At Left)"_s,
                             u"Tile (Quorvel At Bottom)"_s, u"Tile (Quorvel At Right)"_s};
    const QKeySequence tileKeys[] = {QKeySequence(u"Ctrl+Alt+Up"_s), QKeySequence(u"Ctrl+Alt+Left"_s),
                                     QKeySequence(u"Ctrl+Alt+Down"_s), QKeySequence(u"Ctrl+Alt+Right"_s)};
    // Position indexes both arrays and goes to TileWindows; for example, 2 gives "At Bottom" with
    // Ctrl+Alt+Down.
    for (int position = 0; position < 4; ++position)
        AddAction(window, tiles[position], tileKeys[position], [this, position] { TileWindows(position); });
    window->addSeparator();
    AddAction(window, u"Restore Default Size"_s, QKeySequence(u"Ctrl+Alt+D"_s),
              [this] { RestoreDefaultSize(); });

    QMenu* help = menuBar()->addMenu(u"&Help"_s);
    AddAction(help, u"Quorvel Home Page"_s, QKeySequence(u"Ctrl+Alt+H"_s), [this] { OpenManual(); });
    AddAction(help, u"Welcome Screen"_s, {}, [this] { ShowWelcomeScreen(); });
    help->addSeparator();
    AddAction(help, u"About Quorvel"_s, {}, [this] { ShowAbout(); });

    BuildGridMenu();
    // The menus' shortcuts also work while the compact view hides the menu bar.
    for (QMenu* menu : menuBar()->findChildren<QMenu*>())
        for (QAction* action : menu->actions())
            if (!action->shortcut().isEmpty())
                addAction(action);
    // Runs last, after every menu action exists.
    BuildMiniBar(fSearchRow);
}

void TMainForm::BuildDisplayMenu(QMenu* menu)
{
    connect(menu, &QMenu::aboutToShow, this, &TMainForm::UpdateDisplayMenu);
    // Each Display item edits the options and then calls UpdateDisplay, so a change shows at once.
    const auto change = [this](const std::function<void(TQVOptions&)>& apply) {
        return [this, apply] {
            apply(Options());
            UpdateDisplay();
        };
    };
    actSimplified = AddAction(menu, u"Simplified Chinese"_s, {}, change(ChooseSimplified));
    actTraditional = AddAction(menu, u"Traditional Chinese"_s, {}, change(ChooseTraditional));
    menu->addSeparator();
    actMandarin = AddAction(menu, u"Mandarin"_s, {}, change(ChooseMandarin));
    actCantonese = AddAction(menu, u"Cantonese"_s, {}, change(ChooseCantonese));
    actShowBothReadings = AddAction(menu, u"Show Both Readings"_s, {}, change([](TQVOptions& options) {
                                        options.SetShowBothReadings(!options.ShowBothReadings());
                                    }));
    // Checkable but ungrouped. Their checks are refreshed by UpdateDisplayMenu, which runs each
    // time the menu is about to show.
    for (QAction* action : {actSimplified, actTraditional, actMandarin, actCantonese, actShowBothReadings})
        action->setCheckable(true);
    menu->addSeparator();
    fSchemeGroup = new QActionGroup(this);
    for (const int scheme : kSchemes) {
        QAction* action =
            AddAction(menu, RomSchemeName(scheme), {}, [this, scheme] { ChooseScheme(scheme); });
        action->setCheckable(true);
        // The scheme number is stored as action data. The group makes the schemes mutually
        // exclusive.
        action->setData(scheme);
        fSchemeGroup->addAction(action);
        if (scheme == 3)
            menu->addSeparator();
    }
    menu->addSeparator();
    // For example, n = 2 gives "Language 2", stored at index 1 and calling ChooseLanguage(2).
    for (int n = 1; n <= 4; ++n)
        fLanguageActions[std::size_t(n - 1)] =
            AddAction(menu, u"Language %1"_s.arg(n), {}, [this, n] { ChooseLanguage(n); });
    menu->addSeparator();
    actTraditionalToggle = AddAction(menu, u"Traditional"_s, QKeySequence(u"Ctrl+H"_s), [this] {
        // Qt has already flipped the check when triggered fires, so this passes the new state.
        ToggleTraditional(Options(), actTraditionalToggle->isChecked());
        UpdateDisplay();
    });
    actTraditionalToggle->setCheckable(true);
    menu->addSeparator();
    actDisplaySettings = AddAction(menu, u"Display Settings..."_s, {}, [this] { ShowDisplaySettings(); });
}

QListView* TMainForm::ListView(TLookupPage page) const
{
    // Definitions and any other value fall through to sgDefList.
    switch (page) {
    case TLookupPage::Romanization:
        return sgRomList;
    case TLookupPage::Characters:
        return sgCharList;
    case TLookupPage::Definitions:
        break;
    }
    return sgDefList;
}

// Inserts a character found in the character input window at the caret of the search box.
void TMainForm::FindChineseCharacter()
{
    const TQVOptions& options = Options();
    QChar ch;
    // The character is inserted only when the picker returns true; focus returns to the box either
    // way.
    if (PickCharacter(ch, options.CharacterSet(), options.RomScheme(), this))
        edtSearchText->insert(QString(ch));
    edtSearchText->setFocus();
}

TLookupPage TMainForm::ActivePage() const
{
    // currentIndex() is -1 when there is no current tab; clamping maps that to page 0.
    return TLookupPage(std::max(0, pgcWordLists->currentIndex()));
}

void TMainForm::SetActivePage(TLookupPage page)
{
    pgcWordLists->setCurrentIndex(int(page));
}

} // namespace qv
