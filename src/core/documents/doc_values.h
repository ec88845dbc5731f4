#pragma once

// Reading and writing the values of document files: numbers that never overflow, decimal points
// that do not depend on the locale, and values that cannot break the line or tag they stand in.

#include <QString>
#include <QStringView>
#include <cstdint>

namespace qv {

class TQVIniFile;

// The text as a whole number, parsed as 64-bit and clamped to [min, max]; a text that is no
// number gives false. Decimal only (a leading "+" or "-" allowed).
[[nodiscard]] bool ParseClampedInt(QStringView text, std::int64_t min, std::int64_t max, std::int64_t& value);
// The text as a finite decimal number with "." or "," as the decimal point; false otherwise.
[[nodiscard]] bool ParseDecimal(QStringView text, double& value);

int ReadClampedInt(const TQVIniFile& ini, QStringView section, QStringView key, int defaultValue, int min,
                   int max);
float ReadClampedFloat(const TQVIniFile& ini, QStringView section, QStringView key, float defaultValue,
                       float min, float max);
// A colour written as its decimal number; other texts give the default.
std::uint32_t ReadColorValue(const TQVIniFile& ini, QStringView section, QStringView key,
                             std::uint32_t defaultValue);
// Shortest decimal text with "." after rounding to 6 decimals.
QString FloatText(double value);
void WriteDocFloat(TQVIniFile& ini, QStringView section, QStringView key, double value);

// The largest length the file accepts for margins, paper sizes, indents and spacing, in points.
inline constexpr float kMaxDocLength = 100000;

// A value for a "{...}" payload of a word's tag: ";" separates the payload's entries and "\" the
// tags, so each becomes the nearest harmless character (":" and "/").
QString PayloadValue(QStringView value);
// A field of a word line: characters below code 32 removed.
QString WordLineField(const QString& text);

} // namespace qv
