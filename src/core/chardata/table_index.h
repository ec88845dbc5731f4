#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <algorithm>
#include <span>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace qv {

// A text key part compared without regard to case.
struct TCaselessKey {
    QStringView Text;
};

namespace index_detail {

template <class A, class B>
requires std::is_integral_v<A> && std::is_integral_v<B>
int CompareKeyPart(A a, B b)
{
    // Key numbers are at most 32 bits wide, so 64 bits compare them exactly, char16_t included.
    const auto left = static_cast<qint64>(a);
    const auto right = static_cast<qint64>(b);
    return left < right ? -1 : (right < left ? 1 : 0);
}

inline int CompareKeyPart(QStringView a, QStringView b)
{
    const int result = a.compare(b, Qt::CaseSensitive);
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

inline int CompareKeyPart(TCaselessKey a, TCaselessKey b)
{
    const int result = a.Text.compare(b.Text, Qt::CaseInsensitive);
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

inline int CompareKeyPart(TCaselessKey a, QStringView b)
{
    return CompareKeyPart(a, TCaselessKey{b});
}

// Compares the first N parts of two key tuples.
template <class TLeft, class TRight, std::size_t... I>
int ComparePrefix(const TLeft& left, const TRight& right, std::index_sequence<I...>)
{
    int result = 0;
    ((result = result != 0 ? result : CompareKeyPart(std::get<I>(left), std::get<I>(right))), ...);
    return result;
}

} // namespace index_detail

// A sorted index over the rows of a table: the row numbers ordered by a key, rows with equal keys
// in row order. TKeyOf::Key(row) returns the key as a tuple (numbers, QStringView, TCaselessKey).
// Look-ups give the rows whose key starts with the given parts, by binary search.
template <class TRow, class TKeyOf> class TSortedIndex {
public:
    // Orders every row, or only the rows that `accept` lets in (an index filter).
    void Build(const std::vector<TRow>& rows)
    {
        Build(rows, [](const TRow&) { return true; });
    }

    template <class TAccept> void Build(const std::vector<TRow>& rows, TAccept accept)
    {
        fOrder.clear();
        fOrder.reserve(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (accept(rows[i]))
                fOrder.push_back(static_cast<quint32>(i));
        }
        std::stable_sort(fOrder.begin(), fOrder.end(),
                         [&rows](quint32 a, quint32 b) { return CompareRows(rows[a], rows[b]) < 0; });
    }

    void Clear() { fOrder.clear(); }

    // Whether two indexed rows share a whole key (a unique index must not have them).
    bool HasDuplicates(const std::vector<TRow>& rows) const
    {
        return std::adjacent_find(fOrder.begin(), fOrder.end(), [&rows](quint32 a, quint32 b) {
                   return CompareRows(rows[a], rows[b]) == 0;
               }) != fOrder.end();
    }

    // For a unique index: true when no key is there twice, else false with the index's name in
    // `error` (when given).
    bool CheckUnique(const std::vector<TRow>& rows, const char* name, QString* error) const
    {
        if (!HasDuplicates(rows))
            return true;
        if (error != nullptr)
            *error = QStringLiteral("the unique index %1 holds a key twice").arg(QLatin1StringView(name));
        return false;
    }

    // Every indexed row number in index order.
    std::span<const quint32> Order() const { return fOrder; }
    qsizetype Count() const { return static_cast<qsizetype>(fOrder.size()); }

    // The indexed rows whose key begins with `parts`, in index order.
    template <class... TPart>
    std::span<const quint32> Find(const std::vector<TRow>& rows, const TPart&... parts) const
    {
        static_assert(sizeof...(TPart) >= 1 && sizeof...(TPart) <= std::tuple_size_v<TKey>);
        const std::tuple<const TPart&...> prefix(parts...);
        const auto compare = [&rows, &prefix](quint32 row) {
            return index_detail::ComparePrefix(TKeyOf::Key(rows[row]), prefix,
                                               std::index_sequence_for<TPart...>{});
        };
        const auto first =
            std::partition_point(fOrder.begin(), fOrder.end(), [&](quint32 row) { return compare(row) < 0; });
        const auto last =
            std::partition_point(first, fOrder.end(), [&](quint32 row) { return compare(row) <= 0; });
        return {first, last};
    }

    // The first row whose key begins with `parts`, or nullptr.
    template <class... TPart>
    const TRow* FindFirst(const std::vector<TRow>& rows, const TPart&... parts) const
    {
        const std::span<const quint32> found = Find(rows, parts...);
        return found.empty() ? nullptr : &rows[found.front()];
    }

private:
    using TKey = decltype(TKeyOf::Key(std::declval<const TRow&>()));

    static int CompareRows(const TRow& a, const TRow& b)
    {
        return index_detail::ComparePrefix(TKeyOf::Key(a), TKeyOf::Key(b),
                                           std::make_index_sequence<std::tuple_size_v<TKey>>{});
    }

    std::vector<quint32> fOrder;
};

} // namespace qv
