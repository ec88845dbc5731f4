/*
 * Reads, applies and removes Pinyin and Yale tone marks through one table of letter families. Each
 * family holds a plain letter in one case, its four toned forms, an optional breve look-alike of
 * the caron form and an optional alias. FindFamily maps any form to its family, so ApplyToneMark
 * and StripToneMark convert between forms of one letter. The tone readers look characters up by
 * their lower-case form. The string functions strip marks, fold look-alike accents, or compose a
 * decomposed ü into one letter.
 */
#include "core/romanization/tone_marks.h"

namespace qv {

namespace {

// One letter in one case with all its marked forms.
struct TMarkFamily {
    char16_t Plain;
    char16_t Toned[4]; // tones 1 to 4; 0 where the letter has no such form
    char16_t Breve;    // read as a caron look-alike; 0 where none
    char16_t Alias;    // another plain spelling of the letter ("v" for ü); 0 where none
};

// Each lower-case family is followed by its capital. n has no tone-1 form, so ApplyToneMark gives
// plain n for tone 1, and only the ü families have an alias.
constexpr TMarkFamily kFamilies[] = {
    {u'a', {0x0101, 0x00E1, 0x01CE, 0x00E0}, 0x0103, 0}, {u'A', {0x0100, 0x00C1, 0x01CD, 0x00C0}, 0x0102, 0},
    {u'e', {0x0113, 0x00E9, 0x011B, 0x00E8}, 0x0115, 0}, {u'E', {0x0112, 0x00C9, 0x011A, 0x00C8}, 0x0114, 0},
    {u'i', {0x012B, 0x00ED, 0x01D0, 0x00EC}, 0x012D, 0}, {u'I', {0x012A, 0x00CD, 0x01CF, 0x00CC}, 0x012C, 0},
    {u'o', {0x014D, 0x00F3, 0x01D2, 0x00F2}, 0x014F, 0}, {u'O', {0x014C, 0x00D3, 0x01D1, 0x00D2}, 0x014E, 0},
    {u'u', {0x016B, 0x00FA, 0x01D4, 0x00F9}, 0x016D, 0}, {u'U', {0x016A, 0x00DA, 0x01D3, 0x00D9}, 0x016C, 0},
    {0x00FC, {0x01D6, 0x01D8, 0x01DA, 0x01DC}, 0, u'v'}, {0x00DC, {0x01D5, 0x01D7, 0x01D9, 0x01DB}, 0, u'V'},
    {u'n', {0, 0x0144, 0x0148, 0x01F9}, 0, 0},           {u'N', {0, 0x0143, 0x0147, 0x01F8}, 0, 0},
};

bool IsUmlautFamily(const TMarkFamily& family)
{
    return family.Alias != 0;
}

// The family `ch` belongs to by its plain, marked or breve form ("v" only with `withAlias`).
const TMarkFamily* FindFamily(char16_t ch, bool withAlias)
{
    // The first matching family wins. The checks against 0 keep empty Breve, Alias and Toned slots
    // from matching.
    for (const auto& family : kFamilies) {
        if (ch == family.Plain || (ch == family.Breve && ch != 0) ||
            (withAlias && ch == family.Alias && ch != 0))
            return &family;
        for (char16_t toned : family.Toned)
            if (toned != 0 && ch == toned)
                return &family;
    }
    return nullptr;
}

// The tone of a lower-case marked letter or of a mark of its own; 0 for anything else.
int ToneOfLowerChar(char16_t ch)
{
    switch (ch) {
    case kMacronMark:
        return 1;
    case kCombiningAcute:
        return 2;
    case kCaronMark:
        return 3;
    case kGraveAccent:
    case kCombiningGrave:
        return 4;
    default:
        break;
    }
    // Every lower-case marked letter in the table is U+00E0 or above, so plain ASCII returns here
    // without a table search.
    if (ch < 0x00E0)
        return 0;
    for (const auto& family : kFamilies)
        for (int tone = 0; tone < 4; ++tone)
            if (family.Toned[tone] == ch && QChar(ch).isLower())
                return tone + 1;
    return 0;
}

int ToneOfChar(QChar ch)
{
    return ToneOfLowerChar(ch.toLower().unicode());
}

} // namespace

int RomToneFromMarks(QStringView text)
{
    for (QChar ch : text)
        if (const int tone = ToneOfChar(ch))
            return tone;
    return 0;
}

int RomToneFromMarks(QString& text, bool strip, bool cutBareMark)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int tone = ToneOfChar(text[i]);
        if (tone == 0)
            continue;
        // Only the first marked character is read and stripped. A bare mark strips to a space:
        // "maˇ" gives tone 3, and "ma" with cutBareMark or "ma " without.
        if (strip) {
            const QChar plain = StripToneMark(text[i], false, true);
            if (cutBareMark && plain == u' ' && text[i] != u' ')
                text.remove(i, 1);
            else
                text[i] = plain;
        }
        return tone;
    }
    return 0;
}

QChar ApplyToneMark(QChar letter, int tone)
{
    // Alias lookup is on, so "v" finds the ü family: ApplyToneMark('v', 2) gives "ǘ", and tone 0
    // or 5 gives "ü".
    const TMarkFamily* family = FindFamily(letter.unicode(), true);
    if (!family)
        return letter;
    if (tone >= 1 && tone <= 4 && family->Toned[tone - 1] != 0)
        return QChar(family->Toned[tone - 1]);
    return QChar(family->Plain);
}

QChar StripToneMark(QChar letter, bool keepUmlaut, bool allowV)
{
    const char16_t ch = letter.unicode();
    if ((ch == u'v' || ch == u'V') && !allowV)
        return letter;
    if (const TMarkFamily* family = FindFamily(ch, true)) {
        if (!IsUmlautFamily(*family))
            return QChar(family->Plain);
        if (keepUmlaut)
            return QChar(family->Plain);
        // Without keepUmlaut the ü family maps to plain u in the same case, so "ǚ" and, with
        // allowV, "v" both become "u".
        return family->Plain == 0x00FC ? QChar(u'u') : QChar(u'U');
    }
    if (ch == kCaronMark || ch == kMacronMark || ch == kCombiningGrave || ch == kCombiningAcute)
        return QChar(u' ');
    return letter;
}

QString StripRomToneMarks(QStringView text, bool lowerCase, bool dropEllipsis, bool keepUmlaut)
{
    QString result;
    result.reserve(text.size());
    for (QChar ch : text) {
        const QChar plain = StripToneMark(ch, keepUmlaut, true);
        // Runs on the stripped character. These spacing accents and "-" are deleted outright,
        // while the combining marks have already become spaces and stay.
        switch (plain.unicode()) {
        case u'-':
        case 0x00B4:
        case 0x02CA:
        case 0x02D8:
        case 0x030C:
        case 0x0060:
        case 0x02CB:
            continue;
        case 0x2026:
            if (dropEllipsis)
                continue;
            break;
        default:
            break;
        }
        result.append(plain);
    }
    return lowerCase ? result.toLower() : result;
}

QString NormalizeToneMarks(QStringView text)
{
    QString result = text.toString();
    for (QChar& ch : result) {
        // Look-alikes are folded onto the marks the tone readers accept: both graves to U+0300,
        // both acutes to U+0301, and breve and combining caron to ˇ. A breve letter becomes its
        // caron letter, so "ă" gives "ǎ".
        switch (ch.unicode()) {
        case 0x0060:
        case 0x02CB:
            ch = QChar(kCombiningGrave);
            break;
        case 0x00B4:
        case 0x02CA:
            ch = QChar(kCombiningAcute);
            break;
        case 0x02D8:
        case 0x030C:
            ch = QChar(kCaronMark);
            break;
        default:
            for (const auto& family : kFamilies)
                if (family.Breve != 0 && ch.unicode() == family.Breve)
                    ch = QChar(family.Toned[2]);
            break;
        }
    }
    return result;
}

QString ComposeUmlautTones(QStringView text)
{
    struct TSequence {
        char16_t Base;
        char16_t Mark; // 0: the bare diaeresis sequence
        char16_t Result;
    };
    static constexpr TSequence kSequences[] = {
        {u'u', kMacronMark, 0x01D6},
        {u'u', kCombiningAcute, 0x01D8},
        {u'u', kCaronMark, 0x01DA},
        {u'u', kCombiningGrave, 0x01DC},
        {u'u', 0, 0x00FC},
        {u'U', kMacronMark, 0x01D5},
        {u'U', kCombiningAcute, 0x01D7},
        {u'U', kCaronMark, 0x01D9},
        {u'U', kCombiningGrave, 0x01DB},
        {u'U', 0, 0x00DC},
    };
    QString result = text.toString();
    if (!result.contains(QChar(0x0308)))
        return result;
    // Within each case the toned sequences are replaced before the bare "u" + U+0308. So "u" +
    // U+0308 + U+0301 becomes "ǘ" rather than "ü" followed by a loose acute.
    for (const auto& sequence : kSequences) {
        QString from = QString(QChar(sequence.Base)) + QChar(0x0308);
        if (sequence.Mark != 0)
            from += QChar(sequence.Mark);
        result.replace(from, QString(QChar(sequence.Result)));
    }
    return result;
}

} // namespace qv
