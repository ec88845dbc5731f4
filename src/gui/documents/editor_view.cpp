// The editor's views: layout, page view, grid and status bar after each change; zoom and the
// simple view.

#include "core/documents/doc_layout.h"
#include "core/documents/qv_document.h"
#include "core/editor/editor_state.h"
#include "gui/documents/editor_page_view.h"
#include "gui/documents/editor_window.h"

#include <QLabel>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace qv {

// Lays the document out again only when there is no layout yet (fLaidOutWidth below zero), when
// the document asks for a recalculation, or when the usable width changed in the simple view.
// Otherwise it returns at once.
void TfrmDocViewer::Relayout()
{
    // Converts the viewport width to 100% zoom at 96 DPI. For example, 800 px at zoom 200 and 96
    // DPI gives 800*100/200*96/96 = 400. The print view records 0 and passes -1 to the layout
    // instead.
    const int width =
        fPageViewDraft ? int(lstPreview->viewport()->width() * 100.0 / fDoc.PreviewZoom() * 96 / fScreenDPI)
                       : 0;
    const bool widthChanged = fPageViewDraft && width != fLaidOutWidth;
    if (fLaidOutWidth >= 0 && !fDoc.NeedsRecalc() && !widthChanged)
        return;
    // Words inserted by a command carry no measurements yet: every word is measured again (the
    // layout's cache of measured texts keeps that quick). Single edits take RefreshAfterEdit.
    // The passes the layout runs first (known words, capitals, tones) are no change of the
    // document's content.
    const bool saved = fDoc.Saved();
    fLayout->RecalculateSizes(true, -1, true, 1, stScreen);
    // Widths under 100 are raised to 100, so a tiny or hidden viewport still gets lines.
    fLayout->RefreshLineData(fPageViewDraft ? std::max(width, 100) : -1, fPageViewDraft, stScreen);
    // Putting the saved flag back keeps the layout passes from marking the document unsaved.
    fDoc.SetSaved(saved);
    fLaidOutWidth = fPageViewDraft ? width : 0;
    fDoc.SetNeedsRecalc(false);
}

void TfrmDocViewer::RebuildPageView()
{
    // Fit zooms apply only in the print view. The simple view wraps its lines to the window width
    // instead.
    if (!fPageViewDraft && fZoomMode != zmNormal) {
        const TScreenPaper paper = ScreenPaper(fLayout->PageWidthPx(), fLayout->PageHeightPx(), fScreenDPI);
        const int zoom = FitZoom(fZoomMode, fDoc.PreviewZoom(), lstPreview->viewport()->width(),
                                 lstPreview->viewport()->height(), paper);
        if (zoom != fDoc.PreviewZoom()) {
            const bool saved = fDoc.Saved();
            fDoc.SetPreviewZoom(zoom);
            // Fitting the page to the window is no change of the document.
            fDoc.SetSaved(saved);
        }
    }
    lstPreview->Rebuild(fPageViewDraft, fDoc.PreviewZoom(), fScreenDPI);
}

void TfrmDocViewer::RefreshViews(int WordToShow, bool /*DisplayEntry*/, bool RefreshGridFilter)
{
    // This guard stops re-entry, because signals raised while rebuilding (such as grid selection
    // changes) would otherwise start another refresh.
    if (fRefreshing)
        return;
    fRefreshing = true;
    // Order matters: the layout is built before the page view that draws it, and both come before
    // the grid and status bar.
    Relayout();
    RebuildPageView();
    RefreshGrid(RefreshGridFilter);
    if (WordToShow >= 0)
        lstPreview->ScrollToWord(WordToShow);
    RefreshStatusbar();
    RefreshRibbon();
    UpdateCaption();
    fRefreshing = false;
}

// Falls back to the full RefreshViews when no layout exists yet. Otherwise it flags only words
// First..Last for measuring and relays just that span, passing Delta on to the layout.
void TfrmDocViewer::RefreshAfterEdit(int First, int Last, int Delta)
{
    if (fLaidOutWidth < 0 || fRefreshing) {
        RefreshViews(First, false, true);
        return;
    }
    fRefreshing = true;
    // The loop is clamped to the document, so a negative First or a Last past the end is
    // tolerated.
    for (int i = std::max(First, 0); i <= Last && i < fDoc.WordCount(); ++i)
        fDoc.Word(i)->FlagRecalc(false);
    // Last is held to at least First, so an inverted range (for example First 5, Last 3) still
    // passes 5..5.
    fLayout->RelayoutParagraphs(std::max(First, 0), std::max(Last, First), Delta, 1);
    fDoc.SetNeedsRecalc(false);
    RebuildPageView();
    fGridModel->WordsChanged(First, Last);
    // The filter's distinct values are refreshed only when Delta is nonzero.
    if (Delta != 0)
        fGridFilter->RefreshDistinct();
    SyncGridSelection();
    lstPreview->ScrollToWord(fDoc.SelIsValid() ? fDoc.GetSelEnd() : First);
    RefreshStatusbar();
    RefreshRibbon();
    UpdateCaption();
    fRefreshing = false;
}

void TfrmDocViewer::RefreshGrid(bool RefreshFilter)
{
    // The grid model is rebuilt only when its row count no longer matches the document or a filter
    // refresh is asked for. Otherwise every row is just reported changed.
    if (fGridModel->rowCount() != fDoc.WordCount() || RefreshFilter) {
        fGridModel->Refresh(fGridModel->ColumnOf(TGridColumn::Info) >= 0);
        grdDoc->setColumnHidden(0, true);
        fGridFilter->RefreshDistinct();
    } else {
        fGridModel->WordsChanged(0, fDoc.WordCount() - 1);
    }
    SyncGridSelection();
}

void TfrmDocViewer::SyncGridSelection()
{
    QItemSelectionModel* selection = grdDoc->selectionModel();
    // The flag is saved and restored rather than cleared, so a call from inside RefreshViews keeps
    // that guard. While it is set, GridSelectionChanged does not feed this selection back into the
    // document.
    const bool was = fRefreshing;
    fRefreshing = true;
    if (!fDoc.SelIsValid() || fGridModel->rowCount() == 0) {
        selection->clearSelection();
    } else {
        const QItemSelection words(fGridModel->index(fDoc.SelStart(), 0),
                                   fGridModel->index(fDoc.GetSelEnd(), fGridModel->columnCount() - 1));
        // The selection is built on the unfiltered model and mapped through the filter, so words
        // the filter hides drop out of it.
        const QItemSelection rows = fGridFilter->mapSelectionFromSource(words);
        selection->select(rows, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        const QModelIndex first = fGridFilter->mapFromSource(fGridModel->index(fDoc.SelStart(), 1));
        if (first.isValid()) {
            selection->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
            grdDoc->scrollTo(first);
        }
    }
    fRefreshing = was;
}

void TfrmDocViewer::GridSelectionChanged()
{
    if (fRefreshing)
        return;
    const QModelIndexList rows = grdDoc->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return;
    // first starts at WordCount and last at -1 so that the min/max loop finds the span. For
    // example, rows mapping to words 7, 3 and 9 select 3..9, including any words in between that
    // the filter hides.
    int first = fDoc.WordCount();
    int last = -1;
    for (const QModelIndex& row : rows) {
        const int word = fGridFilter->WordOfRow(row.row());
        first = std::min(first, word);
        last = std::max(last, word);
    }
    if (last < 0)
        return;
    fDoc.SetSelection(first, last, inpNone);
    // Set while scrolling and refreshing so that these updates do not re-enter selection handling.
    fRefreshing = true;
    lstPreview->ScrollToWord(first);
    lstPreview->viewport()->update();
    RefreshStatusbar();
    RefreshRibbon();
    fRefreshing = false;
}

QString TfrmDocViewer::StatusWords() const
{
    const int rows = fGridFilter->rowCount();
    return DocumentWordsStatus(fDoc.WordCount(), rows, grdDoc->height() > 60, locale());
}

QString TfrmDocViewer::StatusChecked() const
{
    return CheckedWordsStatus(CheckedWordCount(fDoc), fDoc.WordCount(), locale());
}

QString TfrmDocViewer::StatusMessage() const
{
    return fStatusMessage;
}

void TfrmDocViewer::RefreshStatusbar()
{
    stbWords->setText(StatusWords());
    stbChecked->setText(StatusChecked());
}

void TfrmDocViewer::SetStatusMessage(const QString& Text, int Milliseconds)
{
    // Stopping first means an earlier message's timer no longer runs. A zero time or empty text
    // leaves the new message without a timer.
    fStatusTimer->stop();
    fStatusMessage = Text;
    stbMessage->setText(Text);
    if (Milliseconds > 0 && !Text.isEmpty())
        fStatusTimer->start(Milliseconds);
}

void TfrmDocViewer::SetPageViewDraft(bool Value)
{
    fPageViewDraft = Value;
    actSimpleView->setChecked(Value);
    actPrintView->setChecked(!Value);
    // Setting -1 makes Relayout lay the document out again in the new mode.
    fLaidOutWidth = -1;
    RefreshViews(fDoc.SelStart());
}

void TfrmDocViewer::SetZoom(TZoomModes Mode, int Zoom)
{
    fZoomMode = Mode;
    // Only normal mode takes the given zoom, after clamping. The fit modes compute their zoom in
    // RebuildPageView.
    if (Mode == zmNormal)
        fDoc.SetPreviewZoom(ClampZoom(Zoom));
    // In the simple view the zoom changes the laid-out width, so the layout must be redone.
    if (fPageViewDraft)
        fLaidOutWidth = -1;
    RefreshViews(fDoc.SelStart());
}

void TfrmDocViewer::ApplyOutputLines(int Lines)
{
    fDoc.SetOutputLanguage(fDoc.MainLanguage());
    fDoc.SetOutputRomanization(Lines >= 2 ? fDoc.MainRomanization() : 0);
    fDoc.SetOutputDefLangID(
        Lines >= 3 || (Lines == 2 && fDoc.MainRomanization() == 0) ? fDoc.DefFirstLanguage() : -1);
    fDoc.SetNeedsRecalc(true);
    fLaidOutWidth = -1;
    fDoc.SaveRestorePoint();
    RefreshViews(fDoc.SelStart());
}

} // namespace qv
