/*
 * Holds the process-wide font catalogue behind a shared pointer together with a generation
 * counter, and implements the fixed catalogue. Setting a catalogue always bumps the generation, so
 * values built from an older catalogue can notice the change. A null catalogue is replaced by an
 * empty fixed one, so FontCatalogue() never dereferences null.
 */
#include "core/services/font_catalogue.h"

#include <algorithm>

namespace qv {

namespace {

QStringList Sorted(QStringList names)
{
    // The case-insensitive order puts "arial" before "Batang", which a plain compare would
    // reverse.
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return names;
}

struct TCatalogueSlot {
    std::shared_ptr<const TFontCatalogue> Catalogue = std::make_shared<TFixedFontCatalogue>();
    std::uint64_t Generation = 0;
};

TCatalogueSlot& Slot()
{
    static TCatalogueSlot slot;
    return slot;
}

} // namespace

TFixedFontCatalogue::TFixedFontCatalogue(QStringList latin, QStringList simplified, QStringList traditional)
    : fLatin(Sorted(std::move(latin))), fSimplified(Sorted(std::move(simplified))),
      fTraditional(Sorted(std::move(traditional)))
{
}

QStringList TFixedFontCatalogue::Families(TFontCharset charset) const
{
    switch (charset) {
    case TFontCharset::Simplified:
        return fSimplified;
    case TFontCharset::Traditional:
        return fTraditional;
    case TFontCharset::Default:
        break;
    }
    return fLatin;
}

void SetFontCatalogue(std::shared_ptr<const TFontCatalogue> catalogue)
{
    TCatalogueSlot& slot = Slot();
    slot.Catalogue = catalogue ? std::move(catalogue) : std::make_shared<TFixedFontCatalogue>();
    ++slot.Generation;
}

const TFontCatalogue& FontCatalogue()
{
    return *Slot().Catalogue;
}

std::uint64_t FontCatalogueGeneration()
{
    return Slot().Generation;
}

} // namespace qv
