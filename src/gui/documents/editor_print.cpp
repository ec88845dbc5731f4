/*
 * Prints the editor's document: a separate layout is built with output sizes, the printer is set
 * to the document's page size and orientation, the chooser picks the pages, and each chosen page
 * is painted through the document painter. The chooser is a QPrintDialog unless one has been
 * installed; the installed pointer sits in a function-local static that PrintChooser reads on
 * every call, so SetPrintChooser affects the next print and the caller keeps ownership.
 */
#include "gui/documents/editor_print.h"

#include "core/documents/doc_layout.h"
#include "core/documents/page_setup.h"
#include "render/doc_painter.h"
#include "render/qt_text_measuring.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace qv {

namespace {

class TDialogPrintChooser final : public TPrintChooser {
public:
    // Offers pages 1 to PageCount, preselects the full range and enables the page-range option;
    // true only when the dialog is accepted.
    bool Choose(QPrinter& Printer, int PageCount, QWidget* Parent) override
    {
        QPrintDialog dialog(&Printer, Parent);
        dialog.setMinMax(1, PageCount);
        dialog.setFromTo(1, PageCount);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange);
        return dialog.exec() == QDialog::Accepted;
    }
};

// Returns a reference to the static pointer so that SetPrintChooser can write it and PrintChooser
// read it.
TPrintChooser*& Installed()
{
    static TPrintChooser* chooser = nullptr;
    return chooser;
}

} // namespace

TPrintChooser& PrintChooser()
{
    static TDialogPrintChooser dialog;
    return Installed() ? *Installed() : dialog;
}

void SetPrintChooser(TPrintChooser* chooser)
{
    Installed() = chooser;
}

bool PrintDocument(TQVDocument& Doc, QWidget* Parent)
{
    // The output sizes get a layout of their own: the screen's layout stays as it is.
    const TQtTextMeasuring measuring;
    TQVDocLayout layout(Doc, measuring);
    // Sizes and line data are computed for output before the page count is read; a layout with no
    // pages prints nothing and returns false.
    layout.RecalculateSizes(true, -1, true, 1, stOutput);
    layout.RefreshLineData(-1, false, stOutput);
    const int pages = layout.PageCount();
    if (pages < 1)
        return false;
    QPrinter printer(QPrinter::HighResolution);
    const TQVPageLayout& page = Doc.PageLayout();
    // The size is given in points from the page layout, and fuzzy orientation matching lets a
    // standard size match in either orientation.
    printer.setPageSize(QPageSize(QSizeF(page.PageWidth(), page.PageHeight()), QPageSize::Point, QString(),
                                  QPageSize::FuzzyOrientationMatch));
    printer.setPageOrientation(page.PageWidth() > page.PageHeight() ? QPageLayout::Landscape
                                                                    : QPageLayout::Portrait);
    printer.setFullPage(true);
    printer.setDocName(GetExpandedTitle(Doc));
    printer.setFromTo(1, pages);
    if (!PrintChooser().Choose(printer, pages, Parent))
        return false;
    int from = 1;
    int to = pages;
    // A page range from the chooser is clamped to the document, with the end never before the
    // start. Example: from 3 and to 0 in a 10-page document prints pages 3 to 10.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = std::clamp(printer.fromPage(), 1, pages);
        to = std::clamp(printer.toPage() > 0 ? printer.toPage() : pages, from, pages);
    }
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // Layout pixels are at 96 per inch. Example: a 1200 dpi printer gives a scale of 12.5.
    const double scale = printer.logicalDpiX() / 96.0;
    // Pages are laid out from the paper's corner: the printable area's offset is taken back.
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    painter.translate(-paper.left(), -paper.top());
    painter.scale(scale, scale);
    // The painter applies the document's mono colour itself.
    const TPaintOptions options;
    const TDocPainter docPainter(layout, stOutput);
    for (int p = from; p <= to; ++p) {
        // A new page is started before every page after the first; if that fails, printing stops.
        if (p > from && !printer.newPage())
            break;
        if (printer.printerState() == QPrinter::Aborted)
            break;
        docPainter.WritePageToCanvas(painter, 0, 0, p, options);
    }
    // The result is whatever end() reports, after the loop however it finished.
    return painter.end();
}

} // namespace qv
