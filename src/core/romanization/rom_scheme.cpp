/*
 * Maps scheme numbers to their names through the single table kSchemes, which FindScheme searches
 * linearly. Each name function falls back to a fixed string when the number is absent from the
 * table. The Is... predicates test number ranges or lists, not the table. RomSchemeFromName goes
 * the other way, trying numbers 0 to 27 against RomSchemeName.
 */
#include "core/romanization/rom_scheme.h"

namespace qv {

namespace {

struct TSchemeInfo {
    int Number;
    const char16_t* Name;
    const char16_t* ShortName;
    const char16_t* Abbrev;
    const char16_t* ExportKey; // nullptr for scheme 0, whose key depends on the column
};

// The numbers have a gap from 4 to 20, so lookup goes by the Number field and never by array
// index.
constexpr TSchemeInfo kSchemes[] = {
    {0, u"No romanization", u"-", u"", nullptr},
    {1, u"Mandarin - Pinyin", u"Pinyin", u"Pi", u"Mandarin_1"},
    {2, u"Mandarin - Pinyin (1-5)", u"Pinyin", u"Pi", u"Mandarin_2"},
    {3, u"Mandarin - Pinyin (no tones)", u"Pinyin", u"Pi", u"-"},
    {21, u"Cantonese - Yale", u"Yale", u"Yale", u"Cantonese_1"},
    {22, u"Cantonese - Yale (1-5)", u"Yale", u"Yale", u"Cantonese_2"},
    {23, u"Cantonese - Yale (no tones)", u"Yale", u"Yale", u"-"},
    {24, u"Cantonese - Sidney Lau", u"Lau", u"Lau", u"Cantonese_3"},
    {25, u"Cantonese - Lau (no tones)", u"Lau", u"Lau", u"-"},
    {26, u"Cantonese - Jyutping (LSHK)", u"Jyutping", u"LSHK", u"Cantonese_4"},
    {27, u"Cantonese - Jyutping (no tones)", u"Jyutping", u"LSHK", u"-"},
};

const TSchemeInfo* FindScheme(int scheme)
{
    for (const auto& info : kSchemes)
        if (info.Number == scheme)
            return &info;
    return nullptr;
}

QString Text(const char16_t* text)
{
    // The table holds null-terminated UTF-16 literals, which fromUtf16 reads up to the terminator.
    return QString::fromUtf16(text);
}

} // namespace

QString RomSchemeName(int scheme)
{
    const TSchemeInfo* info = FindScheme(scheme);
    return info ? Text(info->Name) : QStringLiteral("Invalid romanization");
}

QString RomSchemeShortName(int scheme)
{
    const TSchemeInfo* info = FindScheme(scheme);
    return info ? Text(info->ShortName) : QStringLiteral("-");
}

QString RomSchemeAbbrev(int scheme)
{
    const TSchemeInfo* info = FindScheme(scheme);
    return info ? Text(info->Abbrev) : QStringLiteral("-");
}

QString RomSchemeExportKey(int scheme, bool mandarinColumn)
{
    if (scheme == RomSchemeNone)
        return mandarinColumn ? QStringLiteral("Mandarin_0") : QStringLiteral("Cantonese_0");
    const TSchemeInfo* info = FindScheme(scheme);
    // Toneless schemes store "-" as their key in the table, the same text an unknown number gets.
    return info ? Text(info->ExportKey) : QStringLiteral("-");
}

int RomSchemeFromName(QStringView name)
{
    // Scheme 0 fails IsRomScheme, so "No romanization" yields 255. Each of the 28 tries costs one
    // table search.
    for (int scheme = 0; scheme <= RomSchemeJyutpingPlain; ++scheme) {
        if (IsRomScheme(scheme) && name.compare(RomSchemeName(scheme), Qt::CaseInsensitive) == 0)
            return scheme;
    }
    return RomSchemeNotChosen;
}

bool IsMandRomScheme(int scheme)
{
    return scheme > 0 && scheme < 4;
}

bool IsCantRomScheme(int scheme)
{
    return scheme > 20 && scheme < 28;
}

bool IsRomScheme(int scheme)
{
    return IsMandRomScheme(scheme) || IsCantRomScheme(scheme);
}

bool SameRomLanguage(int a, int b)
{
    // When `b` is 0, any `a` matches, including 0 or an unknown number. An `a` of 0 gives no such
    // match.
    return (IsMandRomScheme(a) && IsMandRomScheme(b)) || (IsCantRomScheme(a) && IsCantRomScheme(b)) ||
           b == RomSchemeNone;
}

bool IsToneDigitScheme(int scheme)
{
    return scheme == 2 || scheme == 22 || scheme == 24 || scheme == 26;
}

bool ShowsRomTones(int scheme)
{
    return scheme == 1 || scheme == 2 || scheme == 21 || scheme == 22 || scheme == 24 || scheme == 26;
}

} // namespace qv
