/*
 * Binds the rows of the two pattern tables to their columns, rebuilds their indexes and checks
 * rows before they enter. Binding builds each field list once, on the first call. Clear and
 * RebuildIndexes rebuild every index from Rows. For romanization patterns they also rebuild the
 * wildcard filings, whose positions refer to the order each unique index has just built, so the
 * sorted indexes must be built first.
 */
#include "core/patterns/pattern_tables.h"

#include <array>
#include <tuple>

namespace qv {

namespace {

// What is wrong with one text field, or an empty text.
QString CheckText(const QString& value, int size, const char* name)
{
    // The length test comes first, so an over-long text holding a TAB reports only its length. For
    // an 11-character segSimpChars with size 10 the message reads "segSimpChars is longer than 10
    // characters".
    if (value.size() > size)
        return QStringLiteral("%1 is longer than %2 characters").arg(QLatin1StringView(name)).arg(size);
    if (value.contains(u'\t') || value.contains(u'\r') || value.contains(u'\n'))
        return QStringLiteral("%1 holds a TAB or a line break").arg(QLatin1StringView(name));
    return {};
}

} // namespace

const TTableBinding<TCustomSegment>& TCustomSegmentTable::Binding()
{
    static const TTableBinding<TCustomSegment> binding{
        BindField("segSimpChars", &TCustomSegment::segSimpChars, PatternCharsSize),
        BindField("segTradChars", &TCustomSegment::segTradChars, PatternCharsSize),
        BindField("segPattern", &TCustomSegment::segPattern),
    };
    return binding;
}

void TCustomSegmentTable::Clear()
{
    // With no rows there is nothing to collide, so the result is dropped.
    Rows.clear();
    (void)RebuildIndexes();
}

bool TCustomSegmentTable::RebuildIndexes(QString* error)
{
    idxSimp.Build(Rows);
    idxTrad.Build(Rows);
    // Both indexes are built before either is checked. The && stops at the first failure, so
    // `error` names only idxSimp when both hold duplicates.
    return idxSimp.CheckUnique(Rows, "idxSimp", error) && idxTrad.CheckUnique(Rows, "idxTrad", error);
}

const TTableBinding<TRomPattern>& TRomPatternTable::Binding()
{
    static const TTableBinding<TRomPattern> binding{
        BindField("ropSimp", &TRomPattern::ropSimp, PatternCharsSize),
        BindField("ropTrad", &TRomPattern::ropTrad, PatternCharsSize),
        BindField("ropMand", &TRomPattern::ropMand, PatternRomSize),
        BindField("ropCant", &TRomPattern::ropCant, PatternRomSize),
        BindField("ropPunctBefore", &TRomPattern::ropPunctBefore, PatternPunctSize),
        BindField("ropPunctAfter", &TRomPattern::ropPunctAfter, PatternPunctSize),
        BindField("ropSegPattern", &TRomPattern::ropSegPattern),
    };
    return binding;
}

void TRomPatternTable::Clear()
{
    Rows.clear();
    (void)RebuildIndexes();
}

bool TRomPatternTable::RebuildIndexes(QString* error)
{
    idxSimp.Build(Rows);
    idxTrad.Build(Rows);
    // keys[row] must follow the order of Rows, since Build looks keys up by the row numbers that
    // Order() holds. The vector is then cleared and refilled with the traditional texts.
    std::vector<QStringView> keys;
    keys.reserve(Rows.size());
    for (const TRomPattern& row : Rows)
        keys.emplace_back(row.ropSimp);
    SimpWildcards.Build(idxSimp.Order(), keys);
    keys.clear();
    for (const TRomPattern& row : Rows)
        keys.emplace_back(row.ropTrad);
    TradWildcards.Build(idxTrad.Order(), keys);
    return idxSimp.CheckUnique(Rows, "idxSimp", error) && idxTrad.CheckUnique(Rows, "idxTrad", error);
}

QString CheckCustomSegment(const TCustomSegment& row)
{
    QString error = CheckText(row.segSimpChars, PatternCharsSize, "segSimpChars");
    if (error.isEmpty())
        error = CheckText(row.segTradChars, PatternCharsSize, "segTradChars");
    return error;
}

QString CheckRomPattern(const TRomPattern& row)
{
    const std::array<std::tuple<const QString*, int, const char*>, 6> fields{{
        {&row.ropSimp, PatternCharsSize, "ropSimp"},
        {&row.ropTrad, PatternCharsSize, "ropTrad"},
        {&row.ropMand, PatternRomSize, "ropMand"},
        {&row.ropCant, PatternRomSize, "ropCant"},
        {&row.ropPunctBefore, PatternPunctSize, "ropPunctBefore"},
        {&row.ropPunctAfter, PatternPunctSize, "ropPunctAfter"},
    }};
    for (const auto& [value, size, name] : fields) {
        if (QString error = CheckText(*value, size, name); !error.isEmpty())
            return error;
    }
    return {};
}

} // namespace qv
