// Distributing a document's lines over pages with paragraph notes and footnotes, the rows of the
// page view, and hit testing.

#include "core/documents/doc_layout.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace qv {

namespace {

// Reserved on a page once for its paragraph notes and once for its footnotes.
constexpr double kNoteSeparatorPoints = 12;

double SeparatorPx()
{
    return std::round(PointsToPixels(kNoteSeparatorPoints));
}

} // namespace

// Gives the footnote lines PairFootnotes gave to line LineID. Any other LineID gets an empty list.
const std::vector<int>& TQVDocLayout::FootnotesOf(int LineID) const
{
    static const std::vector<int> none;
    return LineID >= 0 && LineID < int(fFootnotes.size()) ? fFootnotes[std::size_t(LineID)] : none;
}

// Each footnote source takes, in order, the next footnote paragraph that follows it; a footnote
// paragraph without a source is main text.
void TQVDocLayout::PairFootnotes()
{
    std::deque<int> sources; // the lines of sources still waiting for their note
    for (int i = 0; i < int(fLines.size());) {
        TQVLineData& line = fLines[std::size_t(i)];
        // Only a footnote paragraph's first line can claim a waiting source. All its lines then go
        // to that source and leave the flow, and AssignPages and PlacePage handle them with their
        // source.
        if (line.ParType == cptFootnote && line.ParFirstLine == i && !sources.empty()) {
            const int source = sources.front();
            sources.pop_front();
            for (; i < int(fLines.size()) && fLines[std::size_t(i)].ParFirstLine == line.ParFirstLine; ++i) {
                fFootnotes[std::size_t(source)].push_back(i);
                fInFlow[std::size_t(i)] = false;
            }
            continue;
        }
        if (line.ParType == cptFootnote)
            line.ParType = cptMainText;
        // A line is queued once per source word, so a line with two sources takes two footnote
        // paragraphs. Lines taken as footnotes are never scanned here.
        for (int id = line.StartWordID; id <= line.EndWordID; ++id) {
            if (fDoc.Word(id)->FootnoteSource())
                sources.push_back(i);
        }
        ++i;
    }
    for (std::size_t i = 0; i < fLines.size(); ++i) {
        if (!fFootnotes[i].empty()) {
            fLines[i].FirstFootnote = fFootnotes[i].front();
            fLines[i].LastFootnote = fFootnotes[i].back();
        }
    }
}

// Where the lines moved to the next page start when line LineID does not fit: the line, or its
// paragraph's first line when the style keeps lines together (the first of a run of note lines),
// and further back over paragraphs kept with the next. Never the page's first line.
int TQVDocLayout::MoveBackStart(int LineID, int PageStart) const
{
    int start = LineID;
    const TQVLineData& line = fLines[std::size_t(LineID)];
    if (LineStyle(LineID).KeepLinesTogether) {
        start = line.ParFirstLine;
        if (line.ParType == cptParagraphNote) {
            // Walks back over the paragraph notes just before, so a run of notes moves as one.
            while (start > PageStart && fLines[std::size_t(start - 1)].ParType == cptParagraphNote)
                start = fLines[std::size_t(start - 1)].ParFirstLine;
        }
    }
    while (start > PageStart && fLines[std::size_t(start)].ParFirstLine == start &&
           LineStyle(start - 1).KeepWithNext)
        start = fLines[std::size_t(start - 1)].ParFirstLine;
    return start > PageStart ? start : LineID;
}

// The space above an in-flow line: a paragraph's first line keeps its style's space, unless it is
// the first on its page and the style drops it there.
double TQVDocLayout::SpaceAboveAt(int LineID, bool PageTop) const
{
    if (fLines[std::size_t(LineID)].ParFirstLine != LineID)
        return 0;
    const TQVParStyle& style = LineStyle(LineID);
    return PageTop && style.IgnoreSpaceAtPageTop ? 0 : ParSpaceAbove(style);
}

TQVDocLayout::TPagingEnd TQVDocLayout::AssignPages(int FromPage, const TPageSync* Sync)
{
    const TQVPageLayout& layout = fDoc.PageLayout();
    const double usable = PageHeightPx() - std::round(PointsToPixels(layout.MarginTop)) -
                          std::round(PointsToPixels(layout.MarginBottom));
    const double separator = SeparatorPx();
    const int lineCount = int(fLines.size());
    FromPage = std::clamp(FromPage, 1, std::max(1, int(fPageStarts.size())));
    int page = FromPage;
    const TPageStart first = fPageStarts.empty() ? TPageStart{0, -1} : fPageStarts[std::size_t(FromPage - 1)];
    int pageStart = first.Line;
    fPageStarts.resize(std::size_t(FromPage - 1));
    fPageStarts.push_back(first);
    // used is the height taken on this page. paranote and footnote tell whether that kind's
    // separator is already paid.
    double used = 0;
    bool paranote = false;
    bool footnote = false;
    int i = pageStart;
    TPagingEnd end;
    // Starts a new page at line Start; true when the old pages take over from there.
    auto newPage = [&](int start, int trigger) {
        PlacePage(page, pageStart, start);
        ++page;
        pageStart = start;
        used = 0;
        paranote = footnote = false;
        i = start;
        fPageStarts.push_back({start, trigger});
        // With a Sync, once a page starts at or after ChangedEnd, its line less LineDelta is
        // looked up in the old starts. If an old page began there, every later page matches the
        // old layout and paging stops.
        if (!Sync || start < Sync->ChangedEnd)
            return false;
        const std::vector<TPageStart>& old = Sync->OldStarts;
        const int oldLine = start - Sync->LineDelta;
        auto match = std::lower_bound(old.begin(), old.end(), oldLine,
                                      [](const TPageStart& s, int line) { return s.Line < line; });
        if (match == old.end() || match->Line != oldLine)
            return false;
        end.NewPage = page;
        end.OldPage = int(match - old.begin()) + 1;
        // Copies the later old starts with their lines shifted. Each in-flow line from here, and
        // its footnotes, has the page shift added to its existing page number. Example: new page 7
        // starting where old page 6 did gives a shift of 1.
        for (auto it = match + 1; it != old.end(); ++it)
            fPageStarts.push_back({it->Line + Sync->LineDelta, it->Trigger + Sync->LineDelta});
        if (const int shift = end.NewPage - end.OldPage; shift != 0) {
            for (int id = start; id < lineCount; ++id) {
                if (!fInFlow[std::size_t(id)])
                    continue;
                fLines[std::size_t(id)].PageNum += shift;
                for (const int note : fFootnotes[std::size_t(id)])
                    fLines[std::size_t(note)].PageNum += shift;
            }
        }
        return true;
    };
    while (i < lineCount) {
        // Footnote lines are skipped; their height is charged with their source line.
        if (!fInFlow[std::size_t(i)]) {
            ++i;
            continue;
        }
        TQVLineData& line = fLines[std::size_t(i)];
        const TQVParStyle& style = LineStyle(i);
        // A line at a page's top neither forces a break nor overflows. Each page therefore takes
        // at least one line, even one taller than the text area, and the loop always advances.
        const bool atTop = used == 0;
        if (!atTop && (line.AtTopmargin || (line.ParFirstLine == i && style.PageBreakBefore))) {
            if (newPage(i, i))
                return end;
            continue;
        }
        const double above = SpaceAboveAt(i, atTop);
        // The cost covers the line's space above, bordered height and space below, plus all its
        // footnote lines. The first paragraph note and the first footnotes on a page each add a
        // separator.
        double cost = above + line.DrawHeight() + line.SpaceBelow;
        const bool isNote = line.ParType == cptParagraphNote;
        if (isNote && !paranote)
            cost += separator;
        const std::vector<int>& notes = fFootnotes[std::size_t(i)];
        for (const int note : notes)
            cost += fLines[std::size_t(note)].SpaceAbove + fLines[std::size_t(note)].DrawHeight() +
                    fLines[std::size_t(note)].SpaceBelow;
        if (!notes.empty() && !footnote)
            cost += separator;
        if (!atTop && used + cost > usable) {
            // newPage resets i, so the lines moved back are measured again on the new page.
            if (newPage(MoveBackStart(i, pageStart), i))
                return end;
            continue;
        }
        used += std::max(cost, 1e-6); // a line of no height still occupies the page's top
        paranote = paranote || isNote;
        footnote = footnote || !notes.empty();
        ++i;
    }
    PlacePage(page, pageStart, lineCount);
    return end;
}

// Places the lines FirstLine..EndLine-1 on a page: main lines downwards from the top margin,
// paragraph notes and then footnotes upwards from the bottom margin.
void TQVDocLayout::PlacePage(int Page, int FirstLine, int EndLine)
{
    const TQVPageLayout& layout = fDoc.PageLayout();
    std::vector<int> mains;
    std::vector<int> notes;
    std::vector<int> footnotes;
    for (int i = FirstLine; i < EndLine; ++i) {
        if (!fInFlow[std::size_t(i)])
            continue;
        // Space above is worked out again for this page: the first in-flow line, main or note,
        // counts as the page's top.
        fLines[std::size_t(i)].SpaceAbove = SpaceAboveAt(i, mains.empty() && notes.empty());
        (fLines[std::size_t(i)].ParType == cptParagraphNote ? notes : mains).push_back(i);
        const std::vector<int>& own = fFootnotes[std::size_t(i)];
        footnotes.insert(footnotes.end(), own.begin(), own.end());
    }
    for (const std::vector<int>* group : {&mains, &notes, &footnotes}) {
        for (const int id : *group) {
            fLines[std::size_t(id)].AddNoteSeparator = false;
            fLines[std::size_t(id)].UnusedSpaceBelow = 0;
        }
    }
    const double separator = SeparatorPx();
    double bottom = PageHeightPx() - std::round(PointsToPixels(layout.MarginBottom));
    // The first footnote line and the first paragraph note each reserve the separator's height.
    if (!footnotes.empty())
        fLines[std::size_t(footnotes.front())].AddNoteSeparator = true;
    if (!notes.empty())
        fLines[std::size_t(notes.front())].AddNoteSeparator = true;
    notes.insert(notes.end(), footnotes.begin(), footnotes.end());
    // Footnotes follow the notes in one list walked backwards, so the last footnote sits lowest
    // and the notes sit above the footnotes. Example: with the text bottom at 960, a last footnote
    // 20 high, not first, with no space below gets Top 940.
    for (auto it = notes.rbegin(); it != notes.rend(); ++it) {
        TQVLineData& line = fLines[std::size_t(*it)];
        line.PageNum = Page;
        line.Top = bottom - line.SpaceBelow - line.DrawHeight() - (line.AddNoteSeparator ? separator : 0);
        bottom = line.Top - line.SpaceAbove;
    }
    const double topMargin = std::round(PointsToPixels(layout.MarginTop));
    double running = topMargin;
    for (const int id : mains) {
        TQVLineData& line = fLines[std::size_t(id)];
        line.PageNum = Page;
        line.Top = std::max(running + line.SpaceAbove, topMargin);
        running = line.Top + line.DrawHeight() + line.SpaceBelow;
    }
    if (!mains.empty())
        fLines[std::size_t(mains.back())].UnusedSpaceBelow = std::max(0.0, bottom - running);
}

void TQVDocLayout::BuildLineXRefs()
{
    // Rows are built for page 1 up to the highest page number on any line.
    int pages = 1;
    for (const TQVLineData& line : fLines)
        pages = std::max(pages, int(line.PageNum));
    fLineXRefs = PageRows(0, int(fLines.size()), 1, pages + 1);
}

// Lists the page-view rows of pages FirstPage to EndPage-1 for in-flow lines FirstLine to
// EndLine-1 and their footnotes. Each page gets three rows above its text and three below, which
// LineFirstWord counts on.
std::vector<TQVLineXRef> TQVDocLayout::PageRows(int FirstLine, int EndLine, int FirstPage, int EndPage) const
{
    const TQVPageLayout& layout = fDoc.PageLayout();
    const double pageHeight = PageHeightPx();
    const double headerEdge = std::round(PointsToPixels(layout.HeaderFromEdge));
    const double footerEdge = std::round(PointsToPixels(layout.FooterFromEdge));
    const double bottomMargin = std::round(PointsToPixels(layout.MarginBottom));
    const double textBottom = pageHeight - bottomMargin;
    std::vector<std::vector<int>> pages(std::size_t(std::max(0, EndPage - FirstPage)));
    const auto add = [&](int id) {
        const int page = fLines[std::size_t(id)].PageNum;
        if (page >= FirstPage && page < EndPage)
            pages[std::size_t(page - FirstPage)].push_back(id);
    };
    for (int i = FirstLine; i < EndLine; ++i) {
        if (!fInFlow[std::size_t(i)])
            continue;
        add(i);
        for (const int note : fFootnotes[std::size_t(i)])
            add(note);
    }
    std::vector<TQVLineXRef> out;
    for (int page = FirstPage; page < EndPage; ++page) {
        std::vector<int>& rows = pages[std::size_t(page - FirstPage)];
        std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
            return fLines[std::size_t(a)].Top < fLines[std::size_t(b)].Top;
        });
        // Text rows, and the unused space after the line that has it, each up to the next row.
        std::vector<std::pair<double, int>> tops; // top, line (-1 the unused space)
        for (const int id : rows) {
            const TQVLineData& line = fLines[std::size_t(id)];
            tops.emplace_back(line.Top, id);
            if (line.UnusedSpaceBelow > 0)
                tops.emplace_back(line.Top + line.DrawHeight() + line.SpaceBelow, -1);
        }
        std::stable_sort(tops.begin(), tops.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        const double firstTop = tops.empty() ? textBottom : tops.front().first;
        // The three top rows add up to the outside row plus the first row's top. For example,
        // header edge 48 and first top 96 give a header row 48 high. A page with no rows gets a
        // header down to the text bottom.
        out.push_back({xrtTopOutside, -1, page, kOutsideRowHeight});
        out.push_back({xrtTopMargin, -1, page, headerEdge});
        out.push_back({xrtHeader, -1, page, std::max(0.0, firstTop - headerEdge)});
        for (std::size_t r = 0; r < tops.size(); ++r) {
            // Each row reaches the next row's top. The last reaches the text bottom, or has height
            // 0 if it starts below it.
            const double end = r + 1 < tops.size() ? tops[r + 1].first : std::max(textBottom, tops[r].first);
            out.push_back({tops[r].second >= 0 ? xrtNormal : xrtUnusedSpace, tops[r].second, page,
                           std::max(0.0, end - tops[r].first)});
        }
        out.push_back({xrtFooter, -1, page, std::max(0.0, bottomMargin - footerEdge)});
        out.push_back({xrtBottomMargin, -1, page, footerEdge});
        out.push_back({xrtBottomOutside, -1, page, kOutsideRowHeight});
    }
    return out;
}

int TQVDocLayout::PageCount() const
{
    // Draft-view lines have page -1, so the count there is 0.
    if (fDoc.NeedsRecalc())
        return 0;
    int count = 0;
    for (const TQVLineData& line : fLines)
        count = std::max(count, int(line.PageNum));
    return count;
}

int TQVDocLayout::LineFirstWord(int LineID, bool DraftView) const
{
    if (DraftView) {
        if (LineID < 0 || LineID >= int(fLines.size()))
            return LineID < 0 ? -1 : std::max(-1, fDoc.WordCount() - 1);
        return fLines[std::size_t(LineID)].StartWordID;
    }
    if (LineID < 0)
        return -1;
    if (LineID >= int(fLineXRefs.size()))
        return fDoc.WordCount() - 1;
    // In the page view LineID is a row. Frame rows above a page's text go forward to its first
    // text row, and those below go on to the next page's first text row: a footer row plus 6 skips
    // two bottom rows and three top rows.
    int row = LineID;
    switch (fLineXRefs[std::size_t(row)].LineType) {
    case xrtTopOutside:
        row += 3;
        break;
    case xrtTopMargin:
        row += 2;
        break;
    case xrtHeader:
        row += 1;
        break;
    case xrtBottomOutside:
        row += 4;
        break;
    case xrtBottomMargin:
        row += 5;
        break;
    case xrtFooter:
        row += 6;
        break;
    case xrtNormal:
    case xrtUnusedSpace:
        break;
    }
    if (row >= int(fLineXRefs.size()))
        return fDoc.WordCount() - 1;
    const TQVLineXRef& ref = fLineXRefs[std::size_t(row)];
    // On a page with no text rows the target is unused space or another frame row, and this gives
    // -1.
    return ref.LineType == xrtNormal ? fLines[std::size_t(ref.LineDataID)].StartWordID : -1;
}

// Finds the first line holding the word by a linear search, then in the page view the text row
// showing that line. Gives -1 when either is missing.
int TQVDocLayout::LineOfWord(int WordID, bool DraftView) const
{
    auto it = std::find_if(fLines.begin(), fLines.end(), [&](const TQVLineData& line) {
        return line.StartWordID >= 0 && WordID >= line.StartWordID && WordID <= line.EndWordID;
    });
    if (it == fLines.end())
        return -1;
    const int line = int(it - fLines.begin());
    if (DraftView)
        return line;
    for (std::size_t row = 0; row < fLineXRefs.size(); ++row) {
        if (fLineXRefs[row].LineType == xrtNormal && fLineXRefs[row].LineDataID == line)
            return int(row);
    }
    return -1;
}

int TQVDocLayout::WordAtLineXPos(int LineNum, double X, TSizeType SizeType, TInsertionPoint& InsPoint) const
{
    InsPoint = inpNone;
    if (LineNum < 0 || LineNum >= int(fLines.size()) || fLines[std::size_t(LineNum)].StartWordID < 0)
        return -1;
    const TQVLineData& line = fLines[std::size_t(LineNum)];
    // Words are tried from the last back. Example: the previous word spans 100 to 140 and this one
    // starts at 150. X 146, past the midpoint 145, gives this word with the point before it. X 144
    // goes on to the previous word, with the point after it.
    for (int id = line.EndWordID; id >= line.StartWordID; --id) {
        const TWordSizes& sizes = fDoc.Word(id)->Sizes(SizeType);
        if (X > sizes.X + sizes.Total) {
            InsPoint = inpAfterSel;
            return id;
        }
        if (X >= sizes.X) {
            InsPoint = inpNone;
            return id;
        }
        if (id > line.StartWordID) {
            const TWordSizes& previous = fDoc.Word(id - 1)->Sizes(SizeType);
            if (X > (previous.X + previous.Total + sizes.X) / 2) {
                InsPoint = inpBeforeSel;
                return id;
            }
        }
    }
    InsPoint = inpBeforeSel;
    return line.StartWordID;
}

// The same search in output sizes, discarding the insertion point.
int TQVDocLayout::WordAtLineXPos(int LineNum, double X) const
{
    TInsertionPoint point = inpNone;
    return WordAtLineXPos(LineNum, X, stOutput, point);
}

} // namespace qv
