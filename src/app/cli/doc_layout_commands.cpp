// quorvel-cli doc layout and doc render: a document laid out as lines and pages, and a page painted
// into an image.

#include "app/cli/doc_commands.h"
#include "core/documents/doc_layout.h"
#include "core/documents/qv_document.h"
#include "core/services/text_measuring.h"
#include "render/doc_painter.h"
#include "render/qt_text_measuring.h"

#include <QImageWriter>

namespace qv::cli {

namespace {

using namespace Qt::StringLiterals;

// The measurer the options choose: "fixed" (the default for layout) or "fonts".
std::unique_ptr<TTextMeasuring> Measurer(const TArgs& Args, const QString& Fallback)
{
    // The default differs by command: layout measures with fixed widths, render with the installed
    // fonts.
    if (Args.Choice(u"--measure"_s, {u"fixed"_s, u"fonts"_s}, Fallback) == u"fonts"_s)
        return std::make_unique<TQtTextMeasuring>();
    return std::make_unique<TFixedTextMeasuring>();
}

QString Number(double value)
{
    // Whole values print without decimals and others with one, so 3.0 prints "3" and 12.5 prints
    // "12.5".
    return QString::number(value, 'f', value == std::round(value) ? 0 : 1);
}

int RunLayout(const TArgs& Args, TCliIo& Io)
{
    Args.RequirePositionals(1, 1);
    auto doc = OpenDocument(Args.Positional(0), Io);
    if (!doc)
        return ExitNotFound;
    const auto measurer = Measurer(Args, u"fixed"_s);
    const bool draft = Args.Has(u"--draft"_s);
    // The default -1 stands for no width given; a given width must be between 1 and 1000000.
    const double width = Args.IntValue(u"--width"_s, -1, 1, 1000000);
    TQVDocLayout layout(*doc, *measurer);
    layout.RecalculateSizes(true, -1, false, 1, stOutput);
    layout.RefreshLineData(width, draft, stOutput);
    // The page count is printed only outside draft view, which has no pages.
    if (!draft)
        Io.Out << "pages " << layout.PageCount() << '\n';
    const std::vector<TQVLineData>& lines = layout.Lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const TQVLineData& line = lines[i];
        Io.Out << "line " << i << " page " << line.PageNum << " top " << Number(line.Top) << " above "
               << Number(line.SpaceAbove) << " height " << Number(line.TextHeight) << " below "
               << Number(line.SpaceBelow) << " words " << line.StartWordID << '-' << line.EndWordID << " x";
        // The id >= 0 guard means a line with a negative start word prints no x values.
        for (int id = line.StartWordID; id >= 0 && id <= line.EndWordID; ++id)
            Io.Out << ' ' << Number(doc->Word(id)->Sizes(stOutput).X);
        if (line.AddNoteSeparator)
            Io.Out << " separator";
        Io.Out << '\n';
    }
    return ExitOk;
}

int RunRender(const TArgs& Args, TCliIo& Io)
{
    Args.RequirePositionals(1, 1);
    const QString file = Args.Value(u"-o"_s);
    // -o is checked before the document is opened or laid out.
    if (file.isEmpty())
        throw TUsageError(u"-o FILE is required"_s);
    auto doc = OpenDocument(Args.Positional(0), Io);
    if (!doc)
        return ExitNotFound;
    const auto measurer = Measurer(Args, u"fonts"_s);
    TQVDocLayout layout(*doc, *measurer);
    layout.RecalculateSizes(true, -1, false, 1, stOutput);
    layout.RefreshLineData(-1, false, stOutput);
    const int page = Args.IntValue(u"--page"_s, 1, 1, 1000000);
    // Pages count from 1, and the page is checked against the page count of the finished layout.
    // For example, --page 5 on a 3-page document is refused.
    if (page > layout.PageCount()) {
        Io.Err << "The document has " << layout.PageCount() << " pages.\n";
        return ExitNotFound;
    }
    bool ok = false;
    const double scale = Args.Value(u"--scale"_s, u"1"_s).toDouble(&ok);
    // The scale must parse as a number, default "1", and lie between 0.1 and 8 inclusive.
    if (!ok || scale < 0.1 || scale > 8)
        throw TUsageError(u"--scale takes a number from 0.1 to 8"_s);
    const QImage image = TDocPainter(layout, stOutput).RenderPage(page, scale, TPaintOptions{});
    // The image is always written as PNG, whatever the extension of the file.
    QImageWriter writer(file, "png");
    if (!writer.write(image)) {
        Io.Err << "The image could not be written to \"" << file << "\": " << writer.errorString() << '\n';
        return ExitNotFound;
    }
    return ExitOk;
}

} // namespace

std::vector<TCommand> DocLayoutCommands()
{
    // layout and render share this option but use different defaults.
    const TOptionSpec measure{
        u"--measure"_s, u"fixed|fonts"_s,
        u"fixed: every ideograph 1 em, a space 1/4 em, other characters 1/2 em (no fonts "
        "needed); fonts: the installed fonts"_s};
    TCommand layout{
        u"layout"_s,
        u"Lay a document out and print one line per laid-out line."_s,
        u"FILE"_s,
        u"Each line: its page, top, space above, text height, space below (pixels at 96 per inch),\n"
        "its words and their x positions. Output sizes; the fixed measurer by default."_s,
        {measure,
         {u"--width"_s, u"PX"_s, u"the line width in draft view"_s},
         {u"--draft"_s, QString(), u"draft view: no margins and no pages"_s}},
        RunLayout,
        {}};
    TCommand render{u"render"_s,
                    u"Paint one page of a document into a PNG image."_s,
                    u"FILE"_s,
                    u"Runs without a display. The installed fonts measure by default."_s,
                    {{u"--page"_s, u"N"_s, u"the page (1)"_s},
                     {u"--scale"_s, u"S"_s, u"image pixels per layout pixel (1 = 96 per inch)"_s},
                     measure,
                     {u"-o"_s, u"FILE"_s, u"the PNG file to write"_s}},
                    RunRender,
                    {}};
    return {layout, render};
}

} // namespace qv::cli
