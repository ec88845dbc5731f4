/*
 * Reduces a definition text to its core. Bracketed asides, blanks and punctuation are cut from the
 * end and then from the start, a language's leading words are stripped, and the leading cut runs
 * once more. The bracket pairs come from one table that is looked up in both directions.
 * MatchingBracket counts nesting depth to find where a group ends. DefCoreText chains these steps;
 * with ForAlpha it also builds a case-folded key for the alphabetical order.
 */
#include "core/dictionary/def_sort_text.h"

#include <QStringView>
#include <array>

namespace qv {

namespace {

// The bracket pairs that enclose asides in a definition.
constexpr std::array<std::pair<char16_t, char16_t>, 4> kBrackets{
    {{u'(', u')'}, {u'<', u'>'}, {u'[', u']'}, {u'{', u'}'}}};

QChar OpeningOf(QChar Close)
{
    for (const auto& [open, close] : kBrackets) {
        if (close == Close.unicode())
            return open;
    }
    return QChar();
}

QChar ClosingOf(QChar Open)
{
    for (const auto& [open, close] : kBrackets) {
        if (open == Open.unicode())
            return close;
    }
    return QChar();
}

bool IsSkippable(QChar Ch)
{
    return Ch.isSpace() || Ch.isPunct();
}

// Index of the bracket that matches the one at From, walking by Step; -1 when unmatched.
qsizetype MatchingBracket(const QString& Text, qsizetype From, int Step, QChar Open, QChar Close)
{
    // The start character counts as Open, so a backward walk passes the closing bracket as Open.
    // In "(x(y))", starting from the last ")", depth goes 1, 2, 1, 0 and the walk returns 0.
    int depth = 0;
    for (qsizetype i = From; i >= 0 && i < Text.size(); i += Step) {
        if (Text[i] == Open)
            ++depth;
        else if (Text[i] == Close)
            --depth;
        if (depth == 0)
            return i;
    }
    return -1;
}

// Drops blanks, punctuation and whole bracketed groups from the end, when a group was
// dropped or the text ended in punctuation.
QString CutTrailingPart(const QString& Text)
{
    qsizetype i = Text.size() - 1;
    // Unless the text ends in punctuation or a group is dropped, it comes back whole. For "walk
    // (slowly).", the "." is skipped, the group jumps i to the blank before "(", and the result is
    // "walk".
    bool cut = i >= 0 && Text[i].isPunct();
    while (i >= 0) {
        const QChar open = OpeningOf(Text[i]);
        // An unmatched closing bracket gives -1 and, being punctuation, is skipped like any other
        // mark.
        const qsizetype match = open.isNull() ? -1 : MatchingBracket(Text, i, -1, Text[i], open);
        if (match >= 0) {
            i = match - 1;
            cut = true;
        } else if (IsSkippable(Text[i])) {
            --i;
        } else {
            break;
        }
    }
    return cut ? Text.left(i + 1) : Text;
}

// The same from the start.
QString CutLeadingPart(const QString& Text)
{
    qsizetype i = 0;
    bool cut = !Text.isEmpty() && Text[0].isPunct();
    while (i < Text.size()) {
        const QChar close = ClosingOf(Text[i]);
        const qsizetype match = close.isNull() ? -1 : MatchingBracket(Text, i, 1, Text[i], close);
        if (match >= 0) {
            i = match + 1;
            cut = true;
        } else if (IsSkippable(Text[i])) {
            ++i;
        } else {
            break;
        }
    }
    // trimmed() applies either way, so leading blanks go even when nothing was cut.
    return (cut ? Text.mid(i) : Text).trimmed();
}

template <std::size_t N> bool StripFirstOf(QString& Text, const std::array<QStringView, N>& Phrases)
{
    for (QStringView phrase : Phrases) {
        // Only the first matching phrase is removed, so order matters: "to be the " precedes "the
        // " and "to be ", so "to be the best" becomes "best".
        if (Text.startsWith(phrase, Qt::CaseInsensitive)) {
            Text = Text.mid(phrase.size()).trimmed();
            return true;
        }
    }
    return false;
}

void StripLeadingWords(QString& Text, TDefCorrectLang Lang)
{
    // Without this return, "to the left" would lose "to " to the second list.
    if (Lang == TDefCorrectLang::dclEnglish) {
        if (Text.startsWith(u"to the ", Qt::CaseInsensitive) ||
            Text.startsWith(u"to and ", Qt::CaseInsensitive))
            return;
        static constexpr std::array<QStringView, 11> first = {
            u"to be the ", u"abbr. for ", u"abbr. to ", u"abbr. of ", u"surname ", u"to be a ",
            u"to be ",     u"abbr. ",     u"abbr: ",    u"be a ",     u"the "};
        static constexpr std::array<QStringView, 4> second = {u"to ", u"an ", u"be ", u"a "};
        // The second list is tried only when the first found nothing, so at most one phrase goes:
        // "to be a cat" gives "cat".
        if (!StripFirstOf(Text, first))
            StripFirstOf(Text, second);
    } else if (Lang == TDefCorrectLang::dclGerman) {
        static constexpr std::array<QStringView, 15> first = {
            u"jemanden ", u"jemandem ", u"jemand ", u"etwas ", u"jmdn. ", u"sich ", u"etw. ", u"eine ",
            u"jmd. ",     u"jmdn ",     u"die ",    u"ein ",   u"das ",   u"der ",  u"den "};
        static constexpr std::array<QStringView, 4> second = {u"etw ", u"jmd ", u"jm. ", u"jm "};
        if (!StripFirstOf(Text, first))
            StripFirstOf(Text, second);
    }
}

} // namespace

QString DefCoreText(const QString& Text, TDefCorrectLang Lang, bool ForAlpha)
{
    QString core = CutLeadingPart(CutTrailingPart(Text.trimmed()));
    StripLeadingWords(core, Lang);
    // Stripping can expose an aside: "to (formally) walk" becomes "(formally) walk", and this cut
    // leaves "walk".
    core = CutLeadingPart(core);
    if (!ForAlpha)
        return core;
    // The blank added before lower-casing makes "Wang" sort right after "wang", because both fold
    // to the same letters.
    if (!core.isEmpty() && core[0].isUpper())
        core += u' ';
    core = core.toLower();
    core.remove(QChar(0x00B7));
    core.remove(QChar(0x2032));
    return core;
}

} // namespace qv
