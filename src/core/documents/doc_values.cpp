/*
 * Turns the text values of document files into numbers and back, and cleans strings before they
 * are written. Integers are parsed with saturation and then clamped to the caller's range.
 * Decimals accept a comma as the point when no point is present. The Read functions take a key's
 * string from the ini file and fall back to the caller's default when it does not parse. Floats
 * are written rounded to six decimals, and the last two functions replace or drop characters that
 * would split a payload, tag or word line.
 */
#include "core/documents/doc_values.h"

#include "core/settings/ini_file.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace qv {

bool ParseClampedInt(QStringView text, std::int64_t min, std::int64_t max, std::int64_t& value)
{
    text = text.trimmed();
    qsizetype pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-'))
        negative = text[pos++] == u'-';
    if (pos >= text.size())
        return false;
    // Digits beyond the 64-bit range saturate: the value is clamped anyway.
    std::int64_t magnitude = 0;
    // Digits stop adding once magnitude reaches this limit, so magnitude * 10 + 9 can never
    // overflow; later digits are still checked, so "99999999999999999999x" gives false.
    constexpr std::int64_t limit = std::numeric_limits<std::int64_t>::max() / 10 - 1;
    for (; pos < text.size(); ++pos) {
        const QChar ch = text[pos];
        if (ch < u'0' || ch > u'9')
            return false;
        if (magnitude < limit)
            magnitude = magnitude * 10 + (ch.unicode() - u'0');
    }
    // The negation cannot overflow, because magnitude stays below the 64-bit maximum; "-7" with
    // min 0 gives 0, not false.
    value = std::clamp(negative ? -magnitude : magnitude, min, max);
    return true;
}

bool ParseDecimal(QStringView text, double& value)
{
    QString copy = text.trimmed().toString();
    // The comma counts as the decimal point only when the text has no point, so "1,5" becomes
    // "1.5".
    if (!copy.contains(u'.'))
        copy.replace(u',', u'.');
    bool ok = false;
    const double parsed = copy.toDouble(&ok);
    // Infinity, NaN and values too large for a double, such as "1e999", are rejected.
    if (!ok || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

int ReadClampedInt(const TQVIniFile& ini, QStringView section, QStringView key, int defaultValue, int min,
                   int max)
{
    std::int64_t value = 0;
    if (!ParseClampedInt(ini.ReadString(section, key, QString()), min, max, value))
        return defaultValue;
    return int(value);
}

float ReadClampedFloat(const TQVIniFile& ini, QStringView section, QStringView key, float defaultValue,
                       float min, float max)
{
    double value = 0;
    if (!ParseDecimal(ini.ReadString(section, key, QString()), value))
        return defaultValue;
    // The value is clamped as a double before narrowing, so a huge value becomes max rather than
    // overflowing the float.
    return float(std::clamp(value, double(min), double(max)));
}

std::uint32_t ReadColorValue(const TQVIniFile& ini, QStringView section, QStringView key,
                             std::uint32_t defaultValue)
{
    std::int64_t value = 0;
    // A negative text such as "-1" is clamped to 0, not rejected.
    if (!ParseClampedInt(ini.ReadString(section, key, QString()), 0, 0xFFFFFFFF, value))
        return defaultValue;
    return std::uint32_t(value);
}

QString FloatText(double value)
{
    // The comparison also turns -0.0 into 0, so "-0" is never written; 0.1 + 0.2 is written as
    // "0.3".
    const double rounded = std::round(value * 1e6) / 1e6;
    return QString::number(rounded == 0 ? 0.0 : rounded, 'g', QLocale::FloatingPointShortest);
}

void WriteDocFloat(TQVIniFile& ini, QStringView section, QStringView key, double value)
{
    ini.WriteString(section, key, FloatText(value));
}

QString PayloadValue(QStringView value)
{
    QString text = value.toString();
    text.replace(u';', u':');
    text.replace(u'\\', u'/');
    return text;
}

QString WordLineField(const QString& text)
{
    // Text without control characters is returned unchanged, without building a copy.
    if (std::none_of(text.begin(), text.end(), [](QChar ch) { return ch.unicode() < 32; }))
        return text;
    QString field;
    field.reserve(text.size());
    for (QChar ch : text) {
        if (ch.unicode() >= 32)
            field += ch;
    }
    return field;
}

} // namespace qv
