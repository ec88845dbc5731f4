#pragma once

// The document properties behind the editor's dialogs. Each dialog reads a small record from the
// document, lets the user change it, asks what is wrong with it (an empty text when nothing is) and
// applies it in one step. An apply returns true when the document changed; the window then saves a
// restore point and refreshes its views.

#include "core/documents/page_layout.h"
#include "core/documents/qv_document.h"
#include "core/settings/colors.h"
#include "core/settings/par_style.h"

#include <QString>
#include <array>
#include <optional>

namespace qv {

// ---- Page setup: paper, orientation, margins, headers and footers, notes ----

struct TPageSetupValues {
    TQVPageLayout Layout;
    bool NotesAtPageBottom = true;
};
[[nodiscard]] TPageSetupValues ReadPageSetup(const TQVDocument& Doc);
// A named size chosen in the dialog: its dimensions and margins; notes at the page bottom are
// turned off when the choice goes from another size to Phone or Tablet.
void ChoosePaperSize(TPageSetupValues& Values, TQVPaperSizes Size);
// Margins that leave less than an inch of text width or height, or headers and footers placed
// off the page.
[[nodiscard]] QString PageSetupProblem(const TPageSetupValues& Values);
[[nodiscard]] bool ApplyPageSetup(TQVDocument& Doc, const TPageSetupValues& Values);

// The ribbon's margin boxes: the four margins at once, refused (false) when they leave too little
// room for the text.
[[nodiscard]] bool SetPageMargins(TQVDocument& Doc, float Top, float Bottom, float Left, float Right);

// ---- Paragraph styles ----

// The ribbon's indent and spacing boxes.
enum class TParBox { IndentLeft, IndentRight, IndentFirst, SpaceAbove, SpaceBelow, LineSpacing };
// Gives every paragraph the selection touches its own variant of its style with the value; indents
// and spacing are kept within -1000..1000 points (space above below 0 means automatic), line
// spacing within 0.5..10. False without a selection or when nothing changed.
[[nodiscard]] bool SetSelectionParValue(TQVDocument& Doc, TParBox Box, float Value);

// Gives the paragraphs the selection touches the style (with its default bold, italic and
// capitals); false without a valid selection or style.
[[nodiscard]] bool ApplyParStyleToSelection(TQVDocument& Doc, int StyleID);
// A name that is empty, longer than 30 characters or used by another style than `StyleID`.
[[nodiscard]] QString ParStyleNameProblem(const TQVDocument& Doc, int StyleID, const QString& Name);
// Replaces style `StyleID` by `Style`; false when the name has a problem or nothing changed.
[[nodiscard]] bool UpdateParStyle(TQVDocument& Doc, int StyleID, const TQVParStyle& Style);
// A new style, a copy of `CopyStyleID` named `Name`; its number, or -1.
[[nodiscard]] int CreateParStyleFrom(TQVDocument& Doc, const QString& Name, int CopyStyleID);

// ---- Fonts of the output lines ----

enum TDocFontLine : std::uint8_t { dflSimplified, dflTraditional, dflRomanization, dflDefinition };
inline constexpr int kDocFontLines = 4;
QString DocFontLineName(int Line); // "Simplified characters" ... "Definitions"
// The face of a line: name and size of its normal font.
struct TDocFontFace {
    QString Name;
    float Size = 0;
    friend bool operator==(const TDocFontFace&, const TDocFontFace&) = default;
};
[[nodiscard]] TDocFontFace ReadDocFont(const TQVDocument& Doc, TDocFontLine Line);
// Gives the line the face in the document's default fonts and in every paragraph style (and the
// paragraphs' own variants) that used the old face: their bold and italic fonts keep their style
// and take the new name, and their sizes scale with the normal size. False when unchanged or the
// name is empty or the size outside 1..400 points.
[[nodiscard]] bool ApplyDocFont(TQVDocument& Doc, TDocFontLine Line, const TDocFontFace& Face);

// A paragraph style's font for a line: its normal font takes the face, its bold and italic fonts
// follow as above. False when unchanged or the face is not valid.
[[nodiscard]] bool SetStyleFont(TQVParStyle& Style, TDocFontLine Line, const TDocFontFace& Face);
// The face of a style's line: its own normal font, or the document's where the style names none.
[[nodiscard]] TDocFontFace StyleFont(const TQVDocument& Doc, const TQVParStyle& Style, TDocFontLine Line);

// ---- Tone colours ----

struct TToneColorValues {
    TToneColorArray Mandarin{};
    TToneColorArray Cantonese{};
    bool Characters = false;
    bool Romanization = false;
    bool Definitions = false;
    friend bool operator==(const TToneColorValues&, const TToneColorValues&) = default;
};
[[nodiscard]] TToneColorValues ReadToneColors(const TQVDocument& Doc);
[[nodiscard]] bool ApplyToneColors(TQVDocument& Doc, const TToneColorValues& Values);

// ---- Languages: character sets, schemes, definition languages ----

struct TDocLanguageValues {
    int MainLanguage = 1; // 1 simplified, 2 traditional
    int SubLanguage = 0;  // 0 none
    int MainRomanization = 0;
    int SubRomanization = 0;
    int OutputLanguage = 1; // 0 no character line
    int OutputRomanization = 0;
    int OutputDefLangID = -1; // slot 1..10, -1 none
    TDefLangArray DefLanguages;
    friend bool operator==(const TDocLanguageValues&, const TDocLanguageValues&) = default;
};
[[nodiscard]] TDocLanguageValues ReadDocLanguages(const TQVDocument& Doc);
// A sub set equal to the main one, a sub scheme of the main scheme's language, an output set or
// scheme the document does not hold, an output slot without a language, or two slots of one name.
[[nodiscard]] QString DocLanguagesProblem(const TDocLanguageValues& Values);
// The definition languages whose definitions the values would delete (slots emptied).
[[nodiscard]] QStringList RemovedDefLanguages(const TQVDocument& Doc, const TDocLanguageValues& Values);
[[nodiscard]] bool ApplyDocLanguages(TQVDocument& Doc, const TDocLanguageValues& Values);

// ---- Links: the selected word's bookmark and destination, the document's link settings ----

struct TLinkValues {
    QString Bookmark;
    bool GlobalScope = false;
    bool ShowInPDFOutline = false;
    int PDFOutlineLevel = 0; // 0..5
    QString Destination;     // a bookmark name or an address
    bool AutoRefresh = true;
    bool ExportLinks = true;
    bool Bold = true;
    bool Italic = false;
    bool ShowBorders = false;
    friend bool operator==(const TLinkValues&, const TLinkValues&) = default;
};
// The first selected word's link data (empty without a selection) and the document's settings.
[[nodiscard]] TLinkValues ReadLinks(const TQVDocument& Doc);
// A bookmark that another word already has (names compare without case).
[[nodiscard]] QString LinkProblem(const TQVDocument& Doc, const TLinkValues& Values);
// Applies the settings, and the word's data when a word is selected; the links are resolved again.
[[nodiscard]] bool ApplyLinks(TQVDocument& Doc, const TLinkValues& Values);
// The document's link settings alone (the ribbon's buttons).
[[nodiscard]] bool ApplyLinkSettings(TQVDocument& Doc, const TLinkValues& Values);

// ---- Word format ----

struct TWordFormatValues {
    // Unset when the selected words differ.
    std::optional<bool> Bold;
    std::optional<bool> Italic;
    std::optional<bool> Superscript;
    std::optional<int> Capitalization; // 0..5
    std::optional<int> FontSizePercent;
    std::optional<TColor> CharacterColor; // the characters' own colour; kColorNone: the style's
    friend bool operator==(const TWordFormatValues&, const TWordFormatValues&) = default;
};
[[nodiscard]] TWordFormatValues ReadWordFormat(const TQVDocument& Doc);
// Sets every value that is set on every selected word; false when nothing changed.
[[nodiscard]] bool ApplyWordFormat(TQVDocument& Doc, const TWordFormatValues& Values);

// ---- Paste Special ----

enum class TPasteChoice { Before, After, Over, FormatOnly, NewDocument };
QString PasteChoiceCaption(TPasteChoice Choice);
// The choice the dialog proposes: by the insertion point, "before" without a selection.
[[nodiscard]] TPasteChoice DefaultPasteChoice(const TQVDocument& Doc);

} // namespace qv
