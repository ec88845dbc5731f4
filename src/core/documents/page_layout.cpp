#include "core/documents/page_layout.h"

#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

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
        if (std::abs(width - kPapers[size].Width) <= 0.01 && std::abs(height - kPapers[size].Height) <= 0.01)
            return TQVPaperSizes(size);
    }
    return pgsCustom;
}

namespace {

// The width and height of the paper standing upright.
std::pair<float, float> UprightPaper(const TQVPageLayout& layout)
{
    float width = layout.CustomWidth;
    float height = layout.CustomHeight;
    if (layout.PaperSize != pgsCustom)
        PaperSizeDimensions(layout.PaperSize, width, height);
    return {width, height};
}

} // namespace

float TQVPageLayout::PageWidth() const
{
    const auto [width, height] = UprightPaper(*this);
    return Portrait ? width : height;
}

float TQVPageLayout::PageHeight() const
{
    const auto [width, height] = UprightPaper(*this);
    return Portrait ? height : width;
}

} // namespace qv
