#pragma once

// "Quorvel Document Editor" (`TfrmDocViewer`): the window in which the user reads and edits the
// active document: a ribbon of tool bars ("Home", "Layout", "View", "Review") with an application
// menu, the word grid and the page view side by side, and a status bar. The logic lives in
// core/editor; this class binds it to widgets.

#include "core/editor/editor_state.h"
#include "core/editor/recent_files.h"
#include "core/editor/view_commands.h"
#include "core/editor/word_commands.h"
#include "core/editor/zoom.h"
#include "gui/documents/editor_grid.h"
#include "gui/documents/editor_hooks.h"

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>

class QAction;
class QActionGroup;
class QComboBox;
class QLineEdit;
class QLabel;
class QMenu;
class QSplitter;
class QTableView;
class QTabWidget;
class QTimer;
class QToolBar;
class QToolButton;

namespace qv {

class TEditorPageView;
class TQtTextMeasuring;
class TQVDocLayout;
class TQVDocument;

class TfrmDocViewer final : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmDocViewer(TQVDocument& Doc, QWidget* parent = nullptr);
    ~TfrmDocViewer() override;

    TQVDocument& Doc() const { return fDoc; }
    TQVDocLayout& Layout() const { return *fLayout; }

    // ---- Files (editor_files.cpp) ----
    // Shows the window and runs "Open...".
    void ShowAndPrompt();
    // Shows the window and makes a new document from a book or text that the import window asks
    // for.
    void ShowAndImport();
    // A ".qvdoc" is opened, any other file imported. False when nothing was opened.
    bool OpenActiveDocument(const QString& FilePath);
    bool OpenActiveQVDocument(const QString& FilePath, bool LoadWords);
    // A document named from outside (the command line, a second start): opened only when it is
    // an existing ".qvdoc" after following links.
    bool OpenDocumentFromOutside(const QString& FilePath);
    bool OpenCommand();
    // "Import ePub/HTML...": appends a book or text to the open document through the import
    // window, keeping the document's character sets and output settings.
    void ImportCommand();
    bool SaveCommand();
    bool SaveAsCommand();
    bool NewCommand();
    // Ctrl+Alt+N: a new document from the clipboard's text, listing the words without definitions.
    void NewFromClipboard();
    bool CloseDocumentCommand();
    void SaveDefaults();
    void ResetDefaults();
    // The recent files and where they are kept.
    TQVRecentFiles& RecentFiles() { return fRecent; }
    QString RecentFilesFile() const;
    const QString& LastFilePath() const { return fLastFilePath; }

    // ---- Views (editor_view.cpp) ----
    // After a change of the document: the grid, the page view, the caret and the status bar.
    void RefreshViews(int WordToShow = -1, bool DisplayEntry = false, bool RefreshGridFilter = false);
    // After an edit of the words First..Last that changed the word count by Delta: only the
    // paragraphs that hold them are laid out again.
    void RefreshAfterEdit(int First, int Last, int Delta);
    void RefreshStatusbar();
    void SetStatusMessage(const QString& Text, int Milliseconds);
    QString StatusWords() const;
    QString StatusChecked() const;
    QString StatusMessage() const;
    bool PageViewDraft() const { return fPageViewDraft; }
    void SetPageViewDraft(bool Value);
    TZoomModes ZoomMode() const { return fZoomMode; }
    void SetZoom(TZoomModes Mode, int Zoom);
    TDocGridFilter& GridFilter() const { return *fGridFilter; }

    // ---- Commands (editor_commands.cpp) ----
    // Each saves a restore point and refreshes the views.
    void PasteCommand(int How); // 0 by the insertion point, 1 before, 2 after, 3 over the selection
    void CopyCommand(bool Cut);
    void DeleteCommand();
    void InsertCommand();
    void BackspaceCommand();
    void SplitCommand(TSplitKind Kind, int N = 0);
    void MergeCommand(bool AsSuffix);
    void ParagraphCommand();
    void UndoCommand();
    void RedoCommand();
    void TypeText(const QString& Text);
    void MarkKnownCommand(bool Known);
    void LockCommand(bool Locked);
    void CheckCommand(bool Checked);
    // Moves the selection one word (Forwards), extending it with Extend.
    void MoveSelection(bool Forwards, bool Extend);
    void SetAutoPaste(int Mode, bool On);
    void ListWordsWithoutDefinitions();
    void ListWordsByFrequency();
    void PrintCommand();
    // One export through the export hook: target chosen here, the open question afterwards.
    void ExportCommand(TEditorExportKind Kind);
    void AddVerbalSuffixes();

    // ---- Document dialogs and the ribbon's boxes (editor_dialog_commands.cpp) ----
    // Each applies what the dialog changed, saves a restore point and refreshes the views.
    void PageSetupCommand();
    void ParStyleCommand();
    void DocFontsCommand();
    void ToneColorsCommand();
    void LanguagesCommand();
    void PasteSpecialCommand();
    void LinkCommand();
    void WordFormatCommand();
    QComboBox* cbParStyle = nullptr;
    QLineEdit* edBookmark = nullptr;
    QLineEdit* edLinkTo = nullptr;
    std::array<QLineEdit*, 4> edMargins{};     // top, bottom, left, right (points)
    std::array<QLineEdit*, 6> edParBoxes{};    // indents left, right, first; space above, below; line spacing
    std::array<QAction*, 4> actLinkSettings{}; // "Auto Refresh", "Export Links", "Bold", "Italic"
    QAction* actNotesAtBottom = nullptr;       // "Notes at bottom of page", also in page setup
    std::array<QAction*, 6> actLineWidths{};   // "1 pt" .. "6 pt": the common border width checked

    // ---- View commands and window placement (editor_view_commands.cpp) ----
    void ColorChoiceCommand(TColorChoice Choice);
    // Asks "Notes in selection will be returned to main text" first.
    void ResetNotesCommand(TNoteKind Kind);
    void AutoFormatCommand();
    // Selects the shortest range with all of the document's sounds and shows the report.
    void MandarinSoundAnalysis();
    // The clipboard monitor's auto-paste into the document, with progress for a long text.
    void AutoPasteCommand(int Mode);
    // The main window the editor places itself beside (the program's look-up window).
    void SetMainWindow(QWidget* Window) { fMainWindow = Window; }
    void ShowMainWindow();
    // The main window at the top (0), left (1), bottom (2) or right (3), the editor in the rest.
    void ArrangeWindows(int MainPosition);
    void RestoreDefaultSize();
    // The window's rectangle from and to the settings.
    void RestoreWindowGeometry();
    void StoreWindowGeometry();

    // ---- Controls (public for tests) ----
    QTabWidget* ribMain = nullptr;
    QToolButton* btnAppMenu = nullptr;
    QMenu* mnuApp = nullptr;
    QMenu* mnuRecent = nullptr;
    QTableView* grdDoc = nullptr;
    TEditorPageView* lstPreview = nullptr;
    QLabel* stbWords = nullptr;
    QLabel* stbChecked = nullptr;
    QLabel* stbMessage = nullptr;
    QAction* actNew = nullptr;
    QAction* actOpen = nullptr;
    QAction* actSave = nullptr;
    QAction* actSaveAs = nullptr;
    QAction* actPrint = nullptr;
    QAction* actCloseDoc = nullptr;
    QAction* actExportMenu = nullptr;
    QAction* actImportEpub = nullptr;
    QAction* actUndo = nullptr;
    QAction* actRedo = nullptr;
    QAction* actCopy = nullptr;
    QAction* actCut = nullptr;
    QAction* actPaste = nullptr;
    QAction* actDelete = nullptr;
    QAction* actInsert = nullptr;
    QAction* actSplit = nullptr;
    QAction* actMerge = nullptr;
    QAction* actZoomIn = nullptr;
    QAction* actZoomOut = nullptr;
    QAction* actPageWidth = nullptr;
    QAction* actWholePage = nullptr;
    QAction* actPrintView = nullptr;
    QAction* actSimpleView = nullptr;
    QAction* actThreeLine = nullptr;
    QAction* actTwoLine = nullptr;
    QAction* actOneLine = nullptr;
    QAction* actLineNumbers = nullptr;
    QAction* actWordNumbers = nullptr;
    QAction* actCharNumbers = nullptr;
    QAction* actFootnoteSource = nullptr;
    QAction* actFootnoteText = nullptr;
    QAction* actParagraphNote = nullptr;
    QAction* actBorder = nullptr;
    QAction* actKnown = nullptr;
    std::array<QAction*, 4> actAutoPaste{}; // off, replace, words, paragraphs
    QMenu* mnuColors = nullptr;

signals:
    // The window closed (the main window becomes active again).
    void EditorClosed();
    // The auto-paste setting changed (0 off): the clipboard monitor follows it.
    void AutoPasteChanged(int Mode);
    // "Main Window": the main window should come to the front.
    void MainWindowRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Building (editor_window.cpp).
    void BuildRibbon();
    void BuildAppMenu();
    QToolBar* AddRibbonPage(const QString& Caption);
    QAction* AddAction(QWidget* Owner, const QString& Caption, const QKeySequence& Keys,
                       const std::function<void()>& Handler, bool PageViewKey = false);
    void BuildHomePage();
    void BuildLayoutPage();
    void BuildViewPage();
    void BuildReviewPage();
    void BuildGrid();
    void ConnectPageView();
    // Files (editor_files.cpp).
    bool AskToSave();
    bool SaveTo(const QString& FilePath);
    void RememberCurrentDocument();
    void AddRecentFile(const QString& FilePath, int SelStart);
    void RebuildRecentMenu();
    void ResetForNewDocument();
    // A new empty document with a first restore point, shown.
    void StartEmptyDocument();
    void UpdateCaption();
    // A new document filled from the file through the import window (an empty path: the window
    // asks for the file).
    bool ImportFile(const QString& FilePath);
    // Views (editor_view.cpp).
    void Relayout();
    void RebuildPageView();
    void RefreshGrid(bool RefreshFilter);
    void SyncGridSelection();
    void GridSelectionChanged();
    void RefreshRibbon();
    void ApplyOutputLines(int Lines);
    void BuildRibbonBoxes();
    void RefreshRibbonBoxes(const TRibbonState& State);
    // Commands (editor_commands.cpp).
    void AfterChange(int WordToShow = -1);
    // The common start and end of the grid presets: distinct words with a reading.
    void StartGridPreset(bool ShowInfo);
    void EndGridPreset();
    void PageViewKey(QKeyEvent* Event);
    void WordClicked(int WordID, TInsertionPoint Side, bool Extend);
    // Context menus (editor_menus.cpp).
    void ShowPageViewMenu(const QPoint& GlobalPos);
    void ShowGridCellMenu(const QPoint& Pos);
    void AddSegmentMenu(QMenu* Menu);
    // After the selection moved without a change of the words.
    void SelectionMoved(int WordToShow);
    void ShowGridHeaderMenu(const QPoint& Pos);
    // Ribbon groups of the view commands (editor_view_commands.cpp).
    void AddColorMenu(QToolBar* Bar);
    void AddResetNotesMenu(QToolBar* Bar);
    void AddWindowMenu(QToolBar* Bar);

    TQVDocument& fDoc;
    std::unique_ptr<TQtTextMeasuring> fMeasuring;
    std::unique_ptr<TQVDocLayout> fLayout;
    TDocGridModel* fGridModel = nullptr;
    TDocGridFilter* fGridFilter = nullptr;
    QSplitter* fSplitter = nullptr;
    QTimer* fStatusTimer = nullptr;
    TQVRecentFiles fRecent;
    QString fLastFilePath;
    QString fLastExportPath;
    QString fStatusMessage;
    bool fPageViewDraft = false;
    TZoomModes fZoomMode = zmPageWidth;
    bool fRefreshing = false;
    bool fPromptedHideKnown = false;
    int fLaidOutWidth = -1;
    double fScreenDPI = 96;
    QPointer<QWidget> fMainWindow;
};

} // namespace qv
