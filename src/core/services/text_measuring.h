#pragma once

#include "core/settings/qv_font.h"

#include <QStringView>

namespace qv {

// Vertical metrics of a font, in pixels at 96 per inch.
struct TTextMetrics {
    double fAscent = 0;
    double fDescent = 0;
    double fHeight = 0; // ascent + descent
};

// Measures text in a TQVFont for the layout, in pixels at 96 per inch (the font's size is in points).
// The program's implementation asks the platform's font metrics; the core only sees this interface.
class TTextMeasuring {
public:
    virtual ~TTextMeasuring() = default;
    // The advance width of the text drawn in the font's name, size, bold and italic.
    virtual double TextWidth(QStringView text, const TQVFont& font) const = 0;
    virtual TTextMetrics Metrics(const TQVFont& font) const = 0;
};

} // namespace qv
