#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

// Tone marks of Pinyin and Yale: the four marks (macron, acute, caron, grave) written on vowels,
// on ü and on n, or as marks of their own.
namespace qv {

// The tone marks that stand on their own, after a syllable or instead of its vowel's mark.
inline constexpr char16_t kMacronMark = 0x02C9;     // ˉ tone 1
inline constexpr char16_t kCombiningAcute = 0x0301; // tone 2
inline constexpr char16_t kCaronMark = 0x02C7;      // ˇ tone 3
inline constexpr char16_t kGraveAccent = 0x0060;    // ` tone 4
inline constexpr char16_t kCombiningGrave = 0x0300; // tone 4

// The tone (1 to 4) of the first tone-marked character of `text` (upper case counts), 0 if none.
[[nodiscard]] int RomToneFromMarks(QStringView text);
// The same; when `strip` is set, that character also loses its mark (ǖ becomes "u"). A mark that
// stands on its own then becomes a space, or is cut out of the text when `cutBareMark` is set.
[[nodiscard]] int RomToneFromMarks(QString& text, bool strip, bool cutBareMark);

// `letter` carrying the mark of `tone` (1 to 4). Plain, marked and breve forms of a e i o u, the
// v/ü family (giving ü forms) and n are recognised; n has no tone-1 form. Another tone number gives
// the plain letter of the family; characters outside the families come back unchanged.
[[nodiscard]] QChar ApplyToneMark(QChar letter, int tone);
// `letter` without its tone mark. "v"/"V" count as ü only with `allowV`; the ü family becomes ü
// with `keepUmlaut`, else u. The marks of their own ˇ ˉ U+0300 U+0301 become a space.
[[nodiscard]] QChar StripToneMark(QChar letter, bool keepUmlaut, bool allowV);

// `text` without tone marks: StripToneMark on every character (with "v" read as ü), then "-" and
// the spacing accents U+00B4 U+02CA U+02D8 U+030C U+0060 U+02CB are deleted, "…" too with
// `dropEllipsis`; lower-cased with `lowerCase`.
[[nodiscard]] QString StripRomToneMarks(QStringView text, bool lowerCase, bool dropEllipsis, bool keepUmlaut);
// Replaces look-alike accents and breve letters by the marks that the romanization code reads.
[[nodiscard]] QString NormalizeToneMarks(QStringView text);
// Replaces "u" + U+0308 (+ a tone mark) by the precomposed ü letters, in both cases.
[[nodiscard]] QString ComposeUmlautTones(QStringView text);

} // namespace qv
