/*
 * Measures text for layout with Qt font metrics on a 1×1 image set to 96 dpi, so results do not
 * depend on the screen. MetricsFor builds the metrics of a face on first use and caches them under
 * a key made of its name, size and style. Every measuring method goes through that cache.
 */
#include "render/qt_text_measuring.h"

namespace qv {

namespace {

constexpr int kDotsPerMeterAt96Dpi = 3780; // 96 / 0.0254, as Qt rounds it back to 96

// The fields are joined by the unit separator. The style is folded into one digit: bold 1, italic
// 2, both 3.
QString CacheKey(const TFontFace& font)
{
    return font.Name + QLatin1Char('\x1f') + QString::number(font.Size) + QLatin1Char('\x1f') +
           QString::number(int(font.Bold) + 2 * int(font.Italic));
}

QFont ToQFont(const TFontFace& face)
{
    QFont result(face.Name);
    if (face.Size > 0) {
        result.setPointSizeF(face.Size);
    }
    result.setBold(face.Bold);
    result.setItalic(face.Italic);
    return result;
}

} // namespace

TQtTextMeasuring::TQtTextMeasuring() : fDevice(1, 1, QImage::Format_ARGB32)
{
    fDevice.setDotsPerMeterX(kDotsPerMeterAt96Dpi);
    fDevice.setDotsPerMeterY(kDotsPerMeterAt96Dpi);
}

const QFontMetricsF& TQtTextMeasuring::MetricsFor(const TFontFace& font) const
{
    const QString key = CacheKey(font);
    auto it = fCache.find(key);
    if (it == fCache.end()) {
        // Built against the image, so the measurements use its 96 dpi and not a screen's.
        it = fCache.insert(key, QFontMetricsF(ToQFont(font), &fDevice));
    }
    return *it;
}

double TQtTextMeasuring::TextWidth(QStringView text, const TFontFace& font) const
{
    return MetricsFor(font).horizontalAdvance(text.toString());
}

TTextMetrics TQtTextMeasuring::Metrics(const TFontFace& font) const
{
    const QFontMetricsF& metrics = MetricsFor(font);
    // The height is ascent plus descent; leading is not included.
    return {metrics.ascent(), metrics.descent(), metrics.ascent() + metrics.descent()};
}

TGlyphBearings TQtTextMeasuring::Bearings(QChar ch, const TFontFace& font) const
{
    const QFontMetricsF& metrics = MetricsFor(font);
    return {metrics.leftBearing(ch), metrics.rightBearing(ch)};
}

} // namespace qv
