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

// The empty space of a glyph left and right of its ink, in pixels at 96 per inch (negative when the
// ink reaches beyond the advance).
struct TGlyphBearings {
    double Left = 0;
    double Right = 0;
};

// Measures text in a font face for the layout, in pixels at 96 per inch (the font's size is in points).
// The program's implementation asks the platform's font metrics; the core only sees this interface.
class TTextMeasuring {
public:
    virtual ~TTextMeasuring() = default;
    // The advance width of the text drawn in the font's name, size, bold and italic.
    virtual double TextWidth(QStringView text, const TFontFace& font) const = 0;
    virtual TTextMetrics Metrics(const TFontFace& font) const = 0;
    // The bearings of one character; a measurer that does not know them gives none.
    virtual TGlyphBearings Bearings(QChar /*ch*/, const TFontFace& /*font*/) const { return {}; }
};

// A measurer that needs no fonts and gives the same figures everywhere, for checks of the layout.
// With E = the size in pixels (points x 96/72, 12 points when the size is not above 0): a CJK
// ideograph, a full-width form and any character from U+2E80 up is E wide, a space E/4, any other
// character E/2; ascent is 0.8 E, descent 0.2 E. Bold and italic change nothing. Full-width
// punctuation (U+3000..U+303F, U+FF01..U+FF0F, U+FF1A..U+FF1F) has its ink in its left half:
// bearings E/8 left and 3E/8 right.
class TFixedTextMeasuring final : public TTextMeasuring {
public:
    double TextWidth(QStringView text, const TFontFace& font) const override;
    TTextMetrics Metrics(const TFontFace& font) const override;
    TGlyphBearings Bearings(QChar ch, const TFontFace& font) const override;
};

} // namespace qv
