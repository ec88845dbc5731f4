#pragma once

#include "core/clipboard/clip_monitor.h"
#include "core/services/progress.h"
#include "core/shell/display_commands.h"
#include "core/shell/grid_commands.h"
#include "core/shell/lookup_text.h"
#include "core/shell/result_rows.h"
#include "core/shell/speech_settings.h"
#include "core/shell/startup_steps.h"

#include <QMainWindow>
#include <QStyleOptionViewItem>
#include <array>
#include <functional>
#include <memory>

class QAction;
class QActionGroup;
class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListView;
class QMenu;
class QSplitter;
class QStackedWidget;
class QTableView;
class QTabWidget;
class QTimer;
class QToolBar;

namespace qv {

class TAppHotKey;
class TTargetApp;
class TDictionary;
class THtmlItemDelegate;
class TResultsModel;
class TSingleInstance;
class TSpeechEngine;
class TDictSpeechReadings;
class TEditorWindowHost;
class TfrmDocViewer;
class TTrayIcon;
class TWordListModel;

// What the program hands the main window at start.
struct TMainFormSetup {
    QStringList Arguments;               // the command line after the program name
    QString WorkingDir;                  // the folder the program was started in
    TSingleInstance* Instance = nullptr; // the single-instance channel, when this is the running instance
};

// The main window: its creation runs the program's start-up and its closing the shutdown; in
// between it is the dictionary look-up: the search box, the three word lists and the results.
class TMainForm final : public QMainWindow, private TStartupWindow, private TClipMonitorHost {
    Q_OBJECT
public:
    explicit TMainForm(TMainFormSetup setup, QWidget* parent = nullptr);
    ~TMainForm() override;

    // Shows a status text (blanks and control characters trimmed) for the given time; 0 keeps it
    // until the next one, an empty text clears the panel at once.
    void SetStatusText(const QString& StatusText, int Milliseconds) override;
    QString StatusText() const;
    // Replaces the conversion target unless it already has this ID; records a new ID in the settings.
    void SetTargetApp(int NewAppID) override;
    // Places the window on one half of the screen and the target's window on the other.
    void TileWindows(int QuorvelPos);
    // Applies changed display settings: rows are read again, stale word lists rebuilt when shown.
    void UpdateDisplay() override;
    // Rebuilds the word lists (the dictionary's words changed).
    void RefreshSGLists();
    // Reads a results row again.
    void RefreshRow(int RowID);
    // Looks up the word selected in the target. With no target connected it only clears the look-up.
    void DisplaySelField();
    // Empties the search box, the results and the list selections ("Clear"); the clipboard text
    // looked up last is forgotten, so that copying it again looks it up again.
    void ClearLookup();
    // A click on a link of a results row: its speaker, or a definition to insert.
    void ResultLinkActivated(const QModelIndex& index, const QString& link);
    // The clipboard monitor ("Watch Clipboard"), created on first use.
    TClipboardMonitor& ClipMonitor();
    // Switches the clipboard monitor on or off (conversions pause it).
    void SetClipMonStatus(bool ClipMonEnabled);
    // Brings the window to the front, restoring it when minimized (a second start, the hot key).
    void BringToFront();
    // The document editor window, created on first use.
    TfrmDocViewer& Editor();
    // Replaces the dictionary by the one in a backup archive, after asking, and reads it again.
    void RestoreBackupFrom(const QString& fileName);

    TLookupPage ActivePage() const;
    void SetActivePage(TLookupPage page);
    bool WildcardMode() const { return fWildcardMode; }
    TResultsModel& Results() const { return *fResults; }
    TWordListModel& WordList(TLookupPage page) const { return *fListModels[std::size_t(page)]; }
    // The results layout in force: 1 one line per word, 2 two lines.
    int ResultsLayout() const { return fResultsLayout; }

    // The window's controls.
    QLineEdit* edtSearchText = nullptr;
    QAction* btnSearch = nullptr;
    QTabWidget* pgcWordLists = nullptr;
    QListView* sgRomList = nullptr;
    QListView* sgCharList = nullptr;
    QListView* sgDefList = nullptr;
    QTableView* sgChinWords = nullptr;
    QLabel* lblSearchResults = nullptr;
    QLabel* stbMainPanel = nullptr;
    QTimer* tmStatBar = nullptr;
    QMenu* pmDictTable = nullptr; // the results grid's context menu
    QAction* actToolsWatchClipBd = nullptr;
    QAction* actAddWord = nullptr;
    QAction* actEditWord = nullptr;
    QAction* actDeleteWord = nullptr;
    QAction* actPasteDefs = nullptr;
    QAction* actCopyAll = nullptr;
    QAction* actCopyEntry = nullptr;
    QAction* actAppendEntry = nullptr;
    QAction* actCopyChinese = nullptr;
    QAction* actCopyPinyin = nullptr;
    QAction* actCopyDefinitions = nullptr;
    std::array<QAction*, 3> actRelatedSearch{};
    std::array<QAction*, 4> actRank{};      // Move Up, Move Down, Move To Top, Move To Bottom
    std::array<QAction*, 2> actFinalTone{}; // "Amend Final Tone to Rising Tone", "... Falling Tone"
    // Right, Shift+Right, Left, Shift+Left on the grid: the definitions to insert.
    std::array<QAction*, 4> actDefChoice{};
    QMenu* pmDefinitions = nullptr; // "Definitions...": one check item per definition link
    QAction* actDisplaySettings = nullptr;
    QAction* actMiniView = nullptr;

    // The state of the look-up.
    int ScreenDPI = 96;
    TListBuildState DisplayState; // DisplayCharSet, DisplayRomScheme, DisplayDefLangID
    bool QuickSearchRequested = false;
    int InitialTextLength = 0;
    bool SelectedByQuickSearch = false;
    bool SkipWordListChange = false;
    bool MainScreenSeen = false;
    bool MiniViewMode = false;
    bool MiniPoppedUp = false; // the compact view shows its results
    bool AppMinimized = false;
    bool AppExiting = false;
    bool SpeechTested = false;
    int CopiedRecordID = -1;
    TRememberedWord CopiedWord; // the word CopiedRecordID names, found again after renumbering
    int OverrideFinalTone = 255;
    bool InitialCapitals = false;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Building the window (main_window.cpp).
    void BuildControls();
    QListView* BuildWordList(TLookupPage page, const QString& name, const QString& caption);
    void BuildResultsGrid();
    void BuildMenus();
    void BuildDisplayMenu(QMenu* menu);
    // The dictionary commands of the File menu (main_window_dictionary.cpp).
    void BuildDictionaryMenuItems(QMenu* file);
    // The import of books and texts into a new document (main_window_document.cpp).
    void ImportDocumentCommand();
    void ImportDictionaryCommand();
    void ExportDictionaryCommand();
    void SaveBackupCommand();
    void RestoreBackupCommand();
    void DictionarySettingsCommand();
    void DictionarySummaryCommand();
    QAction* AddAction(QMenu* menu, const QString& caption, const QKeySequence& shortcut,
                       const std::function<void()>& handler);
    // The document editor (main_window_document.cpp).
    void CreateEditorHost();
    void ReleaseEditorHost();
    void BuildDocumentMenu(QMenu* menu);
    void InsertSelectedWord();

    // Start-up and shutdown (main_window_startup.cpp).
    void RunStartup();
    // The window's steps of the start-up (TStartupWindow).
    void ResetLookupState() override;
    void ShowTrayIcon() override;
    bool TestSpeechAvailable() override;
    void SetNotificationTimeout(int Milliseconds) override;
    void RegisterHotKey() override;
    void ConnectSingleInstance() override;
    void OpenCommandLineDocument() override;
    void OpenCommandLineDocument(const QStringList& args, const QString& workingDir);
    void StartClipboardMonitor() override;
    void ApplySavedGeometry();
    void StoreWindowPosition();
    bool AskToSaveDictionary();
    bool SaveDictionaryWithProgress();
    void SaveDictionaryCommand();
    void UpdateSaveAction();
    void ShowAbout();
    void OpenManual();
    void ShowWelcomeScreen();
    // The full and the compact view (main_window_compact.cpp).
    void ShowFullView();
    void ShowMiniView();
    void BuildMiniBar(QBoxLayout* row);
    int MiniTopPanelHeight() const;
    void SetMiniWindowFlags(bool compact);
    void StoreMiniGeometry();
    void UnfixHeight();
    void MiniPopUp();
    void MiniPopDown();
    bool MiniGripEvent(QEvent* event);
    TSpeechEngine& Speech();

    // The look-up (main_window_lookup.cpp).
    void SearchTextChanged();
    void RunQuickSearch();
    void Search();
    std::vector<int> SearchRows(TLookupPage page, const QString& text);
    void ShowPhrase(const QString& phrase);
    void SelectListRows(TLookupPage page, const std::vector<int>& rows);
    void ListSelectionChanged(TLookupPage page);
    void ShowResults(const std::vector<int>& ids, const std::vector<int>& defIDs = {});
    void ShowListRows(TLookupPage page, const std::vector<int>& rows);
    void ClearLookupKeepingClipText();
    void ClearResults() override;
    void UpdateResultsVisibility();
    void PageChanged(int index);
    void EnsureListBuilt(TLookupPage page);
    void BuildList(TLookupPage page);
    void SetWildcardMode(bool wildcard);
    void SetSearchText(const QString& text);
    void InsertPunctuation(QChar ch);
    void FollowTypedWord(const QString& text);
    void CopyCurrentResult();
    void FindChineseCharacter();

    // The clipboard monitor's side of the window and the tray (main_window_clipboard.cpp).
    bool WindowSeen() const override { return MainScreenSeen; }
    bool CompactView() const override { return MiniViewMode; }
    void ClearLookupForClipboard() override;
    void AutoPasteIntoDocument(int Mode) override;
    void ShowClipRows(const std::vector<int>& WordIDs) override;
    bool ShowNotification(const QString& Title, const QString& Text) override;
    void HideNotification() override;
    void LookAgainAfter(int Milliseconds) override;
    QString MonitorLimitation() const override;
    void BuildToolsMenu(QMenu* menu);
    void TrayIconClicked();
    // Puts text on the clipboard with the monitor paused, so that it is not looked up.
    void PutOnClipboard(const QString& text);

    // The results grid's commands (main_window_grid.cpp).
    void BuildGridMenu();
    void UpdateGridActions();
    int SelectedResultRow() const;
    bool IsDictWord(int id) const;
    void CopyEntry(bool append);
    void CopyRowText(bool chinese);
    void CopyDefinitions();
    void RelatedSearch(TRelatedSearch kind);
    void MoveRank(TRankMove move);
    void EditSelectedWord(bool pasteDefinitions);
    void AddNewWord();
    void DeleteSelectedWord();
    void ResultDoubleClicked(const QModelIndex& index);
    void SelectResultRow(int row);
    void ForgetCopiedWord();
    // The definitions to insert and the final-tone override (main_window_grid.cpp).
    bool DefinitionsSelectable() const;
    void SetRowDefMask(int row, const QString& mask);
    void ClickDefinition(int row, int n, bool ctrl);
    void MoveDefinitionChoice(bool next, bool extend);
    void FillDefinitionsMenu();
    bool FinalToneApplies(int row) const;
    void AmendFinalTone(int tone);
    void ShowDisplaySettings();

    // Speech commands (main_window_speech.cpp).
    void BuildSpeechMenu(QMenu* menu);
    void SpeakResultRow(int row, bool mandarin);
    void SpeakSelectedWord();
    void ToggleSpeech();
    void ShowSpeechSettings();
    void UpdateSpeechActions();

    // The display (main_window_display.cpp).
    TResultTextSettings ResultTextSettings() const;
    TResultRowStyle ResultRowStyle() const;
    void ApplyResultsLayout();
    void FitVisibleRows();
    void ResultsGridResized();
    QStyleOptionViewItem ResultsItemOption(const QModelIndex& index) const;
    void UpdateLinkCursor(const QPoint& point);
    void UpdatePageCaptions();
    void UpdateDisplayMenu();
    void ChooseScheme(int scheme);
    void ChooseLanguage(int n);
    void RestoreDefaultSize();
    QListView* ListView(TLookupPage page) const;

    TMainFormSetup fSetup;
    std::unique_ptr<TEditorWindowHost> fEditorHost;
    std::unique_ptr<TTargetApp> TargetApp;
    std::array<TWordListModel*, kLookupPageCount> fListModels{};
    TResultsModel* fResults = nullptr;
    THtmlItemDelegate* fDelegate = nullptr;
    QStackedWidget* fResultsStack = nullptr;
    QSplitter* fSplitter = nullptr;
    QTimer* fQuickSearchTimer = nullptr;
    QTimer* fFitRowsTimer = nullptr;
    TAppHotKey* fHotKey = nullptr;
    TTrayIcon* fTrayIcon = nullptr;
    QMenu* fTrayMenu = nullptr;
    std::unique_ptr<TClipboardMonitor> fClipMonitor;
    QTimer* fClipRetryTimer = nullptr;
    std::unique_ptr<TDictSpeechReadings> fSpeechReadings;
    TSpeechSettings fSpeechSettings;
    std::unique_ptr<TSpeechEngine> fSpeech;
    bool fWildcardMode = false;
    bool fSettingText = false;  // the box's text is being set by the program, not typed
    bool fPendingTyped = false; // a typed change waits for the quick search
    bool fFirstShowDone = false;
    bool fAutoDefinitionsPage = false; // typed English switched to the definitions page
    QString fOtherPageNote;            // the definitions page also matches the typed text
    int fResultsLayout = 1;
    QString fStatusText;
    int fDefMaskRow = -1; // the row whose definitions were last chosen
    QAction* fFinalToneSeparator = nullptr;
    QMenu* fDisplaySubmenu = nullptr;
    QToolBar* fMiniBar = nullptr;
    QLabel* fMiniGrip = nullptr;
    QHBoxLayout* fSearchRow = nullptr; // the search box, and the compact view's tool bar

    // The Display menu's checkable items.
    QAction* actSimplified = nullptr;
    QAction* actTraditional = nullptr;
    QAction* actMandarin = nullptr;
    QAction* actCantonese = nullptr;
    QAction* actShowBothReadings = nullptr;
    QAction* actTraditionalToggle = nullptr;
    QAction* actShowWordLists = nullptr;
    QAction* actSaveDictionary = nullptr;
    QAction* actSpeakSelected = nullptr;
    QAction* actEnableSpeech = nullptr;
    QAction* actFullView = nullptr;
    QAction* actTargetQVDoc = nullptr;
    QAction* actInsertWord = nullptr;
    QActionGroup* fSchemeGroup = nullptr;
    std::array<QAction*, 4> fLanguageActions{};
};

} // namespace qv
