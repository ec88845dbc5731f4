/*
 * Converts romanization between typed text, the stored form and the exchange-file spelling.
 * RomToStoredForm narrows text to ASCII, a few marker characters and ü, and StoredRomCharToDisplay
 * turns the markers back into display characters. UColonToV passes through the stored form before
 * its own steps. VToUColon rewrites v, "_" and "-" for export.
 */
#include "core/romanization/stored_form.h"

#include "core/romanization/rom_scheme.h"
#include "core/romanization/syllables.h"

namespace qv {

namespace {

QChar StoredChar(QChar ch)
{
    const char16_t c = ch.unicode();
    if (c >= 0x0020 && c <= 0x007F)
        return ch;
    switch (c) {
    case 0x00B7: // middle dot
    case 0x2022: // bullet
    case 0x30FB: // katakana middle dot
        return QChar(u'|');
    case 0x2010: // hyphen
        return QChar(u'-');
    case 0x2025: // two-dot leader
    case 0x2026: // ellipsis
        return QChar(u'~');
    default:
        return QChar(u'?');
    }
}

bool IsLOrN(QChar ch)
{
    return ch == u'L' || ch == u'N' || ch == u'l' || ch == u'n';
}

bool IsUpperAscii(QChar ch)
{
    return ch >= u'A' && ch <= u'Z';
}

} // namespace

QString RomToStoredForm(QStringView text, int scheme)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        // The first character is never mapped, so a leading marked capital stays. Only a small ü
        // gets the l/n test; a capital Ü later in the text becomes "?".
        if (i == 0)
            result.append(ch);
        else if (ch == QChar(0x00FC))
            result.append(IsMandRomScheme(scheme) && IsLOrN(text[i - 1]) ? QChar(u'v') : ch);
        else
            result.append(StoredChar(ch));
    }
    return result;
}

QChar StoredRomCharToDisplay(QChar ch)
{
    const char16_t c = ch.unicode();
    if (c == u'|' || c == 0x00B7)
        return QChar(0x00B7);
    if (c == u'~' || c == 0x2026)
        return QChar(0x2026);
    if (c >= 0x0020 && c <= 0x007F)
        return ch;
    return QChar(u'?');
}

QString UColonToV(QStringView text)
{
    QString stored = RomToStoredForm(text, RomSchemePinyinMarks);
    stored.replace(QStringLiteral("u:"), QStringLiteral("v"), Qt::CaseInsensitive);
    QString result;
    result.reserve(stored.size());
    for (QChar ch : stored) {
        // At this point only the first character and ü can lie outside ASCII, and the low byte
        // sorts them. A ü (low byte FC) is dropped, and a leading Ü (DC) becomes ".".
        const int low = ch.unicode() & 0xFF;
        if (low >= 0x01 && low <= 0x7F)
            result.append(ch);
        else if (low >= 0xC0 && low <= 0xF7)
            result.append(u'.');
    }
    // A space before a capitalised syllable belongs to the text ("Zhang1_San1").
    for (qsizetype i = 1; i + 2 < result.size(); ++i) {
        const QChar next = result[i + 1];
        if (result[i] == u' ' && (IsUpperAscii(next) || next == u'.') && !IsSyllableSeparator(result[i + 2]))
            result[i] = QChar(u'_');
    }
    return result;
}

QString VToUColon(QStringView text)
{
    QString result;
    result.reserve(text.size() + 4);
    for (QChar ch : text) {
        // Case is lost: "V" also gives a small "u:".
        if (ch == u'v' || ch == u'V')
            result.append(QStringLiteral("u:"));
        else if (ch == u'_' || ch == u'-')
            result.append(u' ');
        else
            result.append(ch);
    }
    return result;
}

} // namespace qv
