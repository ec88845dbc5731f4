// Laying a document out again after an edit: only the paragraphs of the edit are broken into lines
// again, and paging starts again at the first page that can change and stops where the page starts
// meet the old ones. The link ranges follow the lines.

#include "core/documents/doc_analysis.h"
#include "core/documents/doc_layout.h"

#include <algorithm>

namespace qv {

namespace {

int ParagraphEnd(const TQVDocument& Doc, int WordID)
{
    while (WordID < Doc.WordCount() - 1 && !Doc.Word(WordID)->EndParagraph())
        ++WordID;
    return WordID;
}

template <typename T> void Splice(std::vector<T>& Items, int First, int End, std::vector<T> Replacement)
{
    const int kept = std::min(End - First, int(Replacement.size()));
    std::move(Replacement.begin(), Replacement.begin() + kept, Items.begin() + First);
    if (kept < End - First)
        Items.erase(Items.begin() + First + kept, Items.begin() + End);
    else
        Items.insert(Items.begin() + End, std::make_move_iterator(Replacement.begin() + kept),
                     std::make_move_iterator(Replacement.end()));
}

} // namespace

void TQVDocLayout::ComputeLinkRanges(bool IncludeUnresolved)
{
    fHasLinkRanges = fDoc.Analysis().ComputeLinkRanges(fDoc, fLines, IncludeUnresolved);
    fDoc.SetLinkRangesChanged(false);
}

void TQVDocLayout::RelayoutParagraphs(int FirstWordID, int LastWordID, int WordDelta, double ZoomRatio)
{
    const int count = fDoc.WordCount();
    const int oldCount = count - WordDelta;
    const auto fullLayout = [&] {
        RecalculateSizes(false, -1, false, ZoomRatio, fSizeType);
        RefreshLineData(fDraftView ? fPageWidth : -1, fDraftView, fSizeType);
    };
    if (!fLaidOut || count == 0 || oldCount <= 0 || fLines.empty() || fLines.front().StartWordID < 0 ||
        FirstWordID < 0 || LastWordID < FirstWordID || LastWordID >= count) {
        fullLayout();
        return;
    }
    // The old line that holds an old word.
    const auto lineOf = [&](int word) {
        auto it = std::upper_bound(fLines.begin(), fLines.end(), word,
                                   [](int w, const TQVLineData& line) { return w < line.StartWordID; });
        return int(it - fLines.begin()) - 1;
    };
    // The paragraphs of the edit, first..last after it; their old lines firstLine..lastLine. When
    // the edit ended a paragraph, the old paragraph reached further: so do the new ones.
    const int first = fDoc.ParagraphStartOf(FirstWordID);
    int last = ParagraphEnd(fDoc, LastWordID);
    const int firstLine = lineOf(first);
    if (firstLine < 0 || fLines[std::size_t(firstLine)].StartWordID != first) {
        fullLayout();
        return;
    }
    int lastLine = 0;
    const auto matchOldLines = [&] {
        for (;;) {
            const int oldLast = last - WordDelta;
            if (oldLast < first || oldLast >= oldCount)
                return false;
            lastLine = lineOf(oldLast);
            while (lastLine + 1 < int(fLines.size()) && !fLines[std::size_t(lastLine)].EndOfParagraph)
                ++lastLine;
            const int oldEnd = fLines[std::size_t(lastLine)].EndWordID;
            if (oldEnd == oldLast)
                return true;
            if (oldEnd + WordDelta >= count)
                return false;
            last = ParagraphEnd(fDoc, oldEnd + WordDelta);
        }
    };
    // The words' context as the full measuring refreshes it, within the paragraphs; initial
    // capitals may reach into the paragraphs after them.
    TQVDocAnalysis& analysis = fDoc.Analysis();
    for (;;) {
        if (!matchOldLines()) {
            fullLayout();
            return;
        }
        const int reached = analysis.CalcInitialCapitals(fDoc, first, last);
        if (reached <= last)
            break;
        last = ParagraphEnd(fDoc, reached);
    }
    analysis.CalcFootnoteStarts(fDoc, first, last);
    analysis.RefreshKnownWords(fDoc, first, last);
    analysis.RefreshCharNums(fDoc, first, last);
    analysis.AdjustYiBuTones(fDoc, first, last, false);

    for (int id = first; id <= last; ++id) {
        TQVWord& word = *fDoc.Word(id);
        if (word.NeedsRecalc() || !word.HasSizes(fSizeType))
            MeasureWord(id, ZoomRatio, fSizeType);
        word.ClearRecalcFlag();
    }
    fDoc.SetNeedsRecalc(false);
    std::vector<TQVLineData> region = BreakLines(first, last, firstLine);
    const int regionSize = int(region.size());
    const int lineDelta = regionSize - (lastLine - firstLine + 1);

    // Footnotes are paired over the whole document: an edit that may change the pairing pages
    // everything again.
    bool notes = false;
    for (int i = firstLine; i <= lastLine; ++i)
        notes = notes || !fInFlow[std::size_t(i)] || !fFootnotes[std::size_t(i)].empty();
    for (const TQVLineData& line : region)
        notes = notes || line.ParType == cptFootnote;
    for (int id = first; id <= last && !notes; ++id)
        notes = fDoc.Word(id)->FootnoteSource();
    bool links = fHasLinkRanges || fDoc.LinkRangesChanged();
    for (int id = first; id <= last && !links; ++id)
        links = fDoc.Word(id)->NamedRange()._LinkWordID >= 0;

    Splice(fLines, firstLine, lastLine + 1, std::move(region));
    Splice(fFootnotes, firstLine, lastLine + 1, std::vector<std::vector<int>>(std::size_t(regionSize)));
    Splice(fInFlow, firstLine, lastLine + 1, std::vector<bool>(std::size_t(regionSize), true));
    const int regionEnd = firstLine + regionSize;
    const auto shiftLine = [&](auto& id) {
        if (id > lastLine)
            id += lineDelta;
    };
    for (int i = 0; i < int(fLines.size()); ++i) {
        if (i >= firstLine && i < regionEnd)
            continue;
        TQVLineData& line = fLines[std::size_t(i)];
        if (i >= regionEnd) {
            line.StartWordID += WordDelta;
            line.EndWordID += WordDelta;
            line.ParFirstLine += lineDelta;
        }
        if (line.FirstFootnote >= 0) {
            shiftLine(line.FirstFootnote);
            shiftLine(line.LastFootnote);
            for (int& note : fFootnotes[std::size_t(i)])
                shiftLine(note);
        }
    }
    // The paragraph after the edit may now begin a page.
    if (regionEnd < int(fLines.size())) {
        TQVLineData& next = fLines[std::size_t(regionEnd)];
        next.AtTopmargin =
            fDoc.Word(last)->InsertPageBreak() || fDoc.GetWordParStyle(next.StartWordID).PageBreakBefore;
    }

    if (!fDraftView && notes) {
        fFootnotes.assign(fLines.size(), {});
        fInFlow.assign(fLines.size(), true);
        for (int i = 0; i < int(fLines.size()); ++i) {
            TQVLineData& line = fLines[std::size_t(i)];
            line.ParType = LineStyle(i).GetRealParType(fDoc.fNotesAtPageBottom);
            line.FirstFootnote = line.LastFootnote = -1;
        }
        PairFootnotes();
        fPageStarts.clear();
        AssignPages(1);
        BuildLineXRefs();
    } else if (!fDraftView) {
        // Paging starts again at the last page whose start, and every start before it, was
        // decided by lines before the edit.
        int fromPage = 1;
        while (fromPage < int(fPageStarts.size()) && fPageStarts[std::size_t(fromPage)].Trigger < firstLine)
            ++fromPage;
        const auto pageRow = [&](int page) {
            return int(std::lower_bound(fLineXRefs.begin(), fLineXRefs.end(), page,
                                        [](const TQVLineXRef& row, int p) { return row.PageNumber < p; }) -
                       fLineXRefs.begin());
        };
        const int firstRow = pageRow(fromPage);
        const TPageSync sync{fPageStarts, regionEnd, lineDelta};
        const TPagingEnd end = AssignPages(fromPage, &sync);
        const int fromLine = fPageStarts[std::size_t(fromPage - 1)].Line;
        if (end.NewPage < 0) {
            fLineXRefs.resize(std::size_t(firstRow));
            const std::vector<TQVLineXRef> rows =
                PageRows(fromLine, int(fLines.size()), fromPage, int(fPageStarts.size()) + 1);
            fLineXRefs.insert(fLineXRefs.end(), rows.begin(), rows.end());
        } else {
            const int oldRow = pageRow(end.OldPage);
            for (auto row = fLineXRefs.begin() + oldRow; row != fLineXRefs.end(); ++row) {
                row->PageNumber += end.NewPage - end.OldPage;
                if (row->LineDataID >= 0)
                    row->LineDataID += lineDelta;
            }
            Splice(fLineXRefs, firstRow, oldRow,
                   PageRows(fromLine, fPageStarts[std::size_t(end.NewPage - 1)].Line, fromPage, end.NewPage));
        }
    }
    if (links)
        ComputeLinkRanges(false);
}

} // namespace qv
