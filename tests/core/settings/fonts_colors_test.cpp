/*
 * Checks colour names, the text forms of fonts and tone colours, and the DOCX run properties a
 * font writes. Colours are named from a fixed table or written as $ followed by eight hex digits.
 * Fonts are written as a comma-separated list and read back by TextToFont. The tests also fix what
 * reading keeps of the target font when a value is missing or unreadable.
 */
#include "core/settings/colors.h"
#include "core/settings/qv_font.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <sstream>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// Sets the same colour for text and tone numbers; every other field keeps its TQVFont default.
TQVFont MakeFont(const QString& name, float size, TQVFontStyleSet style, TColor color)
{
    TQVFont font;
    font.Name = name;
    font.Size = size;
    font.Style = style;
    font.ForeColor = color;
    font.ToneNumberColor = color;
    return font;
}

// format_raw prints with no indentation or newlines, so whole elements compare as plain strings.
std::string Xml(const pugi::xml_node& node)
{
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return out.str();
}

} // namespace

TEST(Colors, NamesWriteAndReadBack)
{
    // Listed names round-trip, and any other value is written as $ plus eight upper-case hex
    // digits, high bits included.
    const std::pair<TColor, QString> cases[] = {
        {kColorAutomatic, u"Automatic"_s},
        {kColorNone, u"None"_s},
        {0xFF, u"Red"_s},
        {0x0, u"Black"_s},
        {0x404040, u"Gray_75%"_s},
        {0x0C0C0C, u"Gray_95%"_s},
        {0x123456, u"$00123456"_s},
        {0x1, u"$00000001"_s},
        {0x80000005, u"$80000005"_s},
    };
    for (const auto& [color, name] : cases) {
        EXPECT_EQ(ColorToName(color), name);
        EXPECT_EQ(NameToColor(name), color) << qPrintable(name);
    }
    // Every entry of the named table must read back to its own value.
    for (const TNamedColor& named : NamedColors()) {
        EXPECT_EQ(NameToColor(ColorToName(named.Value)), named.Value);
    }
}

TEST(Colors, UnknownAndEmptyNames)
{
    EXPECT_EQ(NameToColor(u""), kColorNone);
    EXPECT_EQ(NameToColor(u"Purple"), kColorAutomatic); // unknown names read as the "Automatic" entry
    EXPECT_EQ(NameToColor(u"red"), kColorAutomatic);    // names match exactly
    EXPECT_EQ(NameToColor(u"$XYZ"), kColorAutomatic);
    // A hex value wider than 32 bits does not read, and gives the Automatic entry.
    EXPECT_EQ(NameToColor(u"$1FFFFFFFF"), kColorAutomatic);
}

TEST(Colors, DocxAndHtmlForms)
{
    // The colour holds red in its low byte, so 0x123456 is written as 563412 and kColorRed as
    // ff0000.
    EXPECT_EQ(ColorToDocxHex(kColorAutomatic), u"auto"_s);
    EXPECT_EQ(ColorToDocxHex(kColorNone), u"auto"_s); // not white
    EXPECT_EQ(ColorToDocxHex(kColorRed), u"ff0000"_s);
    EXPECT_EQ(ColorToDocxHex(0x123456), u"563412"_s);
    EXPECT_EQ(ColorToDocxHex(0x80000005), u"ffffff"_s); // the window colour, resolved
    EXPECT_EQ(ColorToHtml(kColorAutomatic), u"#000000"_s);
    EXPECT_EQ(ColorToHtml(kColorNone), u"#000000"_s);
    EXPECT_EQ(ColorToHtml(kColorBlue), u"#0000ff"_s);
    EXPECT_EQ(ColorToHtml(0x008000), u"#008000"_s);
}

TEST(ToneColors, TextFormsAndDefaults)
{
    // There are seven default tone colours; the flag below writes only the first six, even though
    // the seventh was changed to blue.
    const TToneColorArray defaults = DefaultToneColors();
    EXPECT_EQ(ToneColorsToText(defaults, false),
              u"Black,Red,Light_Orange,Sea_Green,Light_Blue,Gray_60%,Violet"_s);

    TToneColorArray colors = defaults;
    colors[6] = kColorBlue;
    const QString six = ToneColorsToText(colors, true);
    EXPECT_EQ(six, u"Black,Red,Light_Orange,Sea_Green,Light_Blue,Gray_60%"_s);
    TToneColorArray read{};
    TextToToneColors(six, read);
    EXPECT_EQ(read, defaults); // the seventh colour reverts to Violet

    // The empty item and the missing items come out as the default colours, and the $ item is read
    // as hex.
    TextToToneColors(u"Blue,,$00123456", read);
    EXPECT_EQ(read[0], kColorBlue);
    EXPECT_EQ(read[1], defaults[1]);
    EXPECT_EQ(read[2], 0x123456U);
    EXPECT_EQ(read[3], defaults[3]);
}

TEST(FontText, FullShortAndCompactForms)
{
    TQVFont rom = MakeFont(u"Arial"_s, 10, 0, kColorRed);
    // The full form has nine fields: name, size, style, text colour, tone-number colour,
    // use-tone-number-colour flag, superscript flag, vertical offset and tone-colour flag.
    EXPECT_EQ(FontToText(rom, true), uR"("Arial", 10, Normal, Red, Red, False, False, 0, False)"_s);
    EXPECT_EQ(FontToText(rom, false), FontToText(rom, true)); // the offset is set: full form

    // With the offset unset the short form applies: it writes only name, size, style and colour,
    // and 10.2 is written as 11.
    rom.VerticalOffset = kVerticalOffsetUnset;
    rom.Size = 10.2f;
    rom.Style = cfsBold | cfsItalic;
    EXPECT_EQ(FontToText(rom, false), uR"("Arial", 11, Bold+Italic, Red)"_s);

    // The name is trimmed, and a size of -1 is written as -1 in the full form and left empty in
    // the compact form.
    TQVFont unset = MakeFont(u" Name "_s, -1, cfsItalic, kColorAutomatic);
    unset.UseToneColors = true;
    unset.VerticalOffset = -1;
    EXPECT_EQ(FontToText(unset, true),
              uR"("Name", -1, Italic, Automatic, Automatic, False, False, -1, True)"_s);
    EXPECT_EQ(FontToCompactText(unset),
              uR"("Name",, Italic, Automatic, Automatic, False, False, -1, True)"_s);
}

TEST(FontText, ReadingFollowsTheRules)
{
    TQVFont font;
    // Fields after the colour may be left out; the missing tone-number colour reads as Automatic
    // and the call succeeds.
    EXPECT_TRUE(TextToFont(uR"("Arial", 12, Bold+Italic, Red)", font, false, false));
    EXPECT_EQ(font.Name, u"Arial"_s);
    EXPECT_EQ(font.Size, 12.0f);
    EXPECT_EQ(font.Style, cfsBold | cfsItalic);
    EXPECT_EQ(font.ForeColor, kColorRed);
    EXPECT_EQ(font.ToneNumberColor, kColorAutomatic);

    // A missing size fails the read, but the name is still taken and the size and style are reset
    // to 14 and Normal.
    EXPECT_FALSE(TextToFont(u"Arial", font, false, false)); // no size
    EXPECT_EQ(font.Name, u"Arial"_s);
    EXPECT_EQ(font.Size, 14.0f);
    EXPECT_EQ(font.Style, 0);

    const TQVFont before = font;
    // Empty text fails and leaves the font untouched.
    EXPECT_FALSE(TextToFont(u"", font, false, false));
    EXPECT_EQ(font, before);

    // A trailing value that does not read stops there and keeps what was read.
    font = MakeFont(u"Old"_s, 9, cfsNull | cfsSubscript, kColorBlue);
    font.UseToneColors = true;
    // Reading stops at maybe; with keepCurrent set, the later tone-colour flag keeps the font's
    // earlier true value.
    EXPECT_FALSE(TextToFont(uR"("New", 20, Bold, Green, Red, True, maybe, 3, False)", font, true, true));
    EXPECT_EQ(font.Name, u"New"_s);
    EXPECT_EQ(font.Style, cfsBold | cfsSubscript); // unset bit removed, other bits kept
    EXPECT_TRUE(font.UseToneNumberColor);
    EXPECT_FALSE(font.ToneNumbersSuperscript);
    EXPECT_EQ(font.VerticalOffset, 0);
    EXPECT_TRUE(font.UseToneColors);

    // keepCurrent keeps what is set; noReset keeps even an empty name and a size below 1.
    font = MakeFont(u"Keep"_s, 30, cfsItalic, kColorBlue);
    // With keepCurrent, an empty name and a size of 0 are not taken, and the read still reports
    // failure.
    EXPECT_FALSE(TextToFont(uR"("", 0)", font, true, false));
    EXPECT_EQ(font.Name, u"Keep"_s);
    EXPECT_EQ(font.Style, cfsItalic);
    font = MakeFont(QString(), 0, 0, kColorBlue);
    // With noReset alone, the empty name and the zero size stay, and x as a size fails the read.
    EXPECT_FALSE(TextToFont(uR"("", x)", font, false, true));
    EXPECT_TRUE(font.Name.isEmpty());
    EXPECT_EQ(font.Size, 0.0f);
}

TEST(FontText, FullFormRoundTrips)
{
    TQVFont font = MakeFont(u"Noto Sans \"CJK\" SC"_s, 13, cfsBold, kColorAutomatic);
    font.ToneNumberColor = 0x123456;
    font.UseToneNumberColor = true;
    font.ToneNumbersSuperscript = true;
    font.UseToneColors = true;
    font.VerticalOffset = -3;
    // Each style value from 0 to 3 must survive both the full and the compact form, with every
    // other field set away from its default.
    for (int style : {0, 1, 2, 3}) {
        font.Style = static_cast<TQVFontStyleSet>(style);
        TQVFont read;
        ASSERT_TRUE(TextToFont(FontToText(font, true), read, false, false));
        EXPECT_EQ(read, font) << qPrintable(FontToText(font, true));
        TQVFont compact;
        ASSERT_TRUE(TextToFont(FontToCompactText(font), compact, false, false));
        EXPECT_EQ(compact, font);
    }
}

TEST(FontText, SplitsQuotedItems)
{
    // Items are trimmed, a doubled quote inside quotes is one quote, a comma inside quotes does
    // not split, and an empty item between two commas is kept as a null QString.
    EXPECT_EQ(SplitCommaText(uR"( "a, ""b""" , c ,,d)"),
              (QStringList{u"a, \"b\""_s, u"c"_s, QString(), u"d"_s}));
}

TEST(Font, NullClearAndStyleNames)
{
    TQVFont font = MakeFont(u"X"_s, 3, cfsBold, 0);
    // Nullify sets the size to -1, which IsNull tests; any other size makes the font non-null
    // again, and Clear returns it to the default-constructed font.
    font.Nullify();
    EXPECT_TRUE(font.IsNull());
    EXPECT_EQ(font.Size, -1.0f);
    font.Size = 5;
    EXPECT_FALSE(font.IsNull());
    font.Clear();
    EXPECT_EQ(font, TQVFont{});
    // Only Bold and Italic are named, so the superscript bit does not appear.
    EXPECT_EQ(FontStyleName(cfsBold | cfsItalic | cfsSuperscript), u"Bold+Italic"_s);
    EXPECT_EQ(FontStyleName(cfsItalic), u"Italic"_s);
    EXPECT_EQ(FontStyleName(cfsNull), u"Normal"_s);
}

TEST(Font, DocxRunProperties)
{
    pugi::xml_document doc;
    pugi::xml_node props = doc.append_child("w:rPr");
    TQVFont font = MakeFont(u"宋体"_s, 10.5f, cfsSubscript, kColorAutomatic);
    // Size is written in half-points, so 10.5 becomes 21. The font name fills all four rFonts
    // attributes, and italic comes from the last argument while the font's own style gives the
    // subscript.
    font.AddToXMLRunProps(props, 0.5, kColorNone, false, cfsItalic);
    EXPECT_EQ(Xml(props),
              "<w:rPr><w:rFonts w:ascii=\"宋体\" w:cs=\"宋体\" w:eastAsia=\"宋体\" w:hAnsi=\"宋体\"/>"
              "<w:sz w:val=\"21\"/><w:b w:val=\"false\"/><w:i w:val=\"true\"/>"
              "<w:vertAlign w:val=\"subscript\"/><w:color w:val=\"auto\"/></w:rPr>");

    pugi::xml_node second = doc.append_child("w:rPr");
    font.Style = cfsBold;
    font.Size = 12.25f; // 24.5 half-points round to the even 24
    // Here the fourth argument, true, produces superscript, and the passed red replaces the font's
    // Automatic colour.
    font.AddToXMLRunProps(second, 1, kColorRed, true, cfsNull);
    EXPECT_EQ(Xml(second.child("w:sz")), "<w:sz w:val=\"24\"/>");
    EXPECT_EQ(Xml(second.child("w:b")), "<w:b w:val=\"true\"/>");
    EXPECT_EQ(Xml(second.child("w:vertAlign")), "<w:vertAlign w:val=\"superscript\"/>");
    EXPECT_EQ(Xml(second.child("w:color")), "<w:color w:val=\"ff0000\"/>");
}
