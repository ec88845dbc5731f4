#pragma once

// The document as an XHTML page: one paragraph per paragraph with one output line, else one
// table cell per word with its output lines stacked.

#include "core/documents/export/export_common.h"

#include <QString>

namespace qv {

class TQVDocument;

// The page of the words of Options, titled Title (escaped). Lines end with CR.
QString ExportHTMLText(TQVDocument& Doc, const QString& Title, const TExportOptions& Options);
// The page written as UTF-8 without byte-order mark through a temporary file, titled with the file
// name without extension. False with the reason in Error when the file cannot be written.
[[nodiscard]] bool ExportToHTML(TQVDocument& Doc, const QString& FilePath, const TExportOptions& Options,
                                QString* Error = nullptr);

} // namespace qv
