/*
 * Converts colours between their stored numbers, the names and "$" hexadecimal forms used in text
 * settings, and the hexadecimal forms of DOCX and HTML output. Name look-ups walk the one fixed
 * table in order, so the first matching entry wins, and values missing from it go out as "$" and
 * eight digits. ResolveColor is the shared step before output: it turns system colours into plain
 * ones through SystemColor and drops the top byte of the rest. Tone colours are read and written
 * as comma-separated names, and the built-in defaults fill any gap.
 */
#include "core/settings/colors.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// The "Automatic" entry stands for the special value, so that a colour written as "Automatic" reads
// back as Automatic and never as a near-black plain colour.
// clang-format off
constexpr std::array<TNamedColor, kNamedColorCount> kNamedColors{{
    {kColorAutomatic, u"Automatic"},  {0x0, u"Black"},            {0xFF0000, u"Blue"},
    {0xFFFF00, u"Turquoise"},         {0xFF00, u"Bright_Green"},  {0xFF00FF, u"Pink"},
    {0xFF, u"Red"},                   {0xFFFF, u"Yellow"},        {0xFFFFFF, u"White"},
    {0x800000, u"Dark_Blue"},         {0x808000, u"Teal"},        {0x8000, u"Green"},
    {0x800080, u"Violet"},            {0x80, u"Dark_Red"},        {0x8080, u"Dark_Yellow"},
    {0x3399, u"Brown"},               {0x3333, u"Olive_Green"},   {0x3300, u"Dark_Green"},
    {0x663300, u"Dark_Teal"},         {0x993333, u"Indigo"},      {0x66FF, u"Orange"},
    {0x996666, u"Blue_Gray"},         {0x99FF, u"Light_Orange"},  {0xCC99, u"Lime"},
    {0x669933, u"Sea_Green"},         {0xCCCC33, u"Aqua"},        {0xFF6633, u"Light_Blue"},
    {0xCCFF, u"Gold"},                {0xFFCC00, u"Sky_Blue"},    {0x663399, u"Plum"},
    {0xCC99FF, u"Rose"},              {0x99CCFF, u"Tan"},         {0x99FFFF, u"Light_Yellow"},
    {0xCCFFCC, u"Light_Green"},       {0xFFFFCC, u"Light_Turquoise"}, {0xFFCC99, u"Pale_Blue"},
    {0xFF99CC, u"Lavender"},          {0xF3F3F3, u"Gray_5%"},     {0xE6E6E6, u"Gray_10%"},
    {0xE0E0E0, u"Gray_12.5%"},        {0xD9D9D9, u"Gray_15%"},    {0xCCCCCC, u"Gray_20%"},
    {0xC0C0C0, u"Gray_25%"},          {0xB3B3B3, u"Gray_30%"},    {0xA6A6A6, u"Gray_35%"},
    {0xA0A0A0, u"Gray_37.5%"},        {0x999999, u"Gray_40%"},    {0x8C8C8C, u"Gray_45%"},
    {0x808080, u"Gray_50%"},          {0x737373, u"Gray_55%"},    {0x666666, u"Gray_60%"},
    {0x606060, u"Gray_62.5%"},        {0x595959, u"Gray_65%"},    {0x4C4C4C, u"Gray_70%"},
    {0x404040, u"Gray_75%"},          {0x333333, u"Gray_80%"},    {0x262626, u"Gray_85%"},
    {0x202020, u"Gray_87.5%"},        {0x191919, u"Gray_90%"},    {0x0C0C0C, u"Gray_95%"},
}};
// clang-format on

constexpr TToneColorArray kDefaultToneColors{0x0, 0xFF, 0x99FF, 0x669933, 0xFF6633, 0x666666, 0x800080};

// The usual plain colours of the system colours a stored file may name (index = low byte).
TColor SystemColor(TColor color)
{
    // Only the low byte picks the entry, so 0x8000000D and 0x8000010D both give 0xD77800.
    switch (color & 0xFF) {
    case 0x04: // menu
    case 0x0F: // button face
        return 0xF0F0F0;
    case 0x05: // window
    case 0x0E: // highlighted text
        return 0xFFFFFF;
    case 0x0D: // highlight
        return 0xD77800;
    case 0x10: // button shadow
    case 0x11: // grey text
        return 0x6D6D6D;
    case 0x18: // hint background
        return 0xE1FFFF;
    default: // the text colours and everything else
        return 0x000000;
    }
}

} // namespace

const std::array<TNamedColor, kNamedColorCount>& NamedColors()
{
    // The table is a namespace-level constant, so the returned reference stays valid for the whole
    // run.
    return kNamedColors;
}

QString ColorToName(TColor color)
{
    // None has no table entry; testing it first gives it a name instead of the "$1FFFFFFF" form.
    if (color == kColorNone) {
        return u"None"_s;
    }
    // Automatic is the first entry, so kColorAutomatic always comes out as "Automatic".
    for (const TNamedColor& named : kNamedColors) {
        if (named.Value == color) {
            return QString::fromUtf16(named.Name);
        }
    }
    // Width 8 with '0' padding makes 0x123456 into "$00123456"; toUpper makes the digits
    // upper-case.
    return u'$' + QStringLiteral("%1").arg(color, 8, 16, QLatin1Char('0')).toUpper();
}

TColor NameToColor(QStringView text)
{
    // An empty setting reads as "not set", so clearing a value in the file means None.
    if (text.isEmpty() || text == u"None") {
        return kColorNone;
    }
    if (text.startsWith(u'$')) {
        bool ok = false;
        // The value is read as 64 bits so that anything above 32 bits is refused rather than cut
        // short: "$1FFFFFFFF" gives Automatic.
        const qulonglong value = text.sliced(1).toULongLong(&ok, 16);
        return ok && value <= 0xFFFFFFFFULL ? static_cast<TColor>(value) : kColorAutomatic;
    }
    // The comparison is case-sensitive, so "black" matches nothing and reads as Automatic.
    for (const TNamedColor& named : kNamedColors) {
        if (text == QStringView(named.Name)) {
            return named.Value;
        }
    }
    return kColorAutomatic;
}

TColor ResolveColor(TColor color)
{
    // Automatic also has the top bit set but is not a system colour, so it falls through to the
    // mask and gives 0x000000, while None gives 0xFFFFFF.
    if ((color & 0x80000000U) != 0 && color != kColorAutomatic) {
        return SystemColor(color);
    }
    return color & 0xFFFFFF;
}

QString ColorToDocxHex(TColor color)
{
    // "None" (no colour set) means the same as Automatic: its low bits are no colour at all.
    if (color == kColorAutomatic || color == kColorNone) {
        return u"auto"_s;
    }
    // Storage keeps red in the low byte, so the bytes are written low to high: 0x0000FF gives
    // "ff0000", and a base-16 arg gives lower-case digits.
    const TColor plain = ResolveColor(color);
    return QStringLiteral("%1%2%3")
        .arg(plain & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((plain >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((plain >> 16) & 0xFF, 2, 16, QLatin1Char('0'));
}

QString ColorToHtml(TColor color)
{
    // Automatic and None are turned into black before ResolveColor is called, because the mask
    // would turn None into white.
    const TColor plain = color == kColorAutomatic || color == kColorNone ? kColorBlack : ResolveColor(color);
    return u'#' + QStringLiteral("%1%2%3")
                      .arg(plain & 0xFF, 2, 16, QLatin1Char('0'))
                      .arg((plain >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
                      .arg((plain >> 16) & 0xFF, 2, 16, QLatin1Char('0'));
}

TToneColorArray DefaultToneColors()
{
    return kDefaultToneColors;
}

QString ToneColorsToText(const TToneColorArray& colors, bool six)
{
    QStringList names;
    // With `six` set, index 6 is neither written nor checked.
    const size_t count = six ? 6 : colors.size();
    for (size_t i = 0; i < count; ++i) {
        names << ColorToName(colors[i]);
    }
    return names.join(u',');
}

void TextToToneColors(QStringView text, TToneColorArray& colors)
{
    // Parts after the seventh are ignored.
    const QList<QStringView> parts = text.split(u',');
    for (size_t i = 0; i < colors.size(); ++i) {
        const QStringView part = i < static_cast<size_t>(parts.size())
                                     ? parts[static_cast<qsizetype>(i)].trimmed()
                                     : QStringView();
        // For "Red,,Blue", tone 0 is 0xFF, tone 1 takes its default because its part is empty,
        // tone 2 is 0xFF0000, and tones 3 to 6 take their defaults. An unknown name gives
        // Automatic, not the default.
        colors[i] = part.isEmpty() ? kDefaultToneColors[i] : NameToColor(part);
    }
}

} // namespace qv
