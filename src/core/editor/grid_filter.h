#pragma once

// The word grid's column filters and its text-length sort.

#include <QString>
#include <QStringView>

namespace qv {

// The conditions of "Column Filter - Blanks" and "- Non-blanks".
inline constexpr auto kBlankFilter = u"!?*";
inline constexpr auto kNonBlankFilter = u"?*";

// Whether a cell's text passes a filter condition: "*" stands for any run of characters, "?" for
// one character, everything else for itself without regard to case; a leading "!" negates the
// rest. An empty condition passes everything.
[[nodiscard]] bool FilterMatches(QStringView Condition, QStringView Text);

// "Sort Columns by Text Length": shorter first; texts of equal length are equal (-1, 0, 1).
[[nodiscard]] int CompareTextLength(QStringView A, QStringView B);

} // namespace qv
