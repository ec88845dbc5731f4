// The selected words' formatting and link data, as the word format and link dialogs edit them.

#include "core/documents/doc_analysis.h"
#include "core/editor/doc_properties.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// The value every selected word shares, or none.
template <typename T, typename Get> std::optional<T> Common(const TQVDocument& Doc, Get get)
{
    // Seeded by the first selected word; the first word that differs ends the scan with no value,
    // so a mixed selection leaves the field unset. Callers check that the selection is valid
    // first, since an empty range also yields no value.
    std::optional<T> common;
    for (int i = Doc.SelStart(); i <= Doc.GetSelEnd(); ++i) {
        const T value = get(*Doc.Word(i));
        if (i == Doc.SelStart())
            common = value;
        else if (common != value)
            return std::nullopt;
    }
    return common;
}

// Only the simplified-character font is read; a word without its own font reports kColorNone, the
// same as one returned to the style's colour.
TColor CharacterColor(const TQVWord& Word)
{
    const TQVFont* font = Word.OverrideFont(wfkSimp);
    return font ? font->ForeColor : kColorNone;
}

// Gives both character fonts of the word the colour; kColorNone returns them to the style's.
void SetCharacterColor(TQVWord& Word, TColor Color)
{
    // Starts from the word's own font, or a nullified one when it has none, and skips a font that
    // already has the colour. The override stays active only while the font still holds some value
    // after the change.
    for (const TWordFontKind kind : {wfkSimp, wfkTrad}) {
        TQVFont font;
        if (const TQVFont* own = Word.OverrideFont(kind))
            font = *own;
        else
            font.Nullify();
        if (font.ForeColor == Color)
            continue;
        font.ForeColor = Color;
        font.OverrideActive = !font.IsNull();
        Word.SetOverrideFont(kind, font);
    }
}

// Bookmark names lose what the document file cannot keep (backslashes) and their outer blanks.
QString CleanName(const QString& Name)
{
    // For example, the name " Part\2 " is kept as "Part2".
    QString name = Name;
    name.remove(u'\\');
    return name.trimmed();
}

} // namespace

// ---- Word format ----

TWordFormatValues ReadWordFormat(const TQVDocument& Doc)
{
    // Without a valid selection every field stays unset; each field is filled only when all
    // selected words agree on it.
    TWordFormatValues values;
    if (!Doc.SelIsValid())
        return values;
    values.Bold = Common<bool>(Doc, [](const TQVWord& w) { return w.Bold(); });
    values.Italic = Common<bool>(Doc, [](const TQVWord& w) { return w.Italic(); });
    values.Superscript = Common<bool>(Doc, [](const TQVWord& w) { return w.Superscript(); });
    values.Capitalization = Common<int>(Doc, [](const TQVWord& w) { return w.Capitalization(); });
    values.FontSizePercent = Common<int>(Doc, [](const TQVWord& w) { return w.FontSizePercent(); });
    values.CharacterColor = Common<TColor>(Doc, CharacterColor);
    return values;
}

bool ApplyWordFormat(TQVDocument& Doc, const TWordFormatValues& Values)
{
    // Nothing is written when the dialog's values match what the selection already reads. An unset
    // field leaves each word's own value, so mixed settings survive an apply.
    if (!Doc.SelIsValid() || ReadWordFormat(Doc) == Values)
        return false;
    for (int i = Doc.SelStart(); i <= Doc.GetSelEnd(); ++i) {
        TQVWord& word = *Doc.Word(i);
        if (Values.Bold)
            word.SetBold(*Values.Bold);
        if (Values.Italic)
            word.SetItalic(*Values.Italic);
        if (Values.Superscript)
            word.SetSuperscript(*Values.Superscript);
        if (Values.Capitalization)
            word.SetCapitalization(*Values.Capitalization);
        if (Values.FontSizePercent)
            word.SetFontSizePercent(*Values.FontSizePercent);
        if (Values.CharacterColor)
            SetCharacterColor(word, *Values.CharacterColor);
        word.FlagRecalc(true);
    }
    Doc.SetSaved(false);
    Doc.SetNeedsRecalc(true);
    return true;
}

// ---- Links ----

TLinkValues ReadLinks(const TQVDocument& Doc)
{
    // The bookmark fields come from the first selected word only; the document-wide link settings
    // are read whether or not there is a selection.
    TLinkValues values;
    if (Doc.SelIsValid()) {
        const TDocRange& range = Doc.Word(Doc.SelStart())->NamedRange();
        values.Bookmark = range.Name;
        values.GlobalScope = range.GlobalScope;
        values.ShowInPDFOutline = range.ShowInPDFOutline;
        values.PDFOutlineLevel = range.PDFOutlineLevel;
        values.Destination = range.Destination;
    }
    values.AutoRefresh = Doc.fAutoRefreshLinks;
    values.ExportLinks = Doc.fExportLinks;
    values.Bold = Doc.fReferencesBold;
    values.Italic = Doc.fReferencesItalic;
    values.ShowBorders = Doc.fShowLinkBorders;
    return values;
}

QString LinkProblem(const TQVDocument& Doc, const TLinkValues& Values)
{
    // A name that is blank after cleaning never conflicts. The check skips the first selected
    // word, whose bookmark is being edited, and ignores case, so "intro" clashes with another
    // word's "Intro".
    const QString name = CleanName(Values.Bookmark);
    if (name.isEmpty())
        return {};
    for (int i = 0; i < Doc.WordCount(); ++i) {
        if (i == Doc.SelStart())
            continue;
        if (Doc.Word(i)->NamedRange().Name.compare(name, Qt::CaseInsensitive) == 0)
            return u"Another word already has the bookmark \"%1\"."_s.arg(name);
    }
    return {};
}

namespace {

bool SetLinkSettings(TQVDocument& Doc, const TLinkValues& Values)
{
    const TLinkValues old = ReadLinks(Doc);
    // Bold, italic and borders change how references look, so only they ask for a recalculation
    // below.
    const bool looks =
        old.Bold != Values.Bold || old.Italic != Values.Italic || old.ShowBorders != Values.ShowBorders;
    // False when no document-level setting differs, leaving the document's saved state alone.
    if (!looks && old.AutoRefresh == Values.AutoRefresh && old.ExportLinks == Values.ExportLinks)
        return false;
    Doc.fAutoRefreshLinks = Values.AutoRefresh;
    Doc.fExportLinks = Values.ExportLinks;
    Doc.fReferencesBold = Values.Bold;
    Doc.fReferencesItalic = Values.Italic;
    Doc.fShowLinkBorders = Values.ShowBorders;
    Doc.SetSaved(false);
    Doc.SetLinksHaveChanged(true);
    if (looks)
        Doc.SetNeedsRecalc(true);
    return true;
}

} // namespace

bool ApplyLinkSettings(TQVDocument& Doc, const TLinkValues& Values)
{
    if (!SetLinkSettings(Doc, Values))
        return false;
    // Links are resolved again only when a setting actually changed.
    Doc.Analysis().ResolveLinks(Doc, true);
    return true;
}

bool ApplyLinks(TQVDocument& Doc, const TLinkValues& Values)
{
    // A bookmark clash rejects the whole apply, the document-wide settings included.
    if (!LinkProblem(Doc, Values).isEmpty())
        return false;
    bool changed = SetLinkSettings(Doc, Values);
    if (Doc.SelIsValid()) {
        TQVWord& word = *Doc.Word(Doc.SelStart());
        TDocRange range = word.NamedRange();
        range.Name = CleanName(Values.Bookmark);
        // Scope and outline are cleared along with the name; the outline level is held within
        // 0..5, so 7 becomes 5.
        range.GlobalScope = !range.Name.isEmpty() && Values.GlobalScope;
        range.ShowInPDFOutline = !range.Name.isEmpty() && Values.ShowInPDFOutline;
        range.PDFOutlineLevel = std::clamp(Values.PDFOutlineLevel, 0, 5);
        range.Destination = CleanName(Values.Destination);
        const TDocRange& old = word.NamedRange();
        // The word is rewritten and flagged only when some range field differs from what it
        // stores.
        if (range.Name != old.Name || range.GlobalScope != old.GlobalScope ||
            range.ShowInPDFOutline != old.ShowInPDFOutline || range.PDFOutlineLevel != old.PDFOutlineLevel ||
            range.Destination != old.Destination) {
            word.EditNamedRange() = range;
            word.FlagLinksChanged();
            word.FlagRecalc(true);
            changed = true;
        }
    }
    // When neither the settings nor the range changed, no document flags are touched.
    if (!changed)
        return false;
    Doc.SetSaved(false);
    Doc.SetLinksHaveChanged(true);
    Doc.SetLinkRangesChanged(true);
    Doc.Analysis().ResolveLinks(Doc, true);
    Doc.SetNeedsRecalc(true);
    return true;
}

} // namespace qv
