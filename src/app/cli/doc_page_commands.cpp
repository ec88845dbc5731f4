// quorvel-cli doc page-setup and doc header: the page setup of a document and the expansion of
// header, footer and title texts.

#include "app/cli/doc_commands.h"
#include "core/documents/page_setup.h"
#include "core/documents/qv_document.h"
#include "core/romanization/rom_scheme.h"

namespace qv::cli {

namespace {

using namespace Qt::StringLiterals;

float LengthArg(const TArgs& Args, const QString& Option)
{
    bool ok = false;
    const float value = Args.Value(Option).toFloat(&ok);
    // Text that is not a number, and infinities or NaN, are all refused.
    if (!ok || !std::isfinite(value))
        throw TUsageError(u"%1 takes a length in points"_s.arg(Option));
    return value;
}

TQVPaperSizes PaperArg(const TArgs& Args, const QString& Option)
{
    const QString name = Args.Value(Option);
    const TQVPaperSizes size = PaperSizeFromName(name);
    // An unknown name also comes back as pgsCustom, so that size is accepted only when the name is
    // literally "custom", in any case.
    if (size == pgsCustom && name.compare(u"custom"_s, Qt::CaseInsensitive) != 0)
        throw TUsageError(u"%1: no paper size \"%2\""_s.arg(Option, name));
    return size;
}

void PrintPageSetup(const TQVDocument& Doc, TCliIo& Io)
{
    const TQVPageLayout& layout = Doc.PageLayout();
    Io.Out << "Paper: " << PaperSizeName(layout.PaperSize) << (layout.Portrait ? " portrait" : " landscape")
           << '\n'
           << "Size: " << layout.PageWidth() << " x " << layout.PageHeight() << '\n'
           << "Margins: top " << layout.MarginTop << " bottom " << layout.MarginBottom << " left "
           << layout.MarginLeft << " right " << layout.MarginRight << '\n'
           << "Header from edge: " << layout.HeaderFromEdge << '\n'
           << "Footer from edge: " << layout.FooterFromEdge << '\n'
           << "Notes at page bottom: " << (Doc.fNotesAtPageBottom ? "yes" : "no") << '\n';
}

int RunPageSetup(const TArgs& Args, TCliIo& Io)
{
    Args.RequirePositionals(0, 1);
    // With no FILE the setup starts from a new document.
    auto doc = Args.Positionals().isEmpty() ? NewDocument() : OpenDocument(Args.Positional(0), Io);
    if (!doc)
        return ExitNotFound;
    TQVPageLayout& layout = doc->PageLayout();
    // The order is --from, --margins, --paper: margins given here override those of the --from
    // size, while a named --paper size applied afterwards can set margins again, as the help text
    // describes.
    if (Args.Has(u"--from"_s))
        SetDocPaperSize(*doc, PaperArg(Args, u"--from"_s));
    if (Args.Has(u"--margins"_s)) {
        const QStringList parts = Args.Value(u"--margins"_s).split(u',');
        // Exactly four comma-separated numbers are needed, such as "36,36,54,54". The loop stops
        // at the first part that fails to parse.
        bool ok = parts.size() == 4;
        float values[4] = {};
        for (int i = 0; ok && i < 4; ++i)
            values[i] = parts[i].toFloat(&ok);
        if (!ok)
            throw TUsageError(u"--margins takes TOP,BOTTOM,LEFT,RIGHT in points"_s);
        layout.SetMargins(values[0], values[1], values[2], values[3]);
    }
    if (Args.Has(u"--paper"_s))
        SetDocPaperSize(*doc, PaperArg(Args, u"--paper"_s));
    if (Args.Has(u"--landscape"_s))
        layout.Portrait = false;
    // Width and height come last, after the paper size and orientation.
    if (Args.Has(u"--width"_s))
        layout.SetPaperWidth(LengthArg(Args, u"--width"_s));
    if (Args.Has(u"--height"_s))
        layout.SetPaperHeight(LengthArg(Args, u"--height"_s));
    PrintPageSetup(*doc, Io);
    // The document is saved only with -o; otherwise the command just prints and exits 0.
    return Args.Has(u"-o"_s) ? Save(*doc, Args.Value(u"-o"_s), Io) : int(ExitOk);
}

int RunHeader(const TArgs& Args, TCliIo& Io)
{
    Args.RequirePositionals(1, 1);
    THFValues values;
    values.Title = Args.Value(u"--title"_s);
    // Output characters range over 0 to 2, and 0 means none.
    values.OutputSet = Args.IntValue(u"--charset"_s, 1, 0, 2);
    values.OutputScheme = Args.IntValue(u"--scheme"_s, 0, 0, 27);
    // Scheme 0 means none; any other number up to 27 must be a romanization scheme.
    if (values.OutputScheme != 0 && !IsRomScheme(values.OutputScheme))
        throw TUsageError(u"--scheme %1 is no romanization scheme"_s.arg(values.OutputScheme));
    values.DefLanguage = Args.Value(u"--lang"_s);
    values.PageCount = Args.IntValue(u"--count"_s, 1, 0, 1000000);
    const int page = Args.IntValue(u"--page"_s, 1, 1, 1000000);
    const QString text = TextArgument(Args.Positional(0), Io);
    // --short expands the text as a title, so --page does not affect the result.
    if (Args.Has(u"--short"_s))
        Io.Out << ExpandTitle(text, values) << '\n';
    else
        Io.Out << HFPartsText(ExpandHFText(text, page, values)) << '\n';
    return ExitOk;
}

} // namespace

std::vector<TCommand> DocPageCommands()
{
    TCommand setup{
        u"page-setup"_s,
        u"Apply paper size, orientation and custom sizes and print the page layout."_s,
        u"[FILE]"_s,
        u"Starts from FILE or a new document. Applied in this order: --from, --margins, --paper,\n"
        "--landscape, --width, --height. A named size sets the margins of that size, except between\n"
        "A4 and Letter; custom widths and heights apply to the Custom size only."_s,
        {{u"--from"_s, u"SIZE"_s, u"a paper size chosen first"_s},
         {u"--margins"_s, u"T,B,L,R"_s, u"margins in points"_s},
         {u"--paper"_s, u"SIZE"_s, u"Custom, Letter, A3, A4, A5, A6, Phone, Tablet"_s},
         {u"--landscape"_s, QString(), u"landscape orientation"_s},
         {u"--width"_s, u"PT"_s, u"custom paper width"_s},
         {u"--height"_s, u"PT"_s, u"custom paper height"_s},
         {u"-o"_s, u"FILE"_s, u"write the document"_s}},
        RunPageSetup,
        {}};
    TCommand header{
        u"header"_s,
        u"Expand a header or footer text and print its parts as LEFT|CENTRE|RIGHT."_s,
        u"TEXT"_s,
        u"Placeholders: {DocTitle} {PageNum} {PageCount} {ChinLang} {RomScheme} {DefLang}.\n"
        "\"|\" separates the parts, \"%|\" is a bar. --short expands a title's short forms instead."_s,
        {{u"--title"_s, u"T"_s, u"the document title"_s},
         {u"--charset"_s, u"N"_s, u"output characters: 1 simplified, 2 traditional, 0 none"_s},
         {u"--scheme"_s, u"N"_s, u"output romanization scheme (0 none)"_s},
         {u"--lang"_s, u"NAME"_s, u"output definition language"_s},
         {u"--page"_s, u"N"_s, u"page number (1)"_s},
         {u"--count"_s, u"N"_s, u"page count (1)"_s},
         {u"--short"_s, QString(), u"expand as a title"_s}},
        RunHeader,
        {}};
    return {setup, header};
}

} // namespace qv::cli
