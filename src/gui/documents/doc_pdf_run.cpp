/*
 * Runs PDF exports behind the shared progress window. RunWithPdfProgress captions and shows the
 * window, runs the work with it as the progress sink, then releases it. ExportDocumentToPdf's work
 * lays out the whole document with Qt font measuring and exports that layout.
 */
#include "gui/documents/doc_pdf_run.h"

#include "core/documents/doc_layout.h"
#include "core/shell/progress_model.h"
#include "gui/shell/progress_window.h"
#include "render/qt_text_measuring.h"

#include <QWidget>

using namespace Qt::StringLiterals;

namespace qv {

TPdfExportResult RunWithPdfProgress(QWidget* Parent,
                                    const std::function<TPdfExportResult(TQVOnProgress&)>& Work)
{
    TfrmProgress& progress = ProgressForm();
    BeginProgress(progress, u"Exporting to PDF..."_s);
    // With no parent window, the work still runs and reports to the progress form, but the form is
    // not shown over any window.
    if (Parent != nullptr)
        progress.ShowOver(*Parent);
    TPdfExportResult result = Work(progress);
    ReleaseProgressForm();
    return result;
}

TPdfExportResult ExportDocumentToPdf(TQVDocument& Doc, const QString& FilePath, QWidget* Parent)
{
    return RunWithPdfProgress(Parent, [&](TQVOnProgress& Progress) {
        const TQtTextMeasuring measuring;
        // The layout keeps references to the measuring object and the document, so both must live
        // until ExportToPDF returns, as they do inside this lambda.
        TQVDocLayout layout(Doc, measuring);
        return ExportToPDF(layout, FilePath, kColorNone, Progress, true);
    });
}

} // namespace qv
