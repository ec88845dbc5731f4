/*
 * Lays the document's laid-out lines onto a scrolling viewport and paints only the part in view.
 * Rebuild must run after the layout changes: it sets the scale from the zoom and the screen
 * resolution, fills per-line tops and heights (and per-page tops in the print view) in layout
 * pixels, then sizes the scroll bars. Painting, hit testing (WordAt through LineAtY) and
 * ScrollToWord all read those arrays, converting between viewport pixels and layout pixels with
 * the scroll offsets, the page's left offset and fScale. Mouse, key, input-method and context-menu
 * events go out as signals for the window to act on.
 */
#include "gui/documents/editor_page_view.h"

#include "core/documents/doc_layout.h"
#include "core/editor/zoom.h"
#include "render/doc_painter.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// Grey painted around and between the pages in the print view; the simple view fills white
// instead.
const QColor kOutsideColor(0xA0, 0xA0, 0xA0);

} // namespace

// The view keeps a reference to the layout, so the layout must outlive it; the viewport itself
// never moves, scrolling is applied by hand in painting and hit testing.
TEditorPageView::TEditorPageView(TQVDocLayout& Layout, QWidget* parent)
    : QAbstractScrollArea(parent), fLayout(Layout)
{
    setObjectName(QStringLiteral("lstPreview"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    // Auto-fill is off because paintEvent fills the whole viewport itself before drawing.
    viewport()->setAutoFillBackground(false);
    verticalScrollBar()->setSingleStep(20);
}

// The 0.01 floor keeps the division finite if the scale were zero. Example: an 800 px viewport at
// scale 1.25 gives 640 layout pixels.
double TEditorPageView::LayoutWidth() const
{
    return viewport()->width() / std::max(fScale, 0.01);
}

// The page's horizontal offset in viewport pixels: 0 in the simple view, else PageLeft of the
// viewport width and the scaled page width.
double TEditorPageView::PageLeftPx() const
{
    return fDraft ? 0 : PageLeft(viewport()->width(), fLayout.PageWidthPx() * fScale);
}

// Scale example: zoom 150 at 144 DPI gives 1.5 × 144 / 96 = 2.25; a resolution of 0 or less counts
// as 96, and ClampZoom bounds the percent first.
void TEditorPageView::Rebuild(bool Draft, int Zoom, double ScreenDPI)
{
    fDraft = Draft;
    fScale = ClampZoom(Zoom) / 100.0 * (ScreenDPI > 0 ? ScreenDPI : 96) / 96.0;
    const std::vector<TQVLineData>& lines = fLayout.Lines();
    fLineTops.assign(lines.size(), 0);
    fLineHeights.assign(lines.size(), 0);
    fPageTops.clear();
    double y = 0;
    if (Draft) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const double above = i > 0 ? lines[i - 1].SpaceAbove : 0;
            fLineTops[i] = y + above;
            fLineHeights[i] = lines[i].DrawHeight();
            y += above + lines[i].DrawHeight() + lines[i].SpaceBelow;
        }
    } else {
        // The rows of each page follow one another; a page starts after its outside row.
        for (const TQVLineXRef& row : fLayout.LineXRefs()) {
            // The first non-outside row of page N records the running y as page N's top; resize
            // fills any pages with no rows yet with the same y, and later rows of that page leave
            // it alone. Rows with a page number below 1 only add height.
            if (row.LineType != xrtTopOutside && row.PageNumber >= 1 &&
                std::size_t(row.PageNumber) > fPageTops.size())
                fPageTops.resize(std::size_t(row.PageNumber), y);
            // Every row, outside rows included, adds its height, so fTotalHeight covers the gaps
            // between pages.
            y += row.TotalHeight;
        }
        // A line's top is its page's top plus its Top within the page; a line whose page has no
        // recorded top keeps 0.
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const int page = lines[i].PageNum;
            if (page >= 1 && std::size_t(page) <= fPageTops.size())
                fLineTops[i] = fPageTops[std::size_t(page - 1)] + lines[i].Top;
            fLineHeights[i] = lines[i].DrawHeight();
        }
    }
    fTotalHeight = y;
    UpdateScrollBars();
    viewport()->update();
}

void TEditorPageView::UpdateScrollBars()
{
    // Example: 2000 layout pixels at scale 1.5 is 3000 px; with a 600 px viewport the vertical
    // range is 0 to 2400.
    const int total = int(std::ceil(fTotalHeight * fScale));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setRange(0, std::max(0, total - viewport()->height()));
    // The simple view gets a width of 0 and so a horizontal range of 0; the print view adds
    // kPageViewGap to the scaled page width.
    const int width = fDraft ? 0 : int(std::ceil(fLayout.PageWidthPx() * fScale + kPageViewGap));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
}

void TEditorPageView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A resize changes page steps and ranges but not the line arrays, which only Rebuild fills.
    UpdateScrollBars();
}

double TEditorPageView::LineTop(int LineID) const
{
    // Out-of-range IDs give 0 rather than failing; a valid line's top is scaled to view pixels.
    return LineID >= 0 && std::size_t(LineID) < fLineTops.size() ? fLineTops[std::size_t(LineID)] * fScale
                                                                 : 0;
}

void TEditorPageView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(viewport());
    // The fill comes first so that everything outside the pages, or below the last line, shows the
    // background.
    painter.fillRect(viewport()->rect(), fDraft ? QColor(Qt::white) : kOutsideColor);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // top and bottom bound the visible band in layout pixels; lines and pages outside it are not
    // painted.
    const double top = verticalScrollBar()->value() / fScale;
    const double bottom = top + viewport()->height() / fScale;
    // The translation uses the scroll offsets in viewport pixels and is applied before scaling, so
    // all drawing afterwards is in layout coordinates.
    painter.translate(PageLeftPx() - horizontalScrollBar()->value(), -verticalScrollBar()->value());
    painter.scale(fScale, fScale);
    TPaintOptions options;
    options.ShowSelection = true;
    // The caret shows while the view has focus or its window is active.
    options.ShowCaret = hasFocus() || isActiveWindow();
    options.WriteCRLF = ShowCRLF;
    // The painter's transform already carries fScale, and the options keep a ratio of 1.
    options.ZoomRatio = 1;
    const TDocPainter docPainter(fLayout, stScreen);
    if (fDraft) {
        // upper_bound finds the first line starting below the band's top; stepping back one gives
        // the line that starts at or above it, which may be partly visible. Lines are then drawn
        // until one starts at or below the band's bottom.
        auto first = std::upper_bound(fLineTops.begin(), fLineTops.end(), top);
        std::size_t i = first == fLineTops.begin() ? 0 : std::size_t(first - fLineTops.begin() - 1);
        for (; i < fLineTops.size() && fLineTops[i] < bottom; ++i)
            docPainter.WriteLineToCanvas(painter, int(i), 0, fLineTops[i], options);
        return;
    }
    const double pageHeight = fLayout.PageHeightPx();
    // Pages are taken in order of their tops, so the loop stops at the first page below the band
    // and skips pages ending above it. Example: page height 1100 and a band of 1200 to 1800: the
    // page at 0 ends at 1100 and is skipped.
    for (std::size_t p = 0; p < fPageTops.size(); ++p) {
        const double pageTop = fPageTops[p];
        if (pageTop > bottom)
            break;
        if (pageTop + pageHeight < top)
            continue;
        // Page numbers passed to the painter are 1-based, hence p + 1.
        docPainter.WritePageToCanvas(painter, 0, pageTop, int(p + 1), options);
    }
}

int TEditorPageView::LineAtY(double Y) const
{
    if (fLineTops.empty())
        return -1;
    // Lines are in document order, and so are their tops (pages stack downwards).
    auto it = std::upper_bound(fLineTops.begin(), fLineTops.end(), Y);
    int line = it == fLineTops.begin() ? 0 : int(it - fLineTops.begin() - 1);
    // Footnote lines placed lower on a page than later lines: prefer a line that holds the point.
    for (int i = line; i >= 0 && i > line - 4; --i)
        if (Y >= fLineTops[std::size_t(i)] && Y < fLineTops[std::size_t(i)] + fLineHeights[std::size_t(i)])
            return i;
    return line;
}

int TEditorPageView::WordAt(const QPoint& Point, TInsertionPoint& Side) const
{
    Side = inpNone;
    // Viewport point to layout coordinates: add the scroll offsets, take off the page's left
    // offset horizontally, then divide by the scale.
    const double y = (Point.y() + verticalScrollBar()->value()) / fScale;
    const double x = (Point.x() + horizontalScrollBar()->value() - PageLeftPx()) / fScale;
    const int line = LineAtY(y);
    if (line < 0)
        return -1;
    return fLayout.WordAtLineXPos(line, x, stScreen, Side);
}

void TEditorPageView::ScrollToWord(int WordID)
{
    // A word with no line, or a line beyond the arrays, leaves the scroll position unchanged.
    const int line = fLayout.LineOfWord(WordID, fDraft);
    if (line < 0 || std::size_t(line) >= fLineTops.size())
        return;
    const int y = int(fLineTops[std::size_t(line)] * fScale);
    const int h = int(fLineHeights[std::size_t(line)] * fScale);
    QScrollBar* bar = verticalScrollBar();
    // Scrolls only as far as needed: up to the line's top when it is above the view, or until its
    // bottom meets the viewport's bottom when below; a line already in view leaves the bar alone.
    if (y < bar->value())
        bar->setValue(y);
    else if (y + h > bar->value() + viewport()->height())
        bar->setValue(y + h - viewport()->height());
}

void TEditorPageView::mousePressEvent(QMouseEvent* event)
{
    // Focus is taken for any button, so a right-click also gives the view the keyboard; only a
    // left click picks a word.
    setFocus(Qt::MouseFocusReason);
    if (event->button() != Qt::LeftButton)
        return;
    TInsertionPoint side = inpNone;
    const int word = WordAt(event->position().toPoint(), side);
    if (word >= 0)
        emit WordClicked(word, side, event->modifiers().testFlag(Qt::ShiftModifier));
}

void TEditorPageView::contextMenuEvent(QContextMenuEvent* event)
{
    emit ContextMenuAt(event->globalPos());
}

void TEditorPageView::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    // Printable means the first character prints and no Ctrl, Alt or Meta is held; Shift is
    // allowed, so capitals count as typing.
    const bool printable = !text.isEmpty() && text[0].isPrint() &&
                           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    // A lone space goes out as KeyPressed with the other keys for the window, not as typed text.
    if (printable && text != QStringLiteral(" "))
        emit TextTyped(text);
    else
        emit KeyPressed(event);
}

void TEditorPageView::inputMethodEvent(QInputMethodEvent* event)
{
    // Only committed text is forwarded; preedit text is accepted and dropped.
    if (!event->commitString().isEmpty())
        emit TextTyped(event->commitString());
    event->accept();
}

QVariant TEditorPageView::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // Answering ImEnabled with true keeps input methods active for the view; every other query
    // gets the base class's answer.
    if (query == Qt::ImEnabled)
        return true;
    return QAbstractScrollArea::inputMethodQuery(query);
}

} // namespace qv
