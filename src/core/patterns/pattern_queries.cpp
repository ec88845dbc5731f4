// The three questions the patterns module answers: the custom split of the front of a text, the
// romanization pattern for the front of a text, and whether a word may end in a suffix.
#include "core/patterns/chinese_patterns.h"
#include "core/patterns/pattern_matcher.h"

#include <algorithm>
#include <optional>
#include <span>

namespace qv {

namespace {

// The rows of an index whose key text (`key`) begins with `first`, in index order. The index
// orders the key texts by their UTF-16 code units, so these rows stand together.
template <class TIndex>
std::span<const quint32> RowsBeginningWith(const TIndex& index, const std::vector<TRomPattern>& rows,
                                           QString TRomPattern::*key, QChar first)
{
    const auto firstCode = [&](quint32 row) {
        const QString& text = rows[row].*key;
        return text.isEmpty() ? -1 : static_cast<int>(text[0].unicode());
    };
    const std::span<const quint32> order = index.Order();
    const int wanted = first.unicode();
    const auto begin = std::partition_point(order.begin(), order.end(),
                                            [&](quint32 row) { return firstCode(row) < wanted; });
    const auto end =
        std::partition_point(begin, order.end(), [&](quint32 row) { return firstCode(row) <= wanted; });
    return {begin, end};
}

// Whether a row's split fits the split the source text already has. At a digit whose segment
// starts at a star of the key, source digits are summed until they reach the star's run, which
// they must meet exactly; any other digit must equal the next source digit.
bool FitsSourceSegPattern(QStringView key, int rowSegPattern, const TPatternMatch& match,
                          int sourceSegPattern)
{
    if (sourceSegPattern <= 0)
        return true;
    const QString source = QString::number(sourceSegPattern);
    qsizetype next = 0;
    qsizetype position = 0;
    for (const QChar digit : QString::number(rowSegPattern)) {
        if (position < key.size() && key[position] == PatternRun) {
            const auto star = static_cast<std::size_t>(key.first(position).count(PatternRun));
            const qsizetype run = star < match.StarLengths.size() ? match.StarLengths[star] : 1;
            qsizetype sum = 0;
            while (sum < run && next < source.size())
                sum += source[next++].digitValue();
            if (sum != run)
                return false;
        } else if (next >= source.size() || source[next++] != digit) {
            return false;
        }
        position += std::max(digit.digitValue(), 0);
    }
    return true;
}

// The text position at which each pattern position starts, given the runs of the stars.
std::vector<qsizetype> TextPositions(QStringView key, const TPatternMatch& match)
{
    std::vector<qsizetype> positions(static_cast<std::size_t>(key.size()) + 1, 0);
    std::size_t star = 0;
    for (qsizetype i = 0; i < key.size(); ++i) {
        qsizetype width = 1;
        if (key[i] == PatternRun)
            width = star < match.StarLengths.size() ? match.StarLengths[star++] : 1;
        positions[static_cast<std::size_t>(i) + 1] = positions[static_cast<std::size_t>(i)] + width;
    }
    return positions;
}

// The search script's output: the matched text cut where the key's segments fall.
QString MatchedSegments(QStringView key, int segPattern, const TPatternMatch& match, QStringView text)
{
    const std::vector<qsizetype> positions = TextPositions(key, match);
    const std::vector<QStringView> segments = CutBySegPattern(key, segPattern);
    QString out;
    out.reserve(match.Length + static_cast<qsizetype>(segments.size()));
    for (const QStringView& segment : segments) {
        const auto from = static_cast<std::size_t>(segment.data() - key.data());
        const auto to = from + static_cast<std::size_t>(segment.size());
        if (&segment != segments.data())
            out += u'/';
        out += text.sliced(positions[from], positions[to] - positions[from]);
    }
    return out;
}

// The other script's output: its pattern text cut the same way; with at most one star in the key,
// a star carries its run's length ("*3").
QString PatternSegments(QStringView pattern, QStringView key, int segPattern, const TPatternMatch& match)
{
    const bool withLengths = key.count(PatternRun) <= 1;
    std::size_t star = 0;
    const std::vector<QStringView> segments = CutBySegPattern(pattern, segPattern);
    QString out;
    out.reserve(pattern.size() + 2 * static_cast<qsizetype>(segments.size()));
    for (const QStringView& segment : segments) {
        if (&segment != segments.data())
            out += u'/';
        for (const QChar ch : segment) {
            out += ch;
            if (ch != PatternRun)
                continue;
            if (withLengths && star < match.StarLengths.size())
                out += QString::number(match.StarLengths[star]);
            ++star;
        }
    }
    return out;
}

struct TPatternQuery {
    QStringView Text;
    QStringView PunctBefore;
    QStringView PunctAfter;
    int SourceSegPattern = 0;
};

// The match of one row, when it is taken over a best match of length `best`.
std::optional<TPatternMatch> TryRow(const TRomPattern& row, QStringView key, const TPatternQuery& query,
                                    qsizetype best)
{
    // The key text first: it rules out most rows at once. Every test must pass, so the order of
    // the tests does not change which row is taken.
    std::optional<TPatternMatch> match = MatchPattern(key, query.Text);
    if (!match || match->Length <= best || !MatchPattern(row.ropPunctBefore, query.PunctBefore) ||
        !FitsSourceSegPattern(key, row.ropSegPattern, *match, query.SourceSegPattern))
        return std::nullopt;
    const QStringView after = match->Length == query.Text.size() ? query.PunctAfter : QStringView();
    if (!MatchPattern(row.ropPunctAfter, after))
        return std::nullopt;
    return match;
}

// The match among `positions` (positions in the index order, ascending) that is taken: the first
// of the longest.
template <class TIndex>
std::optional<std::pair<const TRomPattern*, TPatternMatch>>
LongestMatch(const TIndex& index, const std::vector<TRomPattern>& rows, QString TRomPattern::*key,
             const TPatternQuery& query, std::span<const quint32> positions, bool inOrder)
{
    const std::span<const quint32> order = index.Order();
    const TRomPattern* taken = nullptr;
    TPatternMatch takenMatch;
    for (const quint32 position : positions) {
        const TRomPattern& row = rows[inOrder ? position : order[position]];
        if (std::optional<TPatternMatch> match = TryRow(row, row.*key, query, takenMatch.Length)) {
            taken = &row;
            takenMatch = std::move(*match);
        }
    }
    if (taken == nullptr)
        return std::nullopt;
    return std::pair{taken, std::move(takenMatch)};
}

// Walks the four kinds of rows (key beginning with the text's first character, "*", "^", "#")
// and returns the longest match of the first kind that has one. Of the wildcard kinds only the
// rows that the wildcard index names can match, so only those are tried, in index order.
template <class TIndex>
std::optional<std::pair<const TRomPattern*, TPatternMatch>>
FindPatternRow(const TIndex& index, const TPatternRowIndex& wildcards, const std::vector<TRomPattern>& rows,
               QString TRomPattern::*key, const TPatternQuery& query)
{
    if (auto found =
            LongestMatch(index, rows, key, query, RowsBeginningWith(index, rows, key, query.Text[0]), true))
        return found;
    thread_local std::vector<quint32> positions;
    for (const QChar kind : {PatternRun, PatternAnyChar, PatternNumeral}) {
        wildcards.Candidates(kind, query.Text, positions);
        if (auto found = LongestMatch(index, rows, key, query, positions, false))
            return found;
    }
    return std::nullopt;
}

} // namespace

QString TdmChinesePatterns::GetSegments(QStringView chineseChars, bool simplified) const
{
    const std::vector<TCustomSegment>& rows = tblCustomSegments.Rows;
    for (qsizetype n = std::min<qsizetype>(chineseChars.size(), PatternCharsSize); n >= 1; --n) {
        const QStringView front = chineseChars.first(n);
        const TCustomSegment* row = simplified ? tblCustomSegments.idxSimp.FindFirst(rows, front)
                                               : tblCustomSegments.idxTrad.FindFirst(rows, front);
        if (row != nullptr)
            return QString::number(row->segPattern);
    }
    return {};
}

bool TdmChinesePatterns::GetRomPatternSegments(QStringView chineseChars, QStringView punctBefore,
                                               QStringView punctAfter, bool simplified, QString& simp,
                                               QString& trad, QString& mand, QString& cant,
                                               int sourceSegPattern) const
{
    simp.clear();
    trad.clear();
    mand.clear();
    cant.clear();
    if (chineseChars.isEmpty())
        return false;
    const TPatternQuery query{chineseChars, punctBefore, punctAfter, sourceSegPattern};
    const std::vector<TRomPattern>& rows = tblRomPatterns.Rows;
    const auto found = simplified ? FindPatternRow(tblRomPatterns.idxSimp, tblRomPatterns.SimpWildcards, rows,
                                                   &TRomPattern::ropSimp, query)
                                  : FindPatternRow(tblRomPatterns.idxTrad, tblRomPatterns.TradWildcards, rows,
                                                   &TRomPattern::ropTrad, query);
    if (!found)
        return false;
    const auto& [row, match] = *found;
    const QString& key = simplified ? row->ropSimp : row->ropTrad;
    const QString& other = simplified ? row->ropTrad : row->ropSimp;
    QString matched = MatchedSegments(key, row->ropSegPattern, match, chineseChars);
    QString pattern = PatternSegments(other, key, row->ropSegPattern, match);
    simp = simplified ? std::move(matched) : std::move(pattern);
    trad = simplified ? std::move(pattern) : std::move(matched);
    mand = row->ropMand;
    cant = row->ropCant;
    return true;
}

bool TdmChinesePatterns::IsValidSuffixPattern(QStringView punctBefore, QStringView wholeText,
                                              QStringView punctAfter, int suffixLen,
                                              bool simplifiedChars) const
{
    if (wholeText.size() < 2 || suffixLen < 1 || suffixLen >= wholeText.size())
        return false;
    const QString key = QString(wholeText.size() - suffixLen, PatternAnyChar) + wholeText.last(suffixLen);
    const std::vector<TRomPattern>& rows = tblRomPatterns.Rows;
    const TRomPattern* row = simplifiedChars ? tblRomPatterns.idxSimp.FindFirst(rows, QStringView(key))
                                             : tblRomPatterns.idxTrad.FindFirst(rows, QStringView(key));
    return row != nullptr && MatchPattern(row->ropPunctBefore, punctBefore) &&
           MatchPattern(row->ropPunctAfter, punctAfter);
}

} // namespace qv
