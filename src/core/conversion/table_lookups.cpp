/*
 * Gives the conversion code its character and pattern look-ups. Each getter returns the object
 * installed with its setter, or a function-local program instance over the built-in tables when
 * none is installed. The program instances forward to the character and pattern tables. The
 * pattern queries first ask a per-thread filter whether any row can match, so text that cannot
 * match skips the table search.
 */
#include "core/conversion/table_lookups.h"

#include "core/char_lookup/char_candidates.h"
#include "core/char_lookup/char_forms.h"
#include "core/char_lookup/syllable_lookup.h"
#include "core/char_lookup/variant_correction.h"
#include "core/conversion/conversion_scope.h"
#include "core/conversion/pattern_filter.h"
#include "core/patterns/chinese_patterns.h"

namespace qv {

namespace {

// Installed overrides; null means the program's own look-ups. Only the pointer is stored, so an
// installed object must outlive its use.
const TCharLookups* gCharLookups = nullptr;
const TPatternLookups* gPatternLookups = nullptr;

} // namespace

const TPatternLookups* PatternLookups()
{
    static const TProgramPatternLookups program;
    return gPatternLookups != nullptr ? gPatternLookups : &program;
}

void SetPatternLookups(const TPatternLookups* Lookups)
{
    gPatternLookups = Lookups;
}

const TCharLookups& CharLookups()
{
    static const TProgramCharLookups program;
    return gCharLookups != nullptr ? *gCharLookups : program;
}

void SetCharLookups(const TCharLookups* Lookups)
{
    gCharLookups = Lookups;
}

QString TProgramCharLookups::CorrectVariants(QStringView Text, bool Traditional) const
{
    // The corrections work in place on a copy; the result of the traditional correction is
    // discarded.
    QString text = Text.toString();
    if (Traditional)
        (void)CorrectTradVariants(text);
    else
        CorrectSimpVariants(text);
    return text;
}

QString TProgramCharLookups::ConvertChars(QStringView Text, bool ToTraditional) const
{
    return ToTraditional ? SimpToTrad(Text) : TradToSimp(Text);
}

QString TProgramCharLookups::DefaultReading(QStringView Char, bool Mandarin, bool WordFinal) const
{
    // Only a single UTF-16 unit is looked up; a surrogate pair or an empty view gives an empty
    // reading.
    if (Char.size() != 1)
        return {};
    TCandList list;
    const quint16 code = Char[0].unicode();
    if (Mandarin)
        GetMandRomCandidates(code, false, WordFinal, list);
    else
        GetCantRomCandidates(code, list);
    // A first candidate of 0 means the character has no reading.
    if (list.First() == 0)
        return {};
    return RomIDToStored(list.First(), Mandarin ? 2 : 22);
}

namespace {

// The filter of the program's tables; the queries are asked only where it lets a row match. It is
// checked against the tables once per conversion call (at every query outside one).
TPatternFilter& ProgramPatternFilter(const TdmChinesePatterns& patterns)
{
    // Both values are thread_local, so each thread keeps its own filter and scope id, and scopes
    // on different threads never share a check.
    thread_local TPatternFilter filter;
    thread_local std::uint64_t checkedIn = 0;
    const std::uint64_t scope = TConversionScope::Current();
    if (scope == 0 || scope != checkedIn) {
        filter.Follow(patterns);
        checkedIn = scope;
    }
    return filter;
}

} // namespace

QString TProgramPatternLookups::GetSegments(QStringView ChineseChars, bool Simplified) const
{
    const TdmChinesePatterns& patterns = dmChinesePatterns();
    // A filtered-out text gives an empty pattern, which the segmenter reads as no segments.
    if (!ProgramPatternFilter(patterns).MaySegment(ChineseChars, Simplified))
        return {};
    return patterns.GetSegments(ChineseChars, Simplified);
}

bool TProgramPatternLookups::GetRomPatternSegments(QStringView ChineseChars, QStringView PunctBefore,
                                                   QStringView PunctAfter, bool Simplified, QString& Simp,
                                                   QString& Trad, QString& Mand, QString& Cant) const
{
    const TdmChinesePatterns& patterns = dmChinesePatterns();
    if (!ProgramPatternFilter(patterns).MayMatchRomPattern(ChineseChars, Simplified)) {
        // On rejection the outputs are cleared, so callers see the same result as a failed table
        // match.
        Simp.clear();
        Trad.clear();
        Mand.clear();
        Cant.clear();
        return false;
    }
    return patterns.GetRomPatternSegments(ChineseChars, PunctBefore, PunctAfter, Simplified, Simp, Trad, Mand,
                                          Cant, 0);
}

} // namespace qv
