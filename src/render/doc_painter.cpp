/*
 * Paints a laid-out document with QPainter in layout pixels. RenderPage and PrintPages scale a
 * painter to their device and call WritePageToCanvas for each page. It fills the page white,
 * paints the header, paints each line of the page through WriteLineToCanvas, then paints the
 * footer. A line paints its note rule, borders and margin numbers, then one cell per word through
 * PaintCell, which stacks the word's output lines and draws each through PaintText. The
 * page-to-lines index is built on first use and kept, so the same painter does not see lines that
 * change after that.
 */
#include "render/doc_painter.h"

#include "core/documents/page_setup.h"
#include "core/documents/word_output.h"
#include "core/romanization/rom_scheme.h"
#include "render/qt_font_conversion.h"

#include <QPagedPaintDevice>
#include <QPaintDevice>
#include <cmath>

namespace qv {

namespace {

// Superscript words and footnote marks are drawn at 9/14 of their size; a 14-point font becomes 9
// points.
constexpr double kReducedScale = 9.0 / 14.0;
// Used when a font has no positive size.
constexpr double kDefaultFontSize = 12;

// A font's vertical offset, in points, as pixels; it is subtracted from the baseline, so a
// positive offset raises the text. The unset marker counts as no offset.
double OffsetPx(const TQVFont& Font)
{
    return Font.VerticalOffset == kVerticalOffsetUnset ? 0 : PointsToPixels(Font.VerticalOffset);
}

} // namespace

TDocPainter::TDocPainter(const TQVDocLayout& Layout, TSizeType SizeType)
    : fLayout(Layout), fDoc(Layout.Doc()), fSizeType(SizeType)
{
}

QFont TDocPainter::PainterFont(const TQVFont& Font, double Scale, const QPainter& Painter) const
{
    QFont font = ToQFont(Font);
    // Scale carries the word's size percent, the superscript reduction or the zoom. Example: a
    // 12-point font at Scale 1 on a 300-dpi printer gets 12*96/300 = 3.84 points. The device's 300
    // dpi and the painter's 300/96 scale turn that into 50 device pixels, which is 12 points. The
    // size is kept at no less than 0.1.
    const double points = (Font.Size > 0 ? Font.Size : kDefaultFontSize) * Scale;
    // The painter is scaled from layout pixels to the device: the font is sized so that the
    // device's resolution and the scale together give the measured size.
    font.setPointSizeF(std::max(0.1, points * 96.0 / Painter.device()->logicalDpiY()));
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// The page's own left margin minus the base left margin, each rounded to whole pixels before
// subtracting. It is 0 wherever LeftMarginOf gives MarginLeft.
double TDocPainter::EvenPageShift(int PageNumber) const
{
    const TQVPageLayout& layout = fDoc.PageLayout();
    return std::round(PointsToPixels(layout.LeftMarginOf(PageNumber))) -
           std::round(PointsToPixels(layout.MarginLeft));
}

// Makes one bucket per layout page and drops each line index into the bucket of its PageNum, so
// each bucket stays in line order. Lines whose page number falls outside 1..PageCount are left
// out, and a negative page count gives no buckets.
const std::vector<std::vector<int>>& TDocPainter::PageLines() const
{
    if (!fPagesIndexed) {
        fPageLines.assign(std::size_t(std::max(0, fLayout.PageCount())), {});
        const std::vector<TQVLineData>& lines = fLayout.Lines();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const int page = lines[i].PageNum;
            if (page >= 1 && std::size_t(page) <= fPageLines.size())
                fPageLines[std::size_t(page - 1)].push_back(int(i));
        }
        fPagesIndexed = true;
    }
    return fPageLines;
}

// A page number out of range gets a shared empty vector, so callers can loop over the result
// without checking.
const std::vector<int>& TDocPainter::LinesOfPage(int PageNumber) const
{
    static const std::vector<int> kNone;
    const std::vector<std::vector<int>>& pages = PageLines();
    return PageNumber >= 1 && std::size_t(PageNumber) <= pages.size() ? pages[std::size_t(PageNumber - 1)]
                                                                      : kNone;
}

// The bucket count, which is the layout's page count clamped at 0.
int TDocPainter::PageCount() const
{
    return int(PageLines().size());
}

// Draws Text from X along Baseline. Character-by-character colouring happens only when tone digits
// are given, tone colours are on, and neither an override colour nor a mono document colour is
// set. Otherwise the whole text is drawn in Color.
void TDocPainter::PaintText(QPainter& Painter, const QString& Text, const TQVFont& Font, double Scale,
                            double X, double Baseline, const QColor& Color, const QString& ToneDigits,
                            const TPaintOptions& Options) const
{
    // Empty punctuation or lines are skipped before any font is set.
    if (Text.isEmpty())
        return;
    const QFont font = PainterFont(Font, Scale, Painter);
    Painter.setFont(font);
    if (ToneDigits.isEmpty() || !Options.ToneColors || Options.OverrideColor.isValid() ||
        fDoc.fOutputMonoColor != kColorNone) {
        Painter.setPen(Color);
        Painter.drawText(QPointF(X, Baseline), Text);
        return;
    }
    // One colour per character, from the tone digit beside it.
    const TToneColorArray colors = GetToneColorArray(fDoc);
    const QFontMetricsF metrics(font, Painter.device());
    double x = X;
    for (qsizetype i = 0; i < Text.size(); ++i) {
        // Each character takes the tone digit at the same index. Digit 0, a non-digit (digitValue
        // gives -1), a missing position or a digit past the colour table keeps Color. For example,
        // a two-character text with ToneDigits "2" gets colour 2 on the first character and Color
        // on the second.
        const int digit = i < ToneDigits.size() ? ToneDigits[i].digitValue() : -1;
        Painter.setPen(digit > 0 && digit < int(colors.size()) ? ToQColor(colors[std::size_t(digit)])
                                                               : Color);
        const QString ch = Text.mid(i, 1);
        Painter.drawText(QPointF(x, Baseline), ch);
        // The advance is measured with the same font on the painter's device, so characters follow
        // each other at the width they are drawn with.
        x += metrics.horizontalAdvance(ch);
    }
}

// Paints one word's cell. Its output lines are stacked upward from Bottom, or downward from the
// line's top when lines are inverted, and each is centred on the cell's Centre. The first line of
// the stack also gets the lead and trail punctuation and the footnote mark.
void TDocPainter::PaintCell(QPainter& Painter, int WordID, double CellX, double Bottom,
                            const TPaintOptions& Options) const
{
    const TQVWord& word = *fDoc.Word(WordID);
    const TWordSizes& s = word.Sizes(fSizeType);
    // For example, FontSizePercent 150 on a superscript word gives 1.5 * 9/14, about 0.964.
    const double scale = word.FontSizePercent() / 100.0 * (word.Superscript() ? kReducedScale : 1.0);
    const double centre = CellX + s.Centre;
    // The override colour wins over the document's mono colour; when neither is set, each line
    // takes its own font's fore colour.
    const bool mono = Options.OverrideColor.isValid() || fDoc.fOutputMonoColor != kColorNone;
    const QColor monoColor =
        Options.OverrideColor.isValid() ? Options.OverrideColor : ToQColor(fDoc.fOutputMonoColor);
    const auto colorOf = [&](const TQVFont& font) { return mono ? monoColor : ToQColor(font.ForeColor); };
    // Tone numbers are read as Mandarin unless IsCantRomScheme accepts the document's colouring
    // scheme.
    const bool mandarin = !IsCantRomScheme(ColouringScheme(fDoc));
    // With a single doc line, inversion has no effect and stacking stays bottom-up.
    const bool invert = fDoc.fOutputInvertLines && fDoc.GetDocLineCount() > 1;

    // The output lines, from the bottom (Chinese) up, or from the top when inverted.
    struct TOutputLine {
        QString Text;
        TQVFont Font;
        // Height is the slot a line takes in the stack; Ascent is the distance from the slot's top
        // to the baseline.
        double Width, Height, Ascent;
        QString Tones;
    };
    std::vector<TOutputLine> stack;
    // OutputLanguage 0 leaves out the Chinese line. The first pushed line, which gets the
    // punctuation and mark, is then the romanization or the definition.
    if (fDoc.OutputLanguage() > 0) {
        const TQVFont font = GetWordOutputChinFont(fDoc, WordID);
        // The Chinese slot includes the raise and the footnote-mark raise above the glyphs, and
        // its baseline sits at 0.8 of the glyph height plus both raises.
        stack.push_back({GetWordOutputChin(fDoc, WordID), font, s.ChinW, s.ChinH + s.Raise + s.MarkRaise,
                         s.ChinH * 0.8 + s.Raise + s.MarkRaise,
                         fDoc.fOutputToneColorsChin ? word.GetToneNumbersChar(mandarin) : QString()});
    }
    // A line with zero width is not stacked at all.
    if (s.RomW > 0) {
        const TQVFont font = GetWordRomFont(fDoc, WordID);
        stack.push_back({GetWordOutputRom(fDoc, WordID), font, s.RomW, 0.9 * s.RomH, 0.8 * s.RomH,
                         fDoc.fOutputToneColorsRom ? word.GetToneNumbersRom(fDoc.OutputRomanization(), true)
                                                   : QString()});
    }
    if (s.DefW > 0) {
        const TQVFont font = GetWordDefFont(fDoc, WordID);
        const QString tone = fDoc.fOutputToneColorsDef ? word.GetToneNumberDef(mandarin) : QString();
        const QString text = GetWordOutputDef(fDoc, WordID);
        // The definition has a single tone digit, repeated over every character, so the whole
        // definition takes one tone colour.
        stack.push_back({text, font, s.DefW, 0.875 * s.DefH, 0.8 * s.DefH,
                         tone.isEmpty() ? QString() : QString(text.size(), tone[0])});
    }
    // Bottom-up stacking subtracts each slot's height from Bottom; inverted stacking adds heights
    // from Bottom - LineHeight. For example, with slot heights 30 and 20 and Bottom 100, bottom-up
    // puts the slot tops at 70 and 50.
    double top = Bottom - s.LineHeight;
    double bottom = Bottom;
    for (std::size_t i = 0; i < stack.size(); ++i) {
        const TOutputLine& line = stack[i];
        double lineTop = invert ? top : bottom - line.Height;
        if (invert)
            top += line.Height;
        else
            bottom -= line.Height;
        // The baseline is the slot's top plus its ascent, moved up by the font's vertical offset.
        const double baseline = lineTop + line.Ascent - OffsetPx(line.Font);
        const double x = centre - line.Width / 2;
        const QColor color = colorOf(line.Font);
        PaintText(Painter, line.Text, line.Font, scale, x, baseline, color, line.Tones, Options);
        // Index 0 is the first line pushed, which is Chinese when shown, whether stacking goes up
        // or down.
        const bool main = i == 0;
        if (!main)
            continue;
        // Punctuation stands beside the main line; the footnote mark, reduced and raised, outside it.
        PaintText(Painter, word.LeadPunctOutput(), line.Font, scale, x - s.LeadW, baseline, color, {},
                  Options);
        PaintText(Painter, word.TrailPunctOutput(), line.Font, scale, x + line.Width, baseline, color, {},
                  Options);
        if (s.MarkW > 0) {
            // A footnote that starts at this word puts the mark before the lead punctuation;
            // otherwise the mark goes after the trailing punctuation.
            const double markX = word.FootnoteStart() ? x - s.LeadW - s.MarkW : x + line.Width + s.TrailW;
            // Superscript words are already reduced, so their mark keeps the word's scale; any
            // other word's mark is reduced by 9/14.
            const double markScale = word.Superscript() ? scale : scale * kReducedScale;
            PaintText(Painter, QStringLiteral("*"), line.Font, markScale, markX, baseline - s.MarkRaise,
                      color, {}, Options);
        }
    }
}

// Paints one line in order: the note rule, the borders, the margin numbers, then each word's
// background and cell, its paragraph marks and the caret. The text starts below the top border,
// and 12 points lower when a note separator is present.
void TDocPainter::WriteLineToCanvas(QPainter& Painter, int LineID, double X, double Y,
                                    const TPaintOptions& Options) const
{
    const TQVLineData& line = fLayout.Lines()[std::size_t(LineID)];
    const TQVPageLayout& layout = fDoc.PageLayout();
    double textTop = Y + line.TopBorderHeight();
    if (line.AddNoteSeparator) {
        // The rule runs from the left margin over 0.3 of the text width.
        const double left = X + std::round(PointsToPixels(layout.MarginLeft));
        const double width = line.PageWidth - std::round(PointsToPixels(layout.MarginLeft)) -
                             std::round(PointsToPixels(layout.MarginRight));
        const QColor color = Options.OverrideColor.isValid()       ? Options.OverrideColor
                             : fDoc.fOutputMonoColor != kColorNone ? ToQColor(fDoc.fOutputMonoColor)
                                                                   : QColor(Qt::black);
        Painter.setPen(QPen(color, PointsToPixels(1)));
        // The rule sits 6 points below Y and is 1 point thick. A text width of 600 px gives a rule
        // 180 px long.
        const double y = Y + PointsToPixels(6);
        Painter.drawLine(QPointF(left, y), QPointF(left + 0.3 * std::max(0.0, width), y));
        textTop += PointsToPixels(12);
    }
    if (line.HasBorders()) {
        // The box runs from BorderSpaceFromText left of the left margin to the same distance right
        // of RightMarginPos. It grows by the separator's 12 points when a separator is present.
        const QRectF box(X + line.LeftMargin - line.BorderSpaceFromText, Y,
                         line.RightMarginPos - line.LeftMargin + 2 * line.BorderSpaceFromText,
                         line.DrawHeight() + (line.AddNoteSeparator ? PointsToPixels(12) : 0));
        const QColor color = ToQColor(line.BorderColor);
        // Only edges with a positive thickness are drawn.
        const auto edge = [&](double thickness, QPointF a, QPointF b) {
            if (thickness > 0) {
                Painter.setPen(QPen(color, thickness));
                Painter.drawLine(a, b);
            }
        };
        edge(line.BorderTopThickness, box.topLeft(), box.topRight());
        edge(line.BorderBottomThickness, box.bottomLeft(), box.bottomRight());
        edge(line.BorderLeftThickness, box.topLeft(), box.bottomLeft());
        edge(line.BorderRightThickness, box.topRight(), box.bottomRight());
    }
    PaintMarginNumbers(Painter, LineID, X, textTop, Options);
    // A line with no words (negative StartWordID) gets only its rule and borders;
    // PaintMarginNumbers also skips it.
    if (line.StartWordID < 0)
        return;
    const double bottom = textTop + line.TextHeight;
    // A view may repaint while a long operation (an import, an export) changes the document under
    // lines laid out before: words that no longer exist are not painted.
    const int lastWord = std::min(line.EndWordID, fDoc.WordCount() - 1);
    for (int id = line.StartWordID; id <= lastWord; ++id) {
        const TWordSizes& sizes = fDoc.Word(id)->Sizes(fSizeType);
        const double cellX = X + sizes.X;
        const bool selected = Options.ShowSelection && fDoc.GetWordSelected(id);
        // The selection colour wins; unchecked words turn yellow only while highlighting of
        // unchecked words is on.
        if (selected || (fDoc.fHighlightUnchecked && !fDoc.Word(id)->ContentChecked())) {
            const QColor back = selected ? ToQColor(fDoc.fSelColor) : QColor(Qt::yellow);
            Painter.fillRect(QRectF(cellX, textTop, sizes.Total, line.TextHeight), back);
        }
        PaintCell(Painter, id, cellX, bottom, Options);
        const TQVWord& word = *fDoc.Word(id);
        // The mark uses the default font at scale 1 and is placed 2 px right of the cell and 3 px
        // above the line's bottom.
        if (Options.WriteCRLF && (word.EndParagraph() || word.InsertLF())) {
            Painter.setPen(Qt::gray);
            Painter.setFont(PainterFont(TQVFont{}, 1, Painter));
            Painter.drawText(QPointF(cellX + sizes.Total + 2, bottom - 3),
                             word.EndParagraph() ? QStringLiteral("¶") : QStringLiteral("↲"));
        }
    }
    if (Options.ShowCaret && fDoc.SelIsValid()) {
        // With the insertion point before the selection, the caret is drawn 2 px wide just left of
        // the selection's first word. Otherwise it is drawn at the right edge of the selection's
        // last word.
        const int caretWord = fDoc.InsertionPoint() == inpBeforeSel ? fDoc.SelStart() : fDoc.GetSelEnd();
        // Only the line holding the caret word draws it.
        if (caretWord >= line.StartWordID && caretWord <= line.EndWordID) {
            const TWordSizes& sizes = fDoc.Word(caretWord)->Sizes(fSizeType);
            const double x = X + sizes.X + (fDoc.InsertionPoint() == inpBeforeSel ? -2 : sizes.Total);
            Painter.fillRect(QRectF(x, textTop, 2, line.TextHeight), Qt::black);
        }
    }
}

// Writes the chosen numbers one per row: L for the line and W for its first word, both 1-based,
// and C for the character number. They are right-aligned in a white box that fills the left margin
// less 4 px. For example, line index 9 starting at word index 41 shows "L10" and "W42".
void TDocPainter::PaintMarginNumbers(QPainter& Painter, int LineID, double X, double Y,
                                     const TPaintOptions& Options) const
{
    const TQVPageLayout& layout = fDoc.PageLayout();
    const TQVLineData& line = fLayout.Lines()[std::size_t(LineID)];
    if (line.StartWordID < 0 || !(layout.ShowLineNumbers || layout.ShowWordNumbers || layout.ShowCharNumbers))
        return;
    QStringList numbers;
    if (layout.ShowLineNumbers)
        numbers << QStringLiteral("L%1").arg(LineID + 1);
    if (layout.ShowWordNumbers)
        numbers << QStringLiteral("W%1").arg(line.StartWordID + 1);
    if (layout.ShowCharNumbers)
        numbers << QStringLiteral("C%1").arg(fDoc.Word(line.StartWordID)->CharNumber());
    // The page's header font at 8 points; a page number below 1 is treated as page 1.
    TQVFont font = GetHeaderFont(layout, std::max(1, int(line.PageNum)));
    font.Size = 8;
    Painter.setFont(PainterFont(font, Options.ZoomRatio, Painter));
    const QFontMetricsF metrics(Painter.font(), Painter.device());
    const double lineHeight = metrics.height();
    // The box has one font height per row; its width clamps at 0 when the margin is narrower than
    // 4 px.
    const QRectF box(X, Y, std::max(0.0, line.LeftMargin - 4), lineHeight * numbers.size());
    Painter.fillRect(box, Qt::white);
    Painter.setPen(Options.OverrideColor.isValid()       ? Options.OverrideColor
                   : fDoc.fOutputMonoColor != kColorNone ? ToQColor(fDoc.fOutputMonoColor)
                                                         : QColor(Qt::gray));
    Painter.drawText(box, Qt::AlignRight | Qt::AlignTop, numbers.join(u'\n'));
}

// Takes the three parts from GetHeaderText or GetFooterText, given the earlier page count and this
// layout's page count. They are drawn left, centre and right on one line between the page's
// margins. A header hangs HeaderFromEdge below the top; a footer stands FooterFromEdge above the
// bottom.
void TDocPainter::WriteHFToCanvas(QPainter& Painter, int PageNumber, bool Header, const QRectF& PageRect,
                                  const TPaintOptions& Options) const
{
    const TQVPageLayout& layout = fDoc.PageLayout();
    const int count = PageCount();
    const THFParts parts = Header ? GetHeaderText(fDoc, PageNumber, Options.PrevPageCount, count)
                                  : GetFooterText(fDoc, PageNumber, Options.PrevPageCount, count);
    // When every part is empty, nothing is drawn and the painter's font and pen stay as they were.
    if (parts == THFParts{})
        return;
    const TQVFont& font = Header ? GetHeaderFont(layout, PageNumber) : GetFooterFont(layout, PageNumber);
    Painter.setFont(PainterFont(font, Options.ZoomRatio, Painter));
    Painter.setPen(Options.OverrideColor.isValid()       ? Options.OverrideColor
                   : fDoc.fOutputMonoColor != kColorNone ? ToQColor(fDoc.fOutputMonoColor)
                                                         : ToQColor(font.ForeColor));
    // The page's own margins are used, so on mirrored even pages the header and footer line up
    // with the shifted lines.
    const double left = std::round(PointsToPixels(layout.LeftMarginOf(PageNumber)));
    const double right = std::round(PointsToPixels(layout.RightMarginOf(PageNumber)));
    QRectF box(PageRect.left() + left, PageRect.top(), PageRect.width() - left - right, PageRect.height());
    Qt::Alignment vertical = Qt::AlignTop;
    if (Header) {
        box.setTop(PageRect.top() + std::round(PointsToPixels(layout.HeaderFromEdge)));
    } else {
        box.setBottom(PageRect.bottom() - std::round(PointsToPixels(layout.FooterFromEdge)));
        vertical = Qt::AlignBottom;
    }
    const int flags = int(vertical) | Qt::TextSingleLine;
    Painter.drawText(box, flags | Qt::AlignLeft, parts.Left);
    Painter.drawText(box, flags | Qt::AlignHCenter, parts.Centre);
    Painter.drawText(box, flags | Qt::AlignRight, parts.Right);
}

// Each line is placed at its Top below YOffset and moved right by EvenPageShift. The footer is
// painted after the lines, so it lies over them.
void TDocPainter::WritePageToCanvas(QPainter& Painter, double XOffset, double YOffset, int PageNumber,
                                    const TPaintOptions& Options) const
{
    const QRectF page(XOffset, YOffset, fLayout.PageWidthPx(), fLayout.PageHeightPx());
    Painter.fillRect(page, Qt::white);
    WriteHFToCanvas(Painter, PageNumber, true, page, Options);
    const double shift = EvenPageShift(PageNumber);
    const std::vector<TQVLineData>& lines = fLayout.Lines();
    for (const int id : LinesOfPage(PageNumber))
        WriteLineToCanvas(Painter, id, XOffset + shift, YOffset + lines[std::size_t(id)].Top, Options);
    WriteHFToCanvas(Painter, PageNumber, false, page, Options);
}

// The image is the page's pixel size times Scale, rounded up, and its resolution is set to
// 96*Scale dpi so that PainterFont sizes text for it. For example, Scale 2 gives 192 dpi, which is
// lround(192/0.0254) = 7559 dots per metre.
QImage TDocPainter::RenderPage(int PageNumber, double Scale, const TPaintOptions& Options) const
{
    QImage image(int(std::ceil(fLayout.PageWidthPx() * Scale)),
                 int(std::ceil(fLayout.PageHeightPx() * Scale)), QImage::Format_RGB32);
    const int dotsPerMeter = int(std::lround(96.0 * Scale / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Maps layout pixels to image pixels to match the resolution set above.
    painter.scale(Scale, Scale);
    WritePageToCanvas(painter, 0, 0, PageNumber, Options);
    return image;
}

// Sets the device page to the document's width and height in points, upright and without margins.
// It scales the painter from 96 dpi to the device's dpi and starts a new device page before every
// page after the first.
bool TDocPainter::PrintPages(QPagedPaintDevice& Device, const TPaintOptions& Options) const
{
    const TQVPageLayout& layout = fDoc.PageLayout();
    Device.setPageLayout(QPageLayout(QPageSize(QSizeF(layout.PageWidth(), layout.PageHeight()),
                                               QPageSize::Point, QString(), QPageSize::ExactMatch),
                                     QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&Device))
        return false;
    const double scale = Device.logicalDpiX() / 96.0;
    painter.scale(scale, scale);
    for (int page = 1; page <= PageCount(); ++page) {
        if (page > 1)
            Device.newPage();
        WritePageToCanvas(painter, 0, 0, page, Options);
    }
    // end() is returned, so a device that fails while finishing also reports false.
    return painter.end();
}

} // namespace qv
