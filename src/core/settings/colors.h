#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace qv {

// A colour: 0x00BBGGRR for a plain colour (blue in the high byte), or one of the special values below.
// Values with the top bit set (other than Automatic) are system colours.
using TColor = std::uint32_t;

inline constexpr TColor kColorAutomatic = 0xFF000000; // use the surrounding default colour
inline constexpr TColor kColorNone = 0x1FFFFFFF;      // not set
inline constexpr TColor kColorBlack = 0x000000;
inline constexpr TColor kColorRed = 0x0000FF;
inline constexpr TColor kColorBlue = 0xFF0000;

// The named colours used by the text forms, in table order.
struct TNamedColor {
    TColor Value;
    const char16_t* Name;
};
inline constexpr int kNamedColorCount = 60;
const std::array<TNamedColor, kNamedColorCount>& NamedColors();

// "Automatic", "None", a table name, or "$" and eight upper-case hexadecimal digits.
QString ColorToName(TColor color);
// Empty or "None" gives None; "$" and hexadecimal digits give that value; a table name gives its
// colour; "Automatic" and any unknown name give Automatic.
TColor NameToColor(QStringView text);

// A plain colour for any value: system colours become their usual plain colour; Automatic and None
// keep their low 24 bits.
TColor ResolveColor(TColor color);
// "auto" for Automatic and None, else six lower-case hexadecimal digits red, green, blue ("ff0000" for red).
QString ColorToDocxHex(TColor color);
// "#rrggbb"; Automatic and None are taken as black.
QString ColorToHtml(TColor color);

// Tone colours: index t is the colour of tone t (0: a syllable without tone digit).
using TToneColorArray = std::array<TColor, 7>;
TToneColorArray DefaultToneColors();
// The colour names joined by ","; all 7 colours, or only the first 6 when `six` is set.
QString ToneColorsToText(const TToneColorArray& colors, bool six);
// Reads up to 7 names; a missing or empty part takes the default colour of its tone.
void TextToToneColors(QStringView text, TToneColorArray& colors);

} // namespace qv
