#pragma once

#include <QString>
#include <QStringView>

namespace qv {

// What measuring needs of a font: its name, size in points (0 or less: the platform's default
// size), bold and italic.
struct TFontFace {
    QString Name;
    double Size = 0;
    bool Bold = false;
    bool Italic = false;
};

// Vertical metrics of a font, in pixels at 96 per inch.
struct TTextMetrics {
    double Ascent = 0;
    double Descent = 0;
    double Height = 0; // ascent + descent
};

// Measures text in a font face for the layout, in pixels at 96 per inch (the font's size is in points).
// The program's implementation asks the platform's font metrics; the core only sees this interface.
class TTextMeasuring {
public:
    virtual ~TTextMeasuring() = default;
    // The advance width of the text drawn in the font's name, size, bold and italic.
    virtual double TextWidth(QStringView text, const TFontFace& font) const = 0;
    virtual TTextMetrics Metrics(const TFontFace& font) const = 0;
};

} // namespace qv
