/*
 * Decides whether grid cell texts pass a column filter, and orders texts by length. FilterMatches
 * strips an optional leading "!" and hands the rest to a case-insensitive wildcard matcher.
 */
#include "core/editor/grid_filter.h"

namespace qv {

namespace {

bool SameChar(QChar a, QChar b)
{
    return a == b || a.toCaseFolded() == b.toCaseFolded();
}

// Wildcard matching with one back-tracking point (the last "*"): linear in practice, at most
// pattern length times text length.
bool WildcardMatch(QStringView pattern, QStringView text)
{
    qsizetype p = 0, t = 0, star = -1, resume = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            star = p++;
            resume = t;
        } else if (p < pattern.size() && (pattern[p] == u'?' || SameChar(pattern[p], text[t]))) {
            ++p;
            ++t;
        } else if (star >= 0) {
            p = star + 1;
            t = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

} // namespace

bool FilterMatches(QStringView Condition, QStringView Text)
{
    if (Condition.isEmpty())
        return true;
    if (Condition.front() == u'!')
        return !WildcardMatch(Condition.sliced(1), Text);
    return WildcardMatch(Condition, Text);
}

int CompareTextLength(QStringView A, QStringView B)
{
    return A.size() < B.size() ? -1 : A.size() > B.size() ? 1 : 0;
}

} // namespace qv
