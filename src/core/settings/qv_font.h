#pragma once

#include "core/services/text_measuring.h"
#include "core/settings/colors.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <limits>

namespace pugi {
class xml_node;
}

namespace qv {

// Font style bits; a style is a set of them (TQVFontStyleSet).
enum TQVFontStyles : std::uint8_t {
    cfsBold = 1,
    cfsItalic = 2,
    cfsSuperscript = 4,
    cfsSubscript = 8,
    cfsNull = 16, // style unset
};
using TQVFontStyleSet = std::uint8_t;

inline constexpr std::int32_t kVerticalOffsetUnset = std::numeric_limits<std::int32_t>::min();

// A font of annotated text: the usual name, size, style and colour, plus the colour and placement of
// tone digits and whether tone colours apply.
struct TQVFont {
    QString Name;
    float Size = 0; // points; -1 when unset
    TQVFontStyleSet Style = 0;
    TColor ForeColor = 0;
    TColor ToneNumberColor = 0;
    bool UseToneNumberColor = false;
    bool ToneNumbersSuperscript = false;
    bool UseToneColors = false;
    std::int32_t VerticalOffset = 0; // kVerticalOffsetUnset when unset
    bool OverrideActive = false;     // the font overrides the default one (per-word fonts)

    bool HasStyle(TQVFontStyles style) const { return (Style & style) != 0; }
    // The name, size, bold and italic that text is measured in.
    TFontFace Face() const
    {
        return {Name, static_cast<double>(Size), HasStyle(cfsBold), HasStyle(cfsItalic)};
    }

    // Unset: empty name, size -1, style {cfsNull}, colours None, offset unset, flags false.
    void Nullify();
    bool IsNull() const;
    // Empty name, every other field 0 or false.
    void Clear();

    // DOCX run properties (w:rFonts, w:sz, w:b, w:i, w:vertAlign, w:color) added to `PropsNode`.
    // `OverrideColor` None keeps ForeColor; `OverrideStyle` cfsNull means none. The size ratio is
    // accepted for the callers' sake and not used.
    void AddToXMLRunProps(pugi::xml_node PropsNode, double FontSizeRatio, TColor OverrideColor,
                          bool SuperScript, TQVFontStyles OverrideStyle) const;

    friend bool operator==(const TQVFont&, const TQVFont&) = default;
};

// Normal, bold and italic.
using TQVFontArray = std::array<TQVFont, 3>;

// "Bold+Italic", "Bold", "Italic" or "Normal".
QString FontStyleName(TQVFontStyleSet style);

// The text form of a font. Full: name, size, style, colour, tone-digit colour, the two tone-digit
// flags, vertical offset, tone colours. Short (when `full` is false and the offset is unset): name,
// size, style, colour. The size is rounded up; the name is quoted.
QString FontToText(const TQVFont& font, bool full);
// The full form with an unset size written as an empty field.
QString FontToCompactText(const TQVFont& font);
// Reads a text form over `font`. Unless `noReset`, the fields are first reset (all of them when
// `keepCurrent` is false; only an empty name and a size below 1 otherwise). Returns false when the
// text is empty, the name is empty, the size is missing or below 1, or a trailing value does not read;
// what was read before that stays set.
[[nodiscard]] bool TextToFont(QStringView text, TQVFont& font, bool keepCurrent, bool noReset);

// Splits a comma-separated list whose items may be enclosed in double quotes ("" inside quotes is one
// quote); spaces around items are removed.
QStringList SplitCommaText(QStringView text);

} // namespace qv
