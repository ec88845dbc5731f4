/*
 * Walks a tree of TCommand values to the command that an argument list names, prints help for
 * groups and leaf commands, and runs the chosen command. RunCommand takes sub-command words from
 * the front while the current command has sub-commands. It then hands the remaining words to
 * TArgs::Parse with that command's declared options and calls its Run. Help requests and unknown
 * words are answered at once with ExitOk or ExitUsage. A TUsageError thrown while parsing or
 * inside Run is caught here and reported with the path of names walked so far, which every usage
 * line and hint reuses.
 */
#include "app/cli/cli_command.h"

#include <algorithm>

namespace qv::cli {

namespace {

// The names from the root down, joined by spaces, e.g. {"x", "dict", "import"} gives "x dict
// import".
QString CommandPath(const QStringList& path)
{
    return path.join(QLatin1Char(' '));
}

// "-f, --file FILE": the forms of an option and its value, as the help lists them.
QString OptionHead(const TOptionSpec& option)
{
    // Gives "-f, --file FILE" for "--file" and "--json" for a flag without a short form.
    const QString shortName = ShortOptionName(option.Name);
    QString head = shortName.isEmpty() ? option.Name : shortName + QStringLiteral(", ") + option.Name;
    if (!option.ValueName.isEmpty())
        head += QLatin1Char(' ') + option.ValueName;
    return head;
}

void PrintHelp(const TCommand& command, const QStringList& path, QTextStream& out)
{
    const QString name = CommandPath(path);
    // A group's help lists its sub-commands and returns, so its own Options and Arguments are not
    // printed even when it also has a Run.
    if (!command.Subcommands.empty()) {
        out << "Usage: " << name << " [--help] COMMAND [options] [args]\n\n";
        if (!command.Summary.isEmpty())
            out << command.Summary << "\n\n";
        out << "Commands:\n";
        qsizetype width = 0;
        // Names are padded to the longest one plus two. With "import" and "row" this gives "import
        // " and "row     ", so the summaries start in one column.
        for (const auto& sub : command.Subcommands)
            width = std::max(width, sub.Name.size());
        for (const auto& sub : command.Subcommands)
            out << "  " << sub.Name.leftJustified(width + 2) << sub.Summary << '\n';
        out << "\nRun \"" << name << " COMMAND --help\" for the help of a command.\n";
        if (!command.Description.isEmpty())
            out << '\n' << command.Description << '\n';
        return;
    }
    out << "Usage: " << name;
    if (!command.Options.empty())
        out << " [options]";
    if (!command.Arguments.isEmpty())
        out << ' ' << command.Arguments;
    // The summary line is printed even when it is empty.
    out << "\n\n" << command.Summary << '\n';
    if (!command.Description.isEmpty())
        out << '\n' << command.Description << '\n';
    if (!command.Options.empty()) {
        out << "\nOptions:\n";
        qsizetype width = 0;
        // Same padding as for sub-commands, measured on the full option head so each help text
        // lines up.
        for (const auto& option : command.Options)
            width = std::max(width, OptionHead(option).size());
        for (const auto& option : command.Options)
            out << "  " << OptionHead(option).leftJustified(width + 2) << option.Help << '\n';
    }
}

bool IsSubcommand(const TCommand& command, const QString& word)
{
    return std::any_of(command.Subcommands.begin(), command.Subcommands.end(),
                       [&word](const TCommand& sub) { return sub.Name == word; });
}

bool IsHelp(const QString& arg)
{
    return arg == QLatin1String("--help") || arg == QLatin1String("-h");
}

} // namespace

int RunCommand(const TCommand& root, const QStringList& args, TCliIo& io)
{
    const TCommand* command = &root;
    QStringList path{root.Name};
    qsizetype next = 0;
    while (!command->Subcommands.empty()) {
        // A command with arguments of its own ("char CHARS") runs itself unless a sub-command is named.
        if (command->Run && (next >= args.size() || !IsSubcommand(*command, args[next])))
            break;
        // Reached only by a group without Run. With no word left nothing was named, so the help
        // goes to stderr as a usage error rather than to stdout.
        if (next >= args.size()) {
            PrintHelp(*command, path, io.Err);
            return ExitUsage;
        }
        const QString& word = args[next];
        if (IsHelp(word)) {
            PrintHelp(*command, path, io.Out);
            return ExitOk;
        }
        const TCommand* found = nullptr;
        // There is no break, so if two sub-commands share a name the last one is chosen.
        for (const auto& sub : command->Subcommands)
            if (sub.Name == word)
                found = &sub;
        if (!found) {
            io.Err << CommandPath(path) << ": unknown command \"" << word << "\"\n"
                   << "Run \"" << CommandPath(path) << " --help\" for the list of commands.\n";
            return ExitUsage;
        }
        command = found;
        path << found->Name;
        ++next;
    }

    // The words after the command names, which become the command's own options and positionals.
    const QStringList rest = args.mid(next);
    // Help is checked before parsing, so "--help" anywhere before "--" wins over parse errors,
    // even in a value position such as "--header --help". After "--" it is an ordinary positional.
    for (const auto& arg : rest) {
        if (arg == QLatin1String("--"))
            break;
        if (IsHelp(arg)) {
            PrintHelp(*command, path, io.Out);
            return ExitOk;
        }
    }
    // The try also covers Run, so usage errors a command throws from Choice, IntValue or
    // RequirePositionals get the same message and hint.
    try {
        const TArgs parsed = TArgs::Parse(rest, command->Options);
        // At this point the command either has a Run (the break above) or has no sub-commands.
        return command->Run(parsed, io);
    } catch (const TUsageError& error) {
        io.Err << CommandPath(path) << ": " << error.Message() << '\n'
               << "Run \"" << CommandPath(path) << " --help\" for its usage.\n";
        return ExitUsage;
    }
}

QString TextArgument(const QString& arg, TCliIo& io)
{
    // Only the exact word "-" reads standard input; "--" or " -" are taken as text.
    if (arg == QLatin1String("-"))
        return io.ReadStdin();
    return arg;
}

} // namespace qv::cli
