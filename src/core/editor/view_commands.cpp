/*
 * Implements the "Override Colors" menu, the resetting of notes and the automatic headings over a
 * TQVDocument. The colour commands read the document's switches into a TColorState, change a copy
 * and write it back only when it differs, so a choice that changes nothing leaves the document
 * saved. ResetNotes and AutoFormat go paragraph by paragraph through the document's style calls
 * and return how many items they changed.
 */
#include "core/editor/view_commands.h"

#include "core/documents/import/html_import.h"
#include "core/documents/qv_document.h"
#include "core/settings/options.h"

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

struct TToneSchemes {
    TToneColorArray Mand, Cant;
};

// Maps a scheme choice to its two tone-colour arrays. Every choice other than the first two
// schemes, SchemeBuiltIn included, gets the built-in colours for both languages.
TToneSchemes SchemeColors(const TQVOptions& Settings, TColorChoice Choice)
{
    switch (Choice) {
    case TColorChoice::SchemeDocDefaults:
        return {Settings.QVDocDefToneColsMand(), Settings.QVDocDefToneColsCant()};
    case TColorChoice::SchemeLookup:
        return {Settings.ToneColorsMand(), Settings.ToneColorsCant()};
    default:
        return {DefaultToneColors(), DefaultToneColors()};
    }
}

bool IsScheme(TColorChoice Choice)
{
    return Choice == TColorChoice::SchemeDocDefaults || Choice == TColorChoice::SchemeLookup ||
           Choice == TColorChoice::SchemeBuiltIn;
}

// The document's colour switches, compared and assigned as one.
struct TColorState {
    TColor Mono;
    bool Chin, Rom, Def, Highlight;
    TToneColorArray Mand, Cant;
    bool operator==(const TColorState&) const = default;
};

TColorState StateOf(const TQVDocument& Doc)
{
    return {Doc.fOutputMonoColor,     Doc.fOutputToneColorsChin, Doc.fOutputToneColorsRom,
            Doc.fOutputToneColorsDef, Doc.fHighlightUnchecked,   Doc.ToneColorsMand,
            Doc.ToneColorsCant};
}

void SetState(TQVDocument& Doc, const TColorState& State)
{
    Doc.fOutputMonoColor = State.Mono;
    Doc.fOutputToneColorsChin = State.Chin;
    Doc.fOutputToneColorsRom = State.Rom;
    Doc.fOutputToneColorsDef = State.Def;
    Doc.fHighlightUnchecked = State.Highlight;
    Doc.ToneColorsMand = State.Mand;
    Doc.ToneColorsCant = State.Cant;
}

// The text of a paragraph as it reads, without surrounding blanks.
QString ParagraphText(const TQVDocument& Doc, const TQVParRange& Range)
{
    QString text;
    for (int i = Range.StartWord; i <= Range.EndWord; ++i) {
        const TQVWord& word = *Doc.Word(i);
        text += word.LeadPunct() + word.MainText() + word.TrailPunct();
    }
    return text.trimmed();
}

// A short line that does not end a sentence or a clause: the shape of a title.
bool LooksLikeTitle(const QString& Text)
{
    static const QString kClauseEnds = u"。！？.!?…；;，,、：:"_s;
    // Length is counted in UTF-16 units, and only the last character is tested against the clause
    // marks.
    return !Text.isEmpty() && Text.size() <= kAutoHeadingChars && !kClauseEnds.contains(Text.back());
}

} // namespace

const std::vector<TColorChoiceItem>& ColorChoiceItems()
{
    static const std::vector<TColorChoiceItem> items = {
        {TColorChoice::ToneChars, u"Tone Colors - Characters"_s},
        {TColorChoice::ToneRom, u"Tone Colors - Romanization"_s},
        {TColorChoice::ToneCharsAndRom, u"Tone Colors - Characters and Romanization"_s},
        {TColorChoice::ToneDefs, u"Tone Colors - Definitions"_s},
        {TColorChoice::BlackAndWhite, u"Black and White"_s},
        {TColorChoice::HighlightUnchecked, u"Highlight Unchecked Words"_s},
        {TColorChoice::NoSpecialColors, u"No Special Colors"_s},
        {TColorChoice::SchemeDocDefaults, u"Color Scheme - New Document Colors"_s},
        {TColorChoice::SchemeLookup, u"Color Scheme - Dictionary Display Colors"_s},
        {TColorChoice::SchemeBuiltIn, u"Color Scheme - Standard Colors"_s},
    };
    return items;
}

bool ColorChoiceChecked(const TQVDocument& Doc, const TQVOptions& Settings, TColorChoice Choice)
{
    const bool chin = Doc.fOutputToneColorsChin;
    const bool rom = Doc.fOutputToneColorsRom;
    switch (Choice) {
    case TColorChoice::ToneChars:
        // The two single tone items exclude each other: with both switches on, only "Characters
        // and Romanization" shows checked.
        return chin && !rom;
    case TColorChoice::ToneRom:
        return rom && !chin;
    case TColorChoice::ToneCharsAndRom:
        return chin && rom;
    case TColorChoice::ToneDefs:
        return Doc.fOutputToneColorsDef;
    case TColorChoice::BlackAndWhite:
        return Doc.fOutputMonoColor == kColorBlack;
    case TColorChoice::HighlightUnchecked:
        return Doc.fHighlightUnchecked;
    case TColorChoice::NoSpecialColors:
        return Doc.fOutputMonoColor == kColorNone && !chin && !rom && !Doc.fOutputToneColorsDef &&
               !Doc.fHighlightUnchecked;
    default: {
        const TToneSchemes scheme = SchemeColors(Settings, Choice);
        return Doc.ToneColorsMand == scheme.Mand && Doc.ToneColorsCant == scheme.Cant;
    }
    }
}

bool ApplyColorChoice(TQVDocument& Doc, const TQVOptions& Settings, TColorChoice Choice)
{
    const TColorState before = StateOf(Doc);
    TColorState state = before;
    // Computed before any change, so each item toggles from the way it showed. Example: with both
    // tone switches on, ToneChars is unchecked, so choosing it turns characters on, romanization
    // off and clears the mono colour. With only characters on, the same choice turns both off.
    const bool checked = ColorChoiceChecked(Doc, Settings, Choice);
    // Tone colours would not show under black and white: choosing them ends it.
    const auto tones = [&](bool Chin, bool Rom) {
        state.Chin = !checked && Chin;
        state.Rom = !checked && Rom;
        if (!checked)
            state.Mono = kColorNone;
    };
    switch (Choice) {
    case TColorChoice::ToneChars:
        tones(true, false);
        break;
    case TColorChoice::ToneRom:
        tones(false, true);
        break;
    case TColorChoice::ToneCharsAndRom:
        tones(true, true);
        break;
    case TColorChoice::ToneDefs:
        state.Def = !checked;
        if (!checked)
            state.Mono = kColorNone;
        break;
    case TColorChoice::BlackAndWhite:
        state.Mono = checked ? kColorNone : kColorBlack;
        break;
    case TColorChoice::HighlightUnchecked:
        state.Highlight = !checked;
        break;
    case TColorChoice::NoSpecialColors:
        state.Mono = kColorNone;
        state.Chin = state.Rom = state.Def = state.Highlight = false;
        break;
    default:
        // A scheme does not toggle. Picking the scheme the document already has leaves the state
        // equal, so the function returns false.
        if (IsScheme(Choice)) {
            const TToneSchemes scheme = SchemeColors(Settings, Choice);
            state.Mand = scheme.Mand;
            state.Cant = scheme.Cant;
        }
        break;
    }
    if (state == before)
        return false;
    SetState(Doc, state);
    Doc.SetSaved(false);
    Doc.SetNeedsRecalc(true);
    return true;
}

int ResetNotes(TQVDocument& Doc, int First, int Last, TNoteKind Kind)
{
    if (Doc.WordCount() == 0)
        return 0;
    First = std::clamp(First, 0, Doc.WordCount() - 1);
    // Last never falls below First. With 10 words, First -5 and Last 2 become 0 and 2; First 7 and
    // Last 3 become 7 and 7.
    Last = std::clamp(Last, First, Doc.WordCount() - 1);
    const bool footnotes = Kind != TNoteKind::ParagraphNotes;
    const bool paragraphNotes = Kind != TNoteKind::Footnotes;
    int changed = 0;
    // The footnotes flag is part of the loop condition, so ParagraphNotes skips the footnote
    // source marks entirely.
    for (int i = First; footnotes && i <= Last; ++i) {
        if (Doc.Word(i)->FootnoteSource()) {
            Doc.Word(i)->SetFootnoteSource(false);
            ++changed;
        }
    }
    // Each word that GetParKeyWords returns for the range is judged by the ParType of its style.
    // Types that the requested kind does not cover are skipped.
    for (const int key : Doc.GetParKeyWords(First, Last)) {
        const TQVParType type = Doc.GetWordParStyle(key).ParType;
        if (!(type == cptFootnote && footnotes) && !(type == cptParagraphNote && paragraphNotes))
            continue;
        const int custom = Doc.Word(key)->CustomParStyleID();
        if (Doc.IsValidCustomStyle(custom)) {
            // The custom style is edited in place, so the paragraph keeps the rest of its custom
            // formatting.
            Doc.CustomParStyles()[std::size_t(custom)].ParType = cptMainText;
        } else {
            Doc.SetWordParStyleID(key, key, 0, -1, false);
            // A default style that is itself a note: the paragraph gets its own main-text copy.
            if (Doc.GetWordParStyle(key).ParType != cptMainText) {
                const int own = Doc.ForceCustomParStyle(key);
                if (own >= 0)
                    Doc.CustomParStyles()[std::size_t(own)].ParType = cptMainText;
            }
        }
        // Counted once for each changed paragraph, whichever branch changed it, on top of the
        // words counted above.
        ++changed;
    }
    if (changed > 0) {
        Doc.RefreshWordPars(First, Last);
        Doc.SetSaved(false);
        Doc.SetNeedsRecalc(true);
    }
    return changed;
}

int AutoFormat(TQVDocument& Doc)
{
    // If either lookup gives 0 or less, that kind of heading is never applied.
    const int heading = FindStyle(Doc, {u"Heading 1", u"Main Title", u"Heading"});
    const int subheading = FindStyle(Doc, {u"subhead", u"sub"});
    const int count = Doc.GetParagraphCount();
    std::vector<TQVParRange> ranges;
    QStringList texts;
    // Texts are gathered before any style changes, so the title tests see the paragraphs as they
    // were.
    for (int p = 0; p < count; ++p) {
        ranges.push_back(Doc.GetParagraphRange(p));
        texts << ParagraphText(Doc, ranges.back());
    }
    const auto title = [&](int p) { return p >= 0 && p < count && LooksLikeTitle(texts[p]); };
    int changed = 0;
    bool firstText = true;
    for (int p = 0; p < count; ++p) {
        if (texts[p].isEmpty())
            continue;
        // The first paragraph with text uses up the heading slot even when it is then skipped for
        // its style or shape. Later paragraphs can only become subheadings.
        const bool first = std::exchange(firstText, false);
        const TQVWord& closing = *Doc.Word(ranges[std::size_t(p)].EndWord);
        // Judged by the paragraph's last word: a non-zero raw style ID or a valid custom style
        // marks formatting to keep.
        if (closing.RawParStyleID() != 0 || Doc.IsValidCustomStyle(closing.CustomParStyleID()) || !title(p))
            continue;
        int next = p + 1;
        while (next < count && texts[next].isEmpty())
            ++next;
        if (next >= count)
            continue;
        // A subheading stands alone between longer paragraphs (runs of short lines are verse or lists).
        int previous = p - 1;
        while (previous >= 0 && texts[previous].isEmpty())
            --previous;
        // Example: "Chapter One", a long paragraph, "Notes", a long paragraph. The first becomes
        // the heading and "Notes" a subheading. If a short line stood just before or after
        // "Notes", it would get -1 and stay as it is.
        const int style = first ? heading : (title(next) || title(previous)) ? -1 : subheading;
        if (style <= 0)
            continue;
        Doc.SetWordParStyleID(ranges[std::size_t(p)].StartWord, ranges[std::size_t(p)].EndWord, style, -1,
                              true);
        ++changed;
    }
    if (changed > 0)
        Doc.SetSaved(false);
    return changed;
}

} // namespace qv
