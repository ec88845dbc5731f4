/*
 * Keeps the character input window's set and scheme consistent and turns key presses into a
 * syllable search. Open must run first: it maps the scheme to an offered one, normalises the set
 * and records whether Mandarin was opened with traditional characters, which ChooseScheme restores
 * on leaving Cantonese. TypeKey builds the text that FindSyllableRow matches in a syllable grid,
 * and EndKey closes the run after the search.
 */
#include "core/char_lookup/char_input_state.h"

#include "core/romanization/rom_scheme.h"

namespace qv {

namespace {

constexpr qint64 kTypingRunMsecs = 1500;

} // namespace

int CharInputScheme(int scheme)
{
    switch (scheme) {
    case RomSchemePinyinPlain:
        return RomSchemePinyinDigits;
    case RomSchemeYalePlain:
        return RomSchemeYaleDigits;
    case RomSchemeLauPlain:
        return RomSchemeLauDigits;
    case RomSchemeJyutpingPlain:
        return RomSchemeJyutpingDigits;
    default:
        return ShowsRomTones(scheme) ? scheme : RomSchemePinyinMarks;
    }
}

QStringList CharInputSchemeNames()
{
    QStringList names;
    for (const int scheme : CharInputSchemes)
        names.append(RomSchemeName(scheme));
    return names;
}

void TCharInputState::Open(int charSet, int scheme)
{
    fScheme = CharInputScheme(scheme);
    fCharSet = charSet == CharInputTraditional || charSet == CharInputAll ? charSet : CharInputSimplified;
    // Only Open sets this flag, and it does so before ChooseCharSet, so a later switch to
    // Cantonese and back to Mandarin can restore traditional.
    fMandPlusTradWhenCalled = IsMandRomScheme(fScheme) && fCharSet == CharInputTraditional;
    ChooseCharSet(fCharSet);
}

int TCharInputState::ChooseCharSet(int charSet)
{
    if (IsCantRomScheme(fScheme) && charSet == CharInputSimplified)
        charSet = CharInputTraditional;
    fCharSet = charSet;
    return fCharSet;
}

bool TCharInputState::ChooseScheme(int scheme)
{
    const int old = fScheme;
    fScheme = CharInputScheme(scheme);
    if (IsCantRomScheme(fScheme) && fCharSet == CharInputSimplified)
        fCharSet = CharInputTraditional;
    else if (IsCantRomScheme(old) && IsMandRomScheme(fScheme))
        fCharSet = fMandPlusTradWhenCalled ? CharInputTraditional : CharInputSimplified;
    return SameRomLanguage(old, fScheme) && old != RomSchemeNone;
}

bool TCharInputState::ShowSetLabels() const
{
    return IsMandRomScheme(fScheme) && fCharSet == CharInputAll;
}

QString TCharInputState::TypeKey(QChar key, qint64 msecs)
{
    const QString typed = QString(key).toLower();
    // A key continues the run only when an earlier key came 0 to 1500 ms before; a smaller msecs
    // than the last one starts afresh. For example, "a" at 1000 and "b" at 2400 give "ab", while
    // "b" at 2600 gives just "b".
    if (fTyped && msecs - fLastKey >= 0 && msecs - fLastKey <= kTypingRunMsecs)
        fSearchText += typed;
    else
        fSearchText = typed;
    fTyped = true;
    fLastKey = msecs;
    // The whole text is replaced, so "nv" is matched as "nü".
    fSearchText.replace(u'v', QChar(0x00FC));
    return fSearchText;
}

void TCharInputState::EndKey(QChar key)
{
    const bool letter = (key >= u'a' && key <= u'z') || (key >= u'A' && key <= u'Z');
    if (!letter)
        fSearchText.clear();
}

int FindSyllableRow(const TCharGrid& list, int scheme, QStringView text)
{
    // Without this check an empty text would match the first row, since every spelling starts with
    // it.
    if (text.isEmpty())
        return -1;
    const int column = scheme == RomSchemePinyinMarks || scheme == RomSchemeYaleMarks ? 2 : 1;
    for (int row = 0; row < list.RowCount(); ++row) {
        if (list.Text(row, column).startsWith(text))
            return row;
    }
    return -1;
}

} // namespace qv
