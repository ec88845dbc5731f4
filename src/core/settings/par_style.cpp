/*
 * Writes a paragraph style out as RTF paragraph control words and as DOCX paragraph-property XML,
 * and gives the display names of its enumerations. AddProps appends every DOCX element the style
 * needs and returns handles to them. The form that takes a base style then removes each group
 * whose values all equal the base's, and adds explicit "off" elements for pagination flags and
 * borders that the base sets and this style does not. Lengths held in points become twentieths of
 * a point, line spacing becomes 240ths of a line, and border thickness becomes eighths of a point.
 */
#include "core/settings/par_style.h"

#include "core/settings/default_fonts.h"
#include "core/settings/rounding.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <pugixml.hpp>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// Floats are equal when neither is NaN and they compare equal.
bool SameFloat(float a, float b)
{
    // Because NaN never counts as equal, a NaN field always keeps its element in the base-style
    // form.
    return !std::isnan(a) && !std::isnan(b) && a == b;
}

int Twips(float points)
{
    // RTF and DOCX lengths are in twentieths of a point, so 12.5 points gives 250; halves go to
    // the even neighbour through RoundToInt.
    return RoundToInt(static_cast<double>(points) * 20);
}

QString NameAt(int value, std::initializer_list<const char16_t*> names)
{
    // The bounds check makes negative or too-large values give an empty name instead of reading
    // past the list.
    if (value < 0 || value >= static_cast<int>(names.size())) {
        return {};
    }
    return QString::fromUtf16(*(names.begin() + value));
}

bool HasBorder(const TQVParStyle& style)
{
    // Only thickness decides whether a border exists; a colour or text distance on its own writes
    // nothing.
    return style.BorderTopThickness != 0 || style.BorderBottomThickness != 0 ||
           style.BorderLeftThickness != 0 || style.BorderRightThickness != 0;
}

void AddBorderSide(pugi::xml_node borders, const char* side, std::int32_t thickness, const TQVParStyle& style)
{
    pugi::xml_node node = borders.append_child(side);
    // A zero side is still written, as val none, so that a bordered side on the other edges does
    // not leave this one open to inheritance.
    if (thickness == 0) {
        node.append_attribute("w:val").set_value("none");
        return;
    }
    node.append_attribute("w:val").set_value("single");
    // w:sz counts eighths of a point, clamped to 2..96: a thickness of 3 gives 24, 20 gives 160
    // clamped to 96, and a negative one gives 2; the 64-bit product cannot overflow.
    const long long eighths = std::clamp<long long>(static_cast<long long>(thickness) * 8, 2, 96);
    node.append_attribute("w:sz").set_value(eighths);
    // DOCX border spacing is in whole points, so the distance is only rounded here, not converted
    // to twips.
    node.append_attribute("w:space").set_value(RoundToInt(style.BorderSpaceFromText));
    node.append_attribute("w:color").set_value(ColorToDocxHex(style.BorderColor).toStdString().c_str());
}

// The nodes AddProps made, so that the base-style form can take back what equals the base.
struct TParPropNodes {
    // A handle stays null when its element was not appended, which RemoveIf relies on.
    pugi::xml_node fJc, fInd, fSpacing, fKeepNext, fKeepLines, fPageBreak, Borders;
};

TParPropNodes AddProps(const TQVParStyle& style, pugi::xml_node props)
{
    TParPropNodes nodes;
    // Left and any unlisted alignment both map to start; right maps to end rather than right.
    const char* jc = "start";
    switch (style.Alignment) {
    case cpaCenter:
        jc = "center";
        break;
    case cpaRight:
        jc = "end";
        break;
    case cpaJustified:
        jc = "both";
        break;
    default:
        break;
    }
    nodes.fJc = props.append_child("w:jc");
    nodes.fJc.append_attribute("w:val").set_value(jc);
    nodes.fInd = props.append_child("w:ind");
    nodes.fInd.append_attribute("w:left").set_value(Twips(style.IndentLeft));
    nodes.fInd.append_attribute("w:right").set_value(Twips(style.IndentRight));
    nodes.fInd.append_attribute("w:firstLine").set_value(Twips(style.IndentFirst));
    nodes.fSpacing = props.append_child("w:spacing");
    nodes.fSpacing.append_attribute("w:before").set_value(Twips(style.SpaceAbove));
    nodes.fSpacing.append_attribute("w:after").set_value(Twips(style.SpaceBelow));
    nodes.fSpacing.append_attribute("w:lineRule").set_value("auto");
    // With lineRule auto, w:line counts 240ths of a line, so LineSpacing 1.5 gives 360.
    nodes.fSpacing.append_attribute("w:line").set_value(
        RoundToInt(static_cast<double>(style.LineSpacing) * 240));
    // Autospacing is switched off explicitly so that the before and after values given here are
    // the ones used.
    nodes.fSpacing.append_attribute("w:beforeAutospacing").set_value("0");
    nodes.fSpacing.append_attribute("w:afterAutospacing").set_value("0");
    // A cleared flag writes nothing here; when a base style sets it, ClearInherited writes the
    // explicit off value afterwards.
    if (style.KeepWithNext) {
        nodes.fKeepNext = props.append_child("w:keepNext");
    }
    if (style.KeepLinesTogether) {
        nodes.fKeepLines = props.append_child("w:keepLines");
    }
    if (style.PageBreakBefore) {
        nodes.fPageBreak = props.append_child("w:pageBreakBefore");
    }
    if (HasBorder(style)) {
        nodes.Borders = props.append_child("w:pBdr");
        AddBorderSide(nodes.Borders, "w:top", style.BorderTopThickness, style);
        AddBorderSide(nodes.Borders, "w:bottom", style.BorderBottomThickness, style);
        AddBorderSide(nodes.Borders, "w:left", style.BorderLeftThickness, style);
        AddBorderSide(nodes.Borders, "w:right", style.BorderRightThickness, style);
    }
    return nodes;
}

void RemoveIf(pugi::xml_node props, pugi::xml_node node, bool same)
{
    // A null handle means the element was never added, so there is nothing to remove.
    if (same && node) {
        props.remove_child(node);
    }
}

// A flag that the base style sets and this style clears must be switched off explicitly, or the
// paragraph would inherit it from the base.
void ClearInherited(pugi::xml_node props, const char* name, bool value, bool baseValue)
{
    if (!value && baseValue) {
        props.append_child(name).append_attribute("w:val").set_value("0");
    }
}

void AppendIndent(QByteArray& code, const char* word, float indent)
{
    // The test rounds points while the output is in twips, so an indent under half a point is left
    // out entirely: 0.4 points writes nothing, though it would be 8 twips.
    if (RoundToInt(indent) != 0) {
        code += word + QByteArray::number(Twips(indent));
    }
}

void AppendSpace(QByteArray& code, const char* word, float space)
{
    // Negative spacing means automatic and writes only the auto word; otherwise auto is switched
    // off and the amount follows, so SpaceAbove 6 gives \sbauto0\sb120.
    if (space >= 0) {
        code += "\\" + QByteArray(word) + "auto0\\" + word + QByteArray::number(Twips(space));
    } else {
        code += "\\" + QByteArray(word) + "auto1";
    }
}

} // namespace

void TQVParStyle::Initialize()
{
    *this = TQVParStyle{};
    const TDefaultFonts& traditional = DefaultFonts(false);
    const TDefaultFonts& simplified = DefaultFonts(true);
    DefParFontsTrad = traditional.ChinFonts;
    DefParFontsSimp = simplified.ChinFonts;
    // Only the two Chinese sets differ between scripts; the Rom and Def1 sets are taken from the
    // simplified defaults.
    DefParFontsRom = simplified.RomFonts;
    DefParFontsDef = simplified.Def1Fonts;
    // Only the Chinese sets are forced to black; the other sets keep the colour the defaults
    // carry.
    for (TQVFontArray* fonts : {&DefParFontsTrad, &DefParFontsSimp}) {
        for (TQVFont& font : *fonts) {
            font.ForeColor = kColorBlack;
        }
    }
}

QByteArray TQVParStyle::GetRTFCode() const
{
    // \pard resets the paragraph properties, so nothing from the previous paragraph carries over.
    QByteArray code = "\\pard";
    switch (Alignment) {
    case cpaCenter:
        code += "\\qc";
        break;
    case cpaRight:
        code += "\\qr";
        break;
    case cpaJustified:
        code += "\\qj";
        break;
    default:
        code += "\\ql";
        break;
    }
    AppendIndent(code, "\\li", IndentLeft);
    AppendIndent(code, "\\ri", IndentRight);
    AppendIndent(code, "\\fi", IndentFirst);
    AppendSpace(code, "sb", SpaceAbove);
    AppendSpace(code, "sa", SpaceBelow);
    if (KeepWithNext) {
        code += "\\keepn";
    }
    if (KeepLinesTogether) {
        code += "\\keep";
    }
    if (PageBreakBefore) {
        code += "\\pagebb";
    }
    // The trailing space ends the last control word, so that text written right after it is not
    // read as part of that word.
    return code + ' ';
}

TQVParType TQVParStyle::GetRealParType(bool NotesAtPgBtn) const
{
    // Note types matter only when notes go to the page bottom; otherwise every style acts as main
    // text.
    return NotesAtPgBtn ? ParType : cptMainText;
}

void TQVParStyle::AddToXMLParProps(pugi::xml_node PropsNode) const
{
    AddProps(*this, PropsNode);
}

void TQVParStyle::AddToXMLParProps(pugi::xml_node PropsNode, const TQVParStyle& xStyle) const
{
    // Groups are removed whole, so one difference keeps the whole group: indents 10/0/0 against a
    // base of 10/0/5 keep w:ind with all three values.
    const TParPropNodes nodes = AddProps(*this, PropsNode);
    RemoveIf(PropsNode, nodes.fJc, Alignment == xStyle.Alignment);
    RemoveIf(PropsNode, nodes.fInd,
             SameFloat(IndentLeft, xStyle.IndentLeft) && SameFloat(IndentRight, xStyle.IndentRight) &&
                 SameFloat(IndentFirst, xStyle.IndentFirst));
    RemoveIf(PropsNode, nodes.fSpacing,
             SameFloat(SpaceAbove, xStyle.SpaceAbove) && SameFloat(SpaceBelow, xStyle.SpaceBelow) &&
                 SameFloat(LineSpacing, xStyle.LineSpacing));
    RemoveIf(PropsNode, nodes.fKeepNext, KeepWithNext == xStyle.KeepWithNext);
    RemoveIf(PropsNode, nodes.fKeepLines, KeepLinesTogether == xStyle.KeepLinesTogether);
    RemoveIf(PropsNode, nodes.fPageBreak, PageBreakBefore == xStyle.PageBreakBefore);
    // Borders count as equal only when all four thicknesses, the text distance and the colour
    // match.
    RemoveIf(PropsNode, nodes.Borders,
             BorderTopThickness == xStyle.BorderTopThickness &&
                 BorderBottomThickness == xStyle.BorderBottomThickness &&
                 BorderLeftThickness == xStyle.BorderLeftThickness &&
                 BorderRightThickness == xStyle.BorderRightThickness &&
                 SameFloat(BorderSpaceFromText, xStyle.BorderSpaceFromText) &&
                 BorderColor == xStyle.BorderColor);
    // Removing the element only drops the duplicate; a flag the base sets still needs val 0 here
    // to turn it off.
    ClearInherited(PropsNode, "w:keepNext", KeepWithNext, xStyle.KeepWithNext);
    ClearInherited(PropsNode, "w:keepLines", KeepLinesTogether, xStyle.KeepLinesTogether);
    ClearInherited(PropsNode, "w:pageBreakBefore", PageBreakBefore, xStyle.PageBreakBefore);
    // A style without borders on a bordered base gets all four sides as none; no w:pBdr was made
    // for it above, so nothing is removed first.
    if (!HasBorder(*this) && HasBorder(xStyle)) {
        pugi::xml_node borders = PropsNode.append_child("w:pBdr");
        for (const char* side : {"w:top", "w:bottom", "w:left", "w:right"}) {
            AddBorderSide(borders, side, 0, *this);
        }
    }
}

QString ParAlignmentName(int alignment)
{
    // The order of the list follows TQVParAlignment, so an enum value indexes it directly.
    return NameAt(alignment, {u"Left", u"Center", u"Right", u"Justified"});
}

QString ParTypeName(int parType)
{
    // The order of the list follows TQVParType.
    return NameAt(parType, {u"Main text", u"Paragraph note", u"Footnote"});
}

QString LineSpacingChoiceName(int choice)
{
    return NameAt(choice, {u"Automatic", u"Single line", u"Multiple lines"});
}

} // namespace qv
