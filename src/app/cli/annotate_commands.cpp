// quorvel-cli segment and annotate: the conversion engine over running text, read-only over the
// shipped (or the user's) dictionary.

#include "app/cli/commands.h"
#include "core/conversion/annotation.h"
#include "core/dictionary/dictionary.h"
#include "core/romanization/rom_scheme.h"
#include "core/targets/annotated_rtf.h"

#include <QFile>

namespace qv::cli {

namespace {

const QString kCharset = QStringLiteral("--charset");
const QString kScheme = QStringLiteral("--scheme");
const QString kLang = QStringLiteral("--lang");
const QString kDefs = QStringLiteral("--defs");
const QString kFormat = QStringLiteral("--format");

} // namespace

bool LoadCliDictionary(TCliIo& io)
{
    if (Dictionary().GetChinWordCount() > 0)
        return true;
    if (!Dictionary().Load(false) || Dictionary().GetChinWordCount() == 0) {
        io.Err << "No dictionary found: neither the Data folder nor the user folder holds a readable "
                  "\"MainDict.qv1\".\n";
        return false;
    }
    return true;
}

namespace {

// The input: the text argument, "-" for standard input, or (annotate) a file name.
QString ReadInput(const TArgs& args, TCliIo& io, bool fileArgument)
{
    args.RequirePositionals(0, 1);
    const QString arg = args.Positionals().isEmpty() ? QStringLiteral("-") : args.Positional(0);
    if (arg == u"-" || !fileArgument)
        return TextArgument(arg, io);
    QFile file(arg);
    if (!file.open(QIODevice::ReadOnly))
        throw TUsageError(QStringLiteral("cannot read \"%1\"").arg(arg));
    return QString::fromUtf8(file.readAll());
}

TConvertDetails SourceDetails(const TArgs& args)
{
    TConvertDetails source;
    source.CharSet = std::uint8_t(args.IntValue(kCharset, 1, 1, 2));
    return source;
}

int RunSegment(const TArgs& args, TCliIo& io)
{
    const TConvertDetails source = SourceDetails(args);
    QString text = ReadInput(args, io, false);
    if (!LoadCliDictionary(io))
        return ExitNotFound;
    TConvertDetails target;
    target.CharSet = source.CharSet;
    text.remove(u'\r');
    if (text.endsWith(u'\n'))
        text.chop(1);
    for (const QString& line : text.split(u'\n'))
        io.Out << FormatSegmented(AnnotateText(line, source, target)) << '\n';
    return ExitOk;
}

int RunAnnotate(const TArgs& args, TCliIo& io)
{
    const TConvertDetails source = SourceDetails(args);
    TConvertDetails target;
    target.CharSet = source.CharSet;
    target.RomScheme = std::uint8_t(args.IntValue(kScheme, 1, 0, 27));
    if (target.RomScheme != 0 && !IsMandRomScheme(target.RomScheme) && !IsCantRomScheme(target.RomScheme))
        throw TUsageError(QStringLiteral("--scheme must be 0, 1 to 3 or 21 to 27"));
    const QString defs =
        args.Choice(kDefs, {QStringLiteral("none"), QStringLiteral("first"), QStringLiteral("all")},
                    QStringLiteral("first"));
    target.Def1LangID = defs == u"none" ? 0 : std::uint8_t(args.IntValue(kLang, 1, 1, 4));
    target.UseFirstDef = defs == u"first";
    const QString format = args.Choice(kFormat,
                                       {QStringLiteral("text"), QStringLiteral("tsv"), QStringLiteral("json"),
                                        QStringLiteral("html"), QStringLiteral("rtf")},
                                       QStringLiteral("text"));
    const QString text = ReadInput(args, io, true);
    if (!LoadCliDictionary(io))
        return ExitNotFound;
    const TAnnotatedText tokens = AnnotateText(text, source, target);
    if (format == u"tsv")
        io.Out << FormatAnnotatedTsv(tokens, target);
    else if (format == u"json")
        io.Out << QString::fromUtf8(FormatAnnotatedJson(tokens, target));
    else if (format == u"html")
        io.Out << QString::fromUtf8(FormatAnnotatedHtml(tokens, target));
    else if (format == u"rtf")
        io.Out << QString::fromLatin1(FormatAnnotatedRtf(tokens, target)) << '\n';
    else
        io.Out << FormatAnnotatedText(tokens, target) << (text.endsWith(u'\n') ? "" : "\n");
    return ExitOk;
}

} // namespace

TCommand SegmentCommand()
{
    TCommand command;
    command.Name = QStringLiteral("segment");
    command.Summary =
        QStringLiteral("cut Chinese text into dictionary words, one input line per output line");
    command.Arguments = QStringLiteral("[TEXT|-]");
    command.Options = {
        {kCharset, QStringLiteral("N"), QStringLiteral("1 simplified (default), 2 traditional")}};
    command.Run = RunSegment;
    return command;
}

TCommand AnnotateCommand()
{
    TCommand command;
    command.Name = QStringLiteral("annotate");
    command.Summary = QStringLiteral("annotate Chinese text with readings and definitions");
    command.Arguments = QStringLiteral("[FILE|-]");
    command.Options = {
        {kCharset, QStringLiteral("N"), QStringLiteral("1 simplified (default), 2 traditional")},
        {kScheme, QStringLiteral("N"),
         QStringLiteral("romanization scheme: 1-3 Pinyin (default 1), 21-27 Cantonese, 0 none")},
        {kLang, QStringLiteral("N"), QStringLiteral("definition language 1 to 4 (default 1)")},
        {kDefs, QStringLiteral("none|first|all"), QStringLiteral("which definitions (default first)")},
        {kFormat, QStringLiteral("text|tsv|json|html|rtf"), QStringLiteral("output form (default text)")},
    };
    command.Run = RunAnnotate;
    return command;
}

} // namespace qv::cli
