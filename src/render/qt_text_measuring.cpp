#include "render/qt_text_measuring.h"

#include "render/canvas_font.h"

namespace qv {

namespace {

constexpr int kDotsPerMeterAt96Dpi = 3780; // 96 / 0.0254, as Qt rounds it back to 96

QString CacheKey(const TQVFont& font)
{
    return font.Name + QLatin1Char('\x1f') + QString::number(static_cast<double>(font.Size)) +
           QLatin1Char('\x1f') + QString::number(font.Style & (cfsBold | cfsItalic));
}

} // namespace

TQtTextMeasuring::TQtTextMeasuring() : fDevice(1, 1, QImage::Format_ARGB32)
{
    fDevice.setDotsPerMeterX(kDotsPerMeterAt96Dpi);
    fDevice.setDotsPerMeterY(kDotsPerMeterAt96Dpi);
}

const QFontMetricsF& TQtTextMeasuring::MetricsFor(const TQVFont& font) const
{
    const QString key = CacheKey(font);
    auto it = fCache.find(key);
    if (it == fCache.end()) {
        it = fCache.insert(key, QFontMetricsF(ToQFont(font), &fDevice));
    }
    return *it;
}

double TQtTextMeasuring::TextWidth(QStringView text, const TQVFont& font) const
{
    return MetricsFor(font).horizontalAdvance(text.toString());
}

TTextMetrics TQtTextMeasuring::Metrics(const TQVFont& font) const
{
    const QFontMetricsF& metrics = MetricsFor(font);
    return {metrics.ascent(), metrics.descent(), metrics.ascent() + metrics.descent()};
}

} // namespace qv
