/*
 * Rewrites the tone digits of 一 and 不 in a word's raw Mandarin, pairing syllable n (split at
 * separators) with character n of the simplified text. ApplyYiBuToneRule returns early for words
 * that need no work and handles a lone character itself. Otherwise ShowChangedTones applies the
 * tone changes, or ShowDictionaryTones undoes them. Both only replace a syllable's final digit, so
 * the text keeps its length and every syllable position stays valid while it is written.
 */
#include "core/dictionary/yi_bu_tones.h"

#include "core/romanization/syllables.h"

#include <vector>

namespace qv {

namespace {

constexpr QChar Yi = QChar(0x4E00);     // 一
constexpr QChar Bu = QChar(0x4E0D);     // 不
constexpr QChar Di = QChar(0x7B2C);     // 第
constexpr QChar GeSimp = QChar(0x4E2A); // 个
constexpr QChar GeTrad = QChar(0x500B); // 個

struct TSyllable {
    qsizetype Start = 0;
    qsizetype Length = 0;
};

// Starts with one syllable at 0 and opens another after each separator, so n separators give n+1
// syllables and two separators in a row give an empty one; "yi1 ge4" gives {0,3} and {4,3}.
std::vector<TSyllable> SplitSyllables(const QString& Text)
{
    std::vector<TSyllable> syllables(1);
    for (qsizetype i = 0; i < Text.size(); ++i) {
        if (IsSyllableSeparator(Text[i]))
            syllables.push_back({i + 1, 0});
        else
            ++syllables.back().Length;
    }
    return syllables;
}

// A syllable needs a letter before its digit, so a lone "4" has no tone; "ge4" gives 4, and 0
// means no tone digit.
int ToneOf(const QString& Text, const TSyllable& Syllable)
{
    if (Syllable.Length < 2)
        return 0;
    const QChar digit = Text[Syllable.Start + Syllable.Length - 1];
    return digit >= u'1' && digit <= u'5' ? digit.unicode() - u'0' : 0;
}

bool SyllableIs(const QString& Text, const TSyllable& Syllable, QStringView Spelling)
{
    return QStringView(Text).mid(Syllable.Start, Syllable.Length).compare(Spelling, Qt::CaseInsensitive) == 0;
}

void SetTone(QString& Text, const TSyllable& Syllable, int Tone)
{
    Text[Syllable.Start + Syllable.Length - 1] = QChar(u'0' + Tone);
}

// View 1: from the second-to-last syllable back to the first, against the dictionary tone of
// the syllable after it. The last syllable never changes.
void ShowChangedTones(QStringView Simplified, QString& Text)
{
    const std::vector<TSyllable> syllables = SplitSyllables(Text);
    // The tones are read before any change, so each decision sees the next syllable's original
    // tone, not one already rewritten.
    std::vector<int> tones;
    for (const TSyllable& syllable : syllables)
        tones.push_back(ToneOf(Text, syllable));
    const qsizetype chars = Simplified.size();
    for (qsizetype k = qsizetype(syllables.size()) - 2; k >= 0; --k) {
        // Syllables beyond the characters have nothing to pair with, and 一 after 第 is skipped, so
        // 第一 keeps yi1.
        if (k >= chars || (k > 0 && Simplified[k - 1] == Di))
            continue;
        const int next = tones[std::size_t(k + 1)];
        const QChar nextChar = k + 1 < chars ? Simplified[k + 1] : QChar();
        const TSyllable& syllable = syllables[std::size_t(k)];
        if (Simplified[k] == Yi && SyllableIs(Text, syllable, u"yi1")) {
            // 一 before a fourth tone, or before a toneless 个 or 個, reads yi2, and before anything
            // else yi4: "yi1 ge4" becomes "yi2 ge4", "yi1 tian1" becomes "yi4 tian1".
            const bool second = next == 4 || (next == 5 && (nextChar == GeSimp || nextChar == GeTrad));
            SetTone(Text, syllable, second ? 2 : 4);
        } else if (Simplified[k] == Bu && SyllableIs(Text, syllable, u"bu4") && next == 4) {
            SetTone(Text, syllable, 2);
        }
    }
}

// View 2: every changed tone of 一 and 不 back to its dictionary tone.
void ShowDictionaryTones(QStringView Simplified, QString& Text)
{
    const std::vector<TSyllable> syllables = SplitSyllables(Text);
    for (std::size_t k = 0; k < syllables.size() && qsizetype(k) < Simplified.size(); ++k) {
        const TSyllable& syllable = syllables[k];
        if (Simplified[qsizetype(k)] == Yi &&
            (SyllableIs(Text, syllable, u"yi2") || SyllableIs(Text, syllable, u"yi4")))
            SetTone(Text, syllable, 1);
        else if (Simplified[qsizetype(k)] == Bu && SyllableIs(Text, syllable, u"bu2"))
            SetTone(Text, syllable, 4);
    }
}

} // namespace

QString ApplyYiBuToneRule(QStringView Simplified, const QString& RawMandarin, int Mode)
{
    if ((Mode != 1 && Mode != 2) || !(Simplified.contains(Yi) || Simplified.contains(Bu)))
        return RawMandarin;
    QString text = RawMandarin;
    // A one-character word with a three-letter reading gets its dictionary tone back in either
    // mode: "yi4" becomes "yi1", "bu2" becomes "bu4".
    if (Simplified.size() == 1 && text.size() == 3) {
        const QChar tone = text[2];
        if (Simplified[0] == Yi && (tone == u'2' || tone == u'4'))
            text[2] = u'1';
        else if (Simplified[0] == Bu && tone == u'2')
            text[2] = u'4';
        return text;
    }
    const QString lower = text.toLower();
    if (Mode == 1) {
        if (!lower.contains(u"yi1") && !lower.contains(u"bu4"))
            return text;
        if (Simplified.size() >= 2 && Simplified.front() == Yi && Simplified.back() == Yi)
            return text;
        if (Simplified.endsWith(u"一书"))
            return text;
        ShowChangedTones(Simplified, text);
    } else if (lower.contains(u"yi2") || lower.contains(u"yi4") || lower.contains(u"bu2")) {
        ShowDictionaryTones(Simplified, text);
    }
    return text;
}

} // namespace qv
