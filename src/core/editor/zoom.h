#pragma once

// The page view's zoom: the document's preview zoom in percent, the zoom mode the window keeps,
// and the fitting of a page into the view. Every length here is in screen pixels.

#include <cstdint>

namespace qv {

enum TZoomModes : std::uint8_t { zmNormal, zmPageWidth, zmWholePage };

inline constexpr int kMinZoom = 10;
inline constexpr int kMaxZoom = 400;
inline constexpr int kZoomStep = 5;
// The room the print view keeps around a page (side margins together, and above and below).
inline constexpr double kPageViewGap = 40;
// The fixed choices of the zoom menu.
inline constexpr int kZoomChoices[] = {50, 75, 100, 125, 150, 200, 400};

[[nodiscard]] int ClampZoom(int zoom);
[[nodiscard]] inline int ZoomIn(int zoom)
{
    return ClampZoom(zoom + kZoomStep);
}
[[nodiscard]] inline int ZoomOut(int zoom)
{
    return ClampZoom(zoom - kZoomStep);
}

// The paper size of a page at 100 % in screen pixels: the layout's pixels (96 per inch) at the
// screen's resolution.
struct TScreenPaper {
    double Width = 0;
    double Height = 0;
};
[[nodiscard]] TScreenPaper ScreenPaper(double LayoutWidth, double LayoutHeight, double ScreenDPI);

// The zoom a mode gives in a view of the given size (the current zoom for zmNormal, for a view
// too small to fit into, or for a paper without size), always within 10..400.
[[nodiscard]] int FitZoom(TZoomModes Mode, int Current, double ViewWidth, double ViewHeight,
                          const TScreenPaper& Paper);

// The left edge of a page of the given width: centred when it is more than the gap narrower than
// the view, else at the view's edge.
[[nodiscard]] double PageLeft(double ViewWidth, double PageWidth);

} // namespace qv
