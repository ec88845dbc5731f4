#pragma once

// The text helpers of the RTF paste buffer: escaping, tone-digit markup, tone-style wrappers, the
// list separator of equation fields, and the trimming of definitions that sit under a word.

#include "core/annotation/annotated_word.h"
#include "core/services/text_measuring.h"
#include "core/settings/qv_font.h"

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringView>

namespace qv {

// The separator of equation-field arguments: "," or ";" where the locale writes decimals with ",".
[[nodiscard]] QChar ListSeparator();
// Overrides the separator (tests, or a user choice); a null character goes back to the locale's.
void SetListSeparator(QChar separator);

// Every UTF-16 unit below 32 or above 127 (or every unit, with `escapeAll`) as "\uN?" with N signed
// 16-bit; "\", "{" and "}" as the RTF escapes "\\", "\{" and "\}", so text can never open a group,
// a control word or a field.
[[nodiscard]] QByteArray EscapeRtfText(QStringView text, bool escapeAll);

// Replaces each tone digit 1 to 6 that ends a syllable (last byte, or followed by one of
// `followers`) by `tagBefore` + digit + "}". Digits inside control words and escapes are left.
[[nodiscard]] QByteArray MarkToneDigits(const QByteArray& rtf, const QByteArray& tagBefore,
                                        QByteArrayView followers);

// The characters of a word, each in the character style of its tone ("{\cs8 ...}" for tone 0 up
// to "{\cs13 ...}" for tone 5); characters past the tenth use the tenth tone. Already escaped RTF.
[[nodiscard]] QByteArray WrapChineseToneStyles(QStringView text, const TQVToneProfile& toneProfile);
// The syllables of a romanization, each in the style of its tone ("{\cs2 ...}" for tone 0 up to
// "{\cs7 ...}"), the separators in "{\cs2 ...}". Already escaped RTF.
[[nodiscard]] QByteArray WrapRomToneStyles(QStringView text, const TQVToneProfile& toneProfile);

// Parentheses and braces become square brackets, doubled brackets single ones, and the list
// separator is exchanged ("," becomes ";" when it is the separator, else the separator becomes
// ","), so the definition cannot end an argument of the field.
[[nodiscard]] QString CleanDefinitionForField(QStringView text);
// The bracket part of that cleaning alone: parentheses and braces become square brackets, doubled
// brackets single ones (for fields whose argument separator is fixed).
[[nodiscard]] QString CleanBracketsForField(QStringView text);

// Text placed inside an equation field: a backslash would start a field switch there, so it is
// shown as the full-width backslash U+FF3C.
[[nodiscard]] QString FieldSafeText(QStringView text);

// A font name placed between the double quotes of a ruby field's font switch: without quotes.
[[nodiscard]] QString FieldFontName(QStringView name);

// The text measuring used for the definitions under words; nullptr (the default) measures nothing
// and keeps definitions whole. Not owned.
void SetConversionTextMeasuring(const TTextMeasuring* measuring);
[[nodiscard]] const TTextMeasuring* ConversionTextMeasuring();

// Width in pixels of the text in the font's name, size rounded to whole points, bold and italic;
// -1 when no text measuring is installed.
[[nodiscard]] double MeasureTextWidth(QStringView text, const TQVFont& font);

// Shortens a definition to about the width `width` of the word above it (scaled by the settings
// ConvertTruncateRatio and ConvertTruncateThreshold), cutting at a separator and adding "..".
[[nodiscard]] QString TruncateDefinition(const QString& text, const TQVFont& font, double width);

// The name as written in the font table: escaped like text, with ";" (which ends a name) as "\'3b".
[[nodiscard]] QByteArray RTFFontName(QStringView name);

} // namespace qv
