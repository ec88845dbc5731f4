// quorvel-cli doc import, and the reading of text and HTML for doc words --from: a plain text or
// an HTML file becomes a document through the loaders of the editor's import.

#include "app/cli/cli_dictionary.h"
#include "app/cli/commands.h"
#include "app/cli/doc_commands.h"
#include "core/char_lookup/char_sets.h"
#include "core/documents/analysis/doc_passes.h"
#include "core/documents/analysis/seg_candidates.h"
#include "core/documents/analysis/word_analysis.h"
#include "core/documents/import/html_import.h"
#include "core/documents/import/text_import.h"
#include "core/documents/qv_document.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace qv::cli {

namespace {

using namespace Qt::StringLiterals;

// The bytes of the input file, or nothing with the reason on stderr. A file far longer than an
// import may be is not read.
bool ReadInputBytes(const QString& FileName, QByteArray& Data, TCliIo& Io)
{
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly)) {
        Io.Err << "Cannot read \"" << FileName << "\".\n";
        return false;
    }
    // Every character takes at most four bytes in UTF-8, so a file larger than four times
    // kMaxImportChars bytes holds more characters than the limit allows in that encoding.
    if (file.size() > kMaxImportChars * 4) {
        Io.Err << TextTooLongMessage(file.size()) << '\n';
        return false;
    }
    Data = file.readAll();
    return true;
}

// The text of the input: HTML by its byte-order mark or declared charset, text by its byte-order
// mark, else UTF-8.
bool ReadInputText(const QString& input, bool Html, QString& Text, TCliIo& Io)
{
    // "-" takes stdin as text that is already decoded, so the byte-size limit and the encoding
    // detection are skipped.
    if (input == u"-") {
        Text = Io.ReadStdin();
        return true;
    }
    QByteArray data;
    if (!ReadInputBytes(input, data, Io))
        return false;
    // HTML uses its byte-order mark or its declared charset; text uses only a byte-order mark and
    // otherwise falls back to UTF-8.
    QStringDecoder decoder =
        Html ? QStringDecoder::decoderForHtml(data)
             : QStringDecoder(QStringConverter::encodingForData(data).value_or(QStringConverter::Utf8));
    // A decoder that is not valid, such as one for an unknown declared charset, falls back to
    // plain UTF-8.
    Text = decoder.isValid() ? decoder.decode(data) : QString::fromUtf8(data);
    // A byte-order mark left in the text is dropped, so that it does not become part of the first
    // word.
    if (Text.startsWith(QChar(0xFEFF)))
        Text.remove(0, 1);
    return true;
}

bool IsHtmlInput(const TArgs& Args, const QString& Input)
{
    const QString suffix = QFileInfo(Input).suffix().toLower();
    // For example, "page.XHTML" defaults to html and "notes.md" to text; --from overrides either.
    const QString fallback =
        suffix == u"htm" || suffix == u"html" || suffix == u"xhtml" ? u"html"_s : u"text"_s;
    return Args.Choice(u"--from"_s, {u"text"_s, u"html"_s}, fallback) == u"html";
}

// The main character set: the option, else traditional when the text has more traditional-only
// than simplified-only characters.
int CharSetOf(const TArgs& Args, const QString& Text)
{
    if (Args.Has(u"--charset"_s))
        return Args.IntValue(u"--charset"_s, 1, 1, 2);
    int chinese = 0, simpOnly = 0, tradOnly = 0, spaces = 0, other = 0;
    CountCharSets(Text, false, true, chinese, simpOnly, tradOnly, spaces, other);
    // A tie, including text with no Chinese at all, gives simplified (1). For example, 5
    // traditional-only and 3 simplified-only characters give 2.
    return tradOnly > simpOnly ? 2 : 1;
}

int RunImport(const TArgs& Args, TCliIo& Io)
{
    const QString out = Args.Value(u"-o"_s);
    // -o is checked before the import, so no import work is done for a command that could not
    // save.
    if (out.isEmpty())
        throw TUsageError(u"-o FILE is required"_s);
    auto doc = ImportDocument(Args, Io);
    // The cast gives both branches of the conditional the type int.
    return doc ? Save(*doc, out, Io) : int(ExitNotFound);
}

} // namespace

std::vector<TOptionSpec> ImportOptions()
{
    // These options are shared by import, export and suffix; the book options are appended after
    // them.
    std::vector<TOptionSpec> options{
        {u"--from"_s, u"text|html"_s,
         u"the kind of input (default: html for .htm, .html, .xhtml, else text)"_s},
        {u"--seg-mode"_s, u"0-4"_s,
         u"word divisions of the source: 0 automatic (default), 1 ignore (auto), 2 ignore (strict), "
         u"3 keep (auto), 4 keep (strict)"_s},
        {u"--preserve-layout"_s, QString(), u"text: keep line breaks and spaces as they are"_s},
        {u"--charset"_s, u"1|2"_s, u"main characters: 1 simplified, 2 traditional (default: by the text)"_s},
        {u"--alt-text"_s, QString(), u"html: include the alt text of images"_s},
        {u"--no-formatting"_s, QString(), u"html: apply no paragraph styles"_s}};
    for (TOptionSpec& option : BookImportOptions())
        options.push_back(std::move(option));
    return options;
}

std::unique_ptr<TQVDocument> ImportDocument(const TArgs& Args, TCliIo& Io)
{
    Args.RequirePositionals(1, 1);
    return ImportDocumentFrom(Args, Args.Positional(0), Io);
}

std::unique_ptr<TQVDocument> ImportDocumentFrom(const TArgs& Args, const QString& Input, TCliIo& Io)
{
    // Sources of this kind bypass --from, --seg-mode and --charset, which are read only after this
    // check.
    if (IsImportWindowSource(Input))
        return ImportWindowSource(Args, Io);
    const bool html = IsHtmlInput(Args, Input);
    const int mode = Args.IntValue(u"--seg-mode"_s, smAutomatic, smAutomatic, smKeepStrict);
    QString text;
    // The dictionary is loaded only after the text has been read; if either step fails, the result
    // is null and the reason is on stderr.
    if (!ReadInputText(Input, html, text, Io) || !ReadOnlyDictionary(Io))
        return nullptr;
    auto doc = AnalysedDocument();
    // The main language is set from the whole text before any loader runs.
    doc->SetMainLanguage(CharSetOf(Args, text));
    TQVWordAnalysis& analysis = WordAnalysis();
    TQVImportResult result;
    if (html) {
        TQVHtmlImportOptions options;
        options.SegMode = mode;
        options.ApplyFormatting = !Args.Has(u"--no-formatting"_s);
        options.IncludeAltText = Args.Has(u"--alt-text"_s);
        QStringList unknownTags;
        // Unknown tags are only reported; they do not make the import fail.
        result = LoadHTMLString(*doc, analysis, text, options, unknownTags);
        for (const QString& tag : unknownTags)
            Io.Err << "Unknown tag: " << tag << '\n';
    } else {
        result = LoadPlainString(*doc, analysis, text, mode, Args.Has(u"--preserve-layout"_s));
    }
    if (!result.Ok) {
        // A failure that comes without a message is reported as "Import aborted."
        Io.Err << (result.Message.isEmpty() ? u"Import aborted."_s : result.Message) << '\n';
        return nullptr;
    }
    // After a successful load the document is completed, its initial capitals are set and its
    // yi/bu tones are adjusted over the whole document, in that order, and then it is marked for
    // recalculation.
    analysis.CompleteDocData(*doc);
    CalcInitialCapitals(*doc);
    analysis.AdjustYiBuTones(*doc, 0, -1, false);
    doc->SetNeedsRecalc(true);
    return doc;
}

std::vector<TCommand> DocImportCommands()
{
    std::vector<TOptionSpec> options = ImportOptions();
    // Only import gets -o; export and suffix take the shared options without it.
    options.push_back({u"-o"_s, u"FILE"_s, u"the document to write"_s});
    TCommand import{
        u"import"_s,
        u"Import a plain text, HTML, EPUB, subtitle (.srt) or line (.pdj) file as a new document."_s,
        u"FILE|-"_s,
        u"The text is cut into words, segmented by the dictionary and completed with readings and\n"
        "definitions. Tags of the HTML that the import does not know are listed on stderr. A book's\n"
        "files (all linear ones unless --files or --main-chapters choose) become articles, each later\n"
        "one on a new page; subtitles lose their numbers, timings and tags."_s,
        options,
        RunImport,
        {}};
    return {import};
}

} // namespace qv::cli
