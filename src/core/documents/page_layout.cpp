/*
 * Maps the paper-size enumeration to names and point dimensions through one table indexed by the
 * enumeration's value. It also keeps a page layout consistent when its paper, margins or
 * orientation change. CustomWidth and CustomHeight hold a size's dimensions whatever the
 * orientation. PageWidth and PageHeight derive the shown width and height from Portrait, and the
 * width and height setters write the matching field. HFPageType picks which of the four header and
 * footer slots a page uses.
 */
#include "core/documents/page_layout.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// 72 points per inch over 25.4 mm per inch, so 210 mm gives about 595.28 points.
constexpr double kPointsPerMm = 72.0 / 25.4;

struct TPaper {
    const char16_t* Name;
    double Width;
    double Height;
};

// In enumeration order; Custom measures as A4.
constexpr TPaper kPapers[] = {
    {u"Custom", 210 * kPointsPerMm, 297 * kPointsPerMm},
    {u"Letter", 612, 792},
    {u"A3", 297 * kPointsPerMm, 420 * kPointsPerMm},
    {u"A4", 210 * kPointsPerMm, 297 * kPointsPerMm},
    {u"A5", 148 * kPointsPerMm, 210 * kPointsPerMm},
    {u"A6", 105 * kPointsPerMm, 148 * kPointsPerMm},
    {u"Phone", 175.4, 282.0},
    {u"Tablet", 370.3, 595.3},
};

} // namespace

void PaperSizeDimensions(TQVPaperSizes size, float& width, float& height)
{
    // Indexing by the enum value relies on the table rows following the enumeration order; a value
    // past pgsLargeTab takes A4's dimensions here but Custom's name in PaperSizeName.
    const TPaper& paper = kPapers[size <= pgsLargeTab ? size : pgsA4];
    width = float(paper.Width);
    height = float(paper.Height);
}

QString PaperSizeName(TQVPaperSizes size)
{
    return QString::fromUtf16(kPapers[size <= pgsLargeTab ? size : pgsCustom].Name);
}

TQVPaperSizes PaperSizeFromName(QStringView name)
{
    name = name.trimmed();
    // Checked before the loop because the table only holds "Tablet" for pgsLargeTab; after
    // trimming, " Large Tablet " also matches.
    if (name.compare(u"large tablet", Qt::CaseInsensitive) == 0)
        return pgsLargeTab;
    for (int size = pgsCustom; size <= pgsLargeTab; ++size) {
        if (name.compare(kPapers[size].Name, Qt::CaseInsensitive) == 0)
            return TQVPaperSizes(size);
    }
    return pgsCustom;
}

TQVPaperSizes MatchPaperSize(float width, float height)
{
    for (int size = pgsCustom; size <= pgsLargeTab; ++size) {
        // The 0.01-point tolerance absorbs the rounding of dimensions stored as float; the first
        // matching row in table order wins.
        if (std::abs(width - kPapers[size].Width) <= 0.01 && std::abs(height - kPapers[size].Height) <= 0.01)
            return TQVPaperSizes(size);
    }
    return pgsCustom;
}

float TQVPageLayout::PageWidth() const
{
    // Example: stored 595.28 by 841.89 gives a width of 841.89 in landscape, whichever field holds
    // which value.
    return Portrait ? std::min(CustomWidth, CustomHeight) : std::max(CustomWidth, CustomHeight);
}

float TQVPageLayout::PageHeight() const
{
    return Portrait ? std::max(CustomWidth, CustomHeight) : std::min(CustomWidth, CustomHeight);
}

namespace {

// The margin every side gets when a named size is chosen.
float SizeMargin(TQVPaperSizes size)
{
    switch (size) {
    case pgsLetter:
    case pgsA4:
        return 72;
    case pgsA3:
        return 144;
    case pgsA5:
        return 48;
    case pgsA6:
        return 36;
    case pgsPhone:
    case pgsLargeTab:
        return 4;
    case pgsCustom:
        break;
    }
    // Custom, and any value not listed, gets 2, which SetPaperSize turns into 10-point top and
    // bottom margins.
    return 2;
}

bool IsOfficeSize(TQVPaperSizes size)
{
    return size == pgsA4 || size == pgsLetter;
}

} // namespace

bool TQVPageLayout::SetPaperSize(TQVPaperSizes Value)
{
    if (Value > pgsLargeTab || Value == PaperSize)
        return false;
    const TQVPaperSizes old = PaperSize;
    PaperSize = Value;
    PaperSizeDimensions(Value, CustomWidth, CustomHeight);
    // Switching between A4 and Letter keeps the current margins; only the dimensions change.
    if (IsOfficeSize(old) && IsOfficeSize(Value))
        return true;
    const float margin = SizeMargin(Value);
    MarginLeft = margin;
    MarginRight = margin;
    // Example: A5 gives 48 on all sides and header and footer 24 from the edge; Phone gives 4 left
    // and right, 12 top and bottom, and 4 from the edge.
    if (margin <= 28) {
        MarginTop = margin + 8;
        MarginBottom = margin + 8;
        HeaderFromEdge = margin;
        FooterFromEdge = margin;
    } else {
        MarginTop = margin;
        MarginBottom = margin;
        HeaderFromEdge = margin / 2;
        FooterFromEdge = margin / 2;
    }
    return true;
}

void TQVPageLayout::SetPaperWidth(float Value)
{
    if (PaperSize == pgsCustom)
        (Portrait ? CustomWidth : CustomHeight) = std::max(Value, 1.0f);
}

void TQVPageLayout::SetPaperHeight(float Value)
{
    if (PaperSize == pgsCustom)
        (Portrait ? CustomHeight : CustomWidth) = std::max(Value, 1.0f);
}

void TQVPageLayout::SetMargins(float Top, float Bottom, float Left, float Right)
{
    MarginTop = std::max(Top, 0.0f);
    MarginBottom = std::max(Bottom, 0.0f);
    MarginLeft = std::max(Left, 0.0f);
    MarginRight = std::max(Right, 0.0f);
}

void TQVPageLayout::SetHeaderFromEdge(float Value)
{
    HeaderFromEdge = std::max(Value, 0.0f);
}

void TQVPageLayout::SetFooterFromEdge(float Value)
{
    FooterFromEdge = std::max(Value, 0.0f);
}

float TQVPageLayout::LeftMarginOf(int PageNumber) const
{
    // Example: with MarginLeft 72, MarginRight 36 and mirroring on, page 2 gets a left margin of
    // 36 and page 3 gets 72.
    return MirrorMargins && PageNumber % 2 == 0 ? MarginRight : MarginLeft;
}

float TQVPageLayout::RightMarginOf(int PageNumber) const
{
    return MirrorMargins && PageNumber % 2 == 0 ? MarginLeft : MarginRight;
}

int HFPageType(const TQVPageLayout& Layout, int PageNumber)
{
    // The tests run in order, so page 1 with a distinct first page gets 0 even when odd and even
    // differ; page 2 with only odd and even differing gets 3.
    if (PageNumber == 1 && Layout.HeadFootDiffFirst)
        return 0;
    if (PageNumber == 2 && Layout.HeadFootDiffSecond)
        return 1;
    if (PageNumber % 2 == 0 && Layout.HeadFootDiffOddEven)
        return 3;
    return 2;
}

} // namespace qv
