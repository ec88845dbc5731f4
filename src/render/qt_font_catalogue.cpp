/*
 * Lists the installed font families for a character set. The set picks a Qt writing system,
 * private families are dropped, and the rest are sorted without regard to case.
 */
#include "render/qt_font_catalogue.h"

#include <QFontDatabase>
#include <algorithm>

namespace qv {

QStringList TQtFontCatalogue::Families(TFontCharset charset) const
{
    // Default keeps the Latin writing system.
    QFontDatabase::WritingSystem system = QFontDatabase::Latin;
    switch (charset) {
    case TFontCharset::Simplified:
        system = QFontDatabase::SimplifiedChinese;
        break;
    case TFontCharset::Traditional:
        system = QFontDatabase::TraditionalChinese;
        break;
    case TFontCharset::Default:
        break;
    }
    QStringList families = QFontDatabase::families(system);
    families.removeIf([](const QString& family) { return QFontDatabase::isPrivateFamily(family); });
    // Case-insensitive, so a family with a lower-case name sorts among the others and not after
    // all upper-case names.
    std::sort(families.begin(), families.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return families;
}

} // namespace qv
