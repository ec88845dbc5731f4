// The ribbon's pages and the grid's header menu, and the ribbon's state after each refresh.

#include "core/documents/doc_analysis.h"
#include "core/documents/doc_layout.h"
#include "core/documents/import/doc_tools.h"
#include "core/documents/page_setup.h"
#include "core/documents/qv_document.h"
#include "core/editor/editor_state.h"
#include "core/editor/grid_filter.h"
#include "core/services/prompt_service.h"
#include "core/settings/options.h"
#include "gui/documents/editor_page_view.h"
#include "gui/documents/editor_window.h"

#include <QActionGroup>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// A tool button that opens a menu (the ribbon's drop-down buttons).
QMenu* AddMenuButton(QToolBar* Bar, const QString& Caption, QAction* Default = nullptr)
{
    // The menu and button are parented to the bar, which owns them. With a default action the
    // button runs it on click and opens the menu from its arrow; without one, any click opens the
    // menu.
    auto* menu = new QMenu(Caption, Bar);
    auto* button = new QToolButton(Bar);
    button->setText(Caption);
    button->setMenu(menu);
    if (Default) {
        button->setDefaultAction(Default);
        button->setPopupMode(QToolButton::MenuButtonPopup);
    } else {
        button->setPopupMode(QToolButton::InstantPopup);
    }
    Bar->addWidget(button);
    return menu;
}

} // namespace

// Builds the Home page: paste modes and clipboard monitoring, undo, editing, splitting and
// merging, character and paragraph formatting, selection and word-state commands.
void TfrmDocViewer::BuildHomePage()
{
    QToolBar* bar = AddRibbonPage(u"Home"_s);
    // actPaste belongs to no menu and becomes the Paste button's default action, so clicking the
    // button pastes with mode 0 and the arrow offers the other modes.
    actPaste = AddAction(
        nullptr, u"Paste"_s, QKeySequence(u"Ctrl+V"_s), [this] { PasteCommand(0); }, true);
    QMenu* paste = AddMenuButton(bar, u"Paste"_s, actPaste);
    AddAction(paste, u"Paste before selection"_s, {}, [this] { PasteCommand(1); });
    AddAction(paste, u"Paste after selection"_s, {}, [this] { PasteCommand(2); });
    AddAction(paste, u"Paste over selection"_s, {}, [this] { PasteCommand(3); });
    AddAction(
        paste, u"Paste format only"_s, QKeySequence(u"Ctrl+Shift+V"_s),
        [this] {
            fDoc.PasteFormatOnly();
            AfterChange();
        },
        true);
    // Pasting as a new document pastes only when NewCommand returns true.
    AddAction(paste, u"Paste as new document"_s, {}, [this] {
        if (NewCommand())
            PasteCommand(0);
    });
    AddAction(paste, u"Paste Special..."_s, {}, [this] { PasteSpecialCommand(); });
    actCut = AddAction(
        bar, u"Cut"_s, QKeySequence(u"Ctrl+X"_s), [this] { CopyCommand(true); }, true);
    actCopy = AddAction(
        bar, u"Copy"_s, QKeySequence(u"Ctrl+C"_s), [this] { CopyCommand(false); }, true);
    AddAction(
        bar, u"Copy Words"_s, QKeySequence(u"Ctrl+Shift+C"_s),
        [this] {
            // Copy Words does nothing without a valid selection and ignores the copy's result.
            if (fDoc.SelIsValid())
                (void)fDoc.CopyToQVClipboard(fDoc.SelStart(), fDoc.GetSelEnd());
        },
        true);
    QMenu* clipboard = AddMenuButton(bar, u"Clipboard"_s);
    // modes[mode - 1] serves modes 1 to 3, and actAutoPaste is indexed by mode, so entry 0 is
    // never set here.
    const char16_t* modes[] = {u"Auto-paste - Replace whole document with clipboard text",
                               u"Auto-paste - Add clipboard text as new word(s)",
                               u"Auto-paste - Add clipboard text as new paragraph(s)"};
    for (int mode = 1; mode <= 3; ++mode) {
        // The empty slot makes a click do nothing by itself; the toggled connection does the work,
        // so calling setChecked on these actions elsewhere also changes the auto-paste mode.
        QAction* action = AddAction(clipboard, QString::fromUtf16(modes[mode - 1]), {}, [] {});
        action->setCheckable(true);
        connect(action, &QAction::toggled, this, [this, mode](bool on) { SetAutoPaste(mode, on); });
        actAutoPaste[std::size_t(mode)] = action;
    }
    QAction* override = AddAction(clipboard, u"Override main form clipboard monitor"_s, {}, [] {});
    override->setCheckable(true);
    // The check comes from the options before the connection is made, so setting it here does not
    // write the option back.
    override->setChecked(Options().AutoPasteOverridesMain());
    connect(override, &QAction::toggled, this, [](bool on) { Options().SetAutoPasteOverridesMain(on); });
    bar->addSeparator();
    actUndo = AddAction(bar, u"Undo"_s, QKeySequence(u"Ctrl+Z"_s), [this] { UndoCommand(); });
    actRedo = AddAction(bar, u"Redo"_s, QKeySequence(u"Ctrl+Shift+Z"_s), [this] { RedoCommand(); });
    QMenu* undo = AddMenuButton(bar, u"Undo Options"_s);
    // The restore points are cleared and one is saved at once, so the current state becomes the
    // base for undo again.
    AddAction(undo, u"Clear Undo"_s, {}, [this] {
        fDoc.ClearRestorePoints(false);
        fDoc.SaveRestorePoint();
        RefreshRibbon();
    });
    QAction* disable = AddAction(undo, u"Disable Undo/Redo"_s, {}, [] {});
    disable->setCheckable(true);
    // off is the new check state: checking disables restore points; unchecking enables them and
    // saves a fresh point for the current state.
    connect(disable, &QAction::toggled, this, [this](bool off) {
        fDoc.RestorePoints().SetEnabled(!off);
        if (!off)
            fDoc.SaveRestorePoint();
        RefreshRibbon();
    });
    bar->addSeparator();
    actInsert = AddAction(bar, u"Insert"_s, QKeySequence(u"Ctrl+Shift+I"_s), [this] { InsertCommand(); });
    actDelete = AddAction(
        bar, u"Delete"_s, QKeySequence(QKeySequence::Delete), [this] { DeleteCommand(); }, true);
    // actSplit is the Split button's default action and does an automatic split; the menu holds
    // the other kinds.
    actSplit = AddAction(nullptr, u"Split"_s, QKeySequence(u"Ctrl+Shift+M"_s),
                         [this] { SplitCommand(TSplitKind::Auto); });
    QMenu* split = AddMenuButton(bar, u"Split"_s, actSplit);
    AddAction(split, u"Split (Auto)"_s, {}, [this] { SplitCommand(TSplitKind::Auto); });
    AddAction(split, u"Split after first character"_s, {}, [this] { SplitCommand(TSplitKind::AfterFirst); });
    AddAction(split, u"Split before last character"_s, {}, [this] { SplitCommand(TSplitKind::BeforeLast); });
    AddAction(split, u"Split into single characters"_s, {},
              [this] { SplitCommand(TSplitKind::SingleChars); });
    QMenu* after = split->addMenu(u"Split after character..."_s);
    // Items 1 to 9 pass their number as the character count for AfterN.
    for (int n = 1; n <= 9; ++n)
        AddAction(after, QString::number(n), {}, [this, n] { SplitCommand(TSplitKind::AfterN, n); });
    actMerge = AddAction(bar, u"Merge"_s, QKeySequence(u"Ctrl+M"_s), [this] { MergeCommand(false); });
    AddAction(bar, u"Merge suffix"_s, {}, [this] { MergeCommand(true); });
    // Return and Enter each end the paragraph through their own action.
    AddAction(
        nullptr, u"End of paragraph"_s, QKeySequence(Qt::Key_Return), [this] { ParagraphCommand(); }, true);
    AddAction(
        nullptr, u"End of paragraph"_s, QKeySequence(Qt::Key_Enter), [this] { ParagraphCommand(); }, true);
    AddAction(
        nullptr, u"Backspace"_s, QKeySequence(Qt::Key_Backspace), [this] { BackspaceCommand(); }, true);
    bar->addSeparator();
    // The new value is the opposite of the first selected word's current value and is set on every
    // selected word, so a mixed selection becomes uniform. Example: first word bold and the rest
    // not: every word loses bold.
    auto format = [this](const std::function<void(TQVWord&, bool)>& set,
                         const std::function<bool(const TQVWord&)>& get) {
        if (!fDoc.SelIsValid())
            return;
        const bool on = !get(*fDoc.Word(fDoc.SelStart()));
        for (int i = fDoc.SelStart(); i <= fDoc.GetSelEnd(); ++i)
            set(*fDoc.Word(i), on);
        AfterChange();
    };
    AddAction(bar, u"Bold"_s, QKeySequence(u"Ctrl+B"_s), [format] {
        format([](TQVWord& w, bool on) { w.SetBold(on); }, [](const TQVWord& w) { return w.Bold(); });
    });
    AddAction(bar, u"Italic"_s, QKeySequence(u"Ctrl+I"_s), [format] {
        format([](TQVWord& w, bool on) { w.SetItalic(on); }, [](const TQVWord& w) { return w.Italic(); });
    });
    AddAction(bar, u"Superscript"_s, {}, [format] {
        format([](TQVWord& w, bool on) { w.SetSuperscript(on); },
               [](const TQVWord& w) { return w.Superscript(); });
    });
    QMenu* caps = AddMenuButton(bar, u"Capitalization"_s);
    // Capitalization sets the chosen mode on every selected word; unlike the style toggles it
    // never flips back.
    for (int mode = 0; mode < kCapitalizationModes; ++mode)
        AddAction(caps, CapitalizationCaption(mode), {}, [this, mode] {
            if (!fDoc.SelIsValid())
                return;
            for (int i = fDoc.SelStart(); i <= fDoc.GetSelEnd(); ++i)
                fDoc.Word(i)->SetCapitalization(mode);
            AfterChange();
        });
    actBorder = AddAction(bar, u"Border"_s, {}, [this] {
        if (!fDoc.SelIsValid())
            return;
        // The check state after the click picks the width: checked gives 1 on all four sides,
        // unchecked 0; spacing 4 and colour 0 follow in the argument order used below.
        const int width = actBorder->isChecked() ? 1 : 0;
        // Each paragraph key word in the selection is bordered, so every paragraph touched by the
        // selection changes.
        for (int key : fDoc.GetParKeyWords(fDoc.SelStart(), fDoc.GetSelEnd()))
            fDoc.ApplyParBorders(key, width, width, width, width, 4, 0);
        AfterChange();
    });
    actBorder->setCheckable(true);
    QMenu* widths = AddMenuButton(bar, u"Line Width"_s);
    for (int width = 1; width <= 6; ++width)
        AddAction(widths, u"%1 pt"_s.arg(width), {}, [this, width] {
            if (!fDoc.SelIsValid())
                return;
            for (int key : fDoc.GetParKeyWords(fDoc.SelStart(), fDoc.GetSelEnd())) {
                const TQVParStyle& style = fDoc.GetWordParStyle(key);
                // Only sides that already have a border take the new width; sides at 0 stay off,
                // and spacing and colour are kept. Example: 3 pt with top 1 and left 0 gives top 3
                // and left 0.
                auto set = [width](int current) { return current > 0 ? width : 0; };
                fDoc.ApplyParBorders(key, set(style.BorderTopThickness), set(style.BorderBottomThickness),
                                     set(style.BorderLeftThickness), set(style.BorderRightThickness),
                                     style.BorderSpaceFromText, style.BorderColor);
            }
            AfterChange();
        });
    QMenu* align = AddMenuButton(bar, u"Alignment"_s);
    for (const TQVParAlignment alignment : {cpaLeft, cpaCenter, cpaRight, cpaJustified})
        AddAction(align, ParAlignmentName(alignment), {}, [this, alignment] {
            if (!fDoc.SelIsValid())
                return;
            for (int key : fDoc.GetParKeyWords(fDoc.SelStart(), fDoc.GetSelEnd())) {
                // Each paragraph is given a custom style and its alignment edited in place; a
                // negative index skips that paragraph.
                const int custom = fDoc.ForceCustomParStyle(key);
                if (custom >= 0)
                    fDoc.CustomParStyles()[std::size_t(custom)].Alignment = alignment;
            }
            fDoc.SetSaved(false);
            AfterChange();
        });
    bar->addSeparator();
    AddAction(
        bar, u"Select all"_s, QKeySequence(u"Ctrl+A"_s),
        [this] {
            fDoc.SelectAll();
            RefreshViews(-1);
        },
        true);
    AddAction(
        nullptr, u"Select none"_s, QKeySequence(u"Ctrl+Shift+A"_s),
        [this] {
            fDoc.ClearSelection();
            RefreshViews(-1);
        },
        true);
    // Ctrl+Q is the desktop's usual Quit key; here it selects whole paragraphs, and only while the
    // page view has the keyboard.
    AddAction(
        nullptr, u"Select whole paragraph(s)"_s, QKeySequence(u"Ctrl+Q"_s),
        [this] {
            fDoc.SelectParagraphs();
            RefreshViews(-1);
        },
        true);
    QMenu* word = AddMenuButton(bar, u"Word"_s);
    AddAction(word, u"Word Locked"_s, {}, [this] { LockCommand(true); });
    AddAction(word, u"Word Unlocked"_s, {}, [this] { LockCommand(false); });
    AddAction(word, u"Word Checked"_s, {}, [this] { CheckCommand(true); });
    AddAction(word, u"Word Unchecked"_s, {}, [this] { CheckCommand(false); });
    // actKnown passes its check state after the click; RefreshRibbon resets it from the first
    // selected word.
    actKnown = AddAction(word, u"Word Is Known"_s, {}, [this] { MarkKnownCommand(actKnown->isChecked()); });
    actKnown->setCheckable(true);
    AddAction(word, u"Refresh Word Fields"_s, {}, [this] {
        if (!fDoc.SelIsValid())
            return;
        // A selection of more than one word needs OK before anything is refreshed.
        if (fDoc.SelWordCount() > 1 &&
            AskPrompt(u"Refresh Selected Words"_s, u"Unlocked words in the selection will be refreshed"_s,
                      TPromptButton::OK | TPromptButton::Cancel) != TPromptButton::OK)
            return;
        // For a single word its content lock is cleared first, so it is always refreshed; in a
        // larger selection locked words are skipped. One word tries CompleteFromDoc first and
        // falls back to the dictionary lookup and completion only when that returns false; several
        // words always take the lookup path.
        const bool one = fDoc.SelWordCount() == 1;
        for (int i = fDoc.SelStart(); i <= fDoc.GetSelEnd(); ++i) {
            if (one)
                fDoc.Word(i)->SetContentLocked(false);
            if (fDoc.Word(i)->ContentLocked())
                continue;
            if (!one || !fDoc.Analysis().CompleteFromDoc(fDoc, i)) {
                fDoc.Analysis().PopulateDictIDs(fDoc, i, true);
                fDoc.Analysis().CompleteWordData(fDoc, i, true, true);
            }
        }
        AfterChange();
    });
}

// Builds the Layout page: footnote and paragraph-note types, where notes go, the reset-notes menu
// and paper sizes.
void TfrmDocViewer::BuildLayoutPage()
{
    QToolBar* bar = AddRibbonPage(u"Layout"_s);
    actFootnoteSource = AddAction(bar, u"Footnote source"_s, {}, [this] {
        // Footnote source is set on the first selected word only; with no valid selection nothing
        // happens.
        if (TQVWord* word = fDoc.SelIsValid() ? fDoc.Word(fDoc.SelStart()) : nullptr) {
            word->SetFootnoteSource(actFootnoteSource->isChecked());
            AfterChange();
        }
    });
    // Sets the type of the paragraph at the selection start only, through a forced custom style:
    // checked gives the action's type, unchecked returns it to main text. The document is then
    // marked unsaved and for recalculation.
    auto parType = [this](QAction* action, TQVParType type) {
        if (!fDoc.SelIsValid())
            return;
        const int custom = fDoc.ForceCustomParStyle(fDoc.SelStart());
        if (custom < 0)
            return;
        fDoc.CustomParStyles()[std::size_t(custom)].ParType = action->isChecked() ? type : cptMainText;
        fDoc.SetSaved(false);
        fDoc.SetNeedsRecalc(true);
        AfterChange();
    };
    actFootnoteText =
        AddAction(bar, u"Footnote text"_s, {}, [this, parType] { parType(actFootnoteText, cptFootnote); });
    actParagraphNote = AddAction(bar, u"Paragraph note"_s, {},
                                 [this, parType] { parType(actParagraphNote, cptParagraphNote); });
    for (QAction* action : {actFootnoteSource, actFootnoteText, actParagraphNote})
        action->setCheckable(true);
    QAction* bottom = AddAction(bar, u"Notes at bottom of page"_s, {}, [] {});
    bottom->setCheckable(true);
    // The check comes from the document before the toggled connection, so setting it here does not
    // mark the document unsaved.
    bottom->setChecked(fDoc.fNotesAtPageBottom);
    connect(bottom, &QAction::toggled, this, [this](bool on) {
        fDoc.fNotesAtPageBottom = on;
        fDoc.SetSaved(false);
        fDoc.SetNeedsRecalc(true);
        AfterChange();
    });
    AddResetNotesMenu(bar);
    bar->addSeparator();
    QMenu* paper = AddMenuButton(bar, u"Paper Size"_s);
    for (const TQVPaperSizes size : {pgsLetter, pgsA3, pgsA4, pgsA5, pgsA6, pgsPhone, pgsLargeTab})
        AddAction(paper, PaperSizeName(size), {}, [this, size] {
            SetDocPaperSize(fDoc, size);
            fDoc.SetSaved(false);
            fDoc.SetNeedsRecalc(true);
            AfterChange(fDoc.SelStart());
        });
}

void TfrmDocViewer::BuildViewPage()
{
    QToolBar* bar = AddRibbonPage(u"View"_s);
    // The group makes Print View and Simple View exclusive; Print View starts checked.
    auto* views = new QActionGroup(this);
    actPrintView = AddAction(bar, u"Print View"_s, {}, [this] { SetPageViewDraft(false); });
    actSimpleView = AddAction(bar, u"Simple View"_s, {}, [this] { SetPageViewDraft(true); });
    for (QAction* action : {actPrintView, actSimpleView}) {
        action->setCheckable(true);
        views->addAction(action);
    }
    actPrintView->setChecked(true);
    bar->addSeparator();
    // Zoom in and out step from the document's preview zoom and always return to normal zoom mode.
    actZoomIn = AddAction(bar, u"Zoom In"_s, QKeySequence(QKeySequence::ZoomIn),
                          [this] { SetZoom(zmNormal, ZoomIn(fDoc.PreviewZoom())); });
    actZoomOut = AddAction(bar, u"Zoom Out"_s, QKeySequence(QKeySequence::ZoomOut),
                           [this] { SetZoom(zmNormal, ZoomOut(fDoc.PreviewZoom())); });
    QMenu* zoom = AddMenuButton(bar, u"Zoom"_s);
    for (int percent : kZoomChoices) {
        QAction* action =
            AddAction(zoom, u"%1%"_s.arg(percent), {}, [this, percent] { SetZoom(zmNormal, percent); });
        action->setCheckable(true);
        action->setData(percent);
    }
    // Each time the menu opens the percent items are rechecked: only in normal mode, and only the
    // one equal to the current zoom; the fit items added later carry no data and are left alone.
    connect(zoom, &QMenu::aboutToShow, this, [this, zoom] {
        for (QAction* action : zoom->actions())
            if (action->data().isValid())
                action->setChecked(fZoomMode == zmNormal && action->data().toInt() == fDoc.PreviewZoom());
    });
    zoom->addSeparator();
    actPageWidth =
        AddAction(zoom, u"Fit Page Width"_s, {}, [this] { SetZoom(zmPageWidth, fDoc.PreviewZoom()); });
    actWholePage =
        AddAction(zoom, u"Fit Whole Page"_s, {}, [this] { SetZoom(zmWholePage, fDoc.PreviewZoom()); });
    // The same action is on the bar, so enabling or disabling it changes both places.
    bar->addAction(actPageWidth);
    bar->addSeparator();
    actThreeLine = AddAction(bar, u"3-line"_s, {}, [this] { ApplyOutputLines(3); });
    actTwoLine = AddAction(bar, u"2-line"_s, {}, [this] { ApplyOutputLines(2); });
    actOneLine = AddAction(bar, u"1-line"_s, {}, [this] { ApplyOutputLines(1); });
    AddAction(bar, u"Traditional Chinese"_s, {}, [this] {
        // The output language toggles between 2 and 1; any value other than 2 becomes 2. Example:
        // 1 gives 2, 2 gives 1, 0 gives 2.
        fDoc.SetOutputLanguage(fDoc.OutputLanguage() == 2 ? 1 : 2);
        fDoc.SetNeedsRecalc(true);
        AfterChange(fDoc.SelStart());
    });
    AddColorMenu(bar);
    QAction* hideKnown = AddAction(bar, u"Hide known"_s, {}, [] {});
    hideKnown->setCheckable(true);
    hideKnown->setChecked(Options().QVDocHideKnownDetails());
    connect(hideKnown, &QAction::toggled, this, [this](bool on) {
        Options().SetQVDocHideKnownDetails(on);
        fDoc.SetNeedsRecalc(true);
        AfterChange(fDoc.SelStart());
    });
    bar->addSeparator();
    // Takes a pointer to a bool member of the page layout, so one lambda serves all three number
    // toggles; each refreshes the views at the selection start.
    auto numbers = [this](bool TQVPageLayout::*flag, bool on) {
        fDoc.PageLayout().*flag = on;
        fDoc.SetNeedsRecalc(true);
        RefreshViews(fDoc.SelStart());
    };
    actLineNumbers = AddAction(bar, u"Line Numbers"_s, {}, [this, numbers] {
        numbers(&TQVPageLayout::ShowLineNumbers, actLineNumbers->isChecked());
    });
    actWordNumbers = AddAction(bar, u"Word Numbers"_s, {}, [this, numbers] {
        numbers(&TQVPageLayout::ShowWordNumbers, actWordNumbers->isChecked());
    });
    actCharNumbers = AddAction(bar, u"Character Numbers"_s, {}, [this, numbers] {
        numbers(&TQVPageLayout::ShowCharNumbers, actCharNumbers->isChecked());
    });
    for (QAction* action : {actLineNumbers, actWordNumbers, actCharNumbers})
        action->setCheckable(true);
    QAction* crlf = AddAction(bar, u"Show CR/LF Marks"_s, {}, [] {});
    crlf->setCheckable(true);
    // The CR/LF flag lives on the page view and needs only a repaint, not a new layout.
    connect(crlf, &QAction::toggled, this, [this](bool on) {
        lstPreview->ShowCRLF = on;
        lstPreview->viewport()->update();
    });
    QAction* locks = AddAction(bar, u"Show Word Locks"_s, {}, [] {});
    locks->setCheckable(true);
    connect(locks, &QAction::toggled, this, [this](bool on) {
        // The grid refresh's flag stays true while the grid sorts by word frequency, even when
        // locks are hidden.
        fGridModel->Refresh(on || fGridFilter->SortOption() == gsoWordFrequency);
        RefreshViews(-1, false, true);
    });
    bar->addSeparator();
    AddAction(bar, u"Main Window"_s, {}, [this] { ShowMainWindow(); });
    AddWindowMenu(bar);
}

// Builds the Review page: word lists, clearing filters, and the deduplication, suffix and
// formatting tools.
void TfrmDocViewer::BuildReviewPage()
{
    QToolBar* bar = AddRibbonPage(u"Review"_s);
    AddAction(bar, u"List Words By Frequency"_s, {}, [this] { ListWordsByFrequency(); });
    AddAction(bar, u"List Words Without Definitions"_s, {}, [this] { ListWordsWithoutDefinitions(); });
    AddAction(bar, u"Clear All Filters and Sort Orders"_s, {}, [this] {
        fGridFilter->ClearFilters();
        fGridModel->Refresh(false);
        RefreshViews(fDoc.SelStart(), false, true);
    });
    bar->addSeparator();
    QMenu* tools = AddMenuButton(bar, u"Tools"_s);
    // Each row pairs a caption with its flags, in the order Deduplicate takes them: simplified,
    // traditional, and the Mandarin and Cantonese readings named in the caption.
    const std::tuple<const char16_t*, bool, bool, bool, bool> dedupe[] = {
        {u"Delete Duplicates (Simplified)", true, false, false, false},
        {u"Delete Duplicates (Simplified + Pinyin)", true, false, true, false},
        {u"Delete Duplicates (Traditional)", false, true, false, false},
        {u"Delete Duplicates (Traditional + Jyutping)", false, true, false, true}};
    for (const auto& [caption, simp, trad, mand, cant] : dedupe)
        AddAction(tools, QString::fromUtf16(caption), {}, [this, simp, trad, mand, cant] {
            const int removed = Deduplicate(fDoc, simp, trad, mand, cant, false);
            if (removed > 0)
                ShowPromptMessage(u"Duplicates Removed"_s, u"%1 duplicates removed"_s.arg(removed));
            else
                ShowPromptMessage(u"No Duplicates Removed"_s, u"No duplicates removed"_s);
            // The refresh from word 0 runs whether or not anything was removed.
            AfterChange(0);
        });
    AddAction(tools, u"Add Verbal Suffixes to Dict"_s, {}, [this] { AddVerbalSuffixes(); });
    AddAction(tools, u"Autoformat"_s, {}, [this] { AutoFormatCommand(); });
    AddAction(tools, u"Autonumber Paragraphs"_s, {}, [this] {
        AutoNumberParagraphs(fDoc, false);
        AfterChange();
    });
}

void TfrmDocViewer::ShowGridHeaderMenu(const QPoint& Pos)
{
    const int column = grdDoc->horizontalHeader()->logicalIndexAt(Pos);
    // A click outside every section gives -1 and no menu is shown.
    if (column < 0)
        return;
    QMenu menu(this);
    menu.addAction(u"Clear All Filters and Sort Orders"_s, this, [this] {
        fGridFilter->ClearFilters();
        RefreshViews(fDoc.SelStart(), false, true);
    });
    menu.addAction(u"Sort Ascending"_s, this,
                   [this, column] { fGridFilter->sort(column, Qt::AscendingOrder); });
    menu.addAction(u"Sort Descending"_s, this,
                   [this, column] { fGridFilter->sort(column, Qt::DescendingOrder); });
    menu.addSeparator();
    menu.addAction(u"Column Filter - None"_s, this,
                   [this, column] { fGridFilter->SetColumnFilter(column, {}); });
    menu.addAction(u"Column Filter - Blanks"_s, this, [this, column] {
        fGridFilter->SetColumnFilter(column, QString::fromUtf16(kBlankFilter));
    });
    menu.addAction(u"Column Filter - Non-blanks"_s, this, [this, column] {
        fGridFilter->SetColumnFilter(column, QString::fromUtf16(kNonBlankFilter));
    });
    // The dialog starts with the column's current condition; cancelling leaves the filter as it
    // is, and accepted text is trimmed before it is set.
    menu.addAction(u"Column Filter - Custom..."_s, this, [this, column] {
        bool ok = false;
        const QString condition =
            QInputDialog::getText(this, u"Column Filter Condition"_s, u"Column filter condition:"_s,
                                  QLineEdit::Normal, fGridFilter->ColumnFilter(column), &ok);
        if (ok)
            fGridFilter->SetColumnFilter(column, condition.trimmed());
    });
    menu.addSeparator();
    menu.addAction(u"List Words By Frequency"_s, this, [this] { ListWordsByFrequency(); });
    menu.addAction(u"List Words Without Definitions"_s, this, [this] { ListWordsWithoutDefinitions(); });
    // Frequency tracking is turned on and the distinct words rebuilt before the grid refreshes and
    // sorts the Info column in descending order.
    QAction* frequency = menu.addAction(u"Sort Rows by Word Frequency"_s, this, [this] {
        fDoc.SetTrackFrequency(true);
        fDoc.Analysis().RebuildDistinctWords(fDoc);
        fGridFilter->SetSortOption(gsoWordFrequency);
        fGridModel->Refresh(true);
        fGridFilter->sort(fGridModel->ColumnOf(TGridColumn::Info), Qt::DescendingOrder);
    });
    frequency->setCheckable(true);
    frequency->setChecked(fGridFilter->SortOption() == gsoWordFrequency);
    // Sets text-length sorting, then sorts the clicked column ascending.
    QAction* length = menu.addAction(u"Sort Columns by Text Length"_s, this, [this, column] {
        fGridFilter->SetSortOption(gsoTextLength);
        fGridFilter->sort(column, Qt::AscendingOrder);
    });
    length->setCheckable(true);
    length->setChecked(fGridFilter->SortOption() == gsoTextLength);
    // on is the new check state; turning it on rebuilds the distinct words first, turning it off
    // only clears the grid's distinct flag.
    QAction* distinct = menu.addAction(u"Distinct Rows"_s, this, [this](bool on) {
        if (on) {
            fDoc.SetTrackFrequency(true);
            fDoc.Analysis().RebuildDistinctWords(fDoc);
        }
        fGridFilter->SetDistinct(on);
    });
    distinct->setCheckable(true);
    distinct->setChecked(fGridFilter->Distinct());
    menu.addAction(u"Mandarin Sound Analysis"_s, this, [this] { MandarinSoundAnalysis(); });
    // Pos is in header coordinates and is mapped through the header to place the menu on screen.
    menu.exec(grdDoc->horizontalHeader()->mapToGlobal(Pos));
}

// Copies the computed ribbon state into the actions' enabled and checked states, with undo, redo
// and the known mark read from the document; the page view's menu calls it before opening so
// shared actions match.
void TfrmDocViewer::RefreshRibbon()
{
    // The state is worked out for the print view when the page view is not in draft mode.
    const TRibbonState state = RibbonState(fDoc, !fPageViewDraft);
    for (QAction* action : {actCut, actCopy, actDelete})
        action->setEnabled(state.SelValid);
    actSplit->setEnabled(state.Split);
    actMerge->setEnabled(state.Merge);
    actBorder->setChecked(state.BorderDown);
    // Footnote source needs notes enabled and its own flag; the two note types need only notes
    // enabled.
    actFootnoteSource->setEnabled(state.NotesEnabled && state.FootnoteSourceEnabled);
    actFootnoteSource->setChecked(state.FootnoteSource);
    actFootnoteText->setEnabled(state.NotesEnabled);
    actFootnoteText->setChecked(state.FootnoteText);
    actParagraphNote->setEnabled(state.NotesEnabled);
    actParagraphNote->setChecked(state.ParagraphNote);
    actZoomIn->setEnabled(state.ZoomIn);
    actZoomOut->setEnabled(state.ZoomOut);
    // The fit items and the number toggles are enabled only in the print view.
    for (QAction* action : {actPageWidth, actWholePage, actLineNumbers, actWordNumbers, actCharNumbers})
        action->setEnabled(state.PrintViewOnly);
    actThreeLine->setEnabled(state.ThreeLine);
    actTwoLine->setEnabled(state.TwoLine);
    actLineNumbers->setChecked(fDoc.PageLayout().ShowLineNumbers);
    actWordNumbers->setChecked(fDoc.PageLayout().ShowWordNumbers);
    actCharNumbers->setChecked(fDoc.PageLayout().ShowCharNumbers);
    actUndo->setEnabled(fDoc.RestorePoints().CanUndo());
    actRedo->setEnabled(fDoc.RestorePoints().CanRedo());
    // The known mark follows the first selected word, and is off when there is no valid selection.
    actKnown->setChecked(fDoc.SelIsValid() && fDoc.Word(fDoc.SelStart())->IsKnown());
    // The remaining ribbon controls take the same state through RefreshRibbonBoxes.
    RefreshRibbonBoxes(state);
}

} // namespace qv
