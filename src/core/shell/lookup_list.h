#pragma once

#include "core/shell/lookup_text.h"

#include <QString>
#include <vector>

namespace qv {

// Where a word list reads its entries: the positions 1..PositionCount() of one of the dictionary's
// sort indexes, in index order. Nothing is copied out of the dictionary: every text is read when
// it is asked for.
class TLookupListSource {
public:
    virtual ~TLookupListSource() = default;
    virtual int PositionCount() const = 0;
    // Entries with equal run keys next to each other form one row of the list.
    virtual QString RunKey(int position) const = 0;
    // What the row shows.
    virtual QString DisplayText(int position) const = 0;
    // The plain form that searches compare with (the romanization list's search key).
    virtual QString SearchText(int position) const = 0;
    // The dictionary word of the entry (the word that owns a definition); 0 when there is none.
    virtual int WordID(int position) const = 0;
    // The definition of the entry in a list of definitions; 0 in a list of words.
    virtual int DefID(int /*position*/) const { return 0; }
};

// One word list: a row for every run of entries with equal keys in a sort index. A row holds only
// the index position of the run's first entry and stands for every position up to the next row's.
class TLookupList {
public:
    // Builds the rows. Entries at the start whose key is empty are skipped (definitions without a
    // core text). With `hideUnknownLast`, a last row whose display text begins with "?" (words
    // without romanization) is left out, and its entries with it.
    void Build(const TLookupListSource& source, bool hideUnknownLast);
    // A row for every position, without reading any key: for searches that want the entries
    // themselves rather than the rows a person sees.
    void BuildEveryPosition(const TLookupListSource& source);
    void Clear();
    // A list is disabled when what it was built for changed; it is rebuilt when its page shows.
    bool Enabled() const { return fEnabled; }
    void Disable() { fEnabled = false; }

    int RowCount() const { return int(fRows.size()); }
    int RowPosition(int row) const { return fRows[std::size_t(row)]; }
    // The position after the row's last entry.
    int RowEnd(int row) const;
    // The row whose run holds the position; -1 when none does.
    int RowOfPosition(int position) const;
    // Every position the rows stand for, rows in the given order.
    std::vector<int> PositionsOfRows(const std::vector<int>& rows) const;

private:
    std::vector<int> fRows;
    int fEnd = 1;
    bool fEnabled = false;
};

// The most rows that a wildcard search selects; more than the results grid shows, so that the
// grid can tell that the results were cut.
inline constexpr int kMaxWildcardRows = 1001;
// The most rows that a search by a one-letter romanization prefix looks at.
inline constexpr int kMaxOneLetterRows = 20;

// The searches of the three pages. Each answers the rows to select, in list order.

// Romanization page: `key` is the search key of the typed text (RomSearchInput). The rows whose
// search text begins with the key's prefix are found by binary search; of them, every row whose
// search text cut to the key's length equals the key is selected, else (unless `exactOnly`) the
// first of the range. Under a Mandarin scheme "ü" in a row reads as "u" when the key has "u" but
// no "ü".
std::vector<int> SearchRomanizationRows(const TLookupList& list, const TLookupListSource& source,
                                        const QString& key, bool mandarinScheme, bool exactOnly = false);
// Characters page: the first row not below the text, when it equals the text.
std::vector<int> SearchCharacterRows(const TLookupList& list, const TLookupListSource& source,
                                     const QString& text);
// Definitions page: the first row not below the text (compared as the definition order compares
// its keys) and the rows after it with the same text, when that text begins with the searched
// one (with `exactOnly`, when it is the searched one); none otherwise.
std::vector<int> SearchDefinitionRows(const TLookupList& list, const TLookupListSource& source,
                                      const QString& text, bool exactOnly = false);
// Every row whose search text matches the pattern, from the top, at most kMaxWildcardRows.
std::vector<int> SearchWildcardRows(const TLookupList& list, const TLookupListSource& source,
                                    const QString& pattern, bool ignoreCase);

// The search of a page as the look-up window runs it: a wildcard search of the text when
// `wildcard` is set (romanization typed as a search key, definitions ignoring case), else the
// page's own search. Answers the rows to select, in list order.
std::vector<int> SearchPageRows(TLookupPage page, const TLookupList& list, const TLookupListSource& source,
                                const QString& text, bool wildcard, bool mandarinScheme);

// The dictionary words of the selected rows: every position of every row, as word IDs, without
// zeros and without repeats (the first occurrence is kept). `defIDs`, when given, receives the
// definition that found each word (0 in a list of words).
std::vector<int> WordIDsOfRows(const TLookupList& list, const TLookupListSource& source,
                               const std::vector<int>& rows, std::vector<int>* defIDs = nullptr);

// The comparison of the definitions list: its keys are sorted by this.
int CompareDefinitionKeys(const QString& a, const QString& b);

} // namespace qv
