#pragma once

#include "core/services/text_measuring.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>

namespace qv {

// Measures text with the platform's font metrics at 96 pixels per inch. Needs a running
// QGuiApplication. Metrics of the fonts met are cached.
class TQtTextMeasuring final : public TTextMeasuring {
public:
    TQtTextMeasuring();
    double TextWidth(QStringView text, const TFontFace& font) const override;
    TTextMetrics Metrics(const TFontFace& font) const override;
    TGlyphBearings Bearings(QChar ch, const TFontFace& font) const override;

private:
    const QFontMetricsF& MetricsFor(const TFontFace& font) const;

    QImage fDevice; // a paint device of 96 pixels per inch
    mutable QHash<QString, QFontMetricsF> fCache;
};

} // namespace qv
