/*
 * Pure text rules for the look-up search box, holding no state but a punctuation list built once
 * on first use. NormalizeSearchText cleans typed text and SearchesNothing tests the result.
 * IsWildcardSearchText and PageForTypedText decide how and on which page it is searched.
 * RomSearchInput turns romanization into a search key, whose RomSearchPrefix part is what the list
 * is searched by. WildcardMatch is the per-text matcher, linear in practice, with one-star
 * backtracking.
 */
#include "core/shell/lookup_text.h"

#include "core/romanization/char_classes.h"
#include "core/romanization/search_keys.h"
#include "core/romanization/syllables.h"

using namespace Qt::StringLiterals;

namespace qv {

namespace {

constexpr char16_t kFullWidthAsterisk = 0xFF0A;
constexpr char16_t kFullWidthQuestion = 0xFF1F;
constexpr char16_t kSoftHyphen = 0x00AD;
// The punctuation of the shortcut that Unicode does not class as punctuation ("<", ">", " "
// and the like) together with the rest of the fixed list.
const QString& ShortcutPunctuationList()
{
    static const QString list = u"。<>(){}[] .．,，、;；:：?？!！…—‘’“”《》「」〔〕"_s;
    return list;
}

bool IsToneDigit(QChar ch)
{
    // Only 1 to 6 count as tone digits, so "ma7" has no tone digit.
    return ch >= u'1' && ch <= u'6';
}

bool HasToneDigit(QStringView text)
{
    for (QChar ch : text)
        if (IsToneDigit(ch))
            return true;
    return false;
}

} // namespace

TLookupPage NextLookupPage(TLookupPage page)
{
    // The modulo wraps the last page around: Definitions (2) + 1 = 3, and 3 % 3 = 0 gives
    // Romanization.
    return TLookupPage((int(page) + 1) % kLookupPageCount);
}

bool IsWildcardSearchText(QStringView text)
{
    // A lone "*" or "?" is plain text, not a wildcard search.
    if (text.size() <= 1)
        return false;
    for (QChar ch : text)
        if (ch == u'*' || ch == u'?' || ch == kFullWidthAsterisk || ch == kFullWidthQuestion)
            return true;
    return false;
}

QString NormalizeSearchText(QStringView text)
{
    QString result = text.trimmed().toString();
    result.replace(QChar(kFullWidthAsterisk), u'*');
    result.replace(QChar(kFullWidthQuestion), u'?');
    // One replace pass can leave pairs behind ("****" becomes "**"), so the loop repeats until
    // none remain.
    while (result.contains(u"**"_s))
        result.replace(u"**"_s, u"*"_s);
    return result;
}

bool SearchesNothing(QStringView normalized)
{
    return normalized.isEmpty() || normalized == u"*";
}

std::optional<TLookupPage> PageForTypedText(QStringView text, TLookupPage current)
{
    // Chinese characters switch to the Characters page from any page; the romanization switch
    // below is offered only from the Characters page.
    if (HasCJKChars(text))
        return TLookupPage::Characters;
    if (current != TLookupPage::Characters || text.isEmpty())
        return std::nullopt;
    for (QChar ch : text)
        if (!(ch.isLetter() || IsToneDigit(ch)))
            return std::nullopt;
    return TLookupPage::Romanization;
}

bool IsShortcutPunctuation(QChar ch)
{
    return ch.isPunct() || ch == kSoftHyphen || ShortcutPunctuationList().contains(ch);
}

QChar ChinesePunctuation(QChar ch)
{
    return (ch == u'.' || ch == u'．') ? QChar(u'。') : ch;
}

QString RomSearchInput(QStringView typed, bool mandarinScheme)
{
    QString text = typed.toString().toLower();
    // Lower-casing first means a typed "V" also becomes "ü".
    text.replace(u'v', u'ü');
    text.remove(QChar(SyllableMark));
    if (IsRomSearchKey(text))
        return text;
    // "ü" alone (typed as "v") is no tone mark: "lü4" is keyed by its digit.
    if (mandarinScheme && HasToneMarks(QString(text).replace(u'ü', u'u')))
        return RomSearchKeyFromMarks(text);
    // Without a dash, text with tone digits is split into digit runs before keying; text with a
    // dash, or with no tone digit, is keyed as it stands below.
    if (!text.contains(u'-') && HasToneDigit(text))
        return RomSearchKeyFromDigits(SplitRomDigitRuns(text));
    return RomSearchKeyFromDigits(text);
}

QString RomSearchPrefix(QStringView key)
{
    const qsizetype dash = key.indexOf(u'-');
    // Without a dash the whole key is the prefix; "yinhang-22" gives "yinhang".
    return (dash < 0 ? key : key.left(dash)).toString();
}

bool WildcardMatch(QStringView pattern, QStringView text, bool ignoreCase)
{
    QString lowerPattern;
    QString lowerText;
    if (ignoreCase) {
        lowerPattern = pattern.toString().toLower();
        lowerText = text.toString().toLower();
        pattern = lowerPattern;
        text = lowerText;
    }
    // Greedy walk that returns to the last "*" on a mismatch: linear in practice, never exponential.
    qsizetype p = 0, t = 0, starP = -1, starT = 0;
    while (t < text.size()) {
        // "?" consumes any one text character; a pattern "*" is never compared as a literal, so it
        // can only act as a wildcard.
        if (p < pattern.size() && (pattern[p] == u'?' || (pattern[p] != u'*' && pattern[p] == text[t]))) {
            ++p;
            ++t;
        } else if (p < pattern.size() && pattern[p] == u'*') {
            starP = p++;
            starT = t;
        } else if (starP >= 0) {
            // Backtrack: the last "*" swallows one more character and matching resumes after it.
            // For "a*c" against "abc", "*" first takes nothing, "c" misses "b", then "*" takes "b"
            // and "c" matches.
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    // Trailing stars match the empty rest, so "ab*" matches "ab".
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

QString CleanStatusText(QStringView text)
{
    qsizetype first = 0, last = text.size();
    auto blank = [](QChar ch) {
        // Blank covers codes up to 0x20, any Unicode space and control characters.
        return ch.unicode() <= 0x20 || ch.isSpace() || ch.category() == QChar::Other_Control;
    };
    while (first < last && blank(text[first]))
        ++first;
    while (last > first && blank(text[last - 1]))
        --last;
    // Text that is all blank gives an empty string.
    return text.sliced(first, last - first).toString();
}

bool BeginsWithCapital(QStringView text)
{
    // A text starting with a digit or a Chinese character is not upper case, so it gives false.
    return !text.isEmpty() && text.front().isUpper();
}

} // namespace qv
