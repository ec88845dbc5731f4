#pragma once

// A PDF export as the windows run it: behind the shared progress window, which shows over the
// window that asked and is released afterwards.

#include "render/pdf_export.h"

#include <QString>
#include <functional>

class QWidget;

namespace qv {

class TQVDocument;

// Runs `Work` with the progress window captioned "Exporting to PDF...".
TPdfExportResult RunWithPdfProgress(QWidget* Parent,
                                    const std::function<TPdfExportResult(TQVOnProgress&)>& Work);
// The whole document as one PDF file (laid out for output with the installed fonts).
TPdfExportResult ExportDocumentToPdf(TQVDocument& Doc, const QString& FilePath, QWidget* Parent);

} // namespace qv
