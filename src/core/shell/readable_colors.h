#pragma once

#include "core/settings/colors.h"

#include <initializer_list>

// Colours of the settings shown on the palette in force: a colour that does not stand out from
// the background (a dark blue on a dark palette) is lightened or darkened until it does, so the
// settings' colours stay as they are wherever they are readable.
namespace qv {

// The contrast ratio of two plain colours, from 1 (the same) to 21 (black on white).
double ContrastRatio(TColor a, TColor b);

// The least contrast at which text counts as readable.
inline constexpr double kReadableContrast = 4.5;

// `color` when it is readable on every one of `backgrounds`; otherwise the colour mixed with
// white (on dark backgrounds) or black (on light ones) in steps until it is. Automatic and None
// are returned as they are.
TColor ReadableColor(TColor color, std::initializer_list<TColor> backgrounds);

} // namespace qv
