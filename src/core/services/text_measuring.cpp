/*
 * Implements the font-free measurer, whose fixed figures all derive from the font size in pixels.
 */
#include "core/services/text_measuring.h"

namespace qv {

namespace {

double EmPixels(const TFontFace& font)
{
    // 12 points gives 12 × 96 / 72 = 16 pixels per em.
    return (font.Size > 0 ? font.Size : 12.0) * 96.0 / 72.0;
}

bool IsWide(char16_t ch)
{
    return ch >= 0x2E80;
}

bool IsWidePunctuation(char16_t ch)
{
    return (ch >= 0x3000 && ch <= 0x303F) || (ch >= 0xFF01 && ch <= 0xFF0F) || (ch >= 0xFF1A && ch <= 0xFF1F);
}

} // namespace

double TFixedTextMeasuring::TextWidth(QStringView text, const TFontFace& font) const
{
    const double em = EmPixels(font);
    double width = 0;
    for (const QChar ch : text) {
        // A surrogate pair counts once: the high half adds a full em and the low half is skipped.
        if (ch.isLowSurrogate())
            continue;
        width += ch.isHighSurrogate() || IsWide(ch.unicode()) ? em : ch == u' ' ? em / 4 : em / 2;
    }
    return width;
}

TTextMetrics TFixedTextMeasuring::Metrics(const TFontFace& font) const
{
    const double em = EmPixels(font);
    return {0.8 * em, 0.2 * em, em};
}

TGlyphBearings TFixedTextMeasuring::Bearings(QChar ch, const TFontFace& font) const
{
    if (!IsWidePunctuation(ch.unicode()))
        return {};
    const double em = EmPixels(font);
    // At 16 pixels per em the bearings are 2 left and 6 right.
    return {em / 8, 3 * em / 8};
}

} // namespace qv
