/*
 * Writes a paragraph style as key=value pairs and reads it back, both to and from INI sections and
 * as a compact payload holding only the values that differ from a base style. ForEachValue fixes
 * the key list and order once. WriteParStyle and ParStyleLines each pass it a different sink, so
 * both text forms stay aligned. ReadParStyle uses each field's current value as the default and
 * clamps numbers to their ranges. The payload path keeps the lines that differ; on reading, it
 * wraps them in a one-section INI text fed back through ReadParStyle.
 */
#include "core/documents/par_style_ini.h"

#include "core/documents/doc_values.h"
#include "core/settings/ini_file.h"

#include <array>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

constexpr std::array<const char16_t*, 3> kFontStyles = {u"Normal", u"Bold", u"Italic"};

// Pairs a key fragment with a pointer to one of the style's font arrays, so the write and read
// loops treat all four kinds alike.
struct TFontKeys {
    const char16_t* Kind;
    TQVFontArray TQVParStyle::*Fonts;
};
constexpr std::array<TFontKeys, 4> kFontKeys = {{{u"Simp", &TQVParStyle::DefParFontsSimp},
                                                 {u"Trad", &TQVParStyle::DefParFontsTrad},
                                                 {u"Rom", &TQVParStyle::DefParFontsRom},
                                                 {u"Def", &TQVParStyle::DefParFontsDef}}};

QString FontKey(const TFontKeys& keys, int style)
{
    // Example: the Simp entry with style 1 gives "DefFontSimpBold"; style must be 0 to 2 to stay
    // inside kFontStyles.
    return u"DefFont"_s + QString::fromUtf16(keys.Kind) + QString::fromUtf16(kFontStyles[std::size_t(style)]);
}

// Calls `put(key, value)` for every key of the style in writing order.
template <class Put> void ForEachValue(const TQVParStyle& style, Put put)
{
    auto bit = [](bool value) { return value ? u"1"_s : u"0"_s; };
    put(u"StyleName"_s, style.StyleName);
    put(u"Alignment"_s, QString::number(style.Alignment));
    put(u"IndentLeft"_s, FloatText(style.IndentLeft));
    put(u"IndentRight"_s, FloatText(style.IndentRight));
    put(u"IndentFirstLine"_s, FloatText(style.IndentFirst));
    put(u"ParagraphType"_s, QString::number(style.ParType));
    put(u"SpaceAbove"_s, FloatText(style.SpaceAbove));
    put(u"SpaceBelow"_s, FloatText(style.SpaceBelow));
    put(u"LineSpacing"_s, FloatText(style.LineSpacing));
    put(u"IgnoreSpaceAtPageTop"_s, bit(style.IgnoreSpaceAtPageTop));
    put(u"BorderWidthLeft"_s, QString::number(style.BorderLeftThickness));
    put(u"BorderWidthRight"_s, QString::number(style.BorderRightThickness));
    put(u"BorderWidthTop"_s, QString::number(style.BorderTopThickness));
    put(u"BorderWidthBottom"_s, QString::number(style.BorderBottomThickness));
    put(u"BorderSpaceFromText"_s, FloatText(style.BorderSpaceFromText));
    put(u"BorderColor"_s, QString::number(style.BorderColor));
    put(u"KeepWithNext"_s, bit(style.KeepWithNext));
    put(u"KeepLinesTogether"_s, bit(style.KeepLinesTogether));
    put(u"PageBreakBefore"_s, bit(style.PageBreakBefore));
    put(u"DefaultCaps"_s, QString::number(style.DefaultCaps));
    put(u"DefaultFontStyle"_s, QString::number(style.DefaultFontStyle));
    for (const TFontKeys& keys : kFontKeys) {
        for (int i = 0; i < 3; ++i)
            put(FontKey(keys, i), FontToText((style.*keys.Fonts)[std::size_t(i)], true));
    }
    // Tabs is always written empty; ReadParStyle does not read it.
    put(u"Tabs"_s, QString());
}

float ReadLength(const TQVIniFile& ini, QStringView section, const char16_t* key, float current)
{
    // Lengths may be negative, within plus or minus kMaxDocLength; values outside are clamped.
    return ReadClampedFloat(ini, section, key, current, -kMaxDocLength, kMaxDocLength);
}

int ReadBorder(const TQVIniFile& ini, QStringView section, const char16_t* key, int current)
{
    return ReadClampedInt(ini, section, key, current, 0, 100);
}

} // namespace

QString ParStyleSectionName(int number)
{
    return u"Paragraph style "_s + QString::number(number);
}

QStringList ParStyleLines(const TQVParStyle& style)
{
    QStringList lines;
    ForEachValue(style, [&lines](const QString& key, const QString& value) { lines << key + u'=' + value; });
    return lines;
}

void WriteParStyle(TQVIniFile& ini, QStringView section, const TQVParStyle& style)
{
    ForEachValue(style,
                 [&](const QString& key, const QString& value) { ini.WriteString(section, key, value); });
}

void ReadParStyle(const TQVIniFile& ini, QStringView section, TQVParStyle& style)
{
    // Every read passes the field's current value as its default, so a missing key keeps that
    // value; names longer than 30 characters are cut.
    style.StyleName = ini.ReadString(section, u"StyleName", style.StyleName).left(30);
    style.Alignment = TQVParAlignment(ReadClampedInt(ini, section, u"Alignment", style.Alignment, 0, 3));
    style.IndentLeft = ReadLength(ini, section, u"IndentLeft", style.IndentLeft);
    style.IndentRight = ReadLength(ini, section, u"IndentRight", style.IndentRight);
    style.IndentFirst = ReadLength(ini, section, u"IndentFirstLine", style.IndentFirst);
    style.ParType = TQVParType(ReadClampedInt(ini, section, u"ParagraphType", style.ParType, 0, 2));
    style.SpaceAbove = ReadLength(ini, section, u"SpaceAbove", style.SpaceAbove);
    style.SpaceBelow = ReadLength(ini, section, u"SpaceBelow", style.SpaceBelow);
    style.LineSpacing = ReadClampedFloat(ini, section, u"LineSpacing", style.LineSpacing, 0, 100);
    style.IgnoreSpaceAtPageTop = ini.ReadBool(section, u"IgnoreSpaceAtPageTop", style.IgnoreSpaceAtPageTop);
    style.BorderLeftThickness = ReadBorder(ini, section, u"BorderWidthLeft", style.BorderLeftThickness);
    style.BorderRightThickness = ReadBorder(ini, section, u"BorderWidthRight", style.BorderRightThickness);
    style.BorderTopThickness = ReadBorder(ini, section, u"BorderWidthTop", style.BorderTopThickness);
    style.BorderBottomThickness = ReadBorder(ini, section, u"BorderWidthBottom", style.BorderBottomThickness);
    // With no border on any side, the space and colour keys are not read and are reset to 4 points
    // and 0, so every borderless style reads back with the same values.
    if (style.BorderLeftThickness == 0 && style.BorderRightThickness == 0 && style.BorderTopThickness == 0 &&
        style.BorderBottomThickness == 0) {
        style.BorderSpaceFromText = 4.0f;
        style.BorderColor = 0;
    } else {
        style.BorderSpaceFromText =
            ReadLength(ini, section, u"BorderSpaceFromText", style.BorderSpaceFromText);
        style.BorderColor = ReadColorValue(ini, section, u"BorderColor", style.BorderColor);
    }
    style.KeepWithNext = ini.ReadBool(section, u"KeepWithNext", style.KeepWithNext);
    style.KeepLinesTogether = ini.ReadBool(section, u"KeepLinesTogether", style.KeepLinesTogether);
    style.PageBreakBefore = ini.ReadBool(section, u"PageBreakBefore", style.PageBreakBefore);
    style.DefaultCaps = std::uint8_t(ReadClampedInt(ini, section, u"DefaultCaps", style.DefaultCaps, 0, 5));
    style.DefaultFontStyle = ReadClampedInt(ini, section, u"DefaultFontStyle", style.DefaultFontStyle, 0, 2);
    for (const TFontKeys& keys : kFontKeys) {
        for (int i = 0; i < 3; ++i) {
            const QString text = ini.ReadString(section, FontKey(keys, i), QString());
            // Empty or absent font text leaves the font as it is; TextToFont's result is not
            // checked.
            if (!text.isEmpty())
                (void)TextToFont(text, (style.*keys.Fonts)[std::size_t(i)], true, false);
        }
    }
}

QString CustomStylePayload(const TQVParStyle& base, const TQVParStyle& custom)
{
    const QStringList baseLines = ParStyleLines(base);
    QStringList differing;
    for (const QString& line : ParStyleLines(custom)) {
        // Keys appear once each and in the same order in both lists, so a custom line missing from
        // base means that key's value differs; identical styles give an empty payload.
        if (!baseLines.contains(line))
            differing << PayloadValue(line);
    }
    return differing.join(u';');
}

void ReadStylePayload(QStringView payload, TQVParStyle& style)
{
    TQVIniFile ini;
    QString text = u"[s]\n"_s;
    // Entries become lines of a section named s; empty entries from doubled or trailing semicolons
    // are dropped.
    for (QStringView entry : payload.tokenize(u';', Qt::SkipEmptyParts))
        text += entry + u'\n';
    ini.LoadFromText(text);
    // Keys absent from the payload keep the values style already holds, so style has to start as
    // the base the payload was built against.
    ReadParStyle(ini, u"s", style);
}

} // namespace qv
