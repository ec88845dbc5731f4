#pragma once

// The file rules of the editor: which files open as documents and which are imported, where a
// save may write, and the plain-text and HTML import of a file.

#include <QString>

namespace qv {

class TQVDocument;

inline constexpr auto kQVDocSuffix = u"qvdoc";

// The filters of the editor's dialogs.
[[nodiscard]] QString OpenDocumentFilter();
[[nodiscard]] QString SaveDocumentFilter();

// Whether a path names a document file (".qvdoc").
[[nodiscard]] bool IsQVDocPath(const QString& Path);

// "Save" writes over the document's file only when it is a document file; a new document or one
// imported from another kind of file (story.txt) is saved with "Save As...".
[[nodiscard]] bool SaveNeedsSaveAs(const QString& FilePath);
// The name "Save As..." proposes: the file's own name for a document file, else its base name
// with ".qvdoc".
[[nodiscard]] QString ProposedSaveName(const QString& FilePath);

// What opening a file from outside (the command line, a second start) checks first: the file it
// names after following links, which must be an existing ".qvdoc" file; empty otherwise.
[[nodiscard]] QString ResolveDocumentFile(const QString& Path);

// Appends the words of a text or HTML file (by its extension) to the document, cut into words and
// completed from the dictionary. An empty text on success; else why the file was not imported.
[[nodiscard]] QString ImportTextFile(TQVDocument& Doc, const QString& Path);
// Whether ImportTextFile reads files of this kind (EPUB is left to the import window).
[[nodiscard]] bool IsTextImportPath(const QString& Path);

} // namespace qv
