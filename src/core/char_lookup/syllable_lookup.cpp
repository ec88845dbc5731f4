/*
 * Converts between romanised syllable spellings and the numeric IDs of the Mandarin and Cantonese
 * syllable tables, and between schemes of one language. The text-to-ID functions dispatch by
 * language and look the spelling up in the index of the scheme. The ID-to-text functions read the
 * matching column of the row and drop the tone digit for toneless schemes. Stored readings use
 * Pinyin digits with "v" for "ü", or Yale digits, and the stored, validation and conversion
 * functions build on these lookups.
 */
#include "core/char_lookup/syllable_lookup.h"

#include "core/chardata/char_data.h"
#include "core/romanization/cantonese_conversion.h"
#include "core/romanization/mandarin_format.h"
#include "core/romanization/rom_scheme.h"

#include <QStringList>

namespace qv {

namespace {

// A spelling longer than these caps is not looked up, and the result is 0.
constexpr qsizetype kMaxPinAccLength = 6;
constexpr qsizetype kMaxSpellingLength = 7;

// Toneless schemes show the digit spelling without its last character.
QString DropToneDigit(QString spelling)
{
    // A one-character spelling is kept whole, and an empty one stays empty.
    if (spelling.size() > 1)
        spelling.chop(1);
    return spelling;
}

const TMandSyllable* MandSyllable(const TdmCharData& data, quint16 id)
{
    return data.tblMandSyllables.idxSyllableID.FindFirst(data.tblMandSyllables.Rows, id);
}

const TCantSyllable* CantSyllable(const TdmCharData& data, quint16 id)
{
    return data.tblCantSyllables.idxSyllableID.FindFirst(data.tblCantSyllables.Rows, id);
}

// The syllable of a part of a text, looked up as it is and, when it starts with a capital and is
// not found so, in small letters: stored proper names are capitalised, the tables are not.
quint16 PartToID(const TdmCharData& data, QStringView part, int scheme)
{
    if (const quint16 id = RomTextToID(data, part, scheme); id != 0)
        return id;
    if (part.isEmpty() || !part.front().isUpper())
        return 0;
    // For example, "Ma3" fails as it is and is then found as "ma3". A part starting with a small
    // letter or a non-letter gives 0 without a second lookup.
    return RomTextToID(data, part.toString().toLower(), scheme);
}

} // namespace

quint16 MandRomTextToID(const TdmCharData& data, QStringView text, int scheme)
{
    // Erhua is recognised before the scheme is checked, so "r" and "r5" give ErhuaRomID under any
    // scheme.
    if (text == u"r" || text == u"r5")
        return ErhuaRomID;
    if (text.isEmpty())
        return 0;
    const TMandSyllableTable& table = data.tblMandSyllables;
    const TMandSyllable* row = nullptr;
    // Only the tone-mark and tone-digit Pinyin schemes are looked up; any other Mandarin scheme
    // gives 0.
    if (scheme == RomSchemePinyinMarks && text.size() <= kMaxPinAccLength)
        row = table.idxPinAcc.FindFirst(table.Rows, text);
    else if (scheme == RomSchemePinyinDigits && text.size() <= kMaxSpellingLength)
        row = table.idxPinNum.FindFirst(table.Rows, TCaselessKey{text});
    return row != nullptr ? row->ms_ID : 0;
}

quint16 CantRomTextToID(const TdmCharData& data, QStringView text, int scheme)
{
    if (text.isEmpty() || text.size() > kMaxSpellingLength)
        return 0;
    const TCantSyllableTable& table = data.tblCantSyllables;
    const TCantSyllable* row = nullptr;
    // RomSchemeYalePlain, RomSchemeLauPlain, RomSchemeJyutpingPlain and any other scheme fall to
    // default and give 0.
    switch (scheme) {
    case RomSchemeYaleMarks:
        row = table.idxYaleAcc.FindFirst(table.Rows, text);
        break;
    case RomSchemeYaleDigits:
        row = table.idxYaleNum.FindFirst(table.Rows, text);
        break;
    case RomSchemeLauDigits:
        row = table.idxLau.FindFirst(table.Rows, text);
        break;
    case RomSchemeJyutpingDigits:
        row = table.idxJyut.FindFirst(table.Rows, text);
        break;
    default:
        break;
    }
    return row != nullptr ? row->cs_ID : 0;
}

quint16 RomTextToID(const TdmCharData& data, QStringView text, int scheme)
{
    if (IsMandRomScheme(scheme))
        return MandRomTextToID(data, text, scheme);
    if (IsCantRomScheme(scheme))
        return CantRomTextToID(data, text, scheme);
    return 0;
}

quint16 MandStoredToID(const TdmCharData& data, QStringView text)
{
    QString spelling = text.toString();
    // Stored Mandarin writes ü as v (see RomIDToStored), so it is turned back before the
    // Pinyin-digit lookup; a capital V becomes a capital Ü.
    spelling.replace(u'v', QChar(0x00FC)).replace(u'V', QChar(0x00DC));
    return MandRomTextToID(data, spelling, RomSchemePinyinDigits);
}

quint16 CantStoredToID(const TdmCharData& data, QStringView text)
{
    return CantRomTextToID(data, text, RomSchemeYaleDigits);
}

QString MandRomIDToText(const TdmCharData& data, quint16 id, int scheme)
{
    if (id == 0 || !IsMandRomScheme(scheme))
        return {};
    QString spelling;
    if (id == ErhuaRomID) {
        spelling = scheme == RomSchemePinyinMarks ? QStringLiteral("r") : QStringLiteral("r5");
    } else if (const TMandSyllable* row = MandSyllable(data, id)) {
        // Every Mandarin scheme except tone marks reads the digit spelling. The toneless one then
        // loses its last character, e.g. "ma3" becomes "ma" and erhua "r5" becomes "r".
        spelling = scheme == RomSchemePinyinMarks ? row->ms_PinAcc : row->ms_PinNum;
    }
    return scheme == RomSchemePinyinPlain ? DropToneDigit(spelling) : spelling;
}

QString CantRomIDToText(const TdmCharData& data, quint16 id, int scheme)
{
    const TCantSyllable* row = id != 0 && IsCantRomScheme(scheme) ? CantSyllable(data, id) : nullptr;
    if (row == nullptr)
        return {};
    switch (scheme) {
    case RomSchemeYaleMarks:
        return row->cs_YaleAcc;
    case RomSchemeYaleDigits:
        return row->cs_YaleNum;
    case RomSchemeYalePlain:
        return DropToneDigit(row->cs_YaleNum);
    case RomSchemeLauDigits:
        return row->cs_Lau;
    case RomSchemeLauPlain:
        return DropToneDigit(row->cs_Lau);
    case RomSchemeJyutpingDigits:
        return row->cs_Jyut;
    // Any remaining Cantonese scheme, the toneless Jyutping one included, gets Jyutping without
    // its tone digit.
    default:
        return DropToneDigit(row->cs_Jyut);
    }
}

QString RomIDToText(const TdmCharData& data, quint16 id, int scheme)
{
    // A scheme of neither language goes to CantRomIDToText, which returns an empty string for it.
    if (IsMandRomScheme(scheme))
        return MandRomIDToText(data, id, scheme);
    return CantRomIDToText(data, id, scheme);
}

QString RomIDToStored(const TdmCharData& data, quint16 id, int scheme, bool capital)
{
    QString stored;
    if (IsMandRomScheme(scheme))
        stored = MandRomIDToText(data, id, RomSchemePinyinDigits).replace(QChar(0x00FC), u'v');
    else if (IsCantRomScheme(scheme))
        stored = CantRomIDToText(data, id, RomSchemeYaleDigits);
    // A zero or unknown ID, or a scheme of neither language, is stored as ".".
    if (stored.isEmpty())
        return QStringLiteral(".");
    if (capital)
        stored[0] = stored[0].toUpper();
    return stored;
}

quint16 NeutralToneID(const TdmCharData& data, quint16 id)
{
    // The tone is the last character of the digit spelling ("r5" for erhua); read in place, as
    // this runs for every reading of every word-final character.
    if (id == ErhuaRomID)
        return id;
    const TMandSyllable* row = id != 0 ? MandSyllable(data, id) : nullptr;
    if (row == nullptr || row->ms_PinNum.isEmpty())
        return 0;
    // digitValue gives -1 for a non-digit, and the range check below turns that into 0.
    const int tone = row->ms_PinNum.back().digitValue();
    if (tone < 1 || tone > 5)
        return 0;
    // The neutral-tone syllable is taken to be 5 - tone IDs after this one: ID 100 with tone 3
    // gives 102, and a syllable already in tone 5 keeps its ID.
    return static_cast<quint16>(id + 5 - tone);
}

bool IsValidRomText(const TdmCharData& data, QStringView text, int scheme)
{
    const bool cantonese = IsCantRomScheme(scheme);
    const char16_t lastTone = cantonese ? u'6' : u'5';
    QString cleaned = text.toString().toLower();
    for (QChar& ch : cleaned) {
        const char16_t c = ch.unicode();
        // Anything other than a letter or a tone digit of the language (1 to 5 for Mandarin, 1 to
        // 6 for Cantonese) becomes a separator, so "Ni3-hao3!" is checked as "ni3" and "hao3".
        if (!((c >= u'a' && c <= u'z') || (c >= u'1' && c <= lastTone)))
            ch = u' ';
    }
    for (const QStringView part : QStringView(cleaned).split(u' ', Qt::SkipEmptyParts)) {
        // Single characters are not checked, so a lone letter or digit never makes the text
        // invalid, and empty text is valid.
        if (part.size() < 2)
            continue;
        if ((cantonese ? CantStoredToID(data, part) : MandStoredToID(data, part)) == 0)
            return false;
    }
    return true;
}

QString ConvertRomByTable(const TdmCharData& data, QStringView text, int fromScheme, int toScheme)
{
    // Converting across languages gives an empty string rather than the input.
    if (!SameRomLanguage(fromScheme, toScheme))
        return {};
    QStringList parts;
    for (const QStringView part : text.split(u' ', Qt::SkipEmptyParts)) {
        const quint16 id = PartToID(data, part, fromScheme);
        QString spelling = id != 0 ? RomIDToText(data, id, toScheme) : QString();
        // A part that is not a syllable of fromScheme, or that has no spelling in toScheme, is
        // kept unchanged.
        if (spelling.isEmpty()) {
            parts.append(part.toString());
            continue;
        }
        // The capital of the input is carried over, since PartToID may have matched the part in
        // small letters.
        if (part.front().isUpper())
            spelling[0] = spelling[0].toUpper();
        parts.append(spelling);
    }
    // Runs of spaces collapse to one, because empty parts were skipped.
    return parts.join(u' ');
}

QString FormatRomForWord(const TdmCharData& data, QStringView stored, int scheme)
{
    if (IsMandRomScheme(scheme))
        return FormatMandRom(stored, scheme, true);
    // Cantonese readings are stored in Yale digits, so they are converted from that scheme; a
    // scheme of neither language gives an empty string.
    if (IsCantRomScheme(scheme))
        return ConvertRomByTable(data, stored, RomSchemeYaleDigits, scheme);
    return {};
}

quint16 MandRomTextToID(QStringView text, int scheme)
{
    return MandRomTextToID(dmCharData(), text, scheme);
}
quint16 CantRomTextToID(QStringView text, int scheme)
{
    return CantRomTextToID(dmCharData(), text, scheme);
}
quint16 RomTextToID(QStringView text, int scheme)
{
    return RomTextToID(dmCharData(), text, scheme);
}
quint16 MandStoredToID(QStringView text)
{
    return MandStoredToID(dmCharData(), text);
}
quint16 CantStoredToID(QStringView text)
{
    return CantStoredToID(dmCharData(), text);
}
QString MandRomIDToText(quint16 id, int scheme)
{
    return MandRomIDToText(dmCharData(), id, scheme);
}
QString CantRomIDToText(quint16 id, int scheme)
{
    return CantRomIDToText(dmCharData(), id, scheme);
}
QString RomIDToText(quint16 id, int scheme)
{
    return RomIDToText(dmCharData(), id, scheme);
}
QString RomIDToStored(quint16 id, int scheme, bool capital)
{
    return RomIDToStored(dmCharData(), id, scheme, capital);
}
quint16 NeutralToneID(quint16 id)
{
    return NeutralToneID(dmCharData(), id);
}
bool IsValidRomText(QStringView text, int scheme)
{
    return IsValidRomText(dmCharData(), text, scheme);
}
QString ConvertRomByTable(QStringView text, int fromScheme, int toScheme)
{
    return ConvertRomByTable(dmCharData(), text, fromScheme, toScheme);
}
QString FormatRomForWord(QStringView stored, int scheme)
{
    return FormatRomForWord(dmCharData(), stored, scheme);
}

} // namespace qv
