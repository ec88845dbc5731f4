#pragma once

// The file name the editor's export dialog proposes.

#include "core/settings/colors.h"

#include <QString>

namespace qv {

class TQVDocument;

// The name proposed for an export with extension `Extension` ("pdf"): the last export's name with
// the new extension; without one, the document's name (or "ExportDoc.qvdox") with its extension
// replaced by " (" description ")" and the new one (the description is the export's languages,
// ExportLanguagesSuffix), the description followed by " BW" for a black
// mono colour (unless the name holds "bw") or " Mono" for another one (unless it holds "mono"); the
// bracket is left out when the name already holds the description.
[[nodiscard]] QString ProposedExportName(const QString& LastExportPath, const QString& DocPath,
                                         const QString& Description, TColor MonoColor,
                                         const QString& Extension);

} // namespace qv
