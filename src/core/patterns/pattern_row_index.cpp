/*
 * Files the pattern keys that start with a wildcard so that a text's possible matches are found
 * without scanning every row. Build resets one bucket per wildcard and fills its always-list, its
 * list sorted by (position, code unit) and its furthest position. Candidates only works after
 * Build; it adds to the always-list the rows filed under each leading character of the text.
 */
#include "core/patterns/pattern_row_index.h"

#include "core/patterns/pattern_matcher.h"

#include <algorithm>

namespace qv {

int TPatternRowIndex::KindOf(QChar wildcard)
{
    if (wildcard == PatternRun)
        return 0;
    if (wildcard == PatternAnyChar)
        return 1;
    if (wildcard == PatternNumeral)
        return 2;
    return -1;
}

void TPatternRowIndex::Build(std::span<const quint32> order, const std::vector<QStringView>& keys)
{
    for (TKind& kind : fKinds)
        kind = TKind{};
    for (std::size_t position = 0; position < order.size(); ++position) {
        const QStringView key = keys[order[position]];
        const int kindNumber = key.isEmpty() ? -1 : KindOf(key[0]);
        if (kindNumber < 0)
            continue;
        TKind& kind = fKinds[kindNumber];
        const auto ordinary = std::find_if(key.begin(), key.end(), [](QChar c) {
            return c != PatternRun && c != PatternAnyChar && c != PatternNumeral;
        });
        const auto run = std::find(key.begin(), key.end(), PatternRun);
        // A run before the first ordinary character lets that character fall at any position, so
        // it cannot be filed: "*a" and "##" go to Always, while "^^a" is filed under 'a' at
        // position 2.
        if (ordinary == key.end() || run < ordinary) {
            kind.Always.push_back(static_cast<quint32>(position));
            continue;
        }
        const auto at = static_cast<quint32>(ordinary - key.begin());
        kind.Filed.push_back({(at << 16) | ordinary->unicode(), static_cast<quint32>(position)});
        kind.Longest = std::max(kind.Longest, static_cast<int>(at) + 1);
    }
    for (TKind& kind : fKinds)
        std::sort(kind.Filed.begin(), kind.Filed.end());
}

void TPatternRowIndex::Candidates(QChar wildcard, QStringView text, std::vector<quint32>& positions) const
{
    positions.clear();
    const int kindNumber = KindOf(wildcard);
    if (kindNumber < 0)
        return;
    const TKind& kind = fKinds[kindNumber];
    positions = kind.Always;
    const qsizetype reach = std::min<qsizetype>(text.size(), kind.Longest);
    for (qsizetype at = 0; at < reach && !kind.Filed.empty(); ++at) {
        const quint32 key = (static_cast<quint32>(at) << 16) | text[at].unicode();
        // TFiled{key, 0} sorts before every entry with this key, so the scan starts at its first
        // row.
        auto it = std::lower_bound(kind.Filed.begin(), kind.Filed.end(), TFiled{key, 0});
        for (; it != kind.Filed.end() && it->Key == key; ++it)
            positions.push_back(it->Position);
    }
    std::sort(positions.begin(), positions.end());
}

} // namespace qv
