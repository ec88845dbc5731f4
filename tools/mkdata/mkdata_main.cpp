// mkdata: builds the Data folder from the open sources.
//   mkdata --out DIR [--only STEP[,STEP...]] [--npm-data DIR] [--licences DIR] [--list]
// Exit status 0 when every step wrote its files, 1 when a source is missing or a file could not be
// written, 2 for a wrong command line.

#include "mkdata/mkdata_run.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <cstdio>

using namespace qv::mkdata;

namespace {

enum TExit : int { ExitOk = 0, ExitFailed = 1, ExitUsage = 2 };

QString StepNames()
{
    QStringList names;
    for (const TMkdataStep& step : MkdataSteps()) {
        names.append(step.fName);
    }
    return names.join(u',');
}

void ListSteps(QTextStream& out)
{
    for (const TMkdataStep& step : MkdataSteps()) {
        out << step.fName << ": " << step.fSummary << " (" << step.fOutputs.join(QStringLiteral(", "))
            << ")\n";
    }
}

// The steps that --only names, in the order they run; false when a name is unknown.
bool ChosenSteps(const QString& only, std::vector<const TMkdataStep*>& chosen, QTextStream& err)
{
    const QStringList names = only.isEmpty() ? StepNames().split(u',') : only.split(u',', Qt::SkipEmptyParts);
    for (const QString& name : names) {
        const auto& steps = MkdataSteps();
        if (std::none_of(steps.begin(), steps.end(), [&](const TMkdataStep& s) { return s.fName == name; })) {
            err << "mkdata: unknown step \"" << name << "\" (steps: " << StepNames() << ")\n";
            return false;
        }
    }
    for (const TMkdataStep& step : MkdataSteps()) {
        if (names.contains(step.fName)) {
            chosen.push_back(&step);
        }
    }
    return true;
}

// The command line, parsed; `fError` says what is wrong with it.
struct TCommandLine {
    QString fOutDir;
    QString fOnly;
    QString fNpmDataDir;
    QString fLicenceDir;
    bool fHelp = false;
    bool fList = false;
    QString fHelpText;
    QString fError;
};

TCommandLine ParseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Builds the Data folder of Quorvel from the open sources."));
    parser.addHelpOption();
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("The Data folder to write."),
                                 QStringLiteral("DIR"));
    const QCommandLineOption only(QStringLiteral("only"),
                                  QStringLiteral("Run only these steps (%1).").arg(StepNames()),
                                  QStringLiteral("STEPS"));
    const QCommandLineOption npm(QStringLiteral("npm-data"),
                                 QStringLiteral("Folder of the npm package's data files."),
                                 QStringLiteral("DIR"));
    const QCommandLineOption licences(QStringLiteral("licences"),
                                      QStringLiteral("Folder of the sources' licence files."),
                                      QStringLiteral("DIR"), QStringLiteral(QV_LICENCE_DIR));
    const QCommandLineOption list(QStringLiteral("list"), QStringLiteral("List the steps and their files."));
    parser.addOptions({out, only, npm, licences, list});
    TCommandLine line;
    if (!parser.parse(arguments)) {
        line.fError = parser.errorText();
        return line;
    }
    line.fHelp = parser.isSet(QStringLiteral("help"));
    line.fHelpText = parser.helpText();
    line.fList = parser.isSet(list);
    line.fOutDir = parser.value(out);
    line.fOnly = parser.value(only);
    line.fNpmDataDir = parser.value(npm);
    line.fLicenceDir = parser.value(licences);
    if (!line.fHelp && !line.fList && (line.fOutDir.isEmpty() || !parser.positionalArguments().isEmpty()))
        line.fError =
            QStringLiteral("usage: mkdata --out DIR [--only STEPS] [--npm-data DIR] [--licences DIR]");
    return line;
}

int RunSteps(const TCommandLine& line, const std::vector<const TMkdataStep*>& steps, QTextStream& out,
             QTextStream& err)
{
    if (!QDir().mkpath(line.fOutDir)) {
        err << "mkdata: cannot create " << line.fOutDir << '\n';
        return ExitFailed;
    }
    TMkdataRun run({line.fOutDir, DefaultSourcePaths(line.fNpmDataDir), line.fLicenceDir}, out, err);
    QElapsedTimer timer;
    timer.start();
    for (const TMkdataStep* step : steps) {
        if (!step->fRun(run)) {
            out.flush();
            err << "mkdata: step " << step->fName << " failed\n";
            return ExitFailed;
        }
    }
    out << "mkdata: " << line.fOutDir << " written in " << timer.elapsed() << " ms\n";
    return ExitOk;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const TCommandLine line = ParseCommandLine(app.arguments());
    if (!line.fError.isEmpty()) {
        err << "mkdata: " << line.fError << '\n';
        return ExitUsage;
    }
    if (line.fHelp) {
        out << line.fHelpText;
        return ExitOk;
    }
    if (line.fList) {
        ListSteps(out);
        return ExitOk;
    }
    std::vector<const TMkdataStep*> steps;
    if (!ChosenSteps(line.fOnly, steps, err)) {
        return ExitUsage;
    }
    return RunSteps(line, steps, out, err);
}
