#include "core/patterns/pattern_matcher.h"

#include "core/romanization/char_classes.h"

#include <array>

namespace qv {

namespace {

// Whether the literal part `part` (no stars) matches `text` from `position`.
bool PartMatchesAt(QStringView part, QStringView text, qsizetype position)
{
    if (position + part.size() > text.size())
        return false;
    for (qsizetype i = 0; i < part.size(); ++i) {
        if (!PatternCharMatches(part[i], text[position + i]))
            return false;
    }
    return true;
}

// Every star as one character: the pattern is read position by position.
bool MatchesWithSingleStars(QStringView pattern, QStringView text)
{
    if (text.size() < pattern.size())
        return false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != PatternRun && !PatternCharMatches(pattern[i], text[i]))
            return false;
    }
    return true;
}

// The odometer search over the star lengths. The combinations are visited in the odometer's order
// (lexicographic, last star fastest); a part that fails cuts off every combination that shares
// the lengths before it, and a failed (star, position) pair is remembered, since what follows
// depends only on where the star starts.
class TStarSearch {
public:
    TStarSearch(std::vector<QStringView> parts, QStringView text, qsizetype spare)
        : fParts(std::move(parts)), fText(text), fSpare(spare), fLengths(fParts.size() - 1, 0),
          fFailed(fLengths.size() * static_cast<std::size_t>(text.size() + 1), false)
    {
    }

    bool Run() { return PartMatchesAt(fParts[0], fText, 0) && Search(0, fParts[0].size(), 0); }
    const std::vector<qsizetype>& Lengths() const { return fLengths; }

private:
    bool Search(std::size_t star, qsizetype position, qsizetype used)
    {
        if (star == fLengths.size())
            return true;
        const std::size_t memo =
            star * static_cast<std::size_t>(fText.size() + 1) + static_cast<std::size_t>(position);
        if (fFailed[memo])
            return false;
        for (qsizetype length = 0; used + length <= fSpare; ++length) {
            const qsizetype next = position + length;
            if (PartMatchesAt(fParts[star + 1], fText, next) &&
                Search(star + 1, next + fParts[star + 1].size(), used + length)) {
                fLengths[star] = length;
                return true;
            }
        }
        fFailed[memo] = true;
        return false;
    }

    std::vector<QStringView> fParts;
    QStringView fText;
    qsizetype fSpare;
    std::vector<qsizetype> fLengths;
    std::vector<bool> fFailed;
};

// The literal parts between the stars: one more than there are stars.
std::vector<QStringView> SplitAtStars(QStringView pattern)
{
    std::vector<QStringView> parts;
    qsizetype start = 0;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == PatternRun) {
            parts.push_back(pattern.sliced(start, i - start));
            start = i + 1;
        }
    }
    parts.push_back(pattern.sliced(start));
    return parts;
}

} // namespace

bool PatternCharMatches(QChar patternChar, QChar textChar)
{
    if (patternChar == PatternNumeral)
        return IsNumeralChar(textChar);
    if (patternChar == PatternAnyChar)
        return true;
    return patternChar == textChar;
}

std::optional<TPatternMatch> MatchPattern(QStringView pattern, QStringView text)
{
    if (pattern.isEmpty()) {
        if (!text.isEmpty())
            return std::nullopt;
        return TPatternMatch{};
    }
    if (pattern.size() == 1 && pattern[0] == PatternRun)
        return TPatternMatch{text.size(), {text.size()}};
    const auto stars = static_cast<std::size_t>(pattern.count(PatternRun));
    if (MatchesWithSingleStars(pattern, text))
        return TPatternMatch{pattern.size(), std::vector<qsizetype>(stars, 1)};
    if (stars == 0 || stars > MaxPatternStars)
        return std::nullopt;
    const qsizetype others = pattern.size() - static_cast<qsizetype>(stars);
    const qsizetype spare = text.size() - others;
    if (spare < 0)
        return std::nullopt;
    TStarSearch search(SplitAtStars(pattern), text, spare);
    if (!search.Run())
        return std::nullopt;
    TPatternMatch match{others, search.Lengths()};
    for (const qsizetype length : match.StarLengths)
        match.Length += length;
    return match;
}

std::vector<QStringView> CutBySegPattern(QStringView patternText, int segPattern)
{
    if (segPattern <= 0)
        return {patternText};
    // The digits of the split, most significant first.
    std::array<int, 10> digits{};
    std::size_t count = 0;
    for (int rest = segPattern; rest > 0; rest /= 10)
        digits[count++] = rest % 10;
    std::vector<QStringView> segments;
    segments.reserve(count);
    qsizetype position = 0;
    while (count > 0) {
        const qsizetype length = std::min<qsizetype>(digits[--count], patternText.size() - position);
        segments.push_back(patternText.sliced(position, length));
        position += length;
    }
    return segments;
}

} // namespace qv
