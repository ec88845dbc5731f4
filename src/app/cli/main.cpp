// quorvel-cli: the command-line tool over the core. Composition root only: it builds the
// command tree and runs the command the arguments name.

#include "app/cli/cli_dictionary.h"
#include "app/cli/commands.h"
#include "core/documents/analysis/word_analysis.h"
#include "core/shell/build_info.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QStringConverter>
#include <QTextStream>
#include <cstdio>
#include <memory>

using namespace qv::cli;

namespace {

// The root has no Run, only subcommands, so the argument runner must pick one of them; they are
// listed in the order given here.
TCommand BuildRoot()
{
    TCommand root;
    root.Name = QStringLiteral("quorvel-cli");
    root.Summary = QStringLiteral("Look up, segment, annotate and convert Chinese text from the shell.");
    root.Description = QStringLiteral(
        "Text input: segment, annotate, speak, convert and doc segment take their text as TEXT\n"
        "arguments (joined by spaces), as \"-\" for standard input, or from a UTF-8 file with\n"
        "--file FILE (-f FILE). Without any of them they read standard input. Long input is read,\n"
        "converted and written a paragraph at a time.");
    root.Subcommands = {
        TCommand{QStringLiteral("version"),
                 QStringLiteral("Print the program's name and version."),
                 {},
                 {},
                 {},
                 [](const TArgs&, TCliIo& io) {
                     io.Out << qv::ProductName() << ' ' << qv::ProductVersion() << '\n';
                     // The cast makes the lambda return int, the type the command's Run expects,
                     // instead of the exit-code enum.
                     return int(ExitOk);
                 },
                 {}},
        RomCommand(),
        SegmentCommand(),
        AnnotateCommand(),
        CharCommand(),
        ConvertCommand(),
        SpeakCommand(),
        VoicesCommand(),
        LookupCommand(),
        ClipCommand(),
        DictCommand(),
        DocCommand(),
    };
    return root;
}

// Commands that measure or paint with fonts need the GUI side of Qt, without a display.
bool NeedsFonts(int argc, char* argv[])
{
    // This check reads the raw argv because it must decide which Qt application to create before
    // any Qt argument handling exists; only "doc render", "doc export" and "doc layout ...
    // --measure fonts" need fonts.
    if (argc < 3 || qstrcmp(argv[1], "doc") != 0)
        return false;
    if (qstrcmp(argv[2], "render") == 0 || qstrcmp(argv[2], "export") == 0)
        return true;
    // The layout test in the condition stops the loop at once for any other doc subcommand; i + 1
    // < argc keeps argv[i + 1] within the arguments.
    for (int i = 3; qstrcmp(argv[2], "layout") == 0 && i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "--measure") == 0 && qstrcmp(argv[i + 1], "fonts") == 0)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    std::unique_ptr<QCoreApplication> app;
    if (NeedsFonts(argc, argv)) {
        // The offscreen platform is set only when the user gave none, and it must be set before
        // QGuiApplication is built or that constructor would look for a display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // Both kinds are held through the base class, so whichever was built lives until main
        // returns.
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(qv::ProductName());
    // Documents link their words to the dictionary and complete them with the word analysis.
    qv::SetProgramDocAnalysis(&qv::WordAnalysis());

    // Arguments are UTF-8 whatever the locale says.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromUtf8(argv[i]);

    QTextStream out(stdout);
    QTextStream err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);
    QFile in;
    // When standard input cannot be opened, the reader returns an empty string and the device
    // pointer passed on is null.
    const bool hasStdin = in.open(stdin, QIODevice::ReadOnly);
    // The lambda holds `in` by reference; `in` lives until main returns, after every command has
    // run.
    TCliIo io{out, err, [&in, hasStdin] { return hasStdin ? QString::fromUtf8(in.readAll()) : QString(); },
              hasStdin ? &in : nullptr};
    // The CLI folders are set before any command runs, so every command finds its data files in
    // the same place.
    UseCliFolders();
    const int code = RunCommand(BuildRoot(), args, io);
    // Both streams are flushed before the exit code goes back, so buffered output is written out
    // before the process ends.
    out.flush();
    err.flush();
    return code;
}
