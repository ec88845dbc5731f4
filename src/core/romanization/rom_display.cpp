/*
 * Holds the string rewrites that display formatting applies to stored romanization around its tone
 * handling. Every function returns a new QString and leaves its input view untouched.
 * JoinRomSyllables builds its result in one pass, reserving the input's length because it never
 * grows the text.
 */
#include "core/romanization/rom_display.h"

#include "core/romanization/rom_scheme.h"
#include "core/romanization/syllables.h"

namespace qv {

namespace {

constexpr char16_t kMiddleDot = 0x00B7;
constexpr char16_t kEllipsis = 0x2026;

// Turns every `mark` into `shown` and protects the spaces on either side of it.
void ShowMark(QString& text, QChar mark, QChar shown)
{
    if (!text.contains(mark))
        return;
    text.replace(mark, shown);
    // Example: "a | b" becomes "a · b", then "a ·_b", then "a_·_b".
    text.replace(QString(shown) + u' ', QString(shown) + u'_');
    text.replace(QString(u' ') + shown, QString(u'_') + shown);
}

} // namespace

QString PrepareRomDisplay(QStringView text, int scheme)
{
    QString result = text.toString();
    // The case-insensitive test only skips work when there is no v. The six replacements
    // themselves are case-sensitive.
    if (IsMandRomScheme(scheme) && result.contains(u'v', Qt::CaseInsensitive)) {
        result.replace(QStringLiteral("nv"), QStringLiteral("n\u00FC"));
        result.replace(QStringLiteral("lv"), QStringLiteral("l\u00FC"));
        result.replace(QStringLiteral("Nv"), QStringLiteral("N\u00FC"));
        result.replace(QStringLiteral("Lv"), QStringLiteral("L\u00FC"));
        result.replace(QStringLiteral("NV"), QStringLiteral("N\u00DC"));
        result.replace(QStringLiteral("LV"), QStringLiteral("L\u00DC"));
    }
    ShowMark(result, QChar(u'|'), QChar(kMiddleDot));
    ShowMark(result, QChar(u'~'), QChar(kEllipsis));
    return result;
}

QString JoinRomSyllables(QStringView text)
{
    const qsizetype n = text.size();
    QString result;
    result.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        if (text[i] != u' ') {
            result.append(text[i]);
            continue;
        }
        // A token is a single character when a separator (or the text end) stands two places away.
        const bool leftSingle = i == 1 || (i >= 2 && IsSyllableSeparator(text[i - 2]));
        // Example on "a , b" (n = 5): the space at 1 has i == 1 and a space at 3, so it goes. The
        // space at 3 has a space at 1 and i == n - 2, so it goes too.
        const bool rightSingle = i == n - 2 || (i + 2 < n && IsSyllableSeparator(text[i + 2]));
        if (!(leftSingle && rightSingle))
            result.append(u'-');
    }
    return result;
}

QString TrimRomSpaces(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    // A text of only spaces gives begin == end and so an empty string.
    return text.sliced(begin, end - begin).toString();
}

} // namespace qv
