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
    // valid) for a size type, after refreshing the styles and the tones of 一 and 不 (and the links
    // with RefreshLinks), and clears the recalculation flags.
    void RecalculateSizes(bool RecalcAll, int LineID, bool RefreshLinks, double ZoomRatio,
                          TSizeType SizeType);
    // Breaks the words into lines and, outside draft view, pages them and builds the page rows.
    // In draft view the margins are 0 and PageWidth (when not negative) is the width.
    void RefreshLineData(double PageWidth, bool DraftView, TSizeType SizeType);
    // Aligns the words of a line in the available width less OutputSpaceAdj.
    void AdjustLineWords(int LineID, TSizeType SizeType, double AvailableSpace, double OutputSpaceAdj);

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
    void MeasureWord(int WordID, double ZoomRatio, TSizeType SizeType);
    void UpdateTotalOutputFields(int WordID, TWordSizes& Sizes) const;
    double Width(const QString& Text, const TFontFace& Face, bool Tight, TSizeType SizeType) const;
    double Height(const TFontFace& Face, TSizeType SizeType) const;
    double SpaceAfter(int WordID, double SpaceHeight) const;
    // line_breaking.cpp
    void StartLine(int WordID, const TQVParStyle& Style, bool ParStart, bool PageBreakBefore, double Margin,
                   double RightMargin, double& X);
    void AddEmptyDocumentLine();
    // page_breaking.cpp
    void PairFootnotes();
    void AssignPages();
    int MoveBackStart(int LineID, int PageStart) const;
    void PlacePage(int Page, int FirstLine, int EndLine);
    void BuildLineXRefs();
    const TQVParStyle& LineStyle(int LineID) const;

    struct TMeasureKey {
        QString Text;
        QString FontName;
        double Size;
        bool Bold, Italic, Tight;
        friend bool operator==(const TMeasureKey&, const TMeasureKey&) = default;
    };
    friend size_t qHash(const TMeasureKey& Key, size_t Seed) noexcept;
    struct TMeasured {
        double Width;
        double Height;
    };

    TQVDocument& fDoc;
    const TTextMeasuring& fMeasuring;
    std::vector<TQVLineData> fLines;
    std::vector<TQVLineXRef> fLineXRefs;
    std::vector<std::vector<int>> fFootnotes; // per line
    std::vector<bool> fInFlow;                // per line: not placed as a footnote of another line
    mutable QHash<TMeasureKey, TMeasured> fScreenSizes;
    bool fDraftView = false;
};

} // namespace qv
