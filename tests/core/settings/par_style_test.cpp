/*
 * Tests the paragraph style: Initialize resetting a style to the default fonts of a font
 * catalogue, the RTF paragraph codes, the DOCX paragraph properties written alone or against a
 * base style, and the display names of the choices. The two ParProps helpers wrap AddToXMLParProps
 * in a fresh w:pPr element and give back its children as raw text, so each expectation compares
 * the exact XML. The font catalogue is process-wide, so the first test sets one and clears it
 * again at its end.
 */
#include "core/services/font_catalogue.h"
#include "core/settings/default_fonts.h"
#include "core/settings/par_style.h"

#include <cmath>
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <sstream>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// Prints only the children, not the node itself, with no indent and format_raw, so elements follow
// each other with no whitespace; a node without children gives an empty string.
std::string Xml(const pugi::xml_node& node)
{
    std::ostringstream out;
    for (pugi::xml_node child : node.children()) {
        child.print(out, "", pugi::format_raw);
    }
    return out.str();
}

std::string ParProps(const TQVParStyle& style)
{
    pugi::xml_document doc;
    pugi::xml_node props = doc.append_child("w:pPr");
    style.AddToXMLParProps(props);
    return Xml(props);
}

// The base overload writes only what differs from the base, so identical styles give an empty
// string.
std::string ParProps(const TQVParStyle& style, const TQVParStyle& base)
{
    pugi::xml_document doc;
    pugi::xml_node props = doc.append_child("w:pPr");
    style.AddToXMLParProps(props, base);
    return Xml(props);
}

} // namespace

TEST(ParStyle, InitializeTakesTheDefaultFontsWithBlackChineseText)
{
    // The catalogue is shared by the whole process; it is cleared at the end so later tests don't
    // get these fonts.
    SetFontCatalogue(std::make_shared<TFixedFontCatalogue>(
        QStringList{u"Arial"_s, u"Times New Roman"_s}, QStringList{u"SimSun"_s}, QStringList{u"MingLiu"_s}));
    TQVParStyle style;
    style.StyleName = u"Old"_s;
    // A name and a tab are set first so the test shows that Initialize clears them.
    style.Tabs.push_back({});
    style.Initialize();
    EXPECT_TRUE(style.StyleName.isEmpty());
    EXPECT_TRUE(style.Tabs.empty());
    EXPECT_EQ(style.DefParFontsSimp[0].Name, u"SimSun"_s);
    EXPECT_EQ(style.DefParFontsTrad[2].Name, u"MingLiu"_s);
    EXPECT_EQ(style.DefParFontsTrad[2].Style, cfsItalic);
    EXPECT_EQ(style.DefParFontsSimp[1].ForeColor, kColorBlack);
    EXPECT_EQ(style.DefParFontsRom[0].Name, u"Arial"_s);
    EXPECT_EQ(style.DefParFontsRom[0].ForeColor, kColorRed);
    EXPECT_EQ(style.DefParFontsDef[0].Name, u"Times New Roman"_s);
    EXPECT_TRUE(style.IgnoreSpaceAtPageTop);
    EXPECT_EQ(style.LineSpacing, 1.0f);
    EXPECT_EQ(style.BorderSpaceFromText, 4.0f);
    // With true the real type follows ParType; with false it is main text even for a footnote
    // style.
    EXPECT_EQ(style.GetRealParType(true), cptMainText);
    style.ParType = cptFootnote;
    EXPECT_EQ(style.GetRealParType(true), cptFootnote);
    EXPECT_EQ(style.GetRealParType(false), cptMainText);
    SetFontCatalogue(nullptr);
}

TEST(ParStyle, RtfCodes)
{
    TQVParStyle style;
    // The default style gives left alignment, automatic spacing off and zero space before and
    // after.
    EXPECT_EQ(style.GetRTFCode(), QByteArray("\\pard\\ql\\sbauto0\\sb0\\saauto0\\sa0 "));
    style.Alignment = cpaJustified;
    style.IndentLeft = 0.4f; // rounds to 0 points: no code
    style.IndentRight = 12;
    style.IndentFirst = -18;
    style.SpaceAbove = -1;
    style.SpaceBelow = 6.5f;
    style.KeepWithNext = style.KeepLinesTogether = style.PageBreakBefore = true;
    style.LineSpacing = 3;
    style.BorderTopThickness = 2;
    // RTF counts twips, 20 to the point: IndentRight 12 gives \ri240, IndentFirst -18 gives
    // \fi-360, SpaceBelow 6.5 gives \sa130; SpaceAbove -1 gives \sbauto1 with no \sb, and the line
    // spacing and border write nothing here.
    EXPECT_EQ(style.GetRTFCode(),
              QByteArray("\\pard\\qj\\ri240\\fi-360\\sbauto1\\saauto0\\sa130\\keepn\\keep\\pagebb "));
    style.Alignment = cpaCenter;
    EXPECT_TRUE(style.GetRTFCode().startsWith("\\pard\\qc"));
}

TEST(ParStyle, DocxParagraphProperties)
{
    TQVParStyle style;
    style.Alignment = cpaRight;
    style.IndentLeft = 0.4f;
    style.SpaceAbove = 3;
    style.LineSpacing = 1.5f;
    style.KeepWithNext = true;
    EXPECT_EQ(ParProps(style), "<w:jc w:val=\"end\"/><w:ind w:left=\"8\" w:right=\"0\" w:firstLine=\"0\"/>"
                               "<w:spacing w:before=\"60\" w:after=\"0\" w:lineRule=\"auto\" w:line=\"360\" "
                               "w:beforeAutospacing=\"0\" w:afterAutospacing=\"0\"/><w:keepNext/>");

    style.BorderTopThickness = 1;
    style.BorderLeftThickness = 20;
    style.BorderColor = kColorRed;
    const std::string borders = ParProps(style);
    // w:sz counts eighths of a point, so thickness 1 gives 8; 20 would give 160, but 96 is
    // expected, so thicker borders are limited. Sides without a border are written as none, and
    // find is used because other properties come first.
    EXPECT_NE(borders.find("<w:pBdr><w:top w:val=\"single\" w:sz=\"8\" w:space=\"4\" w:color=\"ff0000\"/>"
                           "<w:bottom w:val=\"none\"/><w:left w:val=\"single\" w:sz=\"96\" w:space=\"4\" "
                           "w:color=\"ff0000\"/><w:right w:val=\"none\"/></w:pBdr>"),
              std::string::npos)
        << borders;
}

TEST(ParStyle, DocxPropertiesAgainstABaseStyle)
{
    TQVParStyle base;
    TQVParStyle style = base;
    EXPECT_EQ(ParProps(style, base), "");

    style.SpaceBelow = 6;
    style.Alignment = cpaCenter;
    EXPECT_EQ(ParProps(style, base), "<w:jc w:val=\"center\"/><w:spacing w:before=\"0\" w:after=\"120\" "
                                     "w:lineRule=\"auto\" w:line=\"240\" w:beforeAutospacing=\"0\" "
                                     "w:afterAutospacing=\"0\"/>");

    // NaN never equals, so the property stays.
    style = base;
    style.IndentFirst = std::nanf("");
    EXPECT_NE(ParProps(style, base).find("<w:ind"), std::string::npos);

    // What the base sets and this style clears is switched off, not inherited.
    base.KeepLinesTogether = true;
    base.BorderBottomThickness = 1;
    style = base;
    style.KeepLinesTogether = false;
    style.BorderBottomThickness = 0;
    // A cleared setting is written as an explicit off value, and the border block lists all four
    // sides as none.
    EXPECT_EQ(ParProps(style, base), "<w:keepLines w:val=\"0\"/><w:pBdr><w:top w:val=\"none\"/>"
                                     "<w:bottom w:val=\"none\"/><w:left w:val=\"none\"/>"
                                     "<w:right w:val=\"none\"/></w:pBdr>");
}

TEST(ParStyle, DisplayNames)
{
    // Indices past the end or below zero give an empty name.
    EXPECT_EQ(ParAlignmentName(3), u"Justified"_s);
    EXPECT_EQ(ParAlignmentName(4), QString());
    EXPECT_EQ(ParTypeName(1), u"Paragraph note"_s);
    EXPECT_EQ(ParTypeName(-1), QString());
    EXPECT_EQ(LineSpacingChoiceName(2), u"Multiple lines"_s);
}
