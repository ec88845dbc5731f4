// The editor's commands on the selection, typing and the caret, the grid presets, auto-paste and
// printing. Every change saves a restore point and refreshes the views.

#include "core/documents/doc_analysis.h"
#include "core/documents/doc_layout.h"
#include "core/documents/qv_document.h"
#include "core/editor/grid_filter.h"
#include "core/romanization/rom_scheme.h"
#include "core/services/clipboard_service.h"
#include "core/services/prompt_service.h"
#include "core/settings/options.h"
#include "gui/documents/editor_page_view.h"
#include "gui/documents/editor_paste_progress.h"
#include "gui/documents/editor_print.h"
#include "gui/documents/editor_window.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// The plain text of the words First..Last as they read: punctuation, characters, line ends.
QString PlainText(const TQVDocument& Doc, int First, int Last)
{
    // A line break is added after a word that ends a paragraph, but never after Last. With
    // First=0, Last=2 and word 1 ending its paragraph, the text reads word0 word1, a CRLF, then
    // word2, each word with its own punctuation.
    QString text;
    for (int i = First; i <= Last; ++i) {
        const TQVWord& word = *Doc.Word(i);
        text += word.LeadPunct() + word.MainText() + word.TrailPunct();
        if (word.EndParagraph() && i < Last)
            text += u"\r\n"_s;
    }
    return text;
}

// A busy cursor while a long command runs.
class TBusyCursor {
public:
    // The cursor is restored in the destructor, so an early return or an exception still restores
    // it. Copying is deleted so that each override is restored exactly once.
    TBusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TBusyCursor() { QApplication::restoreOverrideCursor(); }
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;
};

} // namespace

void TfrmDocViewer::AfterChange(int WordToShow)
{
    // The restore point comes before the recalculation and refresh, so the recorded state is the
    // edited document. Without a word to show, the view goes to the selection start.
    fDoc.SaveRestorePoint();
    fDoc.SetNeedsRecalc(true);
    RefreshViews(WordToShow >= 0 ? WordToShow : fDoc.SelStart(), false, true);
}

void TfrmDocViewer::PasteCommand(int How)
{
    // How 0 lets the insertion point decide: no valid selection, or the insertion point before the
    // selection, pastes before (1). After the selection pastes after (2). Anything else pastes
    // over the selection (3).
    if (How == 0)
        How = !fDoc.SelIsValid() || fDoc.InsertionPoint() == inpBeforeSel ? 1
              : fDoc.InsertionPoint() == inpAfterSel                      ? 2
                                                                          : 3;
    bool pasted = false;
    {
        // The busy cursor and the paste progress last only for this block, so both are gone before
        // the views are refreshed. The progress is sized by the clipboard text's length.
        const TBusyCursor busy;
        const TPasteProgress progress(*this, Clipboard().Text().size());
        pasted = How == 1   ? fDoc.PasteBeforeSelection(0, progress.Get())
                 : How == 2 ? fDoc.PasteAfterSelection(0, progress.Get())
                            : fDoc.PasteOverSelection(0, progress.Get());
    }
    if (!pasted)
        return;
    AfterChange(fDoc.GetSelEnd());
}

void TfrmDocViewer::CopyCommand(bool Cut)
{
    if (!fDoc.SelIsValid())
        return;
    const int first = fDoc.SelStart();
    const int last = fDoc.GetSelEnd();
    // With no output language but a romanization chosen, the copy holds only romanization. Words
    // are joined by single spaces, so three words read "a b c", and the rich-text hook is
    // bypassed.
    const bool romanizationOnly = fDoc.OutputLanguage() == 0 && fDoc.OutputRomanization() != 0;
    if (EditorExportHook().CopyRichText && !romanizationOnly) {
        EditorExportHook().CopyRichText(fDoc, first, last);
    } else {
        QString text;
        if (romanizationOnly) {
            for (int i = first; i <= last; ++i)
                text += (i > first ? u" "_s : QString()) + fDoc.Word(i)->MainRomText();
        } else {
            text = PlainText(fDoc, first, last);
        }
        (void)Clipboard().PutText(text);
    }
    // The text now on the clipboard is recorded on the document's own clipboard state, whichever
    // way it was put there.
    fDoc.Clipboard().fLastClipboardText = Clipboard().Text();
    if (Cut) {
        // The view is moved to the cut point, clamped to the new last word, because the words at
        // first may be gone.
        if (fDoc.CutToQVClipboard(first, last))
            AfterChange(std::min(first, fDoc.WordCount() - 1));
    } else {
        (void)fDoc.CopyToQVClipboard(first, last);
    }
}

void TfrmDocViewer::DeleteCommand()
{
    if (!fDoc.SelIsValid())
        return;
    const int first = fDoc.SelStart();
    fDoc.DeleteWords(first, fDoc.GetSelEnd());
    // After the deletion, words first-1 and first are neighbours. For example, deleting 3..5
    // re-adjusts the yi/bu tones of words 2..3. This is skipped when the document is now empty.
    if (fDoc.WordCount() > 0)
        fDoc.Analysis().AdjustYiBuTones(fDoc, std::max(first - 1, 0), std::min(first, fDoc.WordCount() - 1),
                                        false);
    fDoc.SetNeedsRecalc(true);
    AfterChange(std::min(first, fDoc.WordCount() - 1));
}

void TfrmDocViewer::InsertCommand()
{
    InsertBlankWord(fDoc);
    fDoc.SaveRestorePoint();
    // The range marks the one new word at the selection start, and 1 is the change in word count.
    RefreshAfterEdit(fDoc.SelStart(), fDoc.SelStart(), 1);
}

void TfrmDocViewer::BackspaceCommand()
{
    // The count is taken before the edit, so the last argument below is the change in word count,
    // negative when a word was removed.
    const int count = fDoc.WordCount();
    if (!BackspaceAtSelection(fDoc))
        return;
    fDoc.SaveRestorePoint();
    const int at = fDoc.SelIsValid() ? fDoc.SelStart() : 0;
    RefreshAfterEdit(at, std::min(at + 1, fDoc.WordCount() - 1), fDoc.WordCount() - count);
}

void TfrmDocViewer::SplitCommand(TSplitKind Kind, int N)
{
    const int count = fDoc.WordCount();
    const int at = fDoc.SelStart();
    if (!SplitSelectedWord(fDoc, Kind, N, DocDictWords(fDoc)))
        return;
    fDoc.SaveRestorePoint();
    // A split into several words adds count-delta words after at, so at..at+delta covers every
    // piece. For example, three pieces give at..at+2.
    RefreshAfterEdit(at, at + fDoc.WordCount() - count, fDoc.WordCount() - count);
}

void TfrmDocViewer::MergeCommand(bool AsSuffix)
{
    if (!fDoc.SelIsValid())
        return;
    const int first = fDoc.SelStart();
    const int count = fDoc.WordCount();
    bool merged = false;
    // As a suffix, only a selection of one or two words is merged, in a single step. Otherwise the
    // selection is merged into one word: 4 selected words take 3 merges at first, and a single
    // word merges once with the next.
    if (AsSuffix) {
        if (fDoc.SelWordCount() <= 2)
            merged = fDoc.MergeWordWithNext(first, true, true);
    } else {
        const int times = std::max(fDoc.SelWordCount() - 1, 1);
        for (int i = 0; i < times; ++i)
            merged = fDoc.MergeWordWithNext(first, false, true) || merged;
    }
    if (!merged)
        return;
    fDoc.SetSelection(first, first, inpAfterSel);
    fDoc.SaveRestorePoint();
    RefreshAfterEdit(first, first, fDoc.WordCount() - count);
}

void TfrmDocViewer::ParagraphCommand()
{
    if (!fDoc.SelIsValid())
        return;
    // The selection end is taken before the paragraph is inserted, and the view scrolls back to
    // it.
    const int at = fDoc.GetSelEnd();
    fDoc.InsertParagraph();
    fDoc.SaveRestorePoint();
    fDoc.SetNeedsRecalc(true);
    RefreshViews(at);
}

void TfrmDocViewer::UndoCommand()
{
    if (fDoc.Undo()) {
        fLaidOutWidth = -1;
        RefreshViews(fDoc.SelStart(), false, true);
    }
}

void TfrmDocViewer::RedoCommand()
{
    if (fDoc.Redo()) {
        fLaidOutWidth = -1;
        RefreshViews(fDoc.SelStart(), false, true);
    }
}

void TfrmDocViewer::TypeText(const QString& Text)
{
    const int count = fDoc.WordCount();
    // A negative First means InsertTypedText made no change, so no restore point is saved.
    const TWordRange changed = InsertTypedText(fDoc, Text);
    if (changed.First < 0)
        return;
    fDoc.SaveRestorePoint();
    RefreshAfterEdit(changed.First, changed.Last, fDoc.WordCount() - count);
}

void TfrmDocViewer::MarkKnownCommand(bool Known)
{
    if (!fDoc.SelIsValid())
        return;
    // A selection of more than one word needs confirmation. On cancel the ribbon is refreshed, so
    // its toggle shows the unchanged state.
    if (fDoc.SelWordCount() > 1 &&
        AskPrompt(u"Known Words"_s,
                  Known ? u"Selected words will be marked as known"_s
                        : u"Selected words will be marked as unknown"_s,
                  TPromptButton::OK | TPromptButton::Cancel) != TPromptButton::OK) {
        RefreshRibbon();
        return;
    }
    MarkSelectionKnown(fDoc, Known);
    // The offer to hide known details is made at most once per window, only when marking words as
    // known, and only while the option is off.
    if (Known && !fPromptedHideKnown && !Options().QVDocHideKnownDetails()) {
        fPromptedHideKnown = true;
        if (AskPrompt(
                u"Known Words"_s,
                u"Hide romanization and definitions for known words in document?\r(Can also be changed from "
                u"Quorvel dictionary form: Tools, Options, Romanization.)"_s,
                TPromptButton::Yes | TPromptButton::No) == TPromptButton::Yes)
            Options().SetQVDocHideKnownDetails(true);
    }
    AfterChange();
}

void TfrmDocViewer::LockCommand(bool Locked)
{
    if (!fDoc.SelIsValid())
        return;
    if (fDoc.SelWordCount() > 1 &&
        AskPrompt(Locked ? u"Lock Selected Words"_s : u"Unlock Selected Words"_s,
                  Locked ? u"The selected words will be locked"_s : u"The selected words will be unlocked"_s,
                  TPromptButton::OK | TPromptButton::Cancel) != TPromptButton::OK)
        return;
    SetSelectionLocked(fDoc, Locked);
    AfterChange();
}

void TfrmDocViewer::CheckCommand(bool Checked)
{
    SetSelectionChecked(fDoc, Checked);
    AfterChange();
}

void TfrmDocViewer::MoveSelection(bool Forwards, bool Extend)
{
    if (fDoc.WordCount() == 0)
        return;
    // Without a valid selection any move starts at the first word, with the insertion point before
    // it.
    if (!fDoc.SelIsValid()) {
        fDoc.SetSelection(0, 0, inpBeforeSel);
    } else if (Extend) {
        // Extending moves only the end, and never before the start or past the last word. For
        // example, 3..5 going back becomes 3..4, and 3..3 stays.
        const int end =
            std::clamp(fDoc.GetSelEnd() + (Forwards ? 1 : -1), fDoc.SelStart(), fDoc.WordCount() - 1);
        fDoc.SetSelection(fDoc.SelStart(), end, inpNone);
    } else {
        // A plain move steps one word past the end going forward, or one before the start going
        // back, clamped to the document. For example, 3..5 forward gives 6, and backward gives 2.
        const int at = std::clamp((Forwards ? fDoc.GetSelEnd() : fDoc.SelStart()) + (Forwards ? 1 : -1), 0,
                                  fDoc.WordCount() - 1);
        fDoc.SetSelection(at, at, inpAfterSel);
    }
    SelectionMoved(fDoc.GetSelEnd());
}

void TfrmDocViewer::PageViewKey(QKeyEvent* Event)
{
    const bool shift = Event->modifiers().testFlag(Qt::ShiftModifier);
    const bool ctrl = Event->modifiers().testFlag(Qt::ControlModifier);
    const int count = fDoc.WordCount();
    // Keys the page view does not act on are ignored, so the event goes on to the parent widget.
    if (count == 0)
        return Event->ignore();
    // Line keys work from the line holding the selection end, or the first word's line without a
    // selection. validLine guards against a word the layout has no line for.
    const int line = fLayout->LineOfWord(fDoc.SelIsValid() ? fDoc.GetSelEnd() : 0, fPageViewDraft);
    const std::vector<TQVLineData>& lines = fLayout->Lines();
    const bool validLine = line >= 0 && std::size_t(line) < lines.size();
    // The word a key moves to, and the side of it the insertion point goes to.
    int target = -1;
    TInsertionPoint side = inpAfterSel;
    switch (Event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Left:
        MoveSelection(Event->key() == Qt::Key_Right, shift);
        return;
    case Qt::Key_Home:
        // Ctrl+Home, or no usable line, goes to the document's first word. Otherwise the key goes
        // to the start of the current line, with the insertion point before it.
        target = ctrl || !validLine ? 0 : lines[std::size_t(line)].StartWordID;
        side = inpBeforeSel;
        break;
    case Qt::Key_End:
        target = ctrl || !validLine ? count - 1 : lines[std::size_t(line)].EndWordID;
        break;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const int next = line + (Event->key() == Qt::Key_Down ? 1 : -1);
        // At the first or last line, Up or Down does nothing. Otherwise the start of the adjacent
        // line becomes the target.
        if (!validLine || next < 0 || std::size_t(next) >= lines.size())
            return;
        target = lines[std::size_t(next)].StartWordID;
        break;
    }
    default:
        return Event->ignore();
    }
    if (target < 0)
        return;
    target = std::clamp(target, 0, count - 1);
    // With Shift and a selection, the selection grows to cover the target. For example, 4..6 with
    // target 2 gives 2..6, and the insertion point is cleared.
    if (shift && fDoc.SelIsValid())
        fDoc.SetSelection(std::min(fDoc.SelStart(), target), std::max(fDoc.GetSelEnd(), target), inpNone);
    else
        fDoc.SetSelection(target, target, side);
    SelectionMoved(target);
}

void TfrmDocViewer::WordClicked(int WordID, TInsertionPoint Side, bool Extend)
{
    // A click with Extend widens the selection in the same way as Shift with the keys. A plain
    // click selects the word, with the insertion point after it unless a side was given.
    if (Extend && fDoc.SelIsValid())
        fDoc.SetSelection(std::min(fDoc.SelStart(), WordID), std::max(fDoc.GetSelEnd(), WordID), inpNone);
    else
        fDoc.SetSelection(WordID, WordID, Side == inpNone ? inpAfterSel : Side);
    // -1 leaves the preview unscrolled, and the other views are still synced.
    SelectionMoved(-1);
}

void TfrmDocViewer::SelectionMoved(int WordToShow)
{
    // fRefreshing stays raised for the grid sync and every refresh below, and is cleared only
    // after the status bar is updated.
    fRefreshing = true;
    SyncGridSelection();
    if (WordToShow >= 0)
        lstPreview->ScrollToWord(WordToShow);
    lstPreview->viewport()->update();
    RefreshRibbon();
    RefreshStatusbar();
    fRefreshing = false;
}

void TfrmDocViewer::SetAutoPaste(int Mode, bool On)
{
    // Mode 1 replaces the document's contents on the next copy, so it needs confirmation unless
    // the document is empty. On cancel the action is unchecked with its signals blocked, so no
    // toggled signal is sent.
    if (On && Mode == 1 && fDoc.WordCount() > 0 &&
        AskPrompt(u"Auto-paste"_s,
                  u"When text is next copied, the contents of the document will be deleted and replaced by "
                  u"clipboard "
                  u"text. Press <OK> to confirm."_s,
                  TPromptButton::OK | TPromptButton::Cancel) != TPromptButton::OK) {
        const QSignalBlocker block(actAutoPaste[1]);
        actAutoPaste[1]->setChecked(false);
        return;
    }
    // Turning off the active mode gives 0. Turning off any other mode keeps the active one: with
    // mode 2 active, turning off 3 leaves 2.
    const int value = On ? Mode : (Options().AutoPaste() == Mode ? 0 : Options().AutoPaste());
    Options().SetAutoPaste(value);
    // The actions are set with their signals blocked, so at most the chosen mode's action ends up
    // checked without reaching this method again.
    for (int m = 1; m <= 3; ++m) {
        const QSignalBlocker block(actAutoPaste[std::size_t(m)]);
        actAutoPaste[std::size_t(m)]->setChecked(m == value);
    }
    emit AutoPasteChanged(value);
}

void TfrmDocViewer::StartGridPreset(bool ShowInfo)
{
    // Frequency tracking is turned on and the distinct word list rebuilt before the model refresh,
    // so the grid is built from current counts. The grid shows distinct words with a non-blank
    // main romanization, and column 0 is hidden.
    fDoc.SetTrackFrequency(true);
    fDoc.Analysis().RebuildDistinctWords(fDoc);
    fGridFilter->ClearFilters();
    fGridModel->Refresh(ShowInfo);
    grdDoc->setColumnHidden(0, true);
    const int rom = fGridModel->ColumnOf(TGridColumn::MainRom);
    if (rom >= 0)
        fGridFilter->SetColumnFilter(rom, QString::fromUtf16(kNonBlankFilter));
    fGridFilter->SetDistinct(true);
}

void TfrmDocViewer::EndGridPreset()
{
    // The first row is selected only when the filter left any rows.
    if (fGridFilter->rowCount() > 0)
        grdDoc->selectRow(0);
    RefreshStatusbar();
}

void TfrmDocViewer::ListWordsByFrequency()
{
    // With fewer than two words there is nothing to rank, and the grid is left as it was.
    if (fDoc.WordCount() < 2)
        return;
    StartGridPreset(true);
    fGridFilter->SetSortOption(gsoWordFrequency);
    // The Info column holds the counts when the preset is started with ShowInfo true. Descending
    // order puts the most frequent words first.
    fGridFilter->sort(fGridModel->ColumnOf(TGridColumn::Info), Qt::DescendingOrder);
    EndGridPreset();
}

void TfrmDocViewer::ListWordsWithoutDefinitions()
{
    StartGridPreset(false);
    const int defs = fGridModel->ColumnOf(TGridColumn::Defs);
    // On top of the preset's filters, only words with blank definitions remain, sorted by text
    // length with the shortest first.
    if (defs >= 0)
        fGridFilter->SetColumnFilter(defs, QString::fromUtf16(kBlankFilter));
    fGridFilter->SetSortOption(gsoTextLength);
    fGridFilter->sort(fGridModel->ColumnOf(TGridColumn::MainText), Qt::AscendingOrder);
    EndGridPreset();
}

void TfrmDocViewer::PrintCommand()
{
    if (fDoc.WordCount() == 0)
        return;
    (void)PrintDocument(fDoc, this);
    // The views are refreshed after printing, with -1 as the word to show.
    fLaidOutWidth = -1;
    RefreshViews(-1);
}

} // namespace qv
