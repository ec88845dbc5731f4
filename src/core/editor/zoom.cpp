/*
 * Keeps zoom within the allowed range, scales layout sizes to the screen's resolution, and derives
 * the zoom that fits a page's width or whole page into the view, along with where a page starts
 * horizontally.
 */
#include "core/editor/zoom.h"

#include <algorithm>
#include <cmath>

namespace qv {

int ClampZoom(int zoom)
{
    return std::clamp(zoom, kMinZoom, kMaxZoom);
}

TScreenPaper ScreenPaper(double LayoutWidth, double LayoutHeight, double ScreenDPI)
{
    const double dpi = ScreenDPI > 0 ? ScreenDPI : 96;
    return {LayoutWidth * dpi / 96, LayoutHeight * dpi / 96};
}

int FitZoom(TZoomModes Mode, int Current, double ViewWidth, double ViewHeight, const TScreenPaper& Paper)
{
    if (Mode == zmNormal || ViewWidth <= kPageViewGap + 20 || Paper.Width <= 0)
        return ClampZoom(Current);
    // E.g. a view 840 wide and paper 800 wide give (840-40)/800*100 = 100; page-width mode then
    // returns 99.
    const double byWidth = std::round((ViewWidth - kPageViewGap) / Paper.Width * 100);
    if (Mode == zmPageWidth)
        return ClampZoom(int(byWidth) - 1);
    if (Paper.Height <= 0 || ViewHeight <= 0)
        return ClampZoom(int(byWidth));
    const double byHeight = std::round(ViewHeight / (Paper.Height + kPageViewGap) * 100);
    return ClampZoom(int(std::min(byWidth, byHeight)));
}

double PageLeft(double ViewWidth, double PageWidth)
{
    return PageWidth < ViewWidth - kPageViewGap ? std::floor((ViewWidth - PageWidth) / 2) : 0;
}

} // namespace qv
