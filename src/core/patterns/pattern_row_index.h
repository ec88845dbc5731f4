#pragma once

#include <QChar>
#include <QString>
#include <QStringView>
#include <span>
#include <vector>

// Which romanization pattern rows whose key begins with a wildcard ("*", "^", "#") can match the
// front of a text. Such a row is filed under the first ordinary character of its key and that
// character's position when no "*" comes before it (the text must hold that character at that
// position); a row without one, or with a "*" before it, is a candidate for every text.
namespace qv {

class TPatternRowIndex {
public:
    // Files the rows of `order` (row numbers in index order) by their key `keys[row]`.
    void Build(std::span<const quint32> order, const std::vector<QStringView>& keys);

    // The rows whose key begins with `wildcard` and that may match the front of `text`, as
    // positions in the index order, ascending (so walking them keeps the index order).
    void Candidates(QChar wildcard, QStringView text, std::vector<quint32>& positions) const;

private:
    struct TFiled {
        quint32 Key;      // (position of the ordinary character << 16) | its code unit
        quint32 Position; // the row's position in the index order
        auto operator<=>(const TFiled&) const = default;
    };
    struct TKind {
        std::vector<TFiled> Filed;   // sorted
        std::vector<quint32> Always; // ascending
        int Longest = 0;             // one past the furthest filed character position
    };
    static int KindOf(QChar wildcard);

    TKind fKinds[3];
};

} // namespace qv
