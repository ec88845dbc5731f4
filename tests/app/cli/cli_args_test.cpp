/*
 * Tests the argument parser against option specs: values in both forms, "--" ending options, short
 * forms and usage errors. Also tests scheme argument parsing, and the command runner's exit codes,
 * help text and aligned option columns. Each command's output is captured in strings through
 * QTextStream.
 */
#include "app/cli/cli_args.h"
#include "app/cli/cli_command.h"

#include <gtest/gtest.h>

using namespace qv::cli;

namespace {

// --json takes no value, while --scheme takes one shown as N.
const std::vector<TOptionSpec> kSpecs{
    {QStringLiteral("--json"), {}, {}},
    {QStringLiteral("--scheme"), QStringLiteral("N"), {}},
};

} // namespace

TEST(CliArgs, OptionsTakeValuesInBothFormsAndDashesEndThem)
{
    // The value of --scheme is the next argument, and the x between the options stays positional.
    const TArgs a = TArgs::Parse(
        {QStringLiteral("--scheme"), QStringLiteral("21"), QStringLiteral("x"), QStringLiteral("--json")},
        kSpecs);
    EXPECT_TRUE(a.Has(QStringLiteral("--json")));
    EXPECT_EQ(a.IntValue(QStringLiteral("--scheme"), 1, 0, 27), 21);
    EXPECT_EQ(a.Positionals(), QStringList{QStringLiteral("x")});

    // The --scheme=3 form carries its value in the same argument. After --, even --json is
    // positional, and a lone - is always positional.
    const TArgs b = TArgs::Parse(
        {QStringLiteral("--scheme=3"), QStringLiteral("--"), QStringLiteral("--json"), QStringLiteral("-")},
        kSpecs);
    EXPECT_FALSE(b.Has(QStringLiteral("--json")));
    EXPECT_EQ(b.Value(QStringLiteral("--scheme")), QStringLiteral("3"));
    EXPECT_EQ(b.Positionals(), (QStringList{QStringLiteral("--json"), QStringLiteral("-")}));
}

TEST(CliArgs, MistakesAreUsageErrors)
{
    // In turn: an undeclared option, a value option with no value, and a value given to a flag.
    EXPECT_THROW(TArgs::Parse({QStringLiteral("--nosuch")}, kSpecs), TUsageError);
    EXPECT_THROW(TArgs::Parse({QStringLiteral("--scheme")}, kSpecs), TUsageError);
    EXPECT_THROW(TArgs::Parse({QStringLiteral("--json=1")}, kSpecs), TUsageError);
    // A value that is not a number parses, and fails only when it is read as an integer.
    const TArgs a = TArgs::Parse({QStringLiteral("--scheme"), QStringLiteral("abc")}, kSpecs);
    EXPECT_THROW((void)a.IntValue(QStringLiteral("--scheme"), 1, 0, 27), TUsageError);
    // No positionals were given, while one is required.
    EXPECT_THROW(a.RequirePositionals(1, 1), TUsageError);
}

TEST(CliCommand, HelpAndUsageErrorsGiveTheirExitCodes)
{
    QString outText, errText;
    QTextStream out(&outText), err(&errText);
    TCliIo io{out, err, [] { return QString(); }};
    TCommand leaf{QStringLiteral("echo"),
                  QStringLiteral("Print the text."),
                  QStringLiteral("TEXT"),
                  {},
                  {},
                  [](const TArgs& args, TCliIo& io) {
                      args.RequirePositionals(1, 1);
                      io.Out << args.Positional(0);
                      return int(ExitOk);
                  },
                  {}};
    // The root has no action of its own; echo is reached as its sub-command.
    TCommand root{QStringLiteral("tool"), {}, {}, {}, {}, {}, {leaf}};

    EXPECT_EQ(RunCommand(root, {QStringLiteral("echo"), QStringLiteral("hi")}, io), ExitOk);
    EXPECT_EQ(outText, QStringLiteral("hi"));
    // A missing positional ends with the usage exit code and a message on the error stream.
    EXPECT_EQ(RunCommand(root, {QStringLiteral("echo")}, io), ExitUsage);
    EXPECT_TRUE(errText.contains(QStringLiteral("missing argument")));
    // --help on a sub-command succeeds, and the usage line names the full command path.
    EXPECT_EQ(RunCommand(root, {QStringLiteral("echo"), QStringLiteral("--help")}, io), ExitOk);
    EXPECT_TRUE(outText.contains(QStringLiteral("Usage: tool echo TEXT")));
    // Running the root with no sub-command is a usage error.
    EXPECT_EQ(RunCommand(root, {}, io), ExitUsage);
}

TEST(CliArgs, ShortFormsAndSchemeNames)
{
    const std::vector<TOptionSpec> declared{{QStringLiteral("--file"), QStringLiteral("FILE"), {}}};
    // The spec names only --file, yet -f is accepted for it.
    const TArgs a =
        TArgs::Parse({QStringLiteral("-f"), QStringLiteral("in.txt"), QStringLiteral("-")}, declared);
    EXPECT_EQ(a.Value(QStringLiteral("--file")), QStringLiteral("in.txt"));
    EXPECT_EQ(a.Positionals(), QStringList{QStringLiteral("-")});
    // A dash and a letter that no option declares is text.
    EXPECT_EQ(TArgs::Parse({QStringLiteral("-x")}, declared).Positionals(),
              QStringList{QStringLiteral("-x")});
    // An undeclared long option is an error, unlike an undeclared single-dash letter.
    EXPECT_THROW(TArgs::Parse({QStringLiteral("--x")}, declared), TUsageError);

    // Both scheme names and numbers are accepted; none gives 0 only when the third argument is
    // true.
    EXPECT_EQ(SchemeArg(QStringLiteral("Jyutping"), QStringLiteral("--scheme"), false), 26);
    EXPECT_EQ(SchemeArg(QStringLiteral("pinyin-digits"), QStringLiteral("--scheme"), false), 2);
    EXPECT_EQ(SchemeArg(QStringLiteral("23"), QStringLiteral("--scheme"), false), 23);
    EXPECT_EQ(SchemeArg(QStringLiteral("none"), QStringLiteral("--scheme"), true), 0);
    // Each of these inputs is refused when the third argument is false, none included.
    for (const char* wrong : {"none", "0", "4", "klingon", ""})
        EXPECT_THROW((void)SchemeArg(QString::fromLatin1(wrong), QStringLiteral("--scheme"), false),
                     TUsageError)
            << wrong;
}

TEST(CliCommand, HelpColumnsLineUp)
{
    QString outText, errText;
    QTextStream out(&outText), err(&errText);
    TCliIo io{out, err, [] { return QString(); }};
    TCommand leaf{
        QStringLiteral("cmd"),
        QStringLiteral("Do it."),
        {},
        {},
        {{QStringLiteral("--x"), {}, QStringLiteral("short")},
         {QStringLiteral("--definition-language"), QStringLiteral("LANGUAGE"), QStringLiteral("long")},
         {QStringLiteral("--file"), QStringLiteral("FILE"), QStringLiteral("file")}},
        [](const TArgs&, TCliIo&) { return int(ExitOk); },
        {}};
    EXPECT_EQ(RunCommand(leaf, {QStringLiteral("--help")}, io), ExitOk);
    out.flush();
    const QStringList lines = outText.split(u'\n');
    qsizetype column = -1;
    // Each help text must start in the same column as the previous one and be preceded by at least
    // two spaces, whatever the length of the option and its value name.
    for (const char* help : {"short", "long", "file"}) {
        const auto line = std::find_if(lines.begin(), lines.end(),
                                       [&](const QString& l) { return l.endsWith(QLatin1String(help)); });
        ASSERT_NE(line, lines.end()) << outText.toStdString();
        const qsizetype at = line->lastIndexOf(QLatin1String(help));
        EXPECT_TRUE(column < 0 || at == column) << outText.toStdString();
        EXPECT_EQ(line->at(at - 1), u' ');
        EXPECT_EQ(line->at(at - 2), u' ');
        column = at;
    }
    // A declared short form is listed before the long option and its value name.
    EXPECT_TRUE(outText.contains(QStringLiteral("-f, --file FILE"))) << outText.toStdString();
}
