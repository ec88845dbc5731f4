/*
 * Builds and recognises romanization search keys. Marked input is split into bare letters plus one
 * digit per marked character. Digit input is first broken up by SplitRomDigitRuns, then sorted
 * into letters and tones. Both builders join the two parts with "-" and write "*" for every
 * wildcard.
 */
#include "core/romanization/search_keys.h"

#include "core/romanization/syllables.h"
#include "core/romanization/tone_marks.h"

namespace qv {

namespace {

constexpr char16_t kEllipsis = 0x2026;

bool IsKeyToneDigit(QChar ch)
{
    return ch >= u'1' && ch <= u'6';
}

bool IsWildcard(QChar ch)
{
    return ch == u'*' || ch == u'?';
}

} // namespace

bool HasToneMarks(QStringView text)
{
    for (QChar ch : text)
        if (ch != u'-' && StripToneMark(ch, false, false) != ch)
            return true;
    return false;
}

bool IsRomSearchKey(QStringView text)
{
    if (HasToneMarks(text))
        return false;
    // Only the first "-" counts. "nihao-33" is 8 long with "-" at 6, so it passes as 12 >= 8.
    // "ab-cdefgh" is 9 long with "-" at 3, so it fails as 6 < 9. An empty tail passes, so "ma-" is
    // a key.
    const qsizetype dash = text.indexOf(u'-');
    // The "-" must stand at a position (counted from 1) of at least half the length.
    if (dash < 0 || 2 * (dash + 1) < text.size())
        return false;
    for (QChar ch : text.sliced(dash + 1))
        if (!IsWildcard(ch) && !IsKeyToneDigit(ch))
            return false;
    return true;
}

QString RomSearchKeyFromMarks(QStringView text)
{
    QString key = StripRomToneMarks(text, false, false, true);
    key.append(u'-');
    // "?" also becomes "*"; characters with no tone add nothing.
    for (QChar ch : text) {
        if (IsWildcard(ch)) {
            key.append(u'*');
        } else if (const int tone = RomToneFromMarks(QStringView(&ch, 1))) {
            key.append(QChar(u'0' + tone));
        }
    }
    return key;
}

QString SplitRomDigitRuns(QStringView text)
{
    QString result;
    result.reserve(text.size() + 4);
    for (qsizetype i = 0; i < text.size(); ++i) {
        result.append(text[i]);
        // Inside the text only the first digit of a run gets a "-"; the first and last characters
        // never do.
        const bool inner = i > 0 && i + 1 < text.size();
        if (inner && IsKeyToneDigit(text[i]) && !IsKeyToneDigit(text[i - 1]))
            result.append(u'-');
    }
    return result;
}

QString RomSearchKeyFromDigits(QStringView text)
{
    if (text.size() <= 1)
        return text.toString() + u'-';
    QString letters(text.front());
    QString tones;
    if (IsWildcard(text.front()))
        tones.append(u'*');
    const qsizetype last = text.size() - 1;
    for (qsizetype i = 1; i < last; ++i) {
        const QChar ch = text[i];
        if (IsWildcard(ch)) {
            letters.append(ch);
            tones.append(u'*');
        } else if (IsKeyToneDigit(ch) && IsToneSeparator(text[i + 1])) {
            tones.append(ch);
        } else if (!IsToneSeparator(ch) && ch != QChar(kEllipsis)) {
            letters.append(ch);
        }
    }
    // A final digit needs no separator after it, and a final "-" is dropped. With "-" as a tone
    // separator, "ni3-hao3" gives letters "nihao" and tones "33".
    const QChar end = text[last];
    if (IsWildcard(end)) {
        letters.append(end);
        tones.append(u'*');
    } else if (IsKeyToneDigit(end)) {
        tones.append(end);
    } else if (end != u'-') {
        letters.append(end);
    }
    return letters + u'-' + tones;
}

} // namespace qv
