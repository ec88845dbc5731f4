/*
 * Installs three editor hooks: export, rich-text copy and import. The export hook sends each
 * export kind to a writer: PDF kinds go to ExportPdf, HTML and Word go to ExportLaidOut, and text
 * goes straight to the plain-text writer. ExportLaidOut lays the document out first so the writers
 * receive its lines. ExportPdf either exports the open document or loads each listed source file
 * in turn into one PDF under the progress window. Every path passes a writer's error text to
 * ReportError, which shows it as a warning only when it is not empty.
 */
#include "gui/documents/editor_connections.h"

#include "core/documents/doc_layout.h"
#include "core/documents/export/docx_export.h"
#include "core/documents/export/html_export.h"
#include "core/documents/export/text_export.h"
#include "core/documents/qv_document.h"
#include "core/services/clipboard_service.h"
#include "core/services/prompt_service.h"
#include "core/targets/doc_rich_copy.h"
#include "gui/documents/doc_pdf_run.h"
#include "gui/documents/editor_hooks.h"
#include "gui/documents/epub_import_dialog.h"
#include "render/qt_text_measuring.h"

#include <QFileInfo>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// A message for an export that could not be written (the editor says that it failed).
void ReportError(const QString& error)
{
    // An empty message means there is nothing to report, so a successful export stays silent, and
    // so does a failure whose writer left no text.
    if (!error.isEmpty())
        ShowPromptMessage(u"Export"_s, error, TPromptIcon::Warning);
}

// HTML and Word documents follow the laid-out lines (links that reach a line).
bool ExportLaidOut(TQVDocument& Doc, const TEditorExportRequest& Request)
{
    // The layout is measured with Qt's text metrics and then sized and refreshed for output. The
    // writers then read its lines through options.Lines.
    const TQtTextMeasuring measuring;
    TQVDocLayout layout(Doc, measuring);
    layout.RecalculateSizes(true, -1, true, 1, stOutput);
    layout.RefreshLineData(-1, false, stOutput);
    TExportOptions options;
    // options.Lines points into the local layout, which lives until this function returns, so the
    // pointer is valid for the whole writer call.
    options.Lines = &layout.Lines();
    QString error;
    // Only the HTML kind goes to the HTML writer; any other kind that reaches here, which from the
    // hook is WordDocument, is written as .docx.
    const bool written = Request.Kind == TEditorExportKind::HTML
                             ? ExportToHTML(Doc, Request.TargetPath, options, &error)
                             : ExportToDocX(Doc, Request.TargetPath, options, &error);
    ReportError(error);
    return written;
}

// One PDF of the document, or of the documents named by the request, with the progress window.
bool ExportPdf(TQVDocument& Doc, const TEditorExportRequest& Request, QWidget* Parent)
{
    TPdfExportResult result;
    // A single PDF comes from the open document. Any other kind here, which from the hook is
    // MultiplePDF, is built from the files in Request.SourceFiles and ignores Doc.
    if (Request.Kind == TEditorExportKind::PDF) {
        result = ExportDocumentToPdf(Doc, Request.TargetPath, Parent);
    } else {
        result = RunWithPdfProgress(Parent, [&](TQVOnProgress& Progress) {
            const TQtTextMeasuring measuring;
            TPdfExport pdf(Progress, true);
            const int count = int(Request.SourceFiles.size());
            for (int i = 0; i < count; ++i) {
                const QString& file = Request.SourceFiles[i];
                // Each source is loaded into its own document, named by its complete base name, so
                // "notes.v2.txt" becomes "notes.v2".
                TQVDocument source(QFileInfo(file).completeBaseName());
                const TQVDocLoadResult loaded = source.LoadFromFile(file);
                // The first unreadable file ends the run and returns a result whose message names
                // the file, so no PDF is saved.
                if (!loaded.Ok) {
                    TPdfExportResult failed;
                    failed.Message = u"\"%1\" could not be read: %2"_s.arg(file, loaded.Message);
                    return failed;
                }
                // AddToPDF gets the 1-based position and the total, so the second of three files
                // passes 2 and 3. Its return value is ignored.
                TQVDocLayout layout(source, measuring);
                (void)pdf.AddToPDF(layout, kColorNone, i + 1, count); // an empty document adds nothing
            }
            return pdf.Save(Request.TargetPath);
        });
    }
    // A cancelled run shows no message, even though nothing was saved.
    if (!result.Saved && !result.Cancelled)
        ReportError(result.Message);
    return result.Saved;
}

} // namespace

void ConnectEditorWindows()
{
    TEditorExportHook hook;
    hook.Export = [](TQVDocument& Doc, const TEditorExportRequest& Request, QWidget* Parent) {
        switch (Request.Kind) {
        case TEditorExportKind::PDF:
        case TEditorExportKind::MultiplePDF:
            return ExportPdf(Doc, Request, Parent);
        case TEditorExportKind::HTML:
        case TEditorExportKind::WordDocument:
            return ExportLaidOut(Doc, Request);
        case TEditorExportKind::TextDocument: {
            QString error;
            const bool written = ExportToPlainTextFile(Doc, Request.TargetPath, 0, -1, std::nullopt, &error);
            ReportError(error);
            return written;
        }
        }
        // Reached only when Kind holds a value outside the cases above; the export then reports
        // failure without a message.
        return false;
    };
    // The copy goes to the shared clipboard service, covering the words from FirstWord to
    // LastWord; its result is discarded.
    hook.CopyRichText = [](TQVDocument& Doc, int FirstWord, int LastWord) {
        (void)CopyRichText(Doc, Clipboard(), FirstWord, LastWord, ttyAuto);
    };
    SetEditorExportHook(std::move(hook));
    // Path is in and out: a failed import returns false and leaves it unchanged. A successful one
    // replaces it with the source file recorded in the import form's model.
    SetEditorImportHook([](TQVDocument& Doc, QString& Path, bool Importing, QWidget* Parent) {
        if (!ExecuteEpubHTMLImport(Doc, Path, Importing, Parent))
            return false;
        Path = EpubHTMLForm(Parent).Model().SourceFile();
        return true;
    });
}

} // namespace qv
