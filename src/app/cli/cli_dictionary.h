#pragma once

#include "app/cli/cli_command.h"

namespace qv {
class TDictionary;
}

namespace qv::cli {

// Points the settings at the folders quorvel-cli reads: the per-user folder is named, never
// created. main() calls it before any command runs.
void UseCliFolders();

// The user's settings values read from those folders (once), without creating or writing anything:
// for the document defaults.
void UseReadOnlySettings();

// The dictionary, loaded once and read-only: nothing of it is ever written. Null (with the reason
// on stderr) when no dictionary file is found; a file whose checksum does not match is used as far
// as it could be read, with a warning on stderr.
[[nodiscard]] TDictionary* ReadOnlyDictionary(TCliIo& io);

// The dictionary for the commands that save it (dict import, dict entry write): the per-user
// folder, where a save goes, is created. It may hold no words yet. Null (with the reason on stderr)
// when the file is damaged: nothing is ever saved over it.
[[nodiscard]] TDictionary* WritableDictionary(TCliIo& io);

} // namespace qv::cli
