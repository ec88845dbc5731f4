#pragma once

// The layout of a document: its words measured as cells of up to three stacked output lines, the
// cells broken into lines with the paragraph styles' indents, spacing and alignment, the lines
// distributed over pages with paragraph notes and footnotes, the rows of the page view, and hit
// testing. Lengths are pixels at 96 per inch from the page's top left corner. Painting is done
// over these records elsewhere (the render library).

#include "core/documents/layout_lines.h"
#include "core/documents/qv_document.h"

#include <QHash>
#include <vector>

namespace qv {

class TTextMeasuring;
struct TFontFace;

// Points to layout pixels.
double PointsToPixels(double Points);

class TQVDocLayout {
public:
    TQVDocLayout(TQVDocument& Doc, const TTextMeasuring& Measuring);

    TQVDocument& Doc() const { return fDoc; }

    // Measures the words (all with RecalcAll, else those flagged; all of line LineID when it is
    // valid) for a size type, after refreshing the paragraph styles, initial capitals, footnote
    // starts, known words, character numbers and the tones of 一 and 不 (and the links with
    // RefreshLinks), and clears the recalculation flags.
    void RecalculateSizes(bool RecalcAll, int LineID, bool RefreshLinks, double ZoomRatio,
                          TSizeType SizeType);
    // Breaks the words into lines and, outside draft view, pages them and builds the page rows;
    // then computes the link ranges. In draft view the margins are 0 and PageWidth (when not
    // negative) is the width.
    void RefreshLineData(double PageWidth, bool DraftView, TSizeType SizeType);
    // Lays the document out again after an edit of the words FirstWordID..LastWordID (numbered as
    // after the edit), which gained WordDelta words (lost them, when negative) since the last
    // layout; every word the edit changed or inserted lies in that range. Measures the flagged
    // words of the paragraphs that hold the range, breaks only those paragraphs into lines and
    // pages again from the first page that can change until the page starts line up with the old
    // ones. The passes over the words' context that RecalculateSizes runs are run within those
    // paragraphs (the paragraph styles excepted). The lines, pages and rows are those of a full
    // RecalculateSizes and RefreshLineData with the settings of the last one; without a layout to
    // start from, it is such a full layout.
    void RelayoutParagraphs(int FirstWordID, int LastWordID, int WordDelta, double ZoomRatio);
    // Aligns the words of a line in the available width less OutputSpaceAdj.
    void AdjustLineWords(int LineID, TSizeType SizeType, double AvailableSpace, double OutputSpaceAdj);
    // Sets the word each word's link range belongs to from the lines (after ResolveLinks).
    void ComputeLinkRanges(bool IncludeUnresolved);

    const std::vector<TQVLineData>& Lines() const { return fLines; }
    const std::vector<TQVLineXRef>& LineXRefs() const { return fLineXRefs; }
    // The footnote lines placed with a line (footnote paragraphs of its footnote sources).
    const std::vector<int>& FootnotesOf(int LineID) const;
    // The highest page number; 0 while a recalculation is pending.
    int PageCount() const;
    // The page size in layout pixels.
    double PageWidthPx() const;
    double PageHeightPx() const;

    int LineFirstWord(int LineID, bool DraftView) const;
    int LineOfWord(int WordID, bool DraftView) const;
    int WordAtLineXPos(int LineNum, double X, TSizeType SizeType, TInsertionPoint& InsPoint) const;
    int WordAtLineXPos(int LineNum, double X) const;

    // The height the page view gives the outside rows above and below a page.
    static constexpr double kOutsideRowHeight = 20;

private:
    // word_measure.cpp
    // The passes over the words' context that the measuring depends on, in their order.
    void RefreshWordContext(bool RefreshLinks);
    void MeasureWord(int WordID, double ZoomRatio, TSizeType SizeType);
    void UpdateTotalOutputFields(int WordID, TWordSizes& Sizes) const;
    double Width(const QString& Text, const TFontFace& Face, bool Tight, TSizeType SizeType) const;
    double Height(const TFontFace& Face, TSizeType SizeType) const;
    double SpaceAfter(int WordID, double SpaceHeight) const;
    // line_breaking.cpp
    static double ParSpaceAbove(const TQVParStyle& Style);
    void StartLine(std::vector<TQVLineData>& Lines, int FirstLineID, int WordID, const TQVParStyle& Style,
                   bool ParStart, bool PageBreakBefore, double& X) const;
    // The lines of the words FirstWordID..LastWordID, which begin a paragraph and end one, as the
    // lines from FirstLineID on.
    std::vector<TQVLineData> BreakLines(int FirstWordID, int LastWordID, int FirstLineID);
    void AlignLine(const TQVLineData& Line, TSizeType SizeType, double AvailableSpace, double OutputSpaceAdj);
    void AddEmptyDocumentLine();
    // page_breaking.cpp
    struct TPageStart {
        int Line;    // the page's first line
        int Trigger; // the line whose placing ended the page before (-1 for page 1)
    };
    // Where paging after an edit may stop: the page starts before the edit, whose lines from
    // ChangedEnd on (numbered as after the edit) are the old ones moved by LineDelta.
    struct TPageSync {
        std::vector<TPageStart> OldStarts;
        int ChangedEnd;
        int LineDelta;
    };
    struct TPagingEnd {
        int NewPage = -1; // the first page that was not placed again (-1: paging reached the end)
        int OldPage = -1; // its number before
    };
    void PairFootnotes();
    // Pages the lines from the start of page FromPage on; the pages before it stay. With Sync,
    // stops at the first page start after the changed lines that an old page also began at, and
    // renumbers the pages from there.
    TPagingEnd AssignPages(int FromPage, const TPageSync* Sync = nullptr);
    int MoveBackStart(int LineID, int PageStart) const;
    double SpaceAboveAt(int LineID, bool PageTop) const;
    void PlacePage(int Page, int FirstLine, int EndLine);
    void BuildLineXRefs();
    // The rows of the pages FirstPage..EndPage-1, which hold the in-flow lines FirstLine..EndLine-1
    // and their footnotes.
    std::vector<TQVLineXRef> PageRows(int FirstLine, int EndLine, int FirstPage, int EndPage) const;
    const TQVParStyle& LineStyle(int LineID) const;

    struct TMeasureKey {
        QString Text;
        QString FontName;
        double Size;
        bool Bold, Italic, Tight;
        friend bool operator==(const TMeasureKey&, const TMeasureKey&) = default;
    };
    friend size_t qHash(const TMeasureKey& Key, size_t Seed) noexcept;

    TQVDocument& fDoc;
    const TTextMeasuring& fMeasuring;
    std::vector<TQVLineData> fLines;
    std::vector<TQVLineXRef> fLineXRefs;
    std::vector<std::vector<int>> fFootnotes; // per line
    std::vector<bool> fInFlow;                // per line: not placed as a footnote of another line
    // Measured widths: screen widths (every ideograph as wide as 的) and output widths.
    mutable QHash<TMeasureKey, double> fScreenWidths;
    mutable QHash<TMeasureKey, double> fOutputWidths;
    mutable QHash<TMeasureKey, double> fHeights; // per font
    std::vector<TPageStart> fPageStarts;         // per page, from page 1
    // The settings of the last RefreshLineData.
    bool fLaidOut = false;
    bool fDraftView = false;
    TSizeType fSizeType = stScreen;
    double fPageWidth = 0;
    double fMargin = 0;
    double fRightMargin = 0;
    bool fHasLinkRanges = false; // some word belongs to a link range
};

} // namespace qv
