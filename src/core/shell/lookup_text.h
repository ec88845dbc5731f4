#pragma once

#include <QChar>
#include <QString>
#include <QStringView>
#include <optional>

// The rules of the look-up window's search box: which page a typed text belongs to, when it is a
// wildcard search, how it is cleaned before a search, and how romanization is typed.
namespace qv {

// The pages of the word lists, in their order on the window.
enum class TLookupPage { Romanization = 0, Characters = 1, Definitions = 2 };
inline constexpr int kLookupPageCount = 3;

// The next page after `page`; after the last comes the first.
TLookupPage NextLookupPage(TLookupPage page);

// A text longer than one character that holds "*", "?", "＊" or "？": it is searched only when
// the search button or Enter is pressed.
bool IsWildcardSearchText(QStringView text);

// The text a search runs with: trimmed, the full-width wildcards "＊" and "？" as "*" and "?",
// and every "**" reduced to "*". A result of just "*" searches nothing (see SearchesNothing).
[[nodiscard]] QString NormalizeSearchText(QStringView text);
bool SearchesNothing(QStringView normalized);

// The page that typing `text` switches to from `current`: the Characters page for a text with a
// Chinese character; the romanization page, from the Characters page, for a text made only of
// letters and the digits 1 to 6; otherwise none (the page stays).
std::optional<TLookupPage> PageForTypedText(QStringView text, TLookupPage current);

// The characters that, typed alone into an empty box, go straight into the target: any Unicode
// punctuation, the soft hyphen, and "。<>(){}[] .．,，、;；:：?？!！…—‘’“”《》「」〔〕".
bool IsShortcutPunctuation(QChar ch);
// The punctuation as inserted into Chinese text: "." and "．" become "。".
QChar ChinesePunctuation(QChar ch);

// Typed romanization as a search key of the romanization list ("yin hang" gives "yinhang-",
// "yin2hang2" and "yínháng" give "yinhang-22"): lower-cased, "v" as "ü", U+001F dropped, then a
// key as it stands, a key of tone marks (Mandarin only), or a key of tone digits.
[[nodiscard]] QString RomSearchInput(QStringView typed, bool mandarinScheme);
// The part of a search key before its first "-": what the list is searched by.
[[nodiscard]] QString RomSearchPrefix(QStringView key);

// Whether `text` matches `pattern`: "*" matches any run of characters, "?" any one character.
// With `ignoreCase` both are compared lower-cased.
bool WildcardMatch(QStringView pattern, QStringView text, bool ignoreCase);

// A status text as shown: blanks and control characters trimmed from both ends.
[[nodiscard]] QString CleanStatusText(QStringView text);

// True when the text begins with an upper-case letter (the "Initial Capitals" check).
bool BeginsWithCapital(QStringView text);

} // namespace qv
