// Breaking a document's measured words into lines, and aligning the words of a line.

#include "core/documents/doc_layout.h"

#include <algorithm>
#include <cmath>

namespace qv {

TQVDocLayout::TQVDocLayout(TQVDocument& Doc, const TTextMeasuring& Measuring)
    : fDoc(Doc), fMeasuring(Measuring)
{
}

double TQVDocLayout::PageWidthPx() const
{
    return std::round(PointsToPixels(fDoc.PageLayout().PageWidth()));
}

double TQVDocLayout::PageHeightPx() const
{
    return std::round(PointsToPixels(fDoc.PageLayout().PageHeight()));
}

// Takes the paragraph style of the line's first word. A line with no words (StartWordID -1, as in
// the empty document's line) falls back to word 0's style.
const TQVParStyle& TQVDocLayout::LineStyle(int LineID) const
{
    const int word = std::max(0, int(fLines[std::size_t(LineID)].StartWordID));
    return fDoc.GetWordParStyle(word);
}

double TQVDocLayout::ParSpaceAbove(const TQVParStyle& Style)
{
    return std::max(0.0, std::round(PointsToPixels(Style.SpaceAbove)));
}

// Appends a line that begins at WordID and sets X to where its first word goes: the left indent,
// plus the first-line indent at a paragraph start. Only a paragraph start takes the style's space
// above and top border. EndWordID is moved on as words are added.
void TQVDocLayout::StartLine(std::vector<TQVLineData>& Lines, int FirstLineID, int WordID,
                             const TQVParStyle& Style, bool ParStart, bool PageBreakBefore, double& X) const
{
    TQVLineData line;
    line.StartWordID = WordID;
    line.EndWordID = WordID;
    // ParFirstLine is a document-wide line number: with FirstLineID 10 and three lines already in
    // this batch, a new paragraph gets 13. Later lines of a paragraph copy it from the line
    // before.
    line.ParFirstLine =
        ParStart || Lines.empty() ? FirstLineID + int(Lines.size()) : Lines.back().ParFirstLine;
    line.AtTopmargin = PageBreakBefore || (ParStart && Style.PageBreakBefore);
    line.ParType = Style.GetRealParType(fDoc.fNotesAtPageBottom);
    line.Alignment = Style.Alignment;
    line.BorderLeftThickness = std::max(0, Style.BorderLeftThickness);
    line.BorderRightThickness = std::max(0, Style.BorderRightThickness);
    line.BorderColor = Style.BorderColor;
    line.BorderSpaceFromText = std::max(0.0, PointsToPixels(Style.BorderSpaceFromText));
    // Both indents include the page margins (zero in the draft view), so LeftIndent is measured
    // from the page's left edge and RightIndent from its right edge.
    line.LeftIndent = fMargin + std::round(PointsToPixels(Style.IndentLeft));
    line.RightIndent = fRightMargin + std::round(PointsToPixels(Style.IndentRight));
    X = line.LeftIndent;
    if (ParStart) {
        X += std::round(PointsToPixels(Style.IndentFirst));
        line.SpaceAbove = ParSpaceAbove(Style);
        line.BorderTopThickness = std::max(0, Style.BorderTopThickness);
    }
    line.LeftMargin = line.LeftIndent;
    Lines.push_back(line);
}

// In the page view the one line of a wordless document sits at the top margin of page 1, with the
// rest of the text area as unused space below it.
void TQVDocLayout::AddEmptyDocumentLine()
{
    const TQVPageLayout& layout = fDoc.PageLayout();
    TQVLineData line;
    line.TextHeight = std::round(PointsToPixels(10));
    line.Top = fDraftView ? 0 : std::round(PointsToPixels(layout.MarginTop));
    line.PageNum = fDraftView ? -1 : 1;
    line.EndOfParagraph = true;
    line.LeftMargin = line.LeftIndent = fDraftView ? 0 : std::round(PointsToPixels(layout.MarginLeft));
    line.PageWidth = PageWidthPx();
    line.RightMarginPos = line.PageWidth - (fDraftView ? 0 : std::round(PointsToPixels(layout.MarginRight)));
    if (!fDraftView)
        line.UnusedSpaceBelow =
            std::max(0.0, PageHeightPx() - std::round(PointsToPixels(layout.MarginBottom)) - line.Top -
                              line.TextHeight);
    fLines.push_back(line);
}

// Rebuilds all layout from nothing. The draft view uses PageWidth unless it is negative, and it
// has no margins, pages or page rows.
void TQVDocLayout::RefreshLineData(double PageWidth, bool DraftView, TSizeType SizeType)
{
    fDraftView = DraftView;
    fSizeType = SizeType;
    fLaidOut = true;
    fLines.clear();
    fLineXRefs.clear();
    fPageStarts.clear();
    const TQVPageLayout& layout = fDoc.PageLayout();
    fPageWidth = PageWidthPx();
    if (DraftView && PageWidth >= 0)
        fPageWidth = PageWidth;
    fMargin = DraftView ? 0 : std::round(PointsToPixels(layout.MarginLeft));
    fRightMargin = DraftView ? 0 : std::round(PointsToPixels(layout.MarginRight));
    if (fDoc.WordCount() == 0) {
        AddEmptyDocumentLine();
        fFootnotes.assign(1, {});
        fInFlow.assign(1, true);
        if (!DraftView)
            BuildLineXRefs();
        return;
    }
    fLines = BreakLines(0, fDoc.WordCount() - 1, 0);
    // fFootnotes and fInFlow need one entry per line before PairFootnotes fills them. Pairing runs
    // before AssignPages, which charges each footnote's height to its source's page.
    fFootnotes.assign(fLines.size(), {});
    fInFlow.assign(fLines.size(), true);
    if (!DraftView) {
        PairFootnotes();
        AssignPages(1);
        BuildLineXRefs();
    }
    ComputeLinkRanges(false);
}

std::vector<TQVLineData> TQVDocLayout::BreakLines(int FirstWordID, int LastWordID, int FirstLineID)
{
    std::vector<TQVLineData> lines;
    double x = 0;
    int keepRunStart = -1; // the first word of a run of words kept with the next
    // The word before the range is read so that a page break it asks for still reaches the range's
    // first line.
    const TQVWord* before = fDoc.Word(FirstWordID - 1);
    bool pageBreak = before && before->InsertPageBreak();
    for (int id = FirstWordID; id <= LastWordID; ++id) {
        TQVWord& word = *fDoc.Word(id);
        TWordSizes& sizes = word.EditSizes(fSizeType);
        const TQVParStyle& style = fDoc.GetWordParStyle(id);
        const TQVWord* previous = fDoc.Word(id - 1);
        const bool parStart = !previous || previous->EndParagraph();
        // A new line is forced at a paragraph start, after a line-feed word and for the range's
        // first word. Otherwise a new line starts only when the word, placed at x, would pass the
        // page width less the right indent.
        const bool forced = parStart || previous->InsertLF() || lines.empty();
        const bool overflow = !lines.empty() && x + sizes.Total > fPageWidth - lines.back().RightIndent &&
                              lines.back().StartWordID < id;
        if (forced || overflow) {
            int startAt = id;
            // On an overflow, a run of keep-with-next words that ends just before this word moves
            // down with it, unless the run began the current line. Example: with words 5 to 9 on
            // the line, 8 and 9 kept with the next and 10 overflowing, the line ends at 7 and the
            // new one starts at 8.
            if (!forced && keepRunStart > lines.back().StartWordID)
                startAt = keepRunStart;
            if (startAt < id)
                lines.back().EndWordID = startAt - 1;
            StartLine(lines, FirstLineID, startAt, style, parStart, pageBreak, x);
            lines.back().PageWidth = fPageWidth;
            lines.back().RightMarginPos = std::max(x, fPageWidth - lines.back().RightIndent);
            if (!parStart && lines.size() > 1)
                lines.back().BorderSpaceFromText = lines[lines.size() - 2].BorderSpaceFromText;
            // Moved words are placed again on the new line, and their heights now count towards
            // it.
            for (int moved = startAt; moved < id; ++moved) {
                TWordSizes& movedSizes = fDoc.Word(moved)->EditSizes(fSizeType);
                movedSizes.X = float(x);
                x += movedSizes.Total + std::max(0.0f, movedSizes.SpaceAfter);
                lines.back().TextHeight = std::max(lines.back().TextHeight, double(movedSizes.LineHeight));
            }
        }
        // This is overwritten for every word, so only the word just before a line's first word
        // decides whether that line starts a page.
        pageBreak = word.InsertPageBreak();
        // keepRunStart is the first word of the unbroken run of keep-with-next words ending here,
        // and any other word ends the run.
        keepRunStart = word.KeepWithNextWd() ? (keepRunStart >= 0 ? keepRunStart : id) : -1;
        TQVLineData& line = lines.back();
        line.EndWordID = id;
        sizes.X = float(x);
        x += sizes.Total + std::max(0.0f, sizes.SpaceAfter);
        line.TextHeight = std::max(line.TextHeight, double(sizes.LineHeight));
        if (word.EndParagraph() || id == fDoc.WordCount() - 1) {
            line.EndOfParagraph = true;
            line.SpaceBelow = std::max(0.0, std::round(PointsToPixels(style.SpaceBelow)));
            line.BorderBottomThickness = std::max(0, style.BorderBottomThickness);
        }
    }
    for (TQVLineData& line : lines) {
        // Spacing within paragraphs from the tallest single output line of each line.
        if (!line.EndOfParagraph) {
            double tallest = 0;
            for (int id = line.StartWordID; id <= line.EndWordID; ++id)
                tallest = std::max(tallest, double(fDoc.Word(id)->Sizes(fSizeType).TallestLine));
            const double spacing = fDoc.GetWordParStyle(line.StartWordID).LineSpacing;
            // Example: tallest 20 px with spacing 1 gives round(28 - 20) = 8 px below. Spacing 0.5
            // gives -6, so 0.
            line.SpaceBelow = std::max(0.0, std::round(tallest * 1.4 * spacing - tallest));
        }
        // Alignment runs only once the line is complete, within the width from its left margin to
        // its right margin position.
        AlignLine(line, fSizeType, line.RightMarginPos - line.LeftMargin, 0);
    }
    return lines;
}

// Realigns one stored line for a size type, and an out-of-range LineID is ignored. The shifts are
// added to the words' current X.
void TQVDocLayout::AdjustLineWords(int LineID, TSizeType SizeType, double AvailableSpace,
                                   double OutputSpaceAdj)
{
    if (LineID >= 0 && LineID < int(fLines.size()))
        AlignLine(fLines[std::size_t(LineID)], SizeType, AvailableSpace, OutputSpaceAdj);
}

void TQVDocLayout::AlignLine(const TQVLineData& line, TSizeType SizeType, double AvailableSpace,
                             double OutputSpaceAdj)
{
    if (line.StartWordID < 0 || line.Alignment == cpaLeft)
        return;
    double used = 0;
    for (int id = line.StartWordID; id <= line.EndWordID; ++id) {
        const TWordSizes& sizes = fDoc.Word(id)->Sizes(SizeType);
        used += sizes.Total + std::max(0.0f, sizes.SpaceAfter);
    }
    // The last word's trailing space does not count as used width.
    used -= std::max(0.0f, fDoc.Word(line.EndWordID)->Sizes(SizeType).SpaceAfter);
    // An overfull line stays at its start.
    const double free = std::max(0.0, AvailableSpace - OutputSpaceAdj - used);
    if (free <= 0)
        return;
    std::vector<double> shifts(std::size_t(line.EndWordID - line.StartWordID + 1), 0);
    if (line.Alignment == cpaCenter || line.Alignment == cpaRight) {
        const double shift = line.Alignment == cpaCenter ? std::round(free / 2) : free;
        std::fill(shifts.begin(), shifts.end(), shift);
    } else if (line.EndWordID > line.StartWordID && !line.EndOfParagraph) {
        std::vector<int> weights;
        int total = 0;
        for (int id = line.StartWordID; id < line.EndWordID; ++id) {
            const TQVWord& word = *fDoc.Word(id);
            const int weight = word.EndOfSentence() ? 2 : word.Sizes(SizeType).SpaceAfter != 0 ? 1 : 0;
            weights.push_back(weight);
            total += weight;
        }
        int before = 0;
        for (std::size_t i = 1; total > 0 && i < shifts.size(); ++i) {
            before += weights[i - 1];
            // Each word moves by the share of the weights before it, so the last word moves by all
            // of free. Example: weights 1, 2, 1 and free 20 give shifts 0, 5, 15, 20.
            shifts[i] = std::round(before * free / total);
        }
    }
    for (int id = line.StartWordID; id <= line.EndWordID; ++id)
        fDoc.Word(id)->EditSizes(SizeType).X += float(shifts[std::size_t(id - line.StartWordID)]);
}

} // namespace qv
