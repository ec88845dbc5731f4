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

} // namespace qv::cli
