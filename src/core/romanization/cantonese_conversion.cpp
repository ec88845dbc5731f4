/*
 * Converts Cantonese romanization between schemes by way of Yale with tone digits. ConvertCantRom
 * brings the source into that form, turns it into the target, and then tidies the separators for
 * display. The Lau and Jyutping steps split the text into syllables and rewrite each one through a
 * spelling table, keeping the tone digit aside and copying unknown syllables. FormatCantRom
 * prepares stored text and then converts it from the stored form.
 */
#include "core/romanization/cantonese_conversion.h"

#include "core/romanization/rom_display.h"
#include "core/romanization/rom_scheme.h"
#include "core/romanization/spelling_tables.h"
#include "core/romanization/syllables.h"
#include "core/romanization/yale_tone_marks.h"

namespace qv {

namespace {

using TSpellingLookup = QStringView (*)(QStringView);

bool IsCantToneDigit(QChar ch)
{
    return ch >= u'1' && ch <= u'6';
}

void AppendSpelling(QString& out, QStringView spelling, bool initCaps)
{
    const qsizetype start = out.size();
    out.append(spelling);
    if (initCaps && out.size() > start)
        out[start] = out[start].toUpper();
}

// Writes one syllable converted through `lookup`; false when the table does not apply to it.
bool AppendConverted(QString& out, const TSyllableData& syllable, bool hasTones, TSpellingLookup lookup)
{
    // The tables hold small letters; only the first letter is lower-cased, as in the stored form.
    QStringView spelling = syllable.Text;
    // A copy is made only when the first letter is a capital, and `spelling` then views `lowered`,
    // so `lowered` must outlive every use of `spelling` below.
    QString lowered;
    if (spelling.front().toLower() != spelling.front()) {
        lowered = spelling.toString();
        lowered[0] = lowered[0].toLower();
        spelling = lowered;
    }
    // With tones the last character must be a digit 1 to 6, so "nei5" gives base "nei" and tone
    // '5'. A syllable without one is refused here and copied unchanged by the caller.
    if (hasTones && !IsCantToneDigit(spelling.back()))
        return false;
    const QStringView base = hasTones ? spelling.chopped(1) : spelling;
    // A syllable that is only a tone digit leaves an empty base; it is not looked up and counts as
    // not found.
    const QStringView target = base.isEmpty() ? QStringView() : lookup(base);
    // Only a null view means the table has no entry for the spelling.
    if (target.isNull())
        return false;
    AppendSpelling(out, target, syllable.InitCaps);
    if (hasTones)
        out.append(spelling.back());
    if (syllable.Suffix != QChar(0))
        out.append(syllable.Suffix);
    return true;
}

void ConvertByTable(QString& text, bool hasTones, TSpellingLookup lookup)
{
    // The syllables are split from this copy, so `text` can be replaced as a whole at the end.
    const QString source = text;
    TSyllableDataArray syllables;
    SplitRomSyllables(source, syllables);
    QString out;
    out.reserve(source.size() + 8);
    for (const auto& syllable : syllables) {
        // An empty syllable is dropped together with its suffix.
        if (syllable.Text.isEmpty())
            continue;
        if (AppendConverted(out, syllable, hasTones, lookup))
            continue;
        // Unchanged, but the first letter is written as InitCaps says.
        const qsizetype start = out.size();
        out.append(syllable.Text);
        // The first letter ends up small unless InitCaps is set, the same as for converted
        // syllables.
        out[start] = syllable.InitCaps ? out[start].toLower().toUpper() : out[start].toLower();
        if (syllable.Suffix != QChar(0))
            out.append(syllable.Suffix);
    }
    text = out;
}

void ToYaleDigits(QString& text, int fromScheme)
{
    // Any other source scheme is left as it is. The Lau and Jyutping steps read tone digits unless
    // the source is their plain variant.
    switch (fromScheme) {
    case RomSchemeYaleMarks:
        YaleMarksToDigits(text);
        break;
    case RomSchemeLauDigits:
    case RomSchemeLauPlain:
        LauToYale(text, fromScheme != RomSchemeLauPlain);
        break;
    case RomSchemeJyutpingDigits:
    case RomSchemeJyutpingPlain:
        JyutpingToYale(text, fromScheme != RomSchemeJyutpingPlain);
        break;
    default:
        break;
    }
}

void FromYaleDigits(QString& text, int toScheme, bool hasTones)
{
    // `hasTones` comes from the source scheme, so a plain source is looked up by whole syllables.
    switch (toScheme) {
    case RomSchemeYaleMarks:
        YaleDigitsToMarks(text);
        break;
    case RomSchemeLauDigits:
    case RomSchemeLauPlain:
        YaleToLau(text, hasTones);
        break;
    case RomSchemeJyutpingDigits:
    case RomSchemeJyutpingPlain:
        YaleToJyutping(text, hasTones);
        break;
    default:
        break;
    }
}

void TidyForDisplay(QString& text, int toScheme)
{
    if (toScheme == RomSchemeYaleDigits || toScheme == RomSchemeLauDigits ||
        toScheme == RomSchemeJyutpingDigits)
        text = JoinRomSyllables(text);
    else if (toScheme == RomSchemeYalePlain || toScheme == RomSchemeLauPlain ||
             toScheme == RomSchemeJyutpingPlain)
        StripRomToneDigits(text);
    // "- " is collapsed first, then spaces become "-", and "_" becomes a space last; done the
    // other way round, a typed "_" would end up as "-".
    text.replace(QStringLiteral("- "), QStringLiteral("-"));
    text.replace(QChar(u' '), QChar(u'-'));
    text.replace(QChar(u'_'), QChar(u' '));
}

} // namespace

QString FormatCantRom(QStringView stored, int scheme)
{
    QString text = TrimRomSpaces(PrepareRomDisplay(stored, scheme));
    // One pass turns "---" into "--", so the replacement repeats until no pair is left.
    while (text.contains(u"--"))
        text.replace(QStringLiteral("--"), QStringLiteral("-"));
    return ConvertCantRom(text, RomSchemeNone, scheme);
}

QString ConvertCantRom(QStringView text, int fromScheme, int toScheme)
{
    QString result = text.toString();
    if (fromScheme == toScheme)
        return result;
    ToYaleDigits(result, fromScheme);
    const bool hasTones = fromScheme != RomSchemeYalePlain && fromScheme != RomSchemeLauPlain &&
                          fromScheme != RomSchemeJyutpingPlain;
    FromYaleDigits(result, toScheme, hasTones);
    // Only a Cantonese target is tidied; any other target gets the converted text as it is.
    if (IsCantRomScheme(toScheme))
        TidyForDisplay(result, toScheme);
    return result;
}

void YaleToLau(QString& text, bool hasTones)
{
    ConvertByTable(text, hasTones, &YaleToLauSpelling);
}

void LauToYale(QString& text, bool hasTones)
{
    ConvertByTable(text, hasTones, &LauToYaleSpelling);
}

void YaleToJyutping(QString& text, bool hasTones)
{
    ConvertByTable(text, hasTones, &YaleToJyutpingSpelling);
}

void JyutpingToYale(QString& text, bool hasTones)
{
    ConvertByTable(text, hasTones, &JyutpingToYaleSpelling);
}

void StripRomToneDigits(QString& text)
{
    const QString source = text;
    text.clear();
    for (qsizetype i = 0; i < source.size(); ++i) {
        const bool last = i + 1 == source.size();
        // A digit is dropped only when it ends a syllable, so "nei5-hou2" gives "nei-hou" while
        // the 1 in "a1b" stays.
        if (IsCantToneDigit(source[i]) && (last || IsToneSeparator(source[i + 1])))
            continue;
        text.append(source[i]);
    }
}

} // namespace qv
