/*
 * Builds per-code-unit tables from the keys of the custom-segment and romanization-pattern tables
 * and answers whether a match at the front of a text is possible. Follow compares the held key
 * copies with the tables and calls Rebuild only when a key or the row count changed. MaySegment
 * and MayMatchRomPattern index tables that only Rebuild sizes, so Follow must run before them.
 */
#include "core/conversion/pattern_filter.h"

#include "core/patterns/chinese_patterns.h"
#include "core/patterns/pattern_matcher.h"

namespace qv {

namespace {

bool IsWildcard(QChar c)
{
    return c == PatternRun || c == PatternAnyChar || c == PatternNumeral;
}

// Same buffer and length: a held copy shares the buffer, so a changed text has another one.
bool SameText(const QString& held, const QString& current)
{
    // Compares buffers, not contents: under Qt's implicit sharing a held copy keeps the row's
    // buffer until the row is written. Equal text in a new buffer gives false, which only costs a
    // rebuild.
    return held.size() == current.size() && held.constData() == current.constData();
}

} // namespace

void TPatternFilter::TRomKeys::Add(const QString& Key)
{
    if (Key.isEmpty())
        return; // an empty key matches no text the queries are asked about
    // Only the first ordinary character is recorded. A run may stand for no characters, so a
    // character after r runs can stand as early as its key position minus r: "*a" gives From 0 for
    // 'a'.
    int runs = 0;
    for (qsizetype j = 0; j < Key.size(); ++j) {
        const QChar c = Key[j];
        if (c == PatternRun)
            ++runs;
        if (IsWildcard(c))
            continue;
        // "?b" sets bit 1 of FixedAt['b']. The mask has 16 bits, so a first ordinary character at
        // position 16 or later, with no run before it, makes the key match anywhere.
        if (runs == 0 && j < 16)
            FixedAt[c.unicode()] |= std::uint16_t(1u << j);
        else if (runs > 0)
            Floating.push_back({c.unicode(), int(j) - runs});
        else
            Always = true;
        return;
    }
    // A key of wildcards only gives no character to test.
    Always = true;
}

bool TPatternFilter::TRomKeys::MayMatch(QStringView Text) const
{
    if (Always)
        return true;
    const qsizetype fixed = std::min<qsizetype>(Text.size(), 16);
    for (qsizetype j = 0; j < fixed; ++j) {
        if (FixedAt[Text[j].unicode()] & (1u << j))
            return true;
    }
    for (const TFloating& floating : Floating) {
        if (floating.From < Text.size() && Text.sliced(floating.From).contains(QChar(floating.Unit)))
            return true;
    }
    return false;
}

bool TPatternFilter::SameKeys(const TdmChinesePatterns& Patterns) const
{
    const auto& segments = Patterns.tblCustomSegments.Rows;
    const auto& patterns = Patterns.tblRomPatterns.Rows;
    // The count is checked first so that k stays inside fKeys below.
    if (!fBuilt || fKeys.size() != 2 * (segments.size() + patterns.size()))
        return false;
    std::size_t k = 0;
    for (const TCustomSegment& row : segments) {
        if (!SameText(fKeys[k], row.segSimpChars) || !SameText(fKeys[k + 1], row.segTradChars))
            return false;
        k += 2;
    }
    for (const TRomPattern& row : patterns) {
        if (!SameText(fKeys[k], row.ropSimp) || !SameText(fKeys[k + 1], row.ropTrad))
            return false;
        k += 2;
    }
    return true;
}

void TPatternFilter::Follow(const TdmChinesePatterns& Patterns)
{
    if (!SameKeys(Patterns))
        Rebuild(Patterns);
}

void TPatternFilter::Rebuild(const TdmChinesePatterns& Patterns)
{
    fKeys.clear();
    // One entry per UTF-16 code unit, so any QChar indexes it directly.
    fSegmentStarts.assign(0x10000, 0);
    for (TRomKeys* keys : {&fRomSimp, &fRomTrad}) {
        keys->Always = false;
        keys->FixedAt.assign(0x10000, 0);
        keys->Floating.clear();
    }
    for (const TCustomSegment& row : Patterns.tblCustomSegments.Rows) {
        fKeys.push_back(row.segSimpChars);
        fKeys.push_back(row.segTradChars);
        if (!row.segSimpChars.isEmpty())
            fSegmentStarts[row.segSimpChars[0].unicode()] |= 1;
        if (!row.segTradChars.isEmpty())
            fSegmentStarts[row.segTradChars[0].unicode()] |= 2;
    }
    for (const TRomPattern& row : Patterns.tblRomPatterns.Rows) {
        fKeys.push_back(row.ropSimp);
        fKeys.push_back(row.ropTrad);
        fRomSimp.Add(row.ropSimp);
        fRomTrad.Add(row.ropTrad);
    }
    fBuilt = true;
}

bool TPatternFilter::MaySegment(QStringView Text, bool Simplified) const
{
    return !Text.isEmpty() && (fSegmentStarts[Text[0].unicode()] & (Simplified ? 1 : 2)) != 0;
}

bool TPatternFilter::MayMatchRomPattern(QStringView Text, bool Simplified) const
{
    return !Text.isEmpty() && (Simplified ? fRomSimp : fRomTrad).MayMatch(Text);
}

} // namespace qv
