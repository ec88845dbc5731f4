#pragma once

#include "app/cli/cli_command.h"

// The command groups of quorvel-cli, one file each; main.cpp lists them.
namespace qv::cli {

TCommand RomCommand(); // rom: romanization formatting, conversion, detection, collation
// char_commands.cpp: "char" (what the character tables know) and "convert" (simplified/traditional).
TCommand CharCommand();
TCommand ConvertCommand();
// speech_commands.cpp: "speak" and "voices".
TCommand SpeakCommand();
TCommand VoicesCommand();
// lookup_commands.cpp: "lookup", "dict" and "clip lookup".
TCommand LookupCommand();
TCommand DictCommand();
TCommand ClipCommand();
// dict_exchange_commands.cpp: "dict import", "dict export" and "dict row", listed under "dict".
std::vector<TCommand> DictExchangeCommands();
// entry_commands.cpp: "char grid" (the character input lists) and "dict entry" (the entry editor).
TCommand CharGridCommand();
TCommand DictEntryCommand();

// annotate_commands.cpp: the conversion engine over running text.
TCommand SegmentCommand();
TCommand AnnotateCommand();

// doc_commands.cpp: "doc" (new, info, words, resave, edit of .qvdoc documents).
TCommand DocCommand();
// doc_analysis_commands.cpp: "doc segment", "complete", "sounds", "links".
std::vector<TCommand> DocAnalysisCommands();

} // namespace qv::cli
