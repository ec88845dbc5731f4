#pragma once

// PDF export: the pages of laid-out documents painted on a PDF writer by the document painter,
// then the outline, named destinations, internal links and document information added
// (pdf_marks.h).

#include "core/settings/colors.h"
#include "render/pdf_marks.h"

#include <QString>
#include <memory>

class QPageLayout;
class QPdfWriter;
class QPainter;
class QTemporaryFile;

namespace qv {

class TDocPainter;
class TQVDocLayout;
class TQVOnProgress;

// How an export ended: the file written (possibly with only the pages before a cancellation that
// the user chose to keep), or not written with the reason.
struct TPdfExportResult {
    bool Saved = false;
    bool Cancelled = false;
    QString Message;
};

// One PDF file made of one or more documents.
class TPdfExport {
public:
    // With PromptOnAbort a cancellation asks whether the pages so far are kept.
    TPdfExport(TQVOnProgress& Progress, bool PromptOnAbort);
    ~TPdfExport();
    TPdfExport(const TPdfExport&) = delete;
    TPdfExport& operator=(const TPdfExport&) = delete;

    // Lays the document out for output and appends its pages (twice each with the document's
    // two-version output). DocNum -1 for a single document; with several, DocNum is the
    // document's number (names get it as prefix) and DocCount their number. False when the
    // document is empty, cancelled or could not be painted.
    bool AddToPDF(TQVDocLayout& Layout, TColor OverrideColor, int DocNum, int DocCount);
    // Adds the marks and writes the file, unless the export was cancelled and the pages discarded.
    TPdfExportResult Save(const QString& FilePath);
    // The document information: title and author.
    void SetInfo(const QString& Title, const QString& Author);

    int PageCount() const { return fPageCount; }
    const TPdfMarks& Marks() const { return fMarks; }

private:
    bool BeginWriter(const QPageLayout& Layout);
    void AddPageMarks(const TQVDocLayout& Layout, const TDocPainter& Painter, int Page, int PdfPage,
                      bool Second, int DocNum, int DocCount);
    // After the cancel flag was seen: true to go on.
    bool ResumeAfterCancel();

    TQVOnProgress& fProgress;
    bool fPromptOnAbort;
    std::unique_ptr<QTemporaryFile> fRaw;
    std::unique_ptr<QPdfWriter> fWriter;
    std::unique_ptr<QPainter> fPainter;
    TPdfMarks fMarks;
    int fPageCount = 0;      // PDF pages
    int fDocPages = 0;       // pages of the documents added (without second versions)
    bool fStopped = false;   // cancelled: no more pages
    bool fDiscarded = false; // cancelled, and the pages are not kept
    QString fError;
};

// One document as a PDF file: its title (placeholders expanded) and author as the document
// information, the whole document, the document's mono colour or OverrideColor.
TPdfExportResult ExportToPDF(TQVDocLayout& Layout, const QString& FilePath, TColor OverrideColor,
                             TQVOnProgress& Progress, bool PromptOnAbort);

} // namespace qv
