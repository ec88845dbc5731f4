/*
 * Splits romanization text into syllable views and reads one tone digit per syllable. The three
 * separator tests differ in two ways: IsRomSeparator alone accepts "/", and IsSyllableSeparator
 * alone rejects the syllable mark.
 */
#include "core/romanization/syllables.h"

#include "core/romanization/tone_marks.h"

namespace qv {

bool IsRomSeparator(QChar ch)
{
    const char16_t c = ch.unicode();
    return c == SyllableMark || c == u' ' || c == u'-' || c == u'/' || c == u'_';
}

bool IsSyllableSeparator(QChar ch)
{
    return ch == u' ' || ch == u'-' || ch == u'_';
}

bool IsToneSeparator(QChar ch)
{
    return ch == QChar(SyllableMark) || IsSyllableSeparator(ch);
}

namespace {

TSyllableData MakeSyllable(QStringView text, QChar suffix)
{
    TSyllableData syllable;
    syllable.Text = text;
    syllable.Suffix = suffix;
    if (!text.isEmpty()) {
        // Stripping first lets a marked capital count: "Ǎ" becomes "A", so InitCaps is set. With
        // allowV on, "V" becomes "U" and counts as well.
        const QChar first = StripToneMark(text.front(), false, true);
        syllable.InitCaps = first >= u'A' && first <= u'Z';
    }
    return syllable;
}

} // namespace

qsizetype SplitRomSyllables(QStringView text, TSyllableDataArray& syllables)
{
    syllables.clear();
    if (text.isEmpty())
        return 0;
    qsizetype start = 0;
    // The loop stops before the last character, so a separator there stays inside the last
    // syllable: "ni3 " gives the one syllable "ni3 ".
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (IsRomSeparator(text[i])) {
            syllables.push_back(MakeSyllable(text.sliced(start, i - start), text[i]));
            start = i + 1;
        }
    }
    syllables.push_back(MakeSyllable(text.sliced(start), QChar(0)));
    return qsizetype(syllables.size());
}

QString RomToneDigits(QStringView text, bool mandarin)
{
    if (text.isEmpty())
        return {};
    if (text.size() == 1)
        return QStringLiteral("0");
    const QChar highest = mandarin ? QChar(u'5') : QChar(u'6');
    QString result;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool atEnd = i == text.size();
        // Only space, "-" and "_" split here, not "/" or the syllable mark. "ma1-ma" gives "10",
        // because the second syllable has no digit.
        if (!atEnd && text[i] != u' ' && text[i] != u'-' && text[i] != u'_')
            continue;
        const QStringView syllable = text.sliced(start, i - start);
        const bool toned = syllable.size() >= 2 && syllable.back() >= u'1' && syllable.back() <= highest;
        result.append(toned ? syllable.back() : QChar(u'0'));
        start = i + 1;
    }
    return result;
}

} // namespace qv
