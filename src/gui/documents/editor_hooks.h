#pragma once

// Where the editor meets the document exports and the EPUB/HTML import window, which are built
// beside it. Until their code installs itself here, the menu items that lead to them stay hidden.

#include <QString>
#include <functional>

class QWidget;

namespace qv {

class TQVDocument;

enum class TEditorExportKind { PDF, MultiplePDF, HTML, WordDocument, TextDocument };

// The document exports: "Export" of the application menu and the rich-text copy.
struct TEditorExportHook {
    // Runs one export of the document (its dialog, its progress, its open question); the editor
    // recalculates its layout afterwards.
    std::function<void(TQVDocument& Doc, TEditorExportKind Kind, QWidget* Parent)> Export;
    // Puts the selected words on the clipboard as rich text ("Copy"); empty: plain text only.
    std::function<void(TQVDocument& Doc, int FirstWord, int LastWord)> CopyRichText;
};
const TEditorExportHook& EditorExportHook();
void SetEditorExportHook(TEditorExportHook Hook);

// The import window of EPUB, HTML and text files: imports `Path` into the (new, empty) document;
// false when the user cancelled or nothing was imported.
using TEditorImportHook = std::function<bool(TQVDocument& Doc, const QString& Path, QWidget* Parent)>;
const TEditorImportHook& EditorImportHook();
void SetEditorImportHook(TEditorImportHook Hook);

} // namespace qv
