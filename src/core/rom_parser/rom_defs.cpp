// Syllable sequences written out (stored form, display schemes) and read from stored form.
#include "core/char_lookup/syllable_lookup.h"
#include "core/chardata/char_data.h"
#include "core/rom_parser/rom_parser.h"
#include "core/romanization/rom_scheme.h"
#include "core/romanization/stored_form.h"
#include "core/romanization/syllables.h"
#include "core/romanization/tone_marks.h"

#include <algorithm>
#include <array>

namespace qv {

namespace {

// A character that is no syllable, as the stored form writes it ("·" gives "|"). The stored-form
// table keeps a text's first character as it is, so the character is mapped as a later one.
QChar StoredFormOfChar(QChar ch, int scheme)
{
    const std::array<QChar, 2> text{QChar(u' '), ch};
    // The leading space only fills the slot the table leaves unmapped; character 1 of the result
    // is the mapped form of `ch`.
    return RomToStoredForm(QStringView(text.data(), 2), scheme).at(1);
}

// Scheme 2: an erhua after a syllable with its tone digit and the joiner ("hua1-") takes the
// digit: "hua", U+001F, "r1". False when the text does not end so.
bool AttachErhuaDigit(QString& text, QChar joiner)
{
    // Size is checked first because the digit is read two places before the end. "hua-" fails
    // here, since 'a' is no tone digit.
    if (text.size() < 2 || text.back() != joiner)
        return false;
    const QChar digit = text[text.size() - 2];
    if (digit < u'1' || digit > u'5')
        return false;
    text.chop(2);
    text += QChar(SyllableMark);
    text += u'r';
    text += digit;
    return true;
}

// A syllable in a display scheme, with "’" before a, e or o after a joined Pinyin syllable.
void AppendSyllable(QString& text, QString syllable, const TRomDef& def, int scheme)
{
    // In this scheme the joiner is SyllableMark, so a text ending in it follows a joined syllable:
    // "xī" then "ān" gives "xī’ān", with the mark swapped for U+2019.
    if (scheme == RomSchemePinyinMarks && !text.isEmpty() && text.back() == QChar(SyllableMark)) {
        const QChar first = StripToneMark(syllable[0], false, false).toLower();
        if (first == u'a' || first == u'e' || first == u'o')
            text.back() = QChar(0x2019);
    }
    // syllable is a copy, so capitalising it leaves the caller's text alone.
    if (def.InitialCap)
        syllable[0] = syllable[0].toUpper();
    text += syllable;
}

} // namespace

bool ParseStoredRomToDefs(const TdmCharData& data, QStringView text, TRomDefArray& defs, int scheme,
                          int expectedCount)
{
    defs = {};
    int parts = 0;
    qsizetype start = 0;
    // The loop runs to i == size so that the last part, which has no separator after it, is closed
    // like the others.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool end = i == text.size();
        if (!end && !IsSyllableSeparator(text[i]))
            continue;
        const QStringView part = text.sliced(start, i - start);
        start = i + 1;
        if (part.isEmpty())
            continue; // a separator after a separator ends no part
        // Parts beyond MaxWordChars are counted but not stored, so the count can exceed
        // expectedCount and the call then returns false.
        if (parts < MaxWordChars) {
            TRomDef& def = defs[static_cast<std::size_t>(parts)];
            def.IsPopulated = true;
            def.Suffix = end ? 0 : text[i].unicode();
            // A one-character part is never looked up and keeps RomID 0 from the reset, so it
            // becomes a fallback character. Only A to Z set InitialCap, and the lookup gets lower
            // case.
            if (part.size() >= 2) {
                def.InitialCap = part[0] >= u'A' && part[0] <= u'Z';
                const QString lower = part.toString().toLower();
                def.RomID =
                    IsCantRomScheme(scheme) ? CantStoredToID(data, lower) : MandStoredToID(data, lower);
            }
            if (def.RomID == 0)
                def.FallbackChar = part[0].unicode();
        }
        ++parts;
    }
    return parts == expectedCount;
}

QString RomDefsToStored(const TdmCharData& data, const TRomDefArray& defs, int scheme)
{
    QString stored;
    const TRomDef* previous = nullptr;
    for (const TRomDef& def : defs) {
        if (!def.IsPopulated)
            continue;
        // Only "-" and "_" survive as separators; any other suffix, zero included, is written as a
        // space.
        if (previous != nullptr)
            stored +=
                previous->Suffix == u'-' || previous->Suffix == u'_' ? QChar(previous->Suffix) : QChar(u' ');
        if (def.RomID != 0)
            stored += RomIDToStored(data, def.RomID, scheme, def.InitialCap);
        else
            stored += StoredFormOfChar(QChar(def.FallbackChar), scheme);
        previous = &def;
    }
    return stored;
}

void NormalizeRomSeparators(TRomDefArray& defs, int count)
{
    // A syllable next to a character that is none is set off by "-" (unless a space was typed).
    count = std::clamp(count, 0, MaxWordChars);
    for (int i = 0; i + 1 < count; ++i) {
        TRomDef& def = defs[static_cast<std::size_t>(i)];
        // Exactly one of the pair is a syllable: RomIDs 5 then 0 with suffix " " turn the suffix
        // into "-", while "_" is kept.
        if ((def.RomID != 0) != (defs[static_cast<std::size_t>(i) + 1].RomID != 0) && def.Suffix != u'_')
            def.Suffix = u'-';
    }
}

QString RomDefsToDisplay(const TdmCharData& data, const TRomDefArray& defs, int scheme, int count)
{
    // A copy, so normalising separators does not change the caller's array.
    TRomDefArray entries = defs;
    count = std::clamp(count, 0, MaxWordChars);
    NormalizeRomSeparators(entries, count);
    const QChar joiner = scheme == RomSchemePinyinMarks ? QChar(SyllableMark) : QChar(u'-');
    QString text;
    for (int i = 0; i < count; ++i) {
        const TRomDef& def = entries[static_cast<std::size_t>(i)];
        QString separator;
        // The separator is chosen before the entry is written and added after it. The last entry
        // gets none, and so does a non-syllable whose suffix is neither "-" nor "_".
        if (i + 1 < count) {
            if (def.Suffix == u'-')
                separator = QStringLiteral("-");
            else if (def.Suffix == u'_')
                separator = QStringLiteral(" ");
            else if (def.RomID != 0)
                separator = joiner;
        }
        if (def.RomID == 0) {
            text += StoredRomCharToDisplay(QChar(def.FallbackChar));
        } else if (scheme != RomSchemePinyinDigits || def.RomID != ErhuaRomID ||
                   !AttachErhuaDigit(text, joiner)) {
            const QString syllable = RomIDToText(data, def.RomID, scheme);
            // A syllable the scheme cannot spell falls back to the raw character, without the
            // stored-to-display mapping used for non-syllables.
            if (syllable.isEmpty())
                text += QChar(def.FallbackChar);
            else
                AppendSyllable(text, syllable, def, scheme);
        }
        text += separator;
    }
    return text;
}

QString CantRomFromMandDefs(const TdmCharData& data, QStringView chars, const TRomDefArray& mandDefs,
                            bool& ambiguous)
{
    ambiguous = false;
    TRomDefArray defs{};
    const auto count = std::min<qsizetype>(chars.size(), MaxWordChars);
    for (qsizetype i = 0; i < count; ++i) {
        const auto index = static_cast<std::size_t>(i);
        TCandList candidates;
        candidates.Count = GetCantRomCandidates(data, chars[i].unicode(), candidates, mandDefs[index].RomID);
        // Ambiguous when any character has more than one Cantonese candidate. The Mandarin
        // syllable at the same position is passed along to GetCantRomCandidates.
        ambiguous = ambiguous || candidates.Count > 1;
        TRomDef& def = defs[index];
        def.RomID = candidates.First();
        def.FallbackChar = StoredFormOfChar(chars[i], RomSchemeYaleDigits).unicode();
        // Separators and capitals are copied from the Mandarin entry at the same position, so
        // mandDefs must line up with chars.
        def.Suffix = mandDefs[index].Suffix;
        def.InitialCap = mandDefs[index].InitialCap;
        def.IsPopulated = true;
    }
    return RomDefsToStored(data, defs, RomSchemeYaleDigits);
}

bool ParseStoredRomToDefs(QStringView text, TRomDefArray& defs, int scheme, int expectedCount)
{
    return ParseStoredRomToDefs(dmCharData(), text, defs, scheme, expectedCount);
}

QString RomDefsToStored(const TRomDefArray& defs, int scheme)
{
    return RomDefsToStored(dmCharData(), defs, scheme);
}

QString RomDefsToDisplay(const TRomDefArray& defs, int scheme, int count)
{
    return RomDefsToDisplay(dmCharData(), defs, scheme, count);
}

QString CantRomFromMandDefs(QStringView chars, const TRomDefArray& mandDefs, bool& ambiguous)
{
    return CantRomFromMandDefs(dmCharData(), chars, mandDefs, ambiguous);
}

} // namespace qv
