#pragma once

namespace qv {

// Connects the editor's "Export" items and its rich-text Copy to the document exports (PDF, one
// or several documents; HTML; Word document; text), shown with the progress window, and its
// Import and Open of books, HTML, subtitles and texts to the import window.
void ConnectEditorWindows();

} // namespace qv
