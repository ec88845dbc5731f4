/*
 * Converts fonts to and from a comma-separated text form and writes them as DOCX run properties.
 * FontToText writes the quoted name, the size rounded up, the style name and the colour, and in
 * its full form the tone-digit fields and the offset. TextToFont splits the text with
 * SplitCommaText, optionally resets the font, and reads the fields in order; the trailing items
 * are read only when the name and size both read well. Nullify sets the unset values that IsNull
 * tests for, while Clear sets plain zeros.
 */
#include "core/settings/qv_font.h"

#include "core/settings/ini_file.h"
#include "core/settings/rounding.h"

#include <QStringList>
#include <cmath>
#include <pugixml.hpp>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

QString BoolText(bool value)
{
    return value ? u"True"_s : u"False"_s;
}

// Sizes are written as whole points, rounded up; a size that is no number writes as unset.
int CeilSize(float size)
{
    if (!std::isfinite(size)) {
        return -1;
    }
    const double up = std::ceil(static_cast<double>(size));
    // A size beyond the int range gives -1 instead of overflowing the cast; 12.1 gives 13, and an
    // unset -1 stays -1.
    if (up > std::numeric_limits<int>::max() || up < std::numeric_limits<int>::min()) {
        return -1;
    }
    return static_cast<int>(up);
}

QString QuotedName(const QString& name)
{
    QString quoted = name.trimmed();
    // Inner quotes are doubled to match SplitCommaText, which reads "" as one quote: a"b is
    // written "a""b".
    quoted.replace(u'"', u"\"\""_s);
    return u'"' + quoted + u'"';
}

void ResetFont(TQVFont& font, bool keepCurrent)
{
    // With keepCurrent, only an empty name or a size below 1 is replaced; colours, style and
    // offset are left as they were.
    if (font.Name.isEmpty() || !keepCurrent) {
        font.Name = u"MS Sans Serif"_s;
    }
    if (font.Size < 1 || !keepCurrent) {
        font.Size = 14;
    }
    if (!keepCurrent) {
        font.Style = 0;
        font.ForeColor = kColorAutomatic;
        font.ToneNumberColor = kColorAutomatic;
        font.UseToneNumberColor = false;
        font.ToneNumbersSuperscript = false;
        font.VerticalOffset = 0;
    }
}

void ReadStyleItem(const QStringList& items, TQVFont& font)
{
    // With no style item, only the unset bit is dropped; bits already set stay.
    if (items.size() < 3) {
        font.Style &= static_cast<TQVFontStyleSet>(~cfsNull);
        return;
    }
    const QString& style = items[2];
    // NORMAL wins over anything else in the item, so "Bold Normal" gives style 0.
    if (style.contains(u"NORMAL", Qt::CaseInsensitive)) {
        font.Style = 0;
        return;
    }
    // Bits are added rather than replaced, so without a reset a bold already set survives an item
    // that reads only ITALIC.
    font.Style &= static_cast<TQVFontStyleSet>(~cfsNull);
    if (style.contains(u"BOLD", Qt::CaseInsensitive)) {
        font.Style |= cfsBold;
    }
    if (style.contains(u"ITALIC", Qt::CaseInsensitive)) {
        font.Style |= cfsItalic;
    }
}

// Items 5 to 8, each read only while everything before read well.
bool ReadTrailingItems(const QStringList& items, TQVFont& font)
{
    // Slot i-5 serves items 5, 6 and 8; slot 2 is null because item 7 is the integer offset,
    // handled separately.
    bool* const flags[] = {&font.UseToneNumberColor, &font.ToneNumbersSuperscript, nullptr,
                           &font.UseToneColors};
    // The first failure stops the loop, and fields set by earlier items stay set.
    for (int i = 5; i <= 8 && i < items.size(); ++i) {
        if (i == 7) {
            bool ok = false;
            const int offset = items[i].toInt(&ok);
            if (!ok) {
                return false;
            }
            font.VerticalOffset = offset;
            continue;
        }
        bool value = false;
        if (!TQVIniFile::ParseBool(items[i], value)) {
            return false;
        }
        *flags[i - 5] = value;
    }
    return true;
}

} // namespace

void TQVFont::Nullify()
{
    Name.clear();
    Size = -1;
    Style = cfsNull;
    ForeColor = kColorNone;
    ToneNumberColor = kColorNone;
    UseToneNumberColor = false;
    ToneNumbersSuperscript = false;
    UseToneColors = false;
    VerticalOffset = kVerticalOffsetUnset;
    OverrideActive = false;
}

bool TQVFont::IsNull() const
{
    // !(Size > 0) also treats 0 and NaN as unset; the three flags and OverrideActive are not
    // checked.
    return Name.isEmpty() && !(Size > 0) && Style == cfsNull && ForeColor == kColorNone &&
           ToneNumberColor == kColorNone && VerticalOffset == kVerticalOffsetUnset;
}

void TQVFont::Clear()
{
    *this = TQVFont{};
}

QString FontStyleName(TQVFontStyleSet style)
{
    const bool bold = (style & cfsBold) != 0;
    const bool italic = (style & cfsItalic) != 0;
    if (bold && italic) {
        return u"Bold+Italic"_s;
    }
    if (bold) {
        return u"Bold"_s;
    }
    return italic ? u"Italic"_s : u"Normal"_s;
}

QString FontToText(const TQVFont& font, bool full)
{
    QString text = QuotedName(font.Name) + u", " + QString::number(CeilSize(font.Size)) + u", " +
                   FontStyleName(font.Style) + u", " + ColorToName(font.ForeColor);
    // A set offset forces the full form even when `full` is false, so the offset is not lost.
    if (!full && font.VerticalOffset == kVerticalOffsetUnset) {
        return text;
    }
    text += u", " + ColorToName(font.ToneNumberColor) + u", " + BoolText(font.UseToneNumberColor) + u", " +
            BoolText(font.ToneNumbersSuperscript) + u", " + QString::number(font.VerticalOffset) + u", " +
            BoolText(font.UseToneColors);
    return text;
}

QString FontToCompactText(const TQVFont& font)
{
    // Only the size field is emptied: an offset of -1 keeps its value so that it reads back.
    QString text = FontToText(font, true);
    // For a name Arial with size -1, "Arial", -1, Normal becomes "Arial",, Normal.
    if (CeilSize(font.Size) == -1) {
        const QString quoted = QuotedName(font.Name);
        text.replace(quoted.size(), 5, u",,"_s); // ", -1," right after the name
    }
    return text;
}

QStringList SplitCommaText(QStringView text)
{
    QStringList items;
    qsizetype pos = 0;
    const qsizetype length = text.size();
    // Looping while pos equals length gives a trailing comma a final empty item: "a," gives "a"
    // and "".
    while (pos <= length) {
        while (pos < length && text[pos] == u' ') {
            ++pos;
        }
        QString item;
        // Text after a closing quote, up to the next comma, is appended to the item; an unclosed
        // quote runs to the end.
        if (pos < length && text[pos] == u'"') {
            ++pos;
            while (pos < length) {
                if (text[pos] == u'"') {
                    if (pos + 1 < length && text[pos + 1] == u'"') {
                        item += u'"';
                        pos += 2;
                        continue;
                    }
                    ++pos;
                    break;
                }
                item += text[pos++];
            }
        }
        // The comma is searched for only after the quoted part, so commas inside quotes do not
        // split.
        const qsizetype comma = text.indexOf(u',', pos);
        const qsizetype end = comma < 0 ? length : comma;
        item += text.sliced(pos, end - pos);
        // Trimming also removes spaces just inside the quotes.
        items << item.trimmed();
        if (comma < 0) {
            break;
        }
        pos = comma + 1;
    }
    return items;
}

bool TextToFont(QStringView text, TQVFont& font, bool keepCurrent, bool noReset)
{
    if (text.isEmpty()) {
        return false;
    }
    if (!noReset) {
        ResetFont(font, keepCurrent);
    }
    const QStringList items = SplitCommaText(text);
    // items is never empty here, since SplitCommaText always returns at least one item.
    if (!items[0].isEmpty()) {
        font.Name = items[0];
    }
    bool result = !items[0].isEmpty();
    bool sizeRead = false;
    if (items.size() > 1) {
        bool ok = false;
        const double size = items[1].toDouble(&ok);
        // A size below 1 or beyond the float range leaves the old size and makes the result false,
        // but reading goes on.
        if (ok && size >= 1 && size <= std::numeric_limits<float>::max()) {
            font.Size = static_cast<float>(size);
            sizeRead = true;
        }
    }
    result = result && sizeRead;
    ReadStyleItem(items, font);
    if (items.size() > 3) {
        font.ForeColor = NameToColor(items[3]);
    }
    if (items.size() > 4) {
        font.ToneNumberColor = NameToColor(items[4]);
    }
    // Because of the short-circuit, the trailing items are read only when the name and size both
    // read.
    return result && ReadTrailingItems(items, font);
}

void TQVFont::AddToXMLRunProps(pugi::xml_node PropsNode, double /*FontSizeRatio*/, TColor OverrideColor,
                               bool SuperScript, TQVFontStyles OverrideStyle) const
{
    const std::string name = Name.toStdString();
    pugi::xml_node fonts = PropsNode.append_child("w:rFonts");
    // The same name fills all four script slots.
    for (const char* attribute : {"w:ascii", "w:cs", "w:eastAsia", "w:hAnsi"}) {
        fonts.append_attribute(attribute).set_value(name.c_str());
    }
    // w:sz counts half-points, so 10.5 points gives 21.
    PropsNode.append_child("w:sz").append_attribute("w:val").set_value(
        RoundToInt(static_cast<double>(Size) * 2));
    // OverrideStyle is compared for equality, so cfsNull or any other value adds neither bold nor
    // italic.
    const bool bold = HasStyle(cfsBold) || OverrideStyle == cfsBold;
    const bool italic = HasStyle(cfsItalic) || OverrideStyle == cfsItalic;
    PropsNode.append_child("w:b").append_attribute("w:val").set_value(bold ? "true" : "false");
    PropsNode.append_child("w:i").append_attribute("w:val").set_value(italic ? "true" : "false");
    const char* vertAlign = "baseline";
    // Superscript wins when both superscript and subscript are asked for.
    if (SuperScript || HasStyle(cfsSuperscript)) {
        vertAlign = "superscript";
    } else if (HasStyle(cfsSubscript)) {
        vertAlign = "subscript";
    }
    PropsNode.append_child("w:vertAlign").append_attribute("w:val").set_value(vertAlign);
    const TColor color = OverrideColor == kColorNone ? ForeColor : OverrideColor;
    PropsNode.append_child("w:color").append_attribute("w:val").set_value(
        ColorToDocxHex(color).toStdString().c_str());
}

} // namespace qv
