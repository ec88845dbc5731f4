#pragma once

#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

// Matching of the wildcard patterns of the pattern tables against the front of a text: "#" is one
// numeral character, "^" any one character, "*" a run of characters (possibly empty); every
// other character stands for itself.
namespace qv {

inline constexpr QChar PatternNumeral = u'#';
inline constexpr QChar PatternAnyChar = u'^';
inline constexpr QChar PatternRun = u'*';

// Runs of more stars than this are only matched with one character each.
inline constexpr int MaxPatternStars = 5;

struct TPatternMatch {
    // Characters of the text that the pattern covers, from the front.
    qsizetype Length = 0;
    // The length of the run each "*" took, in pattern order.
    std::vector<qsizetype> StarLengths;
};

// Whether `pattern` matches the front of `text`, and how.
// - An empty pattern matches only an empty text; "*" alone matches the whole text.
// - Without "*" the text must be at least as long as the pattern and match it position by
//   position.
// - With stars, every star first takes exactly one character. When that fails and the pattern has
//   at most five stars, the star lengths are tried like an odometer (the last star varying
//   fastest, each from 0 up, their total at most the text's spare length) and the first
//   combination under which every other character matches is taken.
[[nodiscard]] std::optional<TPatternMatch> MatchPattern(QStringView pattern, QStringView text);

// Whether one pattern character matches one text character ("#" a numeral, "^" anything).
bool PatternCharMatches(QChar patternChar, QChar textChar);

// The segments of a pattern text cut by the digits of a split (21: two characters, then one).
// A split of 0 or less leaves the text in one segment; a digit beyond the end of the text gives an
// empty segment (so that every list cut by the same split has as many segments), and characters
// after the last digit are left out.
[[nodiscard]] std::vector<QStringView> CutBySegPattern(QStringView patternText, int segPattern);

} // namespace qv
