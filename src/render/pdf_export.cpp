/*
 * Writes one or more laid-out documents into a PDF through a QPdfWriter on a temporary file. It
 * then hands that file, with the outline, destinations and links gathered along the way, to
 * FinishPdf, which produces the final file. ExportToPDF shows the call order: construct, SetInfo,
 * AddToPDF for each document, then Save. The first AddToPDF opens the writer and painter; later
 * calls reuse them and continue the counts in fDocPages and fPageCount. A cancel or failure stops
 * further pages, and Save reports it.
 */
#include "render/pdf_export.h"

#include "core/documents/analysis/doc_links.h"
#include "core/documents/doc_layout.h"
#include "core/documents/page_setup.h"
#include "core/services/cancel_flag.h"
#include "core/services/progress.h"
#include "core/services/prompt_service.h"
#include "render/doc_painter.h"
#include "render/qt_font_conversion.h"

#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryFile>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// Layout pixels (96 per inch) to PDF points.
constexpr double kPointsPerPixel = 0.75;

// Maps the paper size to a QPageSize. Any other value uses the page's own dimensions, rounded and
// stored upright so that the orientation alone turns them. For example, 842 by 595.3 in landscape
// becomes 595 by 842 points, Landscape.
QPageLayout PageLayoutOf(const TQVPageLayout& Layout)
{
    const QPageLayout::Orientation orientation =
        Layout.Portrait ? QPageLayout::Portrait : QPageLayout::Landscape;
    QPageSize size;
    switch (Layout.PaperSize) {
    case pgsLetter:
        size = QPageSize(QPageSize::Letter);
        break;
    case pgsA3:
        size = QPageSize(QPageSize::A3);
        break;
    case pgsA4:
        size = QPageSize(QPageSize::A4);
        break;
    case pgsA5:
        size = QPageSize(QPageSize::A5);
        break;
    default: {
        // A user-defined size in whole points, given upright.
        const double width = std::round(std::min(Layout.PageWidth(), Layout.PageHeight()));
        const double height = std::round(std::max(Layout.PageWidth(), Layout.PageHeight()));
        size = QPageSize(QSizeF(width, height), QPageSize::Point, QString(), QPageSize::ExactMatch);
    }
    }
    return QPageLayout(size, orientation, QMarginsF());
}

} // namespace

TPdfExport::TPdfExport(TQVOnProgress& Progress, bool PromptOnAbort)
    : fProgress(Progress), fPromptOnAbort(PromptOnAbort)
{
}

TPdfExport::~TPdfExport()
{
    // A painter still active, because Save was never reached, is ended here.
    if (fPainter && fPainter->isActive())
        fPainter->end();
}

void TPdfExport::SetInfo(const QString& Title, const QString& Author)
{
    fMarks.Title = Title;
    fMarks.Author = Author;
}

// Pages go to a temporary file in the system's temp directory. The painter is scaled from layout
// pixels to the writer's resolution, as PrintPages does, so the same page painting serves both. On
// failure it returns false with fError set.
bool TPdfExport::BeginWriter(const QPageLayout& Layout)
{
    fRaw = std::make_unique<QTemporaryFile>(QDir::tempPath() + u"/quorvel-pdf-XXXXXX.pdf"_s);
    if (!fRaw->open()) {
        fError = u"No temporary file for the PDF pages: "_s + fRaw->errorString();
        return false;
    }
    fWriter = std::make_unique<QPdfWriter>(fRaw.get());
    fWriter->setCreator(QString());
    fWriter->setPageLayout(Layout);
    fPainter = std::make_unique<QPainter>();
    if (!fPainter->begin(fWriter.get())) {
        fError = u"The PDF pages could not be painted."_s;
        return false;
    }
    const double scale = fWriter->logicalDpiX() / 96.0;
    fPainter->scale(scale, scale);
    return true;
}

// Returns true to resume the export and false to stop it. Without prompting, the pages are always
// discarded. Cancel clears the cancel flag and resumes; No keeps the pages exported so far; any
// other answer discards them.
bool TPdfExport::ResumeAfterCancel()
{
    fDiscarded = true;
    if (!fPromptOnAbort)
        return false;
    const TPromptButton answer = AskPrompt(
        u"Cancel Export"_s,
        u"Do you wish to discard the pages that have already been exported?\r(Click <Cancel> to resume export.)"_s,
        TPromptButton::Yes | TPromptButton::No | TPromptButton::Cancel);
    if (answer == TPromptButton::Cancel) {
        fDiscarded = false;
        SetUserCancel(false);
        return true;
    }
    fDiscarded = answer != TPromptButton::No;
    return false;
}

// Records, for one painted page, the outline entries, destinations and link rectangles in PDF
// points at page index PdfPage. Targets get an "N_" prefix when DocNum >= 0 and a "b" suffix on
// the second version, so documents and versions keep distinct names. Outline entries come only
// from the first version.
void TPdfExport::AddPageMarks(const TQVDocLayout& Layout, const TDocPainter& Painter, int Page, int PdfPage,
                              bool Second, int DocNum, int DocCount)
{
    const TQVDocument& doc = Layout.Doc();
    const QString prefix = DocNum >= 0 ? QString::number(DocNum) + u'_' : QString();
    const QString suffix = Second ? u"b"_s : QString();
    const double shift = Painter.EvenPageShift(Page);
    for (const int lineID : Painter.LinesOfPage(Page)) {
        const TQVLineData& line = Layout.Lines()[std::size_t(lineID)];
        if (line.StartWordID < 0)
            continue;
        // The line's top in points; 400 px becomes 300 pt.
        const double top = line.Top * kPointsPerPixel;
        for (int id = line.StartWordID; id <= line.EndWordID; ++id) {
            const TDocRange& range = doc.Word(id)->NamedRange();
            if (!Second && !range.Name.isEmpty() && range.ShowInPDFOutline)
                fMarks.Outline.push_back({range.Name, std::clamp(range.PDFOutlineLevel, 0, 5), PdfPage, top});
            if (range._ReceivesLink)
                fMarks.Destinations.push_back({prefix + QString::number(id) + suffix, PdfPage, top});
            if (DocNum >= 0 && range.GlobalScope && range.HasValidName())
                fMarks.Destinations.push_back({range.Name + suffix, PdfPage, top});
        }
        // One rectangle per link range on the line.
        for (int id = line.StartWordID; id <= line.EndWordID; ++id) {
            const int parent = doc.Word(id)->NamedRange()._ParentWordID;
            if (parent < 0 || parent >= doc.WordCount())
                continue;
            const int first = id;
            // Consecutive words that share a link parent form one rectangle, which never runs past
            // the line's last word.
            while (id < line.EndWordID && doc.Word(id + 1)->NamedRange()._ParentWordID == parent)
                ++id;
            const TDocRange& link = doc.Word(parent)->NamedRange();
            QString target;
            if (link._LinkWordID >= 0)
                target = prefix + QString::number(link._LinkWordID) + suffix;
            else if (DocCount > 0 && !link.Destination.isEmpty())
                target = link.Destination + suffix;
            if (target.isEmpty())
                continue;
            const TWordSizes& a = doc.Word(first)->Sizes(stOutput);
            const TWordSizes& b = doc.Word(id)->Sizes(stOutput);
            // The rectangle is shifted like the painted lines on mirrored even pages, and it
            // starts at the line's top rather than its text top.
            const double left = shift + a.X;
            const QRectF rect(left * kPointsPerPixel, top, (shift + b.X + b.Total - left) * kPointsPerPixel,
                              line.DrawHeight() * kPointsPerPixel);
            fMarks.Links.push_back({PdfPage, rect, target});
        }
    }
}

// Adds one document's pages. It resolves the document's links and lays it out at output sizes. It
// opens the writer on first use, or gives the writer this document's page layout. It then paints
// each page, twice with dual output, and records the page's marks. It returns false for an empty
// document, an earlier stop, a writer failure or a cancel.
bool TPdfExport::AddToPDF(TQVDocLayout& Layout, TColor OverrideColor, int DocNum, int DocCount)
{
    TQVDocument& doc = Layout.Doc();
    QString caption = u"Exporting to PDF"_s;
    if (DocCount > 0)
        caption += u". Document "_s + QString::number(DocNum);
    fProgress.SetProgress(-1, true, caption + u"..."_s);
    if (doc.WordCount() == 0 || fStopped)
        return false;
    // The links of the document itself, whatever analysis the document was given.
    ResolveLinks(doc, true);
    // The output sizes computed here are read both by the painting and by the link rectangles in
    // AddPageMarks.
    Layout.RecalculateSizes(true, -1, false, 1, stOutput);
    Layout.RefreshLineData(-1, false, stOutput);
    (void)ComputeLinkRanges(doc, Layout.Lines(), DocCount > 0);
    const QPageLayout pageLayout = PageLayoutOf(doc.PageLayout());
    if (!fWriter) {
        if (!BeginWriter(pageLayout))
            return false;
    } else {
        fWriter->setPageLayout(pageLayout);
    }
    const TDocPainter painter(Layout, stOutput);
    const int pages = painter.PageCount();
    const bool twoVersions = doc.fDualPDFOutput;
    // Several documents share the bar equally.
    const int shareStart = DocCount > 0 ? (DocNum - 1) * 100 / DocCount : 0;
    const int share = DocCount > 0 ? 100 / DocCount : 100;
    TPaintOptions options;
    if (OverrideColor != kColorNone)
        options.OverrideColor = ToQColor(OverrideColor);
    options.PrevPageCount = fDocPages;
    for (int page = 1; page <= pages; ++page) {
        fProgress.SetProgress(std::max(1, shareStart + page * share / pages), true,
                              caption + u": Page "_s + QString::number(page) + u'/' + QString::number(pages) +
                                  u"..."_s);
        if (UserCancel() && !ResumeAfterCancel()) {
            fStopped = true;
            break;
        }
        for (int version = 0; version < (twoVersions ? 2 : 1); ++version) {
            const bool second = version == 1;
            // fDualPDFPageB tells the document which version is being painted; it is reset to
            // false after the loop.
            doc.fDualPDFPageB = second;
            // With two versions, the first is painted without tone colours and the second with
            // them.
            options.ToneColors = !twoVersions || second;
            // Every page after the first of the whole file needs newPage; the first page is the
            // one the painter began on.
            if (fPageCount > 0 && !fWriter->newPage()) {
                fError = u"A page could not be added to the PDF."_s;
                fStopped = fDiscarded = true;
                break;
            }
            painter.WritePageToCanvas(*fPainter, 0, 0, page, options);
            if (doc.fExportLinks)
                AddPageMarks(Layout, painter, page, fPageCount, second, DocNum, DocCount);
            ++fPageCount;
        }
        if (fStopped)
            break;
    }
    doc.fDualPDFPageB = false;
    fDocPages += pages;
    return !fStopped;
}

// Ends the painting, then reports the first of: an error, a discard, no pages. Otherwise it
// flushes the temporary file and calls FinishPdf. Cancelled is set whenever the export stopped
// without an error, even when the pages were kept.
TPdfExportResult TPdfExport::Save(const QString& FilePath)
{
    TPdfExportResult result;
    result.Cancelled = fStopped && fError.isEmpty();
    if (fPainter && fPainter->isActive() && !fPainter->end() && fError.isEmpty())
        fError = u"The PDF pages could not be finished."_s;
    if (!fError.isEmpty()) {
        result.Message = fError;
        return result;
    }
    if (fDiscarded) {
        result.Message = u"The export was cancelled; nothing was saved."_s;
        return result;
    }
    if (fPageCount == 0) {
        result.Message = u"The document is empty: there is nothing to export."_s;
        return result;
    }
    // Buffered page data is written out before FinishPdf opens the file by name.
    fRaw->flush();
    result.Saved = FinishPdf(fRaw->fileName(), FilePath, fMarks, &result.Message);
    return result;
}

// Exports a single document. It clears the dual-page flag and the cancel flag, and takes the
// expanded title and author as the PDF's information. DocNum -1 and DocCount 0 mean no name
// prefixes and the whole progress bar. The result of AddToPDF is not checked because Save reports
// every outcome.
TPdfExportResult ExportToPDF(TQVDocLayout& Layout, const QString& FilePath, TColor OverrideColor,
                             TQVOnProgress& Progress, bool PromptOnAbort)
{
    TQVDocument& doc = Layout.Doc();
    doc.fDualPDFPageB = false;
    SetUserCancel(false);
    Progress.SetProgress(0, true, QString());
    TPdfExport pdf(Progress, PromptOnAbort);
    pdf.SetInfo(GetExpandedTitle(doc), doc.Author());
    (void)pdf.AddToPDF(Layout, OverrideColor, -1, 0);
    return pdf.Save(FilePath);
}

} // namespace qv
