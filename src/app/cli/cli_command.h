#pragma once

#include "app/cli/cli_args.h"

#include <QIODevice>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <functional>
#include <vector>

namespace qv::cli {

// Exit codes shared by every command.
enum TExitCode : int {
    ExitOk = 0,       // success
    ExitNotFound = 1, // the answer is "nothing found" or "not recognised"
    ExitUsage = 2,    // a wrong command line; the message is on stderr
};

// The streams of one run. Text is UTF-8 in and out.
struct TCliIo {
    QTextStream& Out;
    QTextStream& Err;
    std::function<QString()> ReadStdin;
    QIODevice* In = nullptr; // standard input as a device, for text read a paragraph at a time
};

// A command or a group of commands. A group has sub-commands and no Run.
struct TCommand {
    QString Name;
    QString Summary;     // one line, listed in the parent's help
    QString Arguments;   // e.g. "SCHEME TEXT"
    QString Description; // further lines of help, may be empty
    std::vector<TOptionSpec> Options;
    std::function<int(const TArgs&, TCliIo&)> Run;
    std::vector<TCommand> Subcommands;
};

// Runs the command that `args` name below `root`: "--help" prints the help of the level it
// follows; a usage error prints its message and a hint and returns ExitUsage.
int RunCommand(const TCommand& root, const QStringList& args, TCliIo& io);

// Reads the text argument: "-" means standard input, anything else is the text itself.
QString TextArgument(const QString& arg, TCliIo& io);

} // namespace qv::cli
