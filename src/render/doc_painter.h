#pragma once

#include "core/documents/doc_layout.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>
#include <vector>

class QPagedPaintDevice;

namespace qv {

// What a painting of lines and pages adds to the layout.
struct TPaintOptions {
    QColor OverrideColor;       // invalid: the document's colours
    bool WriteCRLF = false;     // show paragraph ends as "¶" and line breaks as "↲"
    bool ShowSelection = false; // selected words on the selection colour (the editor)
    bool ShowCaret = false;     // the insertion point (only while the main window is active)
    bool ToneColors = true;     // false for the first version of two-version PDF output
    int PrevPageCount = 0;      // pages before this document (page numbers continue from them)
    double ZoomRatio = 1;       // header and footer fonts
};

// Paints a laid-out document with QPainter: one painter for the screen, printing and PDF. The
// painter works in layout pixels (96 per inch); on a device of another resolution it is scaled,
// and fonts are sized so that text keeps the width it was measured with.
class TDocPainter {
public:
    TDocPainter(const TQVDocLayout& Layout, TSizeType SizeType);

    // A page at (XOffset, YOffset): white paper, header, lines at their tops, footer. Left and right
    // margins are exchanged on even pages with mirror margins.
    void WritePageToCanvas(QPainter& Painter, double XOffset, double YOffset, int PageNumber,
                           const TPaintOptions& Options) const;
    // One line with its top at Y; X is added to the words' positions.
    void WriteLineToCanvas(QPainter& Painter, int LineID, double X, double Y,
                           const TPaintOptions& Options) const;
    // The header or footer of a page in the rectangle of the page.
    void WriteHFToCanvas(QPainter& Painter, int PageNumber, bool Header, const QRectF& PageRect,
                         const TPaintOptions& Options) const;

    // A page as an image at `Scale` times 96 pixels per inch.
    QImage RenderPage(int PageNumber, double Scale, const TPaintOptions& Options) const;
    // Every page onto a printer or PDF writer, one device page each; false when painting could not
    // begin.
    [[nodiscard]] bool PrintPages(QPagedPaintDevice& Device, const TPaintOptions& Options) const;
    // How far the lines of a page move right: the margin exchange of even pages with mirror margins.
    double EvenPageShift(int PageNumber) const;
    // The lines placed on a page (footnotes included), in line order; empty for no such page.
    const std::vector<int>& LinesOfPage(int PageNumber) const;
    // The layout's page count.
    int PageCount() const;

private:
    void PaintCell(QPainter& Painter, int WordID, double CellX, double Bottom,
                   const TPaintOptions& Options) const;
    void PaintText(QPainter& Painter, const QString& Text, const TQVFont& Font, double Scale, double X,
                   double Baseline, const QColor& Color, const QString& ToneDigits,
                   const TPaintOptions& Options) const;
    void PaintMarginNumbers(QPainter& Painter, int LineID, double X, double Y,
                            const TPaintOptions& Options) const;
    QFont PainterFont(const TQVFont& Font, double Scale, const QPainter& Painter) const;

    // The lines of every page, found in one pass over the lines when a page is first asked for:
    // a painter serves one painting of an unchanged layout, which may be every page of it.
    const std::vector<std::vector<int>>& PageLines() const;

    const TQVDocLayout& fLayout;
    const TQVDocument& fDoc;
    TSizeType fSizeType;
    mutable std::vector<std::vector<int>> fPageLines; // per page from page 1
    mutable bool fPagesIndexed = false;
};

} // namespace qv
