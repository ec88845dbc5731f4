/*
 * Implements the read, check and apply steps behind the page setup, paragraph style, font, tone
 * colour and Paste Special dialogs. Read functions copy a record out of TQVDocument. Problem
 * functions return the first error text, or an empty string when there is none. Most apply
 * functions refuse a record that fails its check or equals the current state; otherwise they write
 * it, mark the document unsaved and request a recalculation. Font changes go through MoveFonts,
 * which renames and rescales every font of a line that used the old face, in the defaults and in
 * both the shared and the custom paragraph styles.
 */
#include "core/editor/doc_properties.h"

#include "core/documents/doc_analysis.h"
#include "core/documents/page_setup.h"
#include "core/romanization/rom_scheme.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// The least width and height left for text between the margins: an inch.
constexpr float kMinTextExtent = 72;
// The longest style name, in characters after trimming, that ParStyleNameProblem accepts.
constexpr int kMaxStyleName = 30;

// Writes Value only when it differs and reports whether it did, so callers can accumulate a
// changed flag.
template <typename T> bool Assign(T& Target, const T& Value)
{
    if (Target == Value)
        return false;
    Target = Value;
    return true;
}

// Compares every layout field the dialog edits; header and footer fonts and the line, word and
// character number flags are left out, matching what ApplyPageSetup keeps from the document.
bool SameLayout(const TQVPageLayout& a, const TQVPageLayout& b)
{
    return a.PaperSize == b.PaperSize && a.CustomWidth == b.CustomWidth && a.CustomHeight == b.CustomHeight &&
           a.Portrait == b.Portrait && a.MarginTop == b.MarginTop && a.MarginBottom == b.MarginBottom &&
           a.MarginLeft == b.MarginLeft && a.MarginRight == b.MarginRight &&
           a.MirrorMargins == b.MirrorMargins && a.HeadFootDiffFirst == b.HeadFootDiffFirst &&
           a.HeadFootDiffSecond == b.HeadFootDiffSecond && a.HeadFootDiffOddEven == b.HeadFootDiffOddEven &&
           a.HeaderFromEdge == b.HeaderFromEdge && a.HeaderText == b.HeaderText &&
           a.FooterFromEdge == b.FooterFromEdge && a.FooterText == b.FooterText;
}

} // namespace

// ---- Page setup ----

TPageSetupValues ReadPageSetup(const TQVDocument& Doc)
{
    return {Doc.PageLayout(), Doc.fNotesAtPageBottom};
}

void ChoosePaperSize(TPageSetupValues& Values, TQVPaperSizes Size)
{
    // The old size is kept before SetPaperSize replaces it; when SetPaperSize returns false the
    // values stay as they were, including the notes flag.
    const TQVPaperSizes old = Values.Layout.PaperSize;
    if (!Values.Layout.SetPaperSize(Size))
        return;
    // Only a move onto Phone or Large tablet from some other size turns notes off; switching
    // between those two keeps the user's notes setting.
    const bool small = Size == pgsPhone || Size == pgsLargeTab;
    if (small && old != pgsPhone && old != pgsLargeTab)
        Values.NotesAtPageBottom = false;
}

QString PageSetupProblem(const TPageSetupValues& Values)
{
    const TQVPageLayout& layout = Values.Layout;
    // NaN and infinities fail std::isfinite here; the later comparisons would be false for NaN and
    // would let it through.
    for (const float length : {layout.MarginTop, layout.MarginBottom, layout.MarginLeft, layout.MarginRight,
                               layout.HeaderFromEdge, layout.FooterFromEdge})
        if (!std::isfinite(length) || length < 0)
            return u"Margins and distances cannot be negative."_s;
    // For example, a 612-point page with left and right margins of 270 leaves 72 points and
    // passes; margins of 271 leave 70 and fail.
    if (layout.PageWidth() - layout.MarginLeft - layout.MarginRight < kMinTextExtent)
        return u"The left and right margins leave less than an inch for the text."_s;
    if (layout.PageHeight() - layout.MarginTop - layout.MarginBottom < kMinTextExtent)
        return u"The top and bottom margins leave less than an inch for the text."_s;
    // Each distance is measured from its own edge, so a value at or past half the page height
    // would reach the other half.
    if (layout.HeaderFromEdge >= layout.PageHeight() / 2 || layout.FooterFromEdge >= layout.PageHeight() / 2)
        return u"Headers and footers must lie in the upper and lower half of the page."_s;
    return {};
}

bool ApplyPageSetup(TQVDocument& Doc, const TPageSetupValues& Values)
{
    if (!PageSetupProblem(Values).isEmpty())
        return false;
    TQVPageLayout& layout = Doc.PageLayout();
    const bool notes = Values.NotesAtPageBottom != Doc.fNotesAtPageBottom;
    // Returns false without writing when the edited layout matches field by field and the notes
    // flag is unchanged.
    if (SameLayout(layout, Values.Layout) && !notes)
        return false;
    // The number display is the view's and stays as it is; header and footer fonts are not edited here.
    TQVPageLayout next = Values.Layout;
    next.HeaderFont = layout.HeaderFont;
    next.FooterFont = layout.FooterFont;
    next.ShowLineNumbers = layout.ShowLineNumbers;
    next.ShowWordNumbers = layout.ShowWordNumbers;
    next.ShowCharNumbers = layout.ShowCharNumbers;
    layout = next;
    Doc.fNotesAtPageBottom = Values.NotesAtPageBottom;
    Doc.SetSaved(false);
    Doc.SetNeedsRecalc(true);
    return true;
}

// Starts from the document's current setup so that only the margins differ; ApplyPageSetup then
// runs PageSetupProblem, so margins that leave less than an inch return false and leave the
// document untouched.
bool SetPageMargins(TQVDocument& Doc, float Top, float Bottom, float Left, float Right)
{
    TPageSetupValues values = ReadPageSetup(Doc);
    values.Layout.MarginTop = Top;
    values.Layout.MarginBottom = Bottom;
    values.Layout.MarginLeft = Left;
    values.Layout.MarginRight = Right;
    return ApplyPageSetup(Doc, values);
}

// ---- Paragraph styles ----

bool SetSelectionParValue(TQVDocument& Doc, TParBox Box, float Value)
{
    // NaN and infinite values are refused before clamping, because std::clamp would return a NaN
    // unchanged.
    if (!Doc.SelIsValid() || !std::isfinite(Value))
        return false;
    // A table of pointers to members indexed by the TParBox value; its order must match the enum,
    // from IndentLeft to LineSpacing.
    float TQVParStyle::*const fields[] = {&TQVParStyle::IndentLeft,  &TQVParStyle::IndentRight,
                                          &TQVParStyle::IndentFirst, &TQVParStyle::SpaceAbove,
                                          &TQVParStyle::SpaceBelow,  &TQVParStyle::LineSpacing};
    float TQVParStyle::*const field = fields[int(Box)];
    // Clamping by box: line spacing to 0.5..10, space above to -1..1000, space below to 0..1000,
    // and indents to -1000..1000; a line spacing of 20 becomes 10.
    const float value = Box == TParBox::LineSpacing  ? std::clamp(Value, 0.5f, 10.0f)
                        : Box == TParBox::SpaceAbove ? std::clamp(Value, -1.0f, 1000.0f)
                        : Box == TParBox::SpaceBelow ? std::clamp(Value, 0.0f, 1000.0f)
                                                     : std::clamp(Value, -1000.0f, 1000.0f);
    bool changed = false;
    // Each paragraph is visited through its key word; a paragraph that already has the clamped
    // value is skipped and keeps its shared style.
    for (int key : Doc.GetParKeyWords(Doc.SelStart(), Doc.GetSelEnd())) {
        if (Doc.GetWordParStyle(key).*field == value)
            continue;
        // ForceCustomParStyle returns an index into CustomParStyles; a negative result leaves that
        // paragraph unchanged.
        const int custom = Doc.ForceCustomParStyle(key);
        if (custom < 0)
            continue;
        Doc.CustomParStyles()[std::size_t(custom)].*field = value;
        changed = true;
    }
    if (changed) {
        Doc.SetSaved(false);
        Doc.SetNeedsRecalc(true);
    }
    return changed;
}

bool ApplyParStyleToSelection(TQVDocument& Doc, int StyleID)
{
    if (!Doc.SelIsValid() || StyleID < 0 || StyleID >= Doc.ParagraphStyleCount())
        return false;
    Doc.SetWordParStyleID(Doc.SelStart(), Doc.GetSelEnd(), StyleID, -1, true);
    Doc.SetSaved(false);
    return true;
}

QString ParStyleNameProblem(const TQVDocument& Doc, int StyleID, const QString& Name)
{
    const QString name = Name.trimmed();
    if (name.isEmpty())
        return u"A paragraph style needs a name."_s;
    if (name.size() > kMaxStyleName)
        return u"A style name has at most %1 characters."_s.arg(kMaxStyleName);
    // A match on StyleID itself is allowed, so a style may keep its own name; CreateParStyleFrom
    // passes -1, so any existing match is refused there.
    const int other = Doc.GetParStyleID(name);
    if (other >= 0 && other != StyleID)
        return u"The style name \"%1\" is already in use."_s.arg(name);
    return {};
}

bool UpdateParStyle(TQVDocument& Doc, int StyleID, const TQVParStyle& Style)
{
    if (StyleID < 0 || StyleID >= Doc.ParagraphStyleCount() ||
        !ParStyleNameProblem(Doc, StyleID, Style.StyleName).isEmpty())
        return false;
    // The whole style is replaced, then its name is trimmed and each border thickness is clamped
    // to 0..6, so 9 becomes 6 and -2 becomes 0.
    TQVParStyle& target = Doc.EditParStyle(StyleID);
    target = Style;
    target.StyleName = Style.StyleName.trimmed();
    target.BorderTopThickness = std::clamp(target.BorderTopThickness, 0, 6);
    target.BorderBottomThickness = std::clamp(target.BorderBottomThickness, 0, 6);
    target.BorderLeftThickness = std::clamp(target.BorderLeftThickness, 0, 6);
    target.BorderRightThickness = std::clamp(target.BorderRightThickness, 0, 6);
    Doc.SetSaved(false);
    Doc.SetNeedsRecalc(true);
    return true;
}

int CreateParStyleFrom(TQVDocument& Doc, const QString& Name, int CopyStyleID)
{
    if (!ParStyleNameProblem(Doc, -1, Name).isEmpty())
        return -1;
    // The name is trimmed again here because ParStyleNameProblem only checked a trimmed copy.
    return Doc.CreateNewParStyle(Name.trimmed(), CopyStyleID);
}

// ---- Fonts ----

QString DocFontLineName(int Line)
{
    static const char16_t* const names[] = {u"Simplified characters", u"Traditional characters",
                                            u"Romanization", u"Definitions"};
    // A line outside 0..kDocFontLines-1 gives an empty string rather than reading past the table.
    return Line >= 0 && Line < kDocFontLines ? QString::fromUtf16(names[Line]) : QString();
}

TDocFontFace ReadDocFont(const TQVDocument& Doc, TDocFontLine Line)
{
    // Entry 0 of a line's fonts is the normal font whose name and size make up the face.
    const TQVFont& font = Doc.DefaultFonts[Line][0];
    return {font.Name, font.Size};
}

namespace {

// Moves the fonts of one line from the old face to the new one: fonts named like the old normal
// font take the new name, and their sizes scale with the normal size.
bool MoveFonts(TQVFontArray& Fonts, const TDocFontFace& Old, const TDocFontFace& New)
{
    bool changed = false;
    for (TQVFont& font : Fonts) {
        // Fonts named differently from the old face are skipped; fonts with an empty name are
        // treated as following it and take the new name.
        if (font.Name.compare(Old.Name, Qt::CaseInsensitive) != 0 && !font.Name.isEmpty())
            continue;
        // Assign comes before `|| changed` so that it always runs; in the other order,
        // short-circuiting would skip every later update once one font had changed.
        changed = Assign(font.Name, New.Name) || changed;
        // Sizes scale by New/Old and round to half points: a 14-point font under an old 12-point
        // face moved to 10 points becomes round(14*10/12*2)/2 = 11.5. When the old size is 0, a
        // font with a size takes the new size outright; a size of 0 or less is left as it is.
        if (font.Size > 0 && Old.Size > 0)
            changed = Assign(font.Size, std::round(font.Size * New.Size / Old.Size * 2) / 2) || changed;
        else if (font.Size > 0)
            changed = Assign(font.Size, New.Size) || changed;
    }
    return changed;
}

// A style's fonts of each line.
constexpr TQVFontArray TQVParStyle::*kStyleFonts[] = {
    &TQVParStyle::DefParFontsSimp, &TQVParStyle::DefParFontsTrad, &TQVParStyle::DefParFontsRom,
    &TQVParStyle::DefParFontsDef};

bool ValidFace(const TDocFontFace& Face)
{
    return !Face.Name.trimmed().isEmpty() && Face.Size >= 1 && Face.Size <= 400;
}

} // namespace

bool SetStyleFont(TQVParStyle& Style, TDocFontLine Line, const TDocFontFace& Face)
{
    if (!ValidFace(Face))
        return false;
    // The old face is read from the style's own normal font, so only the fonts that match it
    // follow the change.
    TQVFontArray& fonts = Style.*kStyleFonts[Line];
    const TDocFontFace old{fonts[0].Name, fonts[0].Size};
    return MoveFonts(fonts, old, {Face.Name.trimmed(), Face.Size});
}

TDocFontFace StyleFont(const TQVDocument& Doc, const TQVParStyle& Style, TDocFontLine Line)
{
    const TQVFont& own = (Style.*kStyleFonts[Line])[0];
    const TDocFontFace base = ReadDocFont(Doc, Line);
    // A style size below 2 counts as unset and falls back to the document's size; an empty name
    // falls back to the document's name in the same way.
    return {own.Name.isEmpty() ? base.Name : own.Name, own.Size >= 2 ? own.Size : base.Size};
}

bool ApplyDocFont(TQVDocument& Doc, TDocFontLine Line, const TDocFontFace& Face)
{
    // The name is trimmed before validation and comparison, so surrounding spaces neither pass as
    // a name nor count as a change.
    const TDocFontFace face{Face.Name.trimmed(), Face.Size};
    if (!ValidFace(face))
        return false;
    const TDocFontFace old = ReadDocFont(Doc, Line);
    if (old == face)
        return false;
    // The defaults, every shared style and every custom style all use the old face read before any
    // change; once the defaults have moved, ReadDocFont would already return the new face.
    bool changed = MoveFonts(Doc.DefaultFonts[Line], old, face);
    for (TQVParStyle& style : Doc.ParStyles())
        changed = MoveFonts(style.*kStyleFonts[Line], old, face) || changed;
    for (TQVParStyle& style : Doc.CustomParStyles())
        changed = MoveFonts(style.*kStyleFonts[Line], old, face) || changed;
    // Only the definition line renames the header and footer fonts that carry the old name; their
    // sizes stay, and these renames do not count toward the returned flag.
    if (Line == dflDefinition) {
        for (auto* fonts : {&Doc.PageLayout().HeaderFont, &Doc.PageLayout().FooterFont})
            for (TQVFont& font : *fonts)
                if (font.Name.compare(old.Name, Qt::CaseInsensitive) == 0)
                    font.Name = face.Name;
    }
    if (changed) {
        Doc.SetSaved(false);
        Doc.SetNeedsRecalc(true);
    }
    return changed;
}

// ---- Tone colours ----

TToneColorValues ReadToneColors(const TQVDocument& Doc)
{
    return {Doc.ToneColorsMand, Doc.ToneColorsCant, Doc.fOutputToneColorsChin, Doc.fOutputToneColorsRom,
            Doc.fOutputToneColorsDef};
}

bool ApplyToneColors(TQVDocument& Doc, const TToneColorValues& Values)
{
    // The whole record is compared with the defaulted ==, so confirming an unchanged dialog
    // returns false.
    if (ReadToneColors(Doc) == Values)
        return false;
    Doc.ToneColorsMand = Values.Mandarin;
    Doc.ToneColorsCant = Values.Cantonese;
    Doc.fOutputToneColorsChin = Values.Characters;
    Doc.fOutputToneColorsRom = Values.Romanization;
    Doc.fOutputToneColorsDef = Values.Definitions;
    Doc.SetSaved(false);
    Doc.SetNeedsRecalc(true);
    return true;
}

// ---- Paste Special ----

QString PasteChoiceCaption(TPasteChoice Choice)
{
    switch (Choice) {
    case TPasteChoice::Before:
        return u"Paste before selection"_s;
    case TPasteChoice::After:
        return u"Paste after selection"_s;
    case TPasteChoice::Over:
        return u"Paste over selection"_s;
    case TPasteChoice::FormatOnly:
        return u"Paste format only"_s;
    case TPasteChoice::NewDocument:
        return u"Paste as new document"_s;
    }
    // Reached only for a value outside the enum's five choices.
    return {};
}

TPasteChoice DefaultPasteChoice(const TQVDocument& Doc)
{
    // Without a valid selection, or when inserting before it, the proposal is Before; inpAfterSel
    // gives After, and any other insertion point gives Over.
    if (!Doc.SelIsValid() || Doc.InsertionPoint() == inpBeforeSel)
        return TPasteChoice::Before;
    return Doc.InsertionPoint() == inpAfterSel ? TPasteChoice::After : TPasteChoice::Over;
}

} // namespace qv
