#pragma once

// Where the editor meets the document exports and the EPUB/HTML import window, which are built
// beside it. Until their code installs itself here, the menu items that lead to them stay hidden.

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace qv {

class TQVDocument;

enum class TEditorExportKind { PDF, MultiplePDF, HTML, WordDocument, TextDocument };

// One export the user asked for: the editor has chosen the target file (and, for several
// documents, the sources) and asks the open question afterwards.
struct TEditorExportRequest {
    TEditorExportKind Kind = TEditorExportKind::PDF;
    QString TargetPath;
    QStringList SourceFiles; // MultiplePDF: the ".qvdoc" files, in order
};

// The document exports: "Export" of the application menu and the rich-text copy.
struct TEditorExportHook {
    // Writes the export (through a temporary file renamed over the target, with its progress);
    // false when it failed or was cancelled.
    std::function<bool(TQVDocument& Doc, const TEditorExportRequest& Request, QWidget* Parent)> Export;
    // Puts the selected words on the clipboard as rich text ("Copy"); empty: plain text only.
    std::function<void(TQVDocument& Doc, int FirstWord, int LastWord)> CopyRichText;
};
const TEditorExportHook& EditorExportHook();
void SetEditorExportHook(TEditorExportHook Hook);

// The import window of EPUB, HTML and text files: imports `Path` (empty: the window asks for the
// file) into the document and sets `Path` to the file imported. `Importing` appends to the open
// document and keeps its character sets and output settings; without it the document is new and
// empty. False when the user cancelled or nothing was imported.
using TEditorImportHook =
    std::function<bool(TQVDocument& Doc, QString& Path, bool Importing, QWidget* Parent)>;
const TEditorImportHook& EditorImportHook();
void SetEditorImportHook(TEditorImportHook Hook);

} // namespace qv
