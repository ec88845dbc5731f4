#pragma once

#include <QString>
#include <QStringView>

// Romanization schemes: their numbers, names and the questions asked about them.
namespace qv {

// Scheme numbers. A scheme is one byte wide where it is stored; the functions below take any int
// so that an out-of-range number is simply "invalid" rather than wrapped round.
inline constexpr int RomSchemeNone = 0;
inline constexpr int RomSchemePinyinMarks = 1;
inline constexpr int RomSchemePinyinDigits = 2;
inline constexpr int RomSchemePinyinPlain = 3;
inline constexpr int RomSchemeYaleMarks = 21;
inline constexpr int RomSchemeYaleDigits = 22;
inline constexpr int RomSchemeYalePlain = 23;
inline constexpr int RomSchemeLauDigits = 24;
inline constexpr int RomSchemeLauPlain = 25;
inline constexpr int RomSchemeJyutpingDigits = 26;
inline constexpr int RomSchemeJyutpingPlain = 27;
// "Not yet chosen" where a scheme field is initialised; also what RomSchemeFromName returns when
// no name matches.
inline constexpr int RomSchemeNotChosen = 255;

// Display name used in menus, option lists and settings ("Mandarin - Pinyin");
// "Invalid romanization" for an unknown number.
QString RomSchemeName(int scheme);
// "Pinyin", "Yale", "Lau", "Jyutping", "-" for 0 and unknown numbers.
QString RomSchemeShortName(int scheme);
// "Pi", "Yale", "Lau", "LSHK"; empty for 0, "-" for unknown numbers.
QString RomSchemeAbbrev(int scheme);
// Column heading of the dictionary export ("Mandarin_1", "Cantonese_4"); scheme 0 gives
// "Mandarin_0" for the Mandarin column and "Cantonese_0" otherwise; toneless and unknown schemes "-".
QString RomSchemeExportKey(int scheme, bool mandarinColumn);
// The romanization scheme whose display name equals `name` (case-insensitive), or 255.
// "No romanization" is not a romanization scheme and so gives 255.
[[nodiscard]] int RomSchemeFromName(QStringView name);

bool IsMandRomScheme(int scheme); // 1, 2, 3
bool IsCantRomScheme(int scheme); // 21 to 27
bool IsRomScheme(int scheme);     // either of the two
// Both Mandarin, both Cantonese, or `b` is 0.
bool SameRomLanguage(int a, int b);
bool IsToneDigitScheme(int scheme); // 2, 22, 24, 26
bool ShowsRomTones(int scheme);     // 1, 2, 21, 22, 24, 26

} // namespace qv
