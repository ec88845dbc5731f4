// quorvel-cli doc export and doc suffix: a document (or a text or HTML file through the import)
// written as DOCX, HTML, plain text, lyric text or PDF, and the suffix of a proposed export name.

#include "app/cli/doc_commands.h"
#include "core/documents/doc_layout.h"
#include "core/documents/export/docx_export.h"
#include "core/documents/export/html_export.h"
#include "core/documents/export/text_export.h"
#include "core/documents/qv_document.h"
#include "core/services/progress.h"
#include "core/targets/doc_rich_copy.h"
#include "core/targets/dummy_app.h"
#include "render/pdf_export.h"
#include "render/qt_text_measuring.h"

#include <QFileInfo>

namespace qv::cli {

namespace {

using namespace Qt::StringLiterals;

const QStringList kFormats{u"docx"_s, u"html"_s, u"txt"_s, u"lyric"_s, u"pdf"_s, u"rtf"_s};

// A colour option: a colour name, "$" and hexadecimal digits, or "None".
TColor ColorArg(const TArgs& Args, const QString& Option)
{
    const QString text = Args.Value(Option);
    const TColor color = NameToColor(text);
    if (color == kColorAutomatic && text.compare(u"Automatic"_s, Qt::CaseInsensitive) != 0)
        throw TUsageError(Option + u" takes a colour name (Black, Red, ...), $00BBGGRR or None, not \""_s +
                          text + u'"');
    return color;
}

// The document of the input: a .qvdoc, else a text or HTML file through the import.
std::unique_ptr<TQVDocument> InputDocument(const TArgs& Args, TCliIo& Io)
{
    const QString input = Args.Positional(0);
    auto doc = QFileInfo(input).suffix().compare(u"qvdoc"_s, Qt::CaseInsensitive) == 0
                   ? OpenDocument(input, Io)
                   : ImportDocumentFrom(Args, input, Io);
    // --mono is read only once a document exists, so a bad colour is reported after the input has
    // been loaded.
    if (doc && Args.Has(u"--mono"_s))
        doc->fOutputMonoColor = ColorArg(Args, u"--mono"_s);
    return doc;
}

QString FormatOf(const TArgs& Args, const QString& Output)
{
    // The extension gives the default format: "out.HTM" and "page.xhtml" give html, and
    // "song.sblyric" gives lyric.
    QString fallback = QFileInfo(Output).suffix().toLower();
    if (fallback == u"htm"_s || fallback == u"xhtml"_s)
        fallback = u"html"_s;
    else if (fallback == u"sblyric"_s)
        fallback = u"lyric"_s;
    // Without --to, an extension outside kFormats, such as "out.doc", is a usage error. With --to,
    // the option decides whatever the extension is.
    if (!Args.Has(u"--to"_s) && !kFormats.contains(fallback))
        throw TUsageError(u"--to is required: the output's extension names no format"_s);
    return Args.Choice(u"--to"_s, kFormats, fallback);
}

int Written(bool Ok, const QString& Output, const QString& Error, TCliIo& Io)
{
    if (Ok)
        return ExitOk;
    Io.Err << "The export could not be written to \"" << Output << "\"";
    if (!Error.isEmpty())
        Io.Err << ": " << Error;
    Io.Err << '\n';
    return ExitNotFound;
}

int RunExport(const TArgs& Args, TCliIo& Io)
{
    Args.RequirePositionals(2, 2);
    const QString output = Args.Positional(1);
    // The format is settled before the input is read, so a missing or unknown format fails before
    // any loading.
    const QString format = FormatOf(Args, output);
    auto doc = InputDocument(Args, Io);
    if (!doc)
        return ExitNotFound;
    if (Args.Has(u"--inverted"_s))
        doc->fOutputInvertLines = true;
    if (Args.Has(u"--two-version"_s))
        doc->fDualPDFOutput = true;
    // This is the highest word index, kept at 0 or above so that an empty document still gives the
    // range 0..0. For example, 120 words give 119, so --first defaults to 0 and --last to 119.
    const int last = std::max(0, doc->WordCount() - 1);
    TExportOptions options;
    options.FirstWordID = Args.IntValue(u"--first"_s, 0, 0, last);
    // --last is bounded below by the chosen first word, so the range cannot be reversed.
    options.LastWordID = Args.IntValue(u"--last"_s, last, options.FirstWordID, last);
    // Without the option the colour is kColorNone.
    options.OverrideColor =
        Args.Has(u"--override-color"_s) ? ColorArg(Args, u"--override-color"_s) : kColorNone;
    QString error;
    // txt, lyric and rtf return before any layout is made; only txt and rtf use the word range,
    // and lyric takes neither the range nor the options.
    if (format == u"txt"_s)
        return Written(ExportToPlainTextFile(*doc, output, options.FirstWordID, options.LastWordID,
                                             std::nullopt, &error),
                       output, error, Io);
    if (format == u"lyric"_s)
        return Written(ExportToSBLyricFile(*doc, output, &error), output, error, Io);
    if (format == u"rtf"_s) {
        // What the editor's Copy puts on the clipboard as rich text.
        TDummyApp target;
        const TRichCopy copy = BuildRichCopy(*doc, target, options.FirstWordID, options.LastWordID, ttyAuto);
        // Empty RTF counts as a failure, and because && short-circuits, no file is written in that
        // case.
        return Written(!copy.Rtf.isEmpty() && WriteExportFile(output, copy.Rtf, &error), output, error, Io);
    }
    // The other formats follow the laid-out lines (links that reach a line).
    const TQtTextMeasuring measuring;
    TQVDocLayout layout(*doc, measuring);
    // Lines are laid out with the installed fonts, in output sizes, because docx, html and pdf
    // follow the laid-out lines.
    layout.RecalculateSizes(true, -1, true, 1, stOutput);
    layout.RefreshLineData(-1, false, stOutput);
    // options.Lines points into layout, so layout must outlive the export calls below; it does,
    // because every one of them returns within this scope.
    options.Lines = &layout.Lines();
    if (format == u"docx"_s)
        return Written(ExportToDocX(*doc, output, options, &error), output, error, Io);
    if (format == u"html"_s)
        return Written(ExportToHTML(*doc, output, options, &error), output, error, Io);
    // Every other format has returned above, so from here on the format is pdf; --first and --last
    // are refused only now, after loading and layout.
    if (Args.Has(u"--first"_s) || Args.Has(u"--last"_s))
        throw TUsageError(u"a PDF holds the whole document: --first and --last are for the other formats"_s);
    // The PDF takes the layout itself rather than options, while the inverted and two-version
    // flags reach it through the document set above.
    const TPdfExportResult result = ExportToPDF(layout, output, options.OverrideColor, NoProgress(), false);
    return Written(result.Saved, output, result.Message, Io);
}

int RunSuffix(const TArgs& Args, TCliIo& Io)
{
    Args.RequirePositionals(1, 1);
    // --mono changes the document before its suffix is computed, so it can change the printed
    // suffix.
    auto doc = InputDocument(Args, Io);
    if (!doc)
        return ExitNotFound;
    Io.Out << GetExportFileNameSuffix(*doc) << '\n';
    return ExitOk;
}

} // namespace

std::vector<TCommand> DocExportCommands()
{
    const TOptionSpec mono{u"--mono"_s, u"COLOUR"_s,
                           u"the document's mono colour for this export (None: off)"_s};
    std::vector<TOptionSpec> exportOptions{
        {u"--to"_s, u"docx|html|txt|lyric|pdf|rtf"_s,
         u"the format (default: by the output's extension); rtf: the rich text of Copy"_s},
        {u"--first"_s, u"N"_s, u"the first word (from 0; not for pdf)"_s},
        {u"--last"_s, u"M"_s, u"the last word (not for pdf)"_s},
        mono,
        {u"--override-color"_s, u"C"_s, u"all text in this colour"_s},
        {u"--inverted"_s, QString(), u"the output lines in inverted order"_s},
        {u"--two-version"_s, QString(), u"pdf: every page twice, without and with tone colours"_s}};
    // The suffix command gets the mono option and the import options but none of the export
    // options; both commands need the import options, because any input that is not .qvdoc is
    // imported.
    std::vector<TOptionSpec> suffixOptions{mono};
    for (const TOptionSpec& option : ImportOptions()) {
        exportOptions.push_back(option);
        suffixOptions.push_back(option);
    }
    TCommand exportCommand{
        u"export"_s,
        u"Export a document as DOCX, HTML, plain text, lyric text, PDF or RTF."_s,
        u"IN OUT"_s,
        u"IN is a .qvdoc document, or a text or HTML file imported as by doc import. The file OUT is\n"
        "replaced only when the export succeeds. Colours: a name (Black, Red, ...), $00BBGGRR or None."_s,
        exportOptions,
        RunExport,
        {}};
    TCommand suffix{u"suffix"_s,
                    u"Print the suffix of a proposed export file name (e.g. \"CHS-Pi BW\")."_s,
                    u"IN"_s,
                    QString(),
                    suffixOptions,
                    RunSuffix,
                    {}};
    return {exportCommand, suffix};
}

} // namespace qv::cli
