#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>
#include <optional>
#include <utility>

// Arithmetic of the look-up window's layout: the results grid's row layout and heights, the
// speaker icon, the default window sizes and the tiling of the window beside the target's.
namespace qv {

inline constexpr int kDesignDpi = 96;

// The results layout: 1 one line per word, 2 two lines (characters and romanization, then the
// definitions). The setting 1 or 2 stands; otherwise 1 when the grid is at least 400 pixels wide.
int ChooseResultsLayout(int dictionaryLayoutSetting, int gridWidthPixels);

// Line heights at 96 pixels per inch, as measured in the display fonts.
struct TResultLineHeights {
    double Chars = 0; // "一" in the characters font (the larger of the two when both sets show)
    double Rom = 0;   // "gh" in the romanization font
    double Def1 = 0;  // "gh" in the first definition font
    double Def2 = 0;  // "gh" in the second definition font (0 when no second language shows)
};
// The height of a results row in screen pixels: layout 2 takes the first line (characters or
// romanization, the larger) and the definition line together, layout 1 the largest of them.
int ResultRowHeight(const TResultLineHeights& heights, int layout, int screenDpi);

// The speaker icon's size in pixels for a characters font of `chinFontPoints`: the size × 1.17
// scaled to the screen; above 20 gives 24, above 28 gives 32, above 36 gives 48, else 16.
int SpeakerIconSize(double chinFontPoints, int screenDpi);

// A length in pixels at 96 per inch as screen pixels.
int ScaleFromDesignDpi(int pixels, int screenDpi);

// "Restore Default Size": the window's size and its bottom split at the screen's DPI.
struct TDefaultWindowSize {
    QSize Size;
    int BottomSplit = 0;
};
TDefaultWindowSize DefaultWindowSize(bool miniView, int screenDpi);

// The window's rectangle at start on a screen's work area. A saved rectangle keeps its size cut to
// the work area and is moved onto it where it lies partly off it. With nothing saved the window
// shows a useful list and results: at least the default size, half the work area's width and two
// thirds of its height, never more than the work area, centred.
QRect StartWindowRect(const QRect& workArea, const std::optional<QRect>& saved, const QSize& defaultSize);

// Tiling: the work area split in halves, top and bottom for positions 0 (the program at the top)
// and 2 (at the bottom), left and right for 1 (at the left) and 3 (at the right). The invisible
// frame margins around windows are added to both rectangles so that the visible frames meet.
// First the program's rectangle, then the target's. An unknown position gives empty rectangles.
std::pair<QRect, QRect> TileRects(const QRect& workArea, int position, const QMargins& invisibleFrame);

} // namespace qv
