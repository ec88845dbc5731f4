#pragma once

#include "core/services/font_catalogue.h"

namespace qv {

// The installed font families by character set, from the platform's font database. Needs a running
// QGuiApplication.
class TQtFontCatalogue final : public TFontCatalogue {
public:
    QStringList Families(TFontCharset charset) const override;
};

} // namespace qv
