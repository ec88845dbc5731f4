/*
 * Orders stored 8-bit romanizations through a chain of levels, each consulted only when all
 * earlier ones tie. CompareRomText runs CompareLetters, CompareUV, a byte-length test,
 * CompareTones and CompareCapitals, in that order. TRomReader walks one text, yielding either its
 * compared letters and non-tone digits or only its tone digits. A digit counts as a tone only when
 * it ends a syllable. Every level returns -1, 0 or 1.
 */
#include "core/romanization/rom_collation.h"

namespace qv {

namespace {

bool IsAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsUpper(char c)
{
    return c >= 'A' && c <= 'Z';
}

bool EndsSyllable(char c)
{
    return c == ' ' || c == '-' || c == '_';
}

int Sign(int value)
{
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

// Reads a stored romanization byte by byte, telling the compared characters from tone digits.
class TRomReader {
public:
    explicit TRomReader(QByteArrayView text) : fText(text) {}

    // The next compared character (lower case, "v" read as "u"), or 0 at the end.
    char NextLetter() { return Next(false); }
    // The next tone digit, or 0 at the end.
    char NextTone() { return Next(true); }

private:
    // One loop serves both readers. Letters are returned only when `tones` is false, a digit only
    // when its tone status equals `tones`. Separators only reset fHasLetter, and all other bytes
    // are skipped.
    char Next(bool tones)
    {
        while (fPos < fText.size()) {
            const char c = fText[fPos++];
            if (EndsSyllable(c)) {
                fHasLetter = false;
            } else if (IsAsciiLetter(c)) {
                fHasLetter = true;
                // OR-ing 0x20 lowers an ASCII capital and leaves a small letter unchanged.
                if (!tones)
                    return c == 'v' || c == 'V' ? 'u' : char(c | 0x20);
            } else if (IsAsciiDigit(c)) {
                const bool tone = IsToneDigit(c);
                if (tone == tones)
                    return c;
            }
        }
        return 0;
    }

    bool IsToneDigit(char c) const
    {
        const bool atEnd = fPos == fText.size();
        // fPos already points past `c`, so fText[fPos] is the following byte. In "ma3" the 3 is a
        // tone, while in "m3a" or "3ma" it is not.
        return c >= '1' && c <= '6' && fHasLetter && (atEnd || EndsSyllable(fText[fPos]));
    }

    QByteArrayView fText;
    qsizetype fPos = 0;
    bool fHasLetter = false;
};

int CompareLetters(QByteArrayView a, QByteArrayView b)
{
    TRomReader ra(a);
    TRomReader rb(b);
    bool any = false;
    for (;;) {
        const char ca = ra.NextLetter();
        const char cb = rb.NextLetter();
        if (ca == 0 && cb == 0)
            return 0;
        if (ca == 0 || cb == 0) {
            // The shorter comes first, but a text with nothing to compare comes last.
            const int shorterFirst = ca == 0 ? -1 : 1;
            // Example: "ma" against "mao" runs out on the left after two equal letters, so -1. A
            // text with no letters against "ma" has `any` false, so it gives 1 and sorts last.
            return any ? shorterFirst : -shorterFirst;
        }
        if (ca != cb)
            return Sign(int(uchar(ca)) - int(uchar(cb)));
        any = true;
    }
}

char NextUV(QByteArrayView text, qsizetype& pos)
{
    while (pos < text.size()) {
        const char c = text[pos++];
        if (c == 'u' || c == 'v')
            return c;
    }
    return 0;
}

int CompareUV(QByteArrayView a, QByteArrayView b)
{
    // With no v in either text, this level cannot decide.
    if (!a.contains('v') && !a.contains('V') && !b.contains('v') && !b.contains('V'))
        return 0;
    qsizetype pa = 0;
    qsizetype pb = 0;
    int decision = 0;
    for (;;) {
        const char ca = NextUV(a, pa);
        const char cb = NextUV(b, pb);
        if (ca == 0 && cb == 0)
            return decision;
        if (ca == 0 || cb == 0)
            return ca == 0 ? -1 : 1;
        // Each difference overwrites `decision`, so the last differing u/v pair wins. A text whose
        // u/v letters run out first comes first.
        if (ca != cb)
            decision = ca == 'u' ? -1 : 1;
    }
}

int CompareTones(QByteArrayView a, QByteArrayView b)
{
    // A text of one byte or none cannot hold a letter followed by a tone digit.
    if (a.size() <= 1 || b.size() <= 1)
        return 0;
    TRomReader ra(a);
    TRomReader rb(b);
    for (;;) {
        const char ca = ra.NextTone();
        const char cb = rb.NextTone();
        if (ca == 0 && cb == 0)
            return 0;
        if (ca == 0 || cb == 0)
            return ca == 0 ? -1 : 1;
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
}

bool HasUpper(QByteArrayView text)
{
    for (char c : text)
        if (IsUpper(c))
            return true;
    return false;
}

int CompareCapitals(QByteArrayView a, QByteArrayView b)
{
    if (!HasUpper(a) && !HasUpper(b))
        return 0;
    // Lengths are equal by this point, because CompareRomText returns earlier otherwise. So this
    // loop covers every byte of both texts.
    for (qsizetype i = 0; i < a.size() && i < b.size(); ++i) {
        const bool upperA = IsUpper(a[i]);
        const bool upperB = IsUpper(b[i]);
        if (upperA != upperB)
            return upperA ? 1 : -1;
    }
    return 0;
}

} // namespace

int CompareRomText(QByteArrayView a, QByteArrayView b)
{
    if (const int letters = CompareLetters(a, b))
        return letters;
    if (const int uv = CompareUV(a, b))
        return uv;
    // With equal letters and u/v, the shorter text comes first, before the tones are looked at.
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    if (const int tones = CompareTones(a, b))
        return tones;
    return CompareCapitals(a, b);
}

} // namespace qv
