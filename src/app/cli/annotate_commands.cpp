// quorvel-cli segment and annotate: the conversion engine over running text of any length, read a
// paragraph at a time, read-only over the shipped (or the user's) dictionary.

#include "app/cli/cli_dictionary.h"
#include "app/cli/cli_input.h"
#include "app/cli/commands.h"
#include "core/conversion/annotation_writer.h"
#include "core/conversion/paragraph_reader.h"
#include "core/romanization/rom_scheme.h"
#include "core/targets/annotated_rtf.h"

namespace qv::cli {

namespace {

// These option names are shared by the parsing below and by the help entries in the command
// definitions, so both use the same spelling.
const QString kCharset = QStringLiteral("--charset");
const QString kScheme = QStringLiteral("--scheme");
const QString kLang = QStringLiteral("--lang");
const QString kDefs = QStringLiteral("--defs");
const QString kFormat = QStringLiteral("--format");

// Parallel to kFormats: the position of a name here selects the format at the same position, so
// both lists must keep the same order. Segmented is absent and is reached only through RunSegment.
const QStringList kFormatNames{QStringLiteral("text"), QStringLiteral("tsv"), QStringLiteral("json"),
                               QStringLiteral("html"), QStringLiteral("rtf")};
constexpr TAnnotationFormat kFormats[] = {TAnnotationFormat::Text, TAnnotationFormat::Tsv,
                                          TAnnotationFormat::Json, TAnnotationFormat::Html,
                                          TAnnotationFormat::Rtf};

TConvertDetails SourceDetails(const TArgs& args)
{
    TConvertDetails source;
    // The help text gives 1 (simplified, the default) and 2 (traditional) for this option.
    source.CharSet = std::uint8_t(args.IntValue(kCharset, 1, 1, 2));
    return source;
}

// Reads the input a paragraph at a time, annotates each and writes it in the form asked for.
int AnnotateInput(const TArgs& args, TCliIo& io, TAnnotationFormat format, const TConvertDetails& source,
                  const TConvertDetails& target)
{
    TTextInput input;
    // Input starts at positional 0. Both a source that cannot be opened and a dictionary that is
    // not available end with ExitNotFound before any output.
    if (!input.Open(args, 0, io) || !ReadOnlyDictionary(io))
        return ExitNotFound;
    // RTF has its own factory, and every other format goes through the general one.
    const std::unique_ptr<TAnnotationWriter> writer = format == TAnnotationFormat::Rtf
                                                          ? MakeRtfAnnotationWriter(target, io.Out)
                                                          : MakeAnnotationWriter(format, target, io.Out);
    TParagraphReader reader(input.Device());
    // The stream is told whether the chosen writer needs word IDs.
    TAnnotationStream stream(source, target, writer->NeedsWordIDs());
    QString paragraph;
    while (reader.Next(paragraph)) {
        // Segmented lines are compared without their carriage returns.
        if (format == TAnnotationFormat::Segmented)
            paragraph.remove(u'\r');
        // Output is written as each paragraph is read, not gathered until the end.
        writer->Write(stream.Add(paragraph));
    }
    // Whatever the stream returns on Finish is written first, and only then is the writer
    // finished.
    writer->Write(stream.Finish());
    writer->Finish();
    // A read failure is checked only after all output is written, so the partial result stays in
    // the output.
    if (reader.Failed()) {
        io.Err << "Reading the input failed; the output stops where it did.\n";
        return ExitNotFound;
    }
    return ExitOk;
}

int RunSegment(const TArgs& args, TCliIo& io)
{
    const TConvertDetails source = SourceDetails(args);
    // Only the character set is copied, and every other target field keeps its default.
    TConvertDetails target;
    target.CharSet = source.CharSet;
    return AnnotateInput(args, io, TAnnotationFormat::Segmented, source, target);
}

int RunAnnotate(const TArgs& args, TCliIo& io)
{
    const TConvertDetails source = SourceDetails(args);
    TConvertDetails target;
    target.CharSet = source.CharSet;
    // Without --scheme, the readings use Pinyin with tone marks.
    target.RomScheme = std::uint8_t(args.Has(kScheme) ? SchemeArg(args.Value(kScheme), kScheme, true)
                                                      : RomSchemePinyinMarks);
    const QString defs =
        args.Choice(kDefs, {QStringLiteral("none"), QStringLiteral("first"), QStringLiteral("all")},
                    QStringLiteral("first"));
    // "none" sets the definition language to 0; otherwise --lang picks it.
    target.Def1LangID = defs == u"none" ? 0 : std::uint8_t(args.IntValue(kLang, 1, 1, 4));
    // "all" leaves this false while a language is set, and that is the only place where it differs
    // from "first".
    target.UseFirstDef = defs == u"first";
    const QString format = args.Choice(kFormat, kFormatNames, QStringLiteral("text"));
    // The index of the chosen name in kFormatNames picks the matching format.
    return AnnotateInput(args, io, kFormats[kFormatNames.indexOf(format)], source, target);
}

} // namespace

TCommand SegmentCommand()
{
    TCommand command;
    command.Name = QStringLiteral("segment");
    command.Summary =
        QStringLiteral("Cut Chinese text into dictionary words, one input line per output line.");
    command.Arguments = QStringLiteral("[TEXT...|-]");
    command.Options = {
        {kCharset, QStringLiteral("N"), QStringLiteral("1 simplified (default), 2 traditional")},
        FileOption()};
    command.Run = RunSegment;
    return command;
}

TCommand AnnotateCommand()
{
    TCommand command;
    command.Name = QStringLiteral("annotate");
    command.Summary = QStringLiteral("Annotate Chinese text with readings and definitions.");
    command.Arguments = QStringLiteral("[TEXT...|-]");
    command.Options = {
        {kCharset, QStringLiteral("N"), QStringLiteral("1 simplified (default), 2 traditional")},
        {kScheme, QStringLiteral("SCHEME"),
         QStringLiteral("romanization scheme, name or number (default pinyin)")},
        {kLang, QStringLiteral("N"), QStringLiteral("definition language 1 to 4 (default 1)")},
        {kDefs, QStringLiteral("none|first|all"), QStringLiteral("which definitions (default first)")},
        {kFormat, QStringLiteral("text|tsv|json|html|rtf"), QStringLiteral("output form (default text)")},
        FileOption(),
    };
    // The scheme names listed in the help come from SchemeNames.
    command.Description = QStringLiteral("SCHEME is one of: ") + SchemeNames(true) + u'.';
    command.Run = RunAnnotate;
    return command;
}

} // namespace qv::cli
