#pragma once

#include "core/settings/colors.h"
#include "core/settings/qv_font.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

namespace pugi {
class xml_node;
}

namespace qv {

enum TQVParAlignment : std::uint8_t { cpaLeft, cpaCenter, cpaRight, cpaJustified };
enum TQVParType : std::uint8_t { cptMainText, cptParagraphNote, cptFootnote };
enum TQVDocTabStyle : std::uint8_t { ctbLeft, ctbCenter, ctbRight };
enum TMeasureUnits : std::uint8_t { muPoints, muCentimeters, muMillimeters, muInches };
enum TQVPaperSizes : std::uint8_t { pgsCustom, pgsLetter, pgsA3, pgsA4, pgsA5, pgsA6, pgsPhone, pgsLargeTab };

// A tab stop.
struct TQVDocTab {
    float Position = 0; // points
    TQVDocTabStyle TabStyle = ctbLeft;
    QString Leader;

    friend bool operator==(const TQVDocTab&, const TQVDocTab&) = default;
};

// A paragraph style of a document.
struct TQVParStyle {
    QString StyleName;
    TQVParAlignment Alignment = cpaLeft;
    TQVParType ParType = cptMainText;
    float IndentLeft = 0; // points
    float IndentRight = 0;
    float IndentFirst = 0; // first line, relative to the left indent
    float SpaceAbove = 0;  // points; negative means automatic
    float SpaceBelow = 0;
    float LineSpacing = 1; // multiple of single line spacing
    bool IgnoreSpaceAtPageTop = true;
    bool KeepWithNext = false;
    bool KeepLinesTogether = false;
    bool PageBreakBefore = false;
    std::int32_t BorderTopThickness = 0; // whole points; 0 for no border
    std::int32_t BorderBottomThickness = 0;
    std::int32_t BorderLeftThickness = 0;
    std::int32_t BorderRightThickness = 0;
    float BorderSpaceFromText = 4; // points
    TColor BorderColor = 0;
    std::uint8_t DefaultCaps = 0;
    std::int32_t DefaultFontStyle = 0; // 0 normal, 1 bold, 2 italic
    TQVFontArray DefParFontsSimp;
    TQVFontArray DefParFontsTrad;
    TQVFontArray DefParFontsRom;
    TQVFontArray DefParFontsDef;
    std::vector<TQVDocTab> Tabs;

    // A new style: empty name, the default fonts (Chinese text in black), left-aligned main text
    // without indents, spacing or borders, single line spacing, border space 4 points.
    void Initialize();
    // The RTF paragraph codes: alignment, indents, spacing and pagination, then a space.
    QByteArray GetRTFCode() const;
    // The style's type when notes go to the page bottom, else main text.
    TQVParType GetRealParType(bool NotesAtPgBtn) const;
    // DOCX paragraph properties (w:jc, w:ind, w:spacing, pagination, w:pBdr) added to `PropsNode`.
    void AddToXMLParProps(pugi::xml_node PropsNode) const;
    // The same, leaving out every property that equals the one of the base style `xStyle`.
    void AddToXMLParProps(pugi::xml_node PropsNode, const TQVParStyle& xStyle) const;
};

// Display names of the dialogs; any other value gives an empty name.
QString ParAlignmentName(int alignment);   // "Left", "Center", "Right", "Justified"
QString ParTypeName(int parType);          // "Main text", "Paragraph note", "Footnote"
QString LineSpacingChoiceName(int choice); // "Automatic", "Single line", "Multiple lines"

} // namespace qv
