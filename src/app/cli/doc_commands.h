#pragma once

// What the files of the "doc" command group share.

#include "app/cli/cli_command.h"

#include <memory>
#include <vector>

namespace qv {
class TQVDocument;
}

namespace qv::cli {

// A new document over the user's settings, read without creating or writing anything.
std::unique_ptr<TQVDocument> NewDocument();
// The document of a file; null (with the reason on stderr) when it cannot be read.
std::unique_ptr<TQVDocument> OpenDocument(const QString& FileName, TCliIo& Io);
// Writes the document; ExitNotFound with the reason on stderr when that fails.
int Save(TQVDocument& Doc, const QString& FileName, TCliIo& Io);

// doc_page_commands.cpp: page-setup and header.
std::vector<TCommand> DocPageCommands();
// doc_layout_commands.cpp: layout and render.
std::vector<TCommand> DocLayoutCommands();

// doc_analysis_commands.cpp: a new document over the program's dictionary and word analysis.
std::unique_ptr<TQVDocument> AnalysedDocument();

// doc_import_commands.cpp: import, and the options shared with words --from.
std::vector<TCommand> DocImportCommands();
std::vector<TOptionSpec> ImportOptions();
// The document imported from the positional FILE (or "-") by the import options, completed; null
// with the reason on stderr when the input cannot be read or the import is refused.
std::unique_ptr<TQVDocument> ImportDocument(const TArgs& Args, TCliIo& Io);
// The same for the input file Input (or "-") of a command with other positionals.
std::unique_ptr<TQVDocument> ImportDocumentFrom(const TArgs& Args, const QString& Input, TCliIo& Io);

// doc_export_commands.cpp: export and suffix.
std::vector<TCommand> DocExportCommands();

// doc_epub_commands.cpp: "doc epub", and books, subtitles and line files for doc import.
std::vector<TCommand> DocEpubCommands();
std::vector<TOptionSpec> BookImportOptions();
// Whether the file is read through the import window's model (.epub, .srt, .pdj).
[[nodiscard]] bool IsImportWindowSource(const QString& FileName);
// The document imported from such a file by the import options, completed; null with the reason
// on stderr when nothing could be imported.
std::unique_ptr<TQVDocument> ImportWindowSource(const TArgs& Args, TCliIo& Io);

} // namespace qv::cli
