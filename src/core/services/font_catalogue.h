#pragma once

#include <QStringList>
#include <cstdint>
#include <memory>

namespace qv {

// The character sets in which default fonts are chosen: Latin text, simplified characters (the GB2312
// set) and traditional characters (the Big5 set).
enum class TFontCharset { Default, Simplified, Traditional };

// The installed font families, by character set. The program's real catalogue asks the platform's
// font database; a fixed catalogue serves headless runs and tests.
class TFontCatalogue {
public:
    virtual ~TFontCatalogue() = default;
    // The families that can show the character set, sorted by name (ignoring case).
    virtual QStringList Families(TFontCharset charset) const = 0;
};

// A catalogue with given lists.
class TFixedFontCatalogue final : public TFontCatalogue {
public:
    TFixedFontCatalogue() = default;
    TFixedFontCatalogue(QStringList latin, QStringList simplified, QStringList traditional);
    QStringList Families(TFontCharset charset) const override;

private:
    QStringList fLatin;
    QStringList fSimplified;
    QStringList fTraditional;
};

// The process-wide catalogue: an empty fixed one until the program or a test sets another.
void SetFontCatalogue(std::shared_ptr<const TFontCatalogue> catalogue);
const TFontCatalogue& FontCatalogue();
// Rises with every SetFontCatalogue, so that values derived from the catalogue can tell they are stale.
std::uint64_t FontCatalogueGeneration();

} // namespace qv
