/*
 * Builds the rows of the look-up window's lists from a source of positions and finds the rows for
 * a search text. A TLookupList keeps, in fRows, the first position of each run of positions that
 * share a key, and keeps fEnd one past the last listed position, so row r covers RowPosition(r) up
 * to RowEnd(r). The ordered searches binary-search with FirstRowNotBelow and then scan forward,
 * which relies on the rows being ordered by their search text. WordIDsOfRows turns the chosen rows
 * back into distinct word IDs across all their positions. Clear empties and disables the list;
 * Build or BuildEveryPosition fill it again.
 */
#include "core/shell/lookup_list.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <numeric>
#include <unordered_set>

namespace qv {

namespace {

// Lower case with "ü" as "u": the romanization list is ordered on its letters with ü beside u.
QString FoldRomanization(const QString& text)
{
    QString folded = text.toLower();
    // "Lü" folds to "lu", so it orders and prefix-matches like "lu".
    folded.replace(u'ü', u'u');
    return folded;
}

// Code-unit order with the ASCII capitals folded: the order of the characters index for Chinese
// text, and case-insensitive for the Latin letters some entries hold.
int CompareCharacters(QStringView a, QStringView b)
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        char16_t x = a[i].unicode();
        char16_t y = b[i].unicode();
        // Only A to Z are folded, by adding 32; every other character, fullwidth letters included,
        // compares by its code unit.
        if (x >= u'A' && x <= u'Z')
            x = char16_t(x + 32);
        if (y >= u'A' && y <= u'Z')
            y = char16_t(y + 32);
        if (x != y)
            return x < y ? -1 : 1;
    }
    // A text that is a prefix of the other sorts first: "ab" comes before "abc".
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// The first row for which `below(row)` is false; the rows are ordered so that `below` holds for a
// leading part of them.
template <class TBelow> int FirstRowNotBelow(const TLookupList& list, TBelow below)
{
    int low = 0, high = list.RowCount();
    while (low < high) {
        // A lower-bound search over row indices. `below` must hold for a leading part of the rows
        // and fail after it, or the row found is not the first one.
        const int mid = low + (high - low) / 2;
        if (below(mid))
            low = mid + 1;
        else
            high = mid;
    }
    return low;
}

} // namespace

void TLookupList::Build(const TLookupListSource& source, bool hideUnknownLast)
{
    fRows.clear();
    const int count = source.PositionCount();
    int position = 1;
    // Leading positions with an empty key get no row and are not listed at all.
    while (position <= count && source.RunKey(position).isEmpty())
        ++position;
    QString previous;
    for (; position <= count; ++position) {
        QString key = source.RunKey(position);
        // A new row starts wherever the key differs from the key of the row before. Keys
        // "a","a","b" at positions 1 to 3 give rows starting at 1 and 3.
        if (fRows.empty() || key != previous) {
            fRows.push_back(position);
            previous = std::move(key);
        }
    }
    // One past the last position, which closes the last row.
    fEnd = count + 1;
    // When the last row's text starts with '?', that row and its positions are dropped by pulling
    // fEnd back to the row's first position.
    if (hideUnknownLast && !fRows.empty() && source.DisplayText(fRows.back()).startsWith(u'?')) {
        fEnd = fRows.back();
        fRows.pop_back();
    }
    fEnabled = true;
}

void TLookupList::BuildEveryPosition(const TLookupListSource& source)
{
    const int count = source.PositionCount();
    // Each position becomes its own row; a count below 0 gives no rows.
    fRows.resize(std::size_t(std::max(count, 0)));
    std::iota(fRows.begin(), fRows.end(), 1);
    fEnd = count + 1;
    fEnabled = true;
}

void TLookupList::Clear()
{
    fRows.clear();
    fEnd = 1;
    fEnabled = false;
}

int TLookupList::RowEnd(int row) const
{
    // The last row ends at fEnd; every other row ends where the next one starts.
    return row + 1 < RowCount() ? fRows[std::size_t(row) + 1] : fEnd;
}

int TLookupList::RowOfPosition(int position) const
{
    // Positions before the first row (leading empty keys) or at or past fEnd (including a hidden
    // '?' row) belong to no row.
    if (fRows.empty() || position < fRows.front() || position >= fEnd)
        return -1;
    // upper_bound finds the first row that starts after `position`, and the row before it holds
    // the position.
    const auto next = std::upper_bound(fRows.begin(), fRows.end(), position);
    return int(next - fRows.begin()) - 1;
}

std::vector<int> TLookupList::PositionsOfRows(const std::vector<int>& rows) const
{
    std::vector<int> positions;
    for (int row : rows) {
        // Rows out of range are skipped. Positions come out in the order the rows are given, so
        // repeated rows give repeated positions.
        if (row < 0 || row >= RowCount())
            continue;
        for (int position = RowPosition(row); position < RowEnd(row); ++position)
            positions.push_back(position);
    }
    return positions;
}

std::vector<int> SearchRomanizationRows(const TLookupList& list, const TLookupListSource& source,
                                        const QString& key, bool mandarinScheme, bool exactOnly)
{
    // The prefix is folded the same way as the row texts it is compared with. An empty prefix
    // finds nothing.
    const QString prefix = FoldRomanization(RomSearchPrefix(key));
    if (prefix.isEmpty())
        return {};
    auto rowText = [&](int row) { return source.SearchText(list.RowPosition(row)); };
    const int first =
        FirstRowNotBelow(list, [&](int row) { return FoldRomanization(rowText(row)) < prefix; });
    // Under a Mandarin scheme, a key with u and no ü also matches rows whose text has ü.
    const bool uAsU = mandarinScheme && key.contains(u'u') && !key.contains(u'ü');
    // A one-letter prefix scans at most kMaxOneLetterRows rows from the first candidate.
    const int limit = prefix.size() == 1 ? kMaxOneLetterRows : list.RowCount();
    std::vector<int> selected;
    int end = first;
    for (int row = first; row < list.RowCount() && row - first < limit; ++row) {
        QString text = rowText(row);
        if (!FoldRomanization(text).startsWith(prefix))
            break;
        end = row + 1;
        // A row is selected when its text, cut to the key's length and lower-cased, equals the
        // key.
        text = text.left(key.size()).toLower();
        if (uAsU)
            text.replace(u'ü', u'u');
        if (text == key)
            selected.push_back(row);
    }
    // When rows start with the prefix but none equals the key, the first of them is selected,
    // unless `exactOnly` asks for exact matches only.
    if (selected.empty() && end > first && !exactOnly)
        selected.push_back(first);
    return selected;
}

std::vector<int> SearchCharacterRows(const TLookupList& list, const TLookupListSource& source,
                                     const QString& text)
{
    auto rowText = [&](int row) { return source.SearchText(list.RowPosition(row)); };
    // Answers at most one row: the first whose text equals `text` under CompareCharacters.
    const int row = FirstRowNotBelow(list, [&](int r) { return CompareCharacters(rowText(r), text) < 0; });
    if (row < list.RowCount() && CompareCharacters(rowText(row), text) == 0)
        return {row};
    return {};
}

std::vector<int> SearchDefinitionRows(const TLookupList& list, const TLookupListSource& source,
                                      const QString& text, bool exactOnly)
{
    // Only the search text is lower-cased; the row texts keep their case, and the collator
    // compares case-sensitively.
    const QString wanted = text.toLower();
    auto rowText = [&](int row) { return source.SearchText(list.RowPosition(row)); };
    const int first =
        FirstRowNotBelow(list, [&](int r) { return CompareDefinitionKeys(rowText(r), wanted) < 0; });
    if (first >= list.RowCount())
        return {};
    const QString found = rowText(first).trimmed();
    // The nearest definition is no match: it must be the text, or at least begin with it.
    if (exactOnly ? found != wanted.trimmed() : !found.startsWith(wanted.trimmed()))
        return {};
    std::vector<int> selected{first};
    // The following rows with the same trimmed text are selected too.
    for (int row = first + 1; row < list.RowCount() && rowText(row).trimmed() == found; ++row)
        selected.push_back(row);
    return selected;
}

std::vector<int> SearchWildcardRows(const TLookupList& list, const TLookupListSource& source,
                                    const QString& pattern, bool ignoreCase)
{
    const QString lowerPattern = ignoreCase ? pattern.toLower() : pattern;
    std::vector<int> selected;
    // A linear scan over all rows that stops after kMaxWildcardRows matches. Pattern and text are
    // lower-cased only when case is ignored.
    for (int row = 0; row < list.RowCount() && int(selected.size()) < kMaxWildcardRows; ++row) {
        const QString text = source.SearchText(list.RowPosition(row));
        if (WildcardMatch(lowerPattern, ignoreCase ? text.toLower() : text, false))
            selected.push_back(row);
    }
    return selected;
}

std::vector<int> SearchPageRows(TLookupPage page, const TLookupList& list, const TLookupListSource& source,
                                const QString& text, bool wildcard, bool mandarinScheme)
{
    if (wildcard) {
        // Romanization and definition wildcards ignore case; character wildcards keep it.
        if (page == TLookupPage::Romanization)
            return SearchWildcardRows(list, source, RomSearchInput(text, mandarinScheme), true);
        return SearchWildcardRows(list, source, text, page == TLookupPage::Definitions);
    }
    switch (page) {
    case TLookupPage::Romanization:
        return SearchRomanizationRows(list, source, RomSearchInput(text, mandarinScheme), mandarinScheme);
    case TLookupPage::Characters:
        return SearchCharacterRows(list, source, text);
    case TLookupPage::Definitions:
        break;
    }
    // Definitions searches fall out of the switch to here.
    return SearchDefinitionRows(list, source, text);
}

std::vector<int> WordIDsOfRows(const TLookupList& list, const TLookupListSource& source,
                               const std::vector<int>& rows, std::vector<int>* defIDs)
{
    std::vector<int> ids;
    std::unordered_set<int> seen;
    if (defIDs)
        defIDs->clear();
    for (int position : list.PositionsOfRows(rows)) {
        const int id = source.WordID(position);
        // ID 0 is skipped, and each word is listed once, at its first position. `defIDs`, when
        // given, runs parallel to the answer and holds the definition ID of that first position.
        if (id != 0 && seen.insert(id).second) {
            ids.push_back(id);
            if (defIDs)
                defIDs->push_back(source.DefID(position));
        }
    }
    return ids;
}

int CompareDefinitionKeys(const QString& a, const QString& b)
{
    // Built once, on the first call, with the locale in force at that time; later locale changes
    // do not affect it.
    static const QCollator collator = [] {
        QCollator c{QLocale()};
        c.setCaseSensitivity(Qt::CaseSensitive);
        return c;
    }();
    return collator.compare(a, b);
}

} // namespace qv
