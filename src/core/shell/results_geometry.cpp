/*
 * Computes the results grid's layout and the window geometry from sizes in design pixels and the
 * screen's DPI. It covers the one- or two-line row layout, row heights, the speaker icon size,
 * default window sizes, splitting a work area for two tiled windows, and the start rectangle kept
 * inside the work area.
 */
#include "core/shell/results_geometry.h"

#include <algorithm>
#include <cmath>

namespace qv {

int ChooseResultsLayout(int dictionaryLayoutSetting, int gridWidthPixels)
{
    // Settings 1 and 2 force a layout. Any other value chooses by width: 400 pixels or more gives
    // one line, less gives two.
    if (dictionaryLayoutSetting == 1 || dictionaryLayoutSetting == 2)
        return dictionaryLayoutSetting;
    return gridWidthPixels >= 400 ? 1 : 2;
}

int ScaleFromDesignDpi(int pixels, int screenDpi)
{
    // The result is rounded to the nearest pixel. When the screen DPI equals kDesignDpi, the value
    // is unchanged.
    return int(std::lround(double(pixels) * screenDpi / kDesignDpi));
}

int ResultRowHeight(const TResultLineHeights& heights, int layout, int screenDpi)
{
    const double first = std::max(heights.Chars, heights.Rom);
    const double defs = std::max(heights.Def1, heights.Def2);
    // The two-line layout stacks the definitions below the characters. The one-line layout takes
    // the taller of the two.
    const double height = layout == 2 ? first + defs : std::max(first, defs);
    // Rounds up, so text is never clipped by a row that is a fraction too short.
    return int(std::ceil(height * screenDpi / kDesignDpi));
}

int SpeakerIconSize(double chinFontPoints, int screenDpi)
{
    const double size = chinFontPoints * 1.17 * screenDpi / kDesignDpi;
    if (size > 36)
        return 48;
    if (size > 28)
        return 32;
    if (size > 20)
        return 24;
    return 16;
}

TDefaultWindowSize DefaultWindowSize(bool miniView, int screenDpi)
{
    const int width = miniView ? 410 : 676;
    const int height = miniView ? 250 : 369;
    const int split = miniView ? 100 : 170;
    return {QSize(ScaleFromDesignDpi(width, screenDpi), ScaleFromDesignDpi(height, screenDpi)),
            ScaleFromDesignDpi(split, screenDpi)};
}

std::pair<QRect, QRect> TileRects(const QRect& workArea, int position, const QMargins& invisibleFrame)
{
    QRect first = workArea;
    QRect second = workArea;
    const int halfHeight = workArea.height() / 2;
    const int halfWidth = workArea.width() / 2;
    // Positions 0 and 2 split the area into top and bottom halves, and 1 and 3 into left and right
    // halves. With an odd size, the second half gets the extra pixel.
    switch (position) {
    case 0:
    case 2:
        first.setHeight(halfHeight);
        second.setTop(workArea.top() + halfHeight);
        break;
    case 1:
    case 3:
        first.setWidth(halfWidth);
        second.setLeft(workArea.left() + halfWidth);
        break;
    default:
        return {};
    }
    // Positions 2 and 3 put the first window in the bottom or right half.
    if (position >= 2)
        std::swap(first, second);
    // Adding QMargins grows each rectangle by the invisible frame on every side.
    return {first + invisibleFrame, second + invisibleFrame};
}

QRect StartWindowRect(const QRect& workArea, const std::optional<QRect>& saved, const QSize& defaultSize)
{
    // With no work area, the saved rectangle is used as it is, or the default size at the origin.
    if (workArea.isEmpty())
        return saved.value_or(QRect(QPoint(), defaultSize));
    QRect rect;
    if (saved && saved->isValid()) {
        rect = *saved;
    } else {
        // Without a saved rectangle, the window takes at least half the work area's width and two
        // thirds of its height, centred.
        rect.setSize(QSize(std::max(defaultSize.width(), workArea.width() / 2),
                           std::max(defaultSize.height(), workArea.height() * 2 / 3)));
        rect.moveCenter(workArea.center());
    }
    rect.setSize(rect.size().boundedTo(workArea.size()));
    // Shrinks the window first so the clamp range is valid. The +1 is needed because QRect's right
    // and bottom are inclusive.
    rect.moveLeft(std::clamp(rect.left(), workArea.left(), workArea.right() + 1 - rect.width()));
    rect.moveTop(std::clamp(rect.top(), workArea.top(), workArea.bottom() + 1 - rect.height()));
    return rect;
}

} // namespace qv
