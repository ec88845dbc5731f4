/*
 * Converts text for word display: Chinese and full-width punctuation to Western marks, capitals,
 * readings in a scheme's display form, and tone digits. ToneDigitsParallel combines the pieces. It
 * formats a stored reading with FormatMandRom or FormatCantRom, then walks the shown text and
 * gives each character the digit ToneDigitsOfReading found for its syllable. The result lines up
 * with the reading one character at a time. ReadingScheme picks the scheme a reading is shown in.
 */
#include "core/documents/word_text.h"

#include "core/documents/qv_document.h"
#include "core/romanization/cantonese_conversion.h"
#include "core/romanization/mandarin_format.h"
#include "core/romanization/rom_scheme.h"

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// These characters end a syllable in the formatted reading; ToneDigitsParallel drops 0x1F unless
// asked to keep separators.
bool IsSeparator(QChar ch)
{
    return ch == u' ' || ch == u'-' || ch == u'_' || ch == QChar(0x1F) || ch == u'’';
}

QChar ToneOf(QStringView syllable, bool mandarin)
{
    // A syllable needs a letter before its digit, so a single character gives '0'. For example,
    // "ma3" gives '3', and in Mandarin "ma7" gives '0'.
    if (syllable.size() < 2)
        return u'0';
    const QChar last = syllable.back();
    const char16_t top = mandarin ? u'5' : u'6';
    return last >= u'1' && last.unicode() <= top ? last : QChar(u'0');
}

} // namespace

QChar WesternChar(QChar ch)
{
    const char16_t code = ch.unicode();
    if (code >= 0xFF01 && code <= 0xFF5E)
        return QChar(char16_t(code - 0xFF01 + 0x21));
    if (code >= 0xFE50 && code <= 0xFE6B) {
        // The small form variants in code order; 0 where the block has no character.
        static const char16_t small[] = u",\u3001.\0;:?!\0(){}\u3014\u3015#&*+-<>=\0\\$%@";
        // The table is indexed by the code minus 0xFE50, so it needs exactly one entry per code
        // point of the range.
        const char16_t mapped = small[code - 0xFE50];
        return mapped ? QChar(mapped) : ch;
    }
    return ch;
}

QString WesternPunctuation(QStringView text)
{
    QString result;
    result.reserve(text.size());
    for (QChar ch : text) {
        ch = WesternChar(ch);
        // The full-width step runs first, and the Chinese marks it leaves are then replaced one by
        // one.
        switch (ch.unicode()) {
        case u'、':
            ch = u',';
            break;
        case u'。':
            ch = u'.';
            break;
        case u'《':
            ch = u'«';
            break;
        case u'》':
            ch = u'»';
            break;
        default:
            break;
        }
        result += ch;
    }
    return result;
}

QString CapitalizeFirstLetter(const QString& text)
{
    QString result = text;
    for (QChar& ch : result) {
        if (ch.isLetter()) {
            ch = ch.toUpper();
            break;
        }
    }
    return result;
}

QString FormatWordRom(const QString& raw, int scheme)
{
    if (IsMandRomScheme(scheme))
        return FormatMandRom(raw, scheme, false);
    if (IsCantRomScheme(scheme))
        return FormatCantRom(raw, scheme);
    return {};
}

int ReadingScheme(const TQVDocument& doc, bool mandarin)
{
    for (const int scheme : {doc.OutputRomanization(), doc.MainRomanization(), doc.SubRomanization()}) {
        if (mandarin ? IsMandRomScheme(scheme) : IsCantRomScheme(scheme))
            return scheme;
    }
    return mandarin ? RomSchemePinyinMarks : RomSchemeYaleMarks;
}

QString ToneDigitsOfReading(QStringView raw, bool mandarin)
{
    QString digits;
    // A one-character reading counts as having no toned syllable and gives "0", even when that
    // character is a digit.
    if (raw.size() == 1)
        return u"0"_s;
    // The split is only on spaces, empty parts skipped, so syllables joined by other characters
    // count as one and yield one digit.
    for (QStringView syllable : raw.tokenize(u' ', Qt::SkipEmptyParts))
        digits += ToneOf(syllable, mandarin);
    return digits;
}

QString ToneDigitsParallel(const QString& raw, int scheme, bool keepSeparators)
{
    const bool mandarin = IsMandRomScheme(scheme);
    const QString shown = mandarin ? FormatMandRom(raw, scheme, true) : FormatCantRom(raw, scheme);
    const QString tones = ToneDigitsOfReading(raw, mandarin);
    QString result;
    result.reserve(shown.size());
    qsizetype syllable = 0;
    bool inSyllable = false;
    for (QChar ch : shown) {
        // A run of separators after a syllable advances the count only once, and a leading
        // separator doesn't advance it at all.
        if (IsSeparator(ch)) {
            if (inSyllable)
                ++syllable;
            inSyllable = false;
            // Each separator gives '0' so that the result keeps step with the shown text; 0x1F is
            // the exception and is dropped unless keepSeparators is set.
            if (ch != QChar(0x1F) || keepSeparators)
                result += u'0';
            continue;
        }
        inSyllable = true;
        // Characters past the last known tone digit get '0'.
        result += syllable < tones.size() ? tones[syllable] : QChar(u'0');
    }
    return result;
}

} // namespace qv
