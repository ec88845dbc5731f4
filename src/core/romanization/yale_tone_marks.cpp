/*
 * Converts Cantonese Yale between tone digits and tone marks, one syllable at a time. Both
 * directions split the text with SplitRomSyllables, rewrite a copy of each syllable, and rebuild
 * the text with the original separators. Digits to marks puts the mark on the first vowel, or on n
 * or m when there is none, and writes the low-register "h" for tones 4 to 6. Marks to digits reads
 * the mark with RomToneFromMarks and takes a later "h" as the low register.
 */
#include "core/romanization/yale_tone_marks.h"

#include "core/romanization/syllables.h"
#include "core/romanization/tone_marks.h"

namespace qv {

namespace {

bool IsPlainVowel(QChar ch)
{
    switch (ch.toLower().unicode()) {
    case u'a':
    case u'e':
    case u'i':
    case u'o':
    case u'u':
        return true;
    default:
        return false;
    }
}

// A vowel that the low-register "h" follows: a small vowel, plain or with a tone mark.
bool IsLowerVowel(QChar ch)
{
    static constexpr char16_t kMarked[] = {0x00E0, 0x00E1, 0x00E8, 0x00E9, 0x00EC, 0x00ED, 0x00F2,
                                           0x00F3, 0x00F9, 0x00FA, 0x0101, 0x0113, 0x011B, 0x012B,
                                           0x014D, 0x016B, 0x01CE, 0x01D0, 0x01D2, 0x01D4};
    const char16_t c = ch.unicode();
    if (c == u'a' || c == u'e' || c == u'i' || c == u'o' || c == u'u')
        return true;
    for (char16_t marked : kMarked)
        if (c == marked)
            return true;
    return false;
}

qsizetype FirstVowel(const QString& syllable)
{
    // The last character, the tone digit in DigitToMarks, is never searched; "yau4" gives 1.
    for (qsizetype i = 0; i + 1 < syllable.size(); ++i)
        if (IsPlainVowel(syllable[i]))
            return i;
    return -1;
}

// Replaces the final tone digit by the low-register "h", written right after the last vowel.
void InsertLowRegisterH(QString& syllable)
{
    const qsizetype digit = syllable.size() - 1;
    // The "h" goes after the last small vowel and the digit is removed: after marking, "man4"
    // becomes "màn4" and then "màhn". With no vowel the digit itself becomes "h", so "ng6" gives
    // "ngh".
    for (qsizetype i = digit - 1; i >= 0; --i) {
        if (IsLowerVowel(syllable[i])) {
            syllable.remove(digit, 1);
            syllable.insert(i + 1, QChar(u'h'));
            return;
        }
    }
    syllable[digit] = QChar(u'h');
}

// Marks a leading n (ńg, ńgh) when the syllable has no vowel; false when it does not start with n.
bool MarkLeadingN(QString& syllable)
{
    if (syllable[0] != u'n' && syllable[0] != u'N')
        return false;
    syllable[0] = ApplyToneMark(syllable[0], 2);
    return true;
}

// Rewrites one syllable of two or more characters that ends in a tone digit.
void DigitToMarks(QString& s, bool& addFinalH)
{
    // Tone 3 only drops its digit, tone 6 only adds the "h", and tones 4 and 5 mark the first
    // vowel and add the "h". Vowelless syllables are handled by name: "hm1", "m2" and "m4" get a
    // mark of their own in place of the digit, and n-initial ones get an acute on the n for tones
    // 2 and 5.
    const qsizetype vowel = FirstVowel(s);
    switch (s.back().unicode()) {
    case u'1':
        if (vowel >= 0) {
            s[vowel] = ApplyToneMark(s[vowel], 1);
            s.chop(1);
        } else if (s.compare(u"hm1", Qt::CaseInsensitive) == 0) {
            s.back() = QChar(kMacronMark);
        }
        break;
    case u'2':
        if (vowel >= 0) {
            s[vowel] = ApplyToneMark(s[vowel], 2);
            s.chop(1);
        } else if (MarkLeadingN(s)) {
            s.chop(1);
        } else if (s == u"m2") {
            s.back() = QChar(kCombiningAcute);
        }
        break;
    case u'3':
        s.chop(1);
        break;
    case u'4':
        if (vowel >= 0) {
            s[vowel] = ApplyToneMark(s[vowel], 4);
            InsertLowRegisterH(s);
        } else if (s == u"m4") {
            s.back() = QChar(kCombiningGrave);
            addFinalH = true;
        }
        break;
    case u'5':
        if (vowel >= 0)
            s[vowel] = ApplyToneMark(s[vowel], 2);
        else
            MarkLeadingN(s);
        InsertLowRegisterH(s);
        break;
    case u'6':
        InsertLowRegisterH(s);
        break;
    default:
        break;
    }
}

// The tone digit of one Yale syllable with marks; removes the mark and the low-register "h".
QChar MarksToDigit(QString& s)
{
    const int tone = RomToneFromMarks(s, true, true);
    if (tone == 1)
        return QChar(u'1');
    bool lowRegister = false;
    // The "h" of a "ch" initial and any "h" at the start are skipped, so only a later "h" marks
    // the low register. A syllable with no mark and no such "h" gives 3.
    const qsizetype from = s.startsWith(u"ch") ? 2 : 1;
    const qsizetype h = from < s.size() ? s.indexOf(u'h', from) : -1;
    if (h >= 0) {
        s.remove(h, 1);
        lowRegister = true;
    }
    if (tone == 2)
        return lowRegister ? QChar(u'5') : QChar(u'2');
    if (tone == 4)
        return QChar(u'4');
    return lowRegister ? QChar(u'6') : QChar(u'3');
}

bool HasLetter(QStringView text)
{
    for (QChar ch : text)
        if (ch.isLetter())
            return true;
    return false;
}

} // namespace

void YaleDigitsToMarks(QString& text)
{
    // The syllables are views on this copy, because `text` is cleared and rebuilt.
    const QString source = text;
    TSyllableDataArray syllables;
    SplitRomSyllables(source, syllables);
    std::vector<QString> rewritten;
    rewritten.reserve(syllables.size());
    bool finalH = false;
    for (auto& syllable : syllables) {
        QString s = syllable.Text.toString();
        if (s.size() >= 2)
            DigitToMarks(s, syllable.AddFinalH);
        finalH = finalH || syllable.AddFinalH;
        rewritten.push_back(std::move(s));
    }
    text.clear();
    for (size_t k = 0; k < syllables.size(); ++k) {
        if (k > 0) {
            const QChar separator = syllables[k - 1].Suffix;
            // Two one-letter syllables separated by a space are written together, unless some
            // syllable of the text needed a final "h".
            const bool joined =
                !finalH && separator == u' ' && rewritten[k - 1].size() == 1 && rewritten[k].size() == 1;
            if (!joined)
                text.append(separator);
        }
        text.append(rewritten[k]);
        if (syllables[k].AddFinalH)
            text.append(u'h');
    }
}

void YaleMarksToDigits(QString& text)
{
    const QString source = text;
    TSyllableDataArray syllables;
    SplitRomSyllables(source, syllables);
    text.clear();
    for (const auto& syllable : syllables) {
        QString s = syllable.Text.toString();
        // Lower-casing first lets the "ch" test and the "h" search work on capitalised syllables,
        // and InitCaps restores the capital: "Màhn" gives "Man4".
        if (!s.isEmpty())
            s[0] = s[0].toLower();
        const QChar digit = MarksToDigit(s);
        if (syllable.InitCaps && !s.isEmpty())
            s[0] = s[0].toUpper();
        text.append(s);
        // Syllables without a letter, such as an empty one between two separators, get no digit.
        if (HasLetter(s))
            text.append(digit);
        if (syllable.Suffix != QChar(0))
            text.append(syllable.Suffix);
    }
}

} // namespace qv
