/*
 * Measures contrast between colours with the sRGB relative-luminance formula used by WCAG. A
 * colour that falls below the readable ratio on any of the given backgrounds is mixed in 10% steps
 * towards white or black until it passes.
 */
#include "core/shell/readable_colors.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

double Channel(TColor color, int shift)
{
    const double value = double((color >> shift) & 0xFF) / 255.0;
    // Converts one 0-255 channel to linear light. Small values are scaled linearly, and the rest
    // go through the 2.4 power curve.
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double Luminance(TColor color)
{
    // The low byte is weighted as red and the third byte as blue. The top byte never counts.
    return 0.2126 * Channel(color, 0) + 0.7152 * Channel(color, 8) + 0.0722 * Channel(color, 16);
}

TColor Mix(TColor color, TColor toward, double amount)
{
    TColor mixed = 0;
    for (const int shift : {0, 8, 16}) {
        const double from = double((color >> shift) & 0xFF);
        const double to = double((toward >> shift) & 0xFF);
        // Each channel is rounded to the nearest integer: mixing 0 towards 255 by 0.3 gives 76.5,
        // which rounds to 77.
        mixed |= TColor(std::lround(from + (to - from) * amount)) << shift;
    }
    return mixed;
}

double LeastContrast(TColor color, std::initializer_list<TColor> backgrounds)
{
    // Starts at 21, the highest possible ratio, so an empty list answers 21.
    double least = 21;
    for (const TColor background : backgrounds)
        least = std::min(least, ContrastRatio(color, background));
    return least;
}

} // namespace

double ContrastRatio(TColor a, TColor b)
{
    const double la = Luminance(a & 0xFFFFFF);
    const double lb = Luminance(b & 0xFFFFFF);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TColor ReadableColor(TColor color, std::initializer_list<TColor> backgrounds)
{
    // Automatic and None are special values, not real colours, so they pass through unchanged, as
    // does a call with no backgrounds.
    if (color == kColorAutomatic || color == kColorNone || backgrounds.size() == 0)
        return color;
    const TColor plain = ResolveColor(color) & 0xFFFFFF;
    // When the colour is already readable, the original value is returned rather than the resolved
    // one.
    if (LeastContrast(plain, backgrounds) >= kReadableContrast)
        return color;
    double darkest = 1;
    for (const TColor background : backgrounds)
        darkest = std::min(darkest, Luminance(ResolveColor(background) & 0xFFFFFF));
    // The decision rests on the darkest background alone. If any background's luminance is below
    // 0.18, the colour moves towards white even when other backgrounds are light.
    const TColor toward = darkest < 0.18 ? 0xFFFFFF : 0x000000;
    TColor mixed = plain;
    // There are at most ten steps, each mixing 10% more from the original colour. Step 10 is pure
    // white or black, and that is returned even if it still misses the ratio.
    for (int step = 1; step <= 10 && LeastContrast(mixed, backgrounds) < kReadableContrast; ++step)
        mixed = Mix(plain, toward, step / 10.0);
    return mixed;
}

} // namespace qv
