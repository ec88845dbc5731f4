/*
 * Turns text into RTF fragments for the paste buffer and for equation-field arguments.
 * EscapeRtfText is the base for the tone-style wrappers and RTFFontName. MarkToneDigits walks
 * finished RTF and steps over control words with ControlLength. Two process-wide settings are
 * shared by all callers: the list separator and the text measuring, which is not owned.
 */
#include "core/conversion/rtf_text.h"

#include "core/settings/options.h"
#include "core/settings/rounding.h"

#include <QLocale>

namespace qv {

namespace {

QChar gListSeparator;
const TTextMeasuring* gMeasuring = nullptr;

void AppendUnicodeEscape(QByteArray& out, char16_t unit)
{
    out += "\\u";
    // RTF takes a signed 16-bit number: U+4E2D gives 20013, U+FF3C gives 65340 - 65536 = -196. The
    // '?' is what readers without Unicode show.
    out += QByteArray::number(int(static_cast<std::int16_t>(unit)));
    out += '?';
}

bool IsAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The length of the control word, control symbol or escape that starts at `pos` (a backslash).
qsizetype ControlLength(const QByteArray& rtf, qsizetype pos)
{
    // A trailing backslash is 1 byte, a hex escape such as \'3b is 4, and a control symbol is 2. A
    // control word takes letters, an optional minus, digits and one delimiting space, so "\cs12 x"
    // gives 6.
    qsizetype end = pos + 1;
    if (end >= rtf.size())
        return 1;
    if (rtf[end] == '\'')
        return std::min<qsizetype>(4, rtf.size() - pos);
    if (!IsAsciiLetter(rtf[end]))
        return 2;
    while (end < rtf.size() && IsAsciiLetter(rtf[end]))
        ++end;
    if (end < rtf.size() && rtf[end] == '-')
        ++end;
    while (end < rtf.size() && IsAsciiDigit(rtf[end]))
        ++end;
    if (end < rtf.size() && rtf[end] == ' ')
        ++end;
    return end - pos;
}

// The tone of the entry for the 1-based position, entries past the tenth repeating the tenth.
int ToneAt(const TQVToneProfile& profile, qsizetype position)
{
    // With 10 entries, position 12 reads index 9 and position 0 reads index 0.
    const qsizetype index = std::clamp<qsizetype>(position - 1, 0, qsizetype(profile.size()) - 1);
    return profile[std::size_t(index)];
}

bool IsRomSeparator(QChar c)
{
    return c == u'-' || c == QChar(0x1F) || c == u' ' || c == u'_' || c == QChar(0x2019);
}

int UnclosedBrackets(QStringView text)
{
    int open = 0;
    for (const QChar c : text) {
        if (c == u'[')
            ++open;
        else if (c == u']' && open > 0)
            --open;
    }
    return open;
}

} // namespace

QChar ListSeparator()
{
    if (!gListSeparator.isNull())
        return gListSeparator;
    // Computed at the first call without an override, so later locale changes are not seen.
    static const QChar fromLocale = QLocale().decimalPoint() == QLatin1String(",") ? u';' : u',';
    return fromLocale;
}

void SetListSeparator(QChar separator)
{
    gListSeparator = separator;
}

QByteArray EscapeRtfText(QStringView text, bool escapeAll)
{
    QByteArray out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (escapeAll || unit < 32 || unit > 127) {
            AppendUnicodeEscape(out, unit);
        } else {
            if (unit == u'\\' || unit == u'{' || unit == u'}')
                out += '\\';
            out += char(unit);
        }
    }
    return out;
}

QByteArray MarkToneDigits(const QByteArray& rtf, const QByteArray& tagBefore, QByteArrayView followers)
{
    QByteArray out;
    out.reserve(rtf.size() + 16);
    for (qsizetype i = 0; i < rtf.size();) {
        const char c = rtf[i];
        if (c == '\\') {
            const qsizetype length = ControlLength(rtf, i);
            out += rtf.mid(i, length);
            i += length;
            continue;
        }
        const bool last = i + 1 == rtf.size();
        // With followers " ", "ma3 " becomes "ma" + tagBefore + "3}" + " ", while "3b" stays as it
        // is.
        if (c >= '1' && c <= '6' && (last || followers.contains(rtf[i + 1]))) {
            out += tagBefore;
            out += c;
            out += '}';
        } else {
            out += c;
        }
        ++i;
    }
    return out;
}

QByteArray WrapChineseToneStyles(QStringView text, const TQVToneProfile& toneProfile)
{
    QByteArray out;
    qsizetype position = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        qsizetype length = 1;
        // A surrogate pair takes one tone position, so the profile counts characters, not UTF-16
        // units.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            length = 2;
        int tone = ToneAt(toneProfile, ++position);
        if (tone > 5)
            tone = 0; // only tones 0 to 5 have character styles
        out += "{\\cs" + QByteArray::number(tone + 8) + ' ' + EscapeRtfText(text.mid(i, length), false) + '}';
        i += length - 1;
    }
    return out;
}

QByteArray WrapRomToneStyles(QStringView text, const TQVToneProfile& toneProfile)
{
    QByteArray out;
    if (text.isEmpty())
        return out;
    auto syllable = [&](QStringView part, qsizetype number) {
        int tone = ToneAt(toneProfile, number);
        if (tone > 5)
            tone = 0;
        // Tone 0 shares style cs2 with the separators.
        out += "{\\cs" + QByteArray::number(tone + 2) + ' ' + EscapeRtfText(part, false) + '}';
    };
    qsizetype start = 0;
    qsizetype number = 0;
    // Separators at the first or last position are not split off. "ni3-hao3" gives ni3 with the
    // first tone, "-" in cs2, then hao3 with the second.
    for (qsizetype i = 1; i + 1 < text.size(); ++i) {
        if (!IsRomSeparator(text[i]))
            continue;
        syllable(text.mid(start, i - start), ++number);
        out += "{\\cs2 " + EscapeRtfText(text.mid(i, 1), false) + '}';
        start = i + 1;
    }
    syllable(text.mid(start), ++number);
    return out;
}

QString CleanBracketsForField(QStringView text)
{
    QString out = text.toString();
    out.replace(u'(', u'[').replace(u'{', u'[').replace(u')', u']').replace(u'}', u']');
    // Repeated until none is left: "((x))" becomes "[[x]]", then "[x]".
    while (out.contains(QLatin1String("[[")))
        out.replace(QLatin1String("[["), QLatin1String("["));
    while (out.contains(QLatin1String("]]")))
        out.replace(QLatin1String("]]"), QLatin1String("]"));
    return out;
}

QString CleanDefinitionForField(QStringView text)
{
    QString out = CleanBracketsForField(text);
    const QChar separator = ListSeparator();
    // With ";" as separator, "a; b, c" becomes "a, b, c".
    if (separator == u',')
        out.replace(u',', u';');
    else
        out.replace(separator, u',');
    return out;
}

QString FieldSafeText(QStringView text)
{
    QString out = text.toString();
    out.replace(u'\\', QChar(0xFF3C));
    return out;
}

QString FieldFontName(QStringView name)
{
    QString out = name.toString();
    out.remove(u'"');
    return out;
}

void SetConversionTextMeasuring(const TTextMeasuring* measuring)
{
    gMeasuring = measuring;
}

const TTextMeasuring* ConversionTextMeasuring()
{
    return gMeasuring;
}

double MeasureTextWidth(QStringView text, const TQVFont& font)
{
    if (gMeasuring == nullptr)
        return -1;
    TFontFace measured = font.Face();
    measured.Size = RoundToInt(font.Size);
    return gMeasuring->TextWidth(text, measured);
}

QString TruncateDefinition(const QString& text, const TQVFont& font, double width)
{
    if (text.size() <= 5 || gMeasuring == nullptr)
        return text;
    // Integer arithmetic: width 120.7 with ratio 80 gives 96, and the threshold sets a floor.
    int limit = int(width) * Options().ConvertTruncateRatio() / 100;
    limit = std::max(limit, Options().ConvertTruncateThreshold());
    // If dropping the last five characters still leaves the text narrower than ".." plus the
    // limit, the cut would gain too little.
    if (MeasureTextWidth(QStringView(text).chopped(5), font) < MeasureTextWidth(u"..", font) + limit)
        return text;
    QString s = text;
    while (!s.isEmpty() && MeasureTextWidth(s, font) > limit)
        s.chop(1);
    qsizetype cut = -1;
    // The cut falls at the last ';', '/' or space after the first character. With none, it stays
    // where the width left it.
    for (qsizetype i = s.size() - 1; i > 0 && cut < 0; --i) {
        if (s[i] == u';' || s[i] == u'/' || s[i] == u' ')
            cut = i;
    }
    if (cut > 0)
        s.truncate(cut);
    while (!s.isEmpty() && QStringView(u"[{;/ ").contains(s.back()))
        s.chop(1);
    // Fewer than five characters removed is not worth the "..", so the whole text is returned.
    if (text.size() - s.size() < 5)
        return text;
    // Each '[' left open gets a ']': "x [a" becomes "x [a..]".
    return s.trimmed() + QLatin1String("..") + QString(UnclosedBrackets(s), u']');
}

QByteArray RTFFontName(QStringView name)
{
    QByteArray out = EscapeRtfText(name, false);
    // ';' ends a name in the font table.
    out.replace(';', "\\'3b");
    return out;
}

} // namespace qv
