#pragma once

#include <QString>
#include <QStringView>
#include <functional>
#include <optional>
#include <vector>

// The steps of the romanization parser that work on the text alone: preparing typed romanization
// so that its words can be read syllable by syllable, and cutting a run of letters into syllables.
namespace qv {

// The longest spelling of one syllable in a scheme (the width of its spelling field): 6 for Pinyin
// with tone marks, 7 for Pinyin with tone digits and for Yale (marks or digits), Sidney Lau and
// Jyutping with tone digits; 0 for every other scheme, which therefore cannot be parsed.
int LongestRomSpelling(int scheme);

// Typed romanization made ready to be read word by word.
struct TPreparedRomText {
    // The words, separated by single spaces. A word that ends in "_" was followed by a space in
    // the input, one that ends in "-" (Pinyin with tone marks) by a hyphen.
    QString Text;
    // The input had letters A to Z and none a to z (tone marks removed).
    bool AllCapitals = false;
    // The text starts out spelling letters one by one ("D V D", "a-b-c", a capital word such as
    // "DVD" in mixed text).
    bool Spelling = false;
};

// Tone marks normalised, word boundaries marked (a space becomes "_ "; a hyphen "- " in Pinyin with
// tone marks, else a space), apostrophes and U+001F made word boundaries, characters that cannot
// belong to a syllable set apart, words of capitals spelled out, and the text pre-split before the
// letters that start syllables in `fromScheme`. The text must not be empty after trimming.
[[nodiscard]] TPreparedRomText PrepareRomText(QStringView text, int fromScheme);

// The syllable ID of a lower-case spelling in the scheme being parsed, 0 when it is none.
using TRomSpellingLookup = std::function<int(QStringView spelling)>;

// Cuts a run of letters into 2 to `maxParts` (at most 5) syllables. Part lengths are tried longest
// first, part by part; the first cut whose parts are all syllables is taken, except that in Pinyin
// with tone marks a cut with a later part starting with a, e or o (which would need an apostrophe)
// is only taken when no other cut is found (the last such cut then). Returns the part lengths, or
// nothing for a run of more than 70 characters or one that cannot be cut.
[[nodiscard]] std::optional<std::vector<int>> SplitRomRun(QStringView run, int scheme, int maxParts,
                                                          const TRomSpellingLookup& lookup);

// The longest run SplitRomRun takes.
inline constexpr int MaxRomRunLength = 70;

} // namespace qv
