#include "core/romanization/mandarin_format.h"

#include "core/romanization/rom_display.h"
#include "core/romanization/rom_scheme.h"
#include "core/romanization/syllables.h"
#include "core/romanization/tone_marks.h"

namespace qv {

namespace {

constexpr char16_t kApostrophe = 0x2019;
bool IsToneDigit(QChar ch)
{
    return ch >= u'1' && ch <= u'5';
}

// Where a syllable boundary stops the search for the tone vowel.
bool IsVowelScanStop(QChar ch)
{
    return IsRomSeparator(ch) || ch == QChar(kApostrophe);
}

// "xi1 an1" is shown "xī’ān": a syllable starting with a, e or o after another one gets an apostrophe.
void ApplyApostrophes(QString& text)
{
    for (qsizetype i = 1; i + 2 < text.size(); ++i) {
        const QChar next = text[i + 1];
        const QChar after = text[i + 2];
        if (text[i] == u' ' && (next == u'a' || next == u'e' || next == u'o') && after != u' ' &&
            after != u'-' && after != u'_')
            text[i] = QChar(kApostrophe);
    }
}

// Scans back from `last` for the vowel that carries the tone. Returns the vowel's index or -1, and
// in `stop` the index where the scan ended (the vowel a/e that ends it, the separator, or -1).
qsizetype FindToneVowel(const QString& text, qsizetype last, qsizetype& stop)
{
    qsizetype vowel = -1;
    qsizetype i = last;
    for (; i >= 0 && !IsVowelScanStop(text[i]); --i) {
        const char16_t ch = text[i].toLower().unicode(); // capitals alike: LIU2 is LIÚ, NV3 NǙ
        if (ch == u'a' || ch == u'e') {
            vowel = i;
            break;
        }
        if (ch == u'i' || ch == u'u' || ch == u'v' || ch == 0x00FC) {
            if (vowel < 0)
                vowel = i;
        } else if (ch == u'o') {
            if (vowel < 0 || vowel == i + 1)
                vowel = i;
        }
    }
    stop = i;
    return vowel;
}

// Syllabic nasals without a vowel: m, n and ng take the mark themselves.
void MarkSyllabicNasal(QString& text, qsizetype start, qsizetype digit)
{
    const QStringView syllable = QStringView(text).sliced(start, digit - start + 1);
    if (syllable == u"m1")
        text[digit] = QChar(kMacronMark);
    else if (syllable == u"m2")
        text[digit] = QChar(kCombiningAcute);
    else if (syllable == u"m4")
        text[digit] = QChar(kCombiningGrave);
    else if (syllable == u"n2" || syllable == u"ng2" || syllable == u"n3" || syllable == u"ng3" ||
             syllable == u"n4" || syllable == u"ng4") {
        text[start] = ApplyToneMark(QChar(u'n'), text[digit].digitValue());
        text[digit] = QChar(u' ');
    }
}

// Handles the tone digit at `d` that ends a syllable; returns where the walk goes on.
qsizetype MarkSyllableTone(QString& text, qsizetype d, int tone, bool& erhuaPending, bool markSyllables)
{
    if (erhuaPending) {
        text[d] = markSyllables ? QChar(SyllableMark) : QChar(u' ');
        erhuaPending = false;
    }
    qsizetype stop = -1;
    const qsizetype vowel = FindToneVowel(text, d - 1, stop);
    if (vowel >= 0) {
        if (tone <= 4)
            text[vowel] = ApplyToneMark(text[vowel], tone);
        text[d] = QChar(u' ');
        return stop - 1;
    }
    if (tone == 5)
        text[d] = QChar(u' ');
    else
        MarkSyllabicNasal(text, stop + 1, d);
    return stop - 1;
}

// Turns the tone digits of scheme 1 into marks, or drops them for scheme 3, walking backwards so
// that erhua ("r5") is seen before the syllable it joins.
void MarkTones(QString& text, int scheme, bool markSyllables)
{
    bool erhuaPending = false;
    qsizetype d = text.size() - 1;
    while (d >= 0) {
        if (!IsToneDigit(text[d])) {
            --d;
            continue;
        }
        if (d >= 1 && IsToneSeparator(text[d - 1])) {
            --d;
            continue;
        }
        const int tone = scheme == RomSchemePinyinMarks ? text[d].digitValue() : 5;
        if (d == 1 && text.startsWith(u"r5")) {
            text[d] = QChar(u' ');
            --d;
        } else if (d > 1 && text[d] == u'5' && text[d - 1] == u'r' && text[d - 2] != u'e') {
            // Erhua: the "r" joins the syllable before it. Only a space before the "r" becomes the
            // syllable mark, so that "hua1r5" written without the space loses neither letter nor tone.
            text[d] = QChar(u' ');
            if (markSyllables && (text[d - 2] == u' ' || text[d - 2] == QChar(SyllableMark)))
                text[d - 2] = QChar(SyllableMark);
            erhuaPending = true;
            d -= 2;
        } else {
            d = MarkSyllableTone(text, d, tone, erhuaPending, markSyllables);
        }
    }
}

// A syllable mark right after a lone character that had no tone (a punctuation token) goes.
void DropLoneSyllableMarks(QString& text)
{
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        if (text[i] != QChar(SyllableMark))
            continue;
        if (i == 1 ||
            (i >= 2 && (text[i - 2] == QChar(SyllableMark) || text[i - 2] == u' ' || text[i - 2] == u'-')))
            text[i] = QChar(u' ');
    }
}

// Erhua in the digit scheme joins the syllable before it: "hua1 r5" gives "hua" U+001F "r1".
void JoinErhuaDigits(QString& text)
{
    if (!text.contains(u" r5"))
        return;
    for (char16_t k = u'1'; k <= u'5'; ++k) {
        const QString from = QString(QChar(k)) + QStringLiteral(" r5");
        if (text.contains(from))
            text.replace(from, QString(QChar(SyllableMark)) + u'r' + QChar(k));
    }
}

} // namespace

QString FormatMandRom(QStringView stored, int scheme, bool markSyllables)
{
    QString text = TrimRomSpaces(PrepareRomDisplay(stored, scheme));
    if (scheme == RomSchemePinyinMarks || scheme == RomSchemePinyinPlain) {
        if (scheme == RomSchemePinyinMarks) {
            ApplyApostrophes(text);
            if (markSyllables)
                text.replace(QChar(u' '), QChar(SyllableMark));
        }
        MarkTones(text, scheme, markSyllables);
        if (scheme == RomSchemePinyinMarks)
            DropLoneSyllableMarks(text);
        else
            text.replace(QChar(u'_'), QChar(u' ')); // no tones: the protected spaces go as well
        text.remove(QChar(u' '));
    } else if (scheme == RomSchemePinyinDigits) {
        // Erhua is joined before the hyphen rule, which leaves no spaces for it to find.
        JoinErhuaDigits(text);
        text = JoinRomSyllables(text);
    }
    if (scheme != RomSchemeNone) {
        if (IsToneDigitScheme(scheme))
            text.replace(QChar(u' '), QChar(u'-'));
        text.replace(QChar(u'_'), QChar(u' '));
    }
    return text;
}

} // namespace qv
