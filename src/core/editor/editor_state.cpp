/*
 * Derives the ribbon's states and the status-bar texts from a TQVDocument without changing it.
 * RibbonState fills one TRibbonState by running HomeState, then LayoutState, which also fills the
 * paragraph boxes, then ViewState. Each reads the selection, the styles of its paragraphs, the
 * page layout or the document's languages. Where the selected paragraphs disagree, a shared value
 * falls back to a neutral one: -1 for the style, 0 for the border width, or an empty optional for
 * a box.
 */
#include "core/editor/editor_state.h"

#include "core/documents/qv_document.h"
#include "core/editor/zoom.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

QString Count(int n, const QLocale& Locale)
{
    // Uses the given locale's digit grouping.
    return Locale.toString(n);
}

void HomeState(const TQVDocument& Doc, TRibbonState& State)
{
    State.SelValid = Doc.SelIsValid();
    if (!State.SelValid)
        return;
    const int first = Doc.SelStart();
    const int last = Doc.GetSelEnd();
    const TQVWord& word = *Doc.Word(first);
    // Split needs a one-word selection whose main text is at least two characters long.
    State.Split = first == last && word.MainText().size() >= 2;
    State.Merge = Doc.WordsCanMerge(first, last);
    State.Bookmark = word.NamedRange().Name;
    // The first paragraph seeds the style and the border width; a later paragraph that differs
    // resets them to -1 and 0, so styles 3, 3, 5 give -1.
    bool firstPar = true;
    for (int key : Doc.GetParKeyWords(first, last)) {
        const int id = Doc.Word(key)->ParStyleID();
        const TQVParStyle& style = Doc.GetWordParStyle(key);
        // A paragraph's width is its thickest border, and BorderDown turns on when any paragraph
        // has a border at all.
        const int widths[] = {style.BorderTopThickness, style.BorderBottomThickness,
                              style.BorderLeftThickness, style.BorderRightThickness};
        int width = 0;
        for (int w : widths)
            width = std::max(width, w);
        State.BorderDown = State.BorderDown || width > 0;
        if (firstPar) {
            State.ParStyleID = id;
            State.BorderWidth = width;
            firstPar = false;
        } else {
            if (id != State.ParStyleID)
                State.ParStyleID = -1;
            if (width != State.BorderWidth)
                State.BorderWidth = 0;
        }
    }
    // Clamped to the same 0..6 range that UpdateParStyle keeps.
    State.BorderWidth = std::clamp(State.BorderWidth, 0, 6);
}

// The paragraph values of the ribbon's boxes: the first selected paragraph's, each emptied when
// another selected paragraph differs.
void ParagraphBoxes(const TQVDocument& Doc, TRibbonState& State)
{
    if (!Doc.SelIsValid())
        return;
    const std::pair<std::optional<float> TRibbonState::*, float TQVParStyle::*> boxes[] = {
        {&TRibbonState::IndentLeft, &TQVParStyle::IndentLeft},
        {&TRibbonState::IndentRight, &TQVParStyle::IndentRight},
        {&TRibbonState::IndentFirst, &TQVParStyle::IndentFirst},
        {&TRibbonState::SpaceAbove, &TQVParStyle::SpaceAbove},
        {&TRibbonState::SpaceBelow, &TQVParStyle::SpaceBelow},
        {&TRibbonState::LineSpacing, &TQVParStyle::LineSpacing}};
    const TQVParKeyWords keys = Doc.GetParKeyWords(Doc.SelStart(), Doc.GetSelEnd());
    if (keys.empty())
        return;
    for (const auto& [box, field] : boxes) {
        const float first = Doc.GetWordParStyle(keys.front()).*field;
        // A box is set only when every selected paragraph has the first paragraph's value;
        // otherwise it stays empty.
        const bool same = std::all_of(keys.begin(), keys.end(),
                                      [&](int key) { return Doc.GetWordParStyle(key).*field == first; });
        if (same)
            State.*box = first;
    }
}

void LayoutState(const TQVDocument& Doc, TRibbonState& State)
{
    const TQVPageLayout& page = Doc.PageLayout();
    State.MarginTop = page.MarginTop;
    State.MarginBottom = page.MarginBottom;
    State.MarginLeft = page.MarginLeft;
    State.MarginRight = page.MarginRight;
    State.LinksAutoRefresh = Doc.fAutoRefreshLinks;
    State.LinksExport = Doc.fExportLinks;
    State.LinksBold = Doc.fReferencesBold;
    State.LinksItalic = Doc.fReferencesItalic;
    ParagraphBoxes(Doc, State);
    // The note controls are filled only for a one-word selection; otherwise they keep
    // TRibbonState's defaults.
    if (!Doc.SelIsValid() || Doc.SelWordCount() != 1)
        return;
    State.NotesEnabled = true;
    const TQVParType type = Doc.GetWordParStyle(Doc.SelStart()).ParType;
    State.FootnoteText = type == cptFootnote;
    State.ParagraphNote = type == cptParagraphNote;
    State.FootnoteSourceEnabled = type == cptMainText;
    State.FootnoteSource = Doc.Word(Doc.SelStart())->FootnoteSource();
}

void ViewState(const TQVDocument& Doc, bool PrintView, TRibbonState& State)
{
    // The zoom buttons turn off once the zoom reaches kMaxZoom or kMinZoom.
    State.ZoomIn = Doc.PreviewZoom() < kMaxZoom;
    State.ZoomOut = Doc.PreviewZoom() > kMinZoom;
    State.PrintViewOnly = PrintView;
    const bool chars = Doc.MainLanguage() != 0;
    const bool scheme = Doc.MainRomanization() != 0;
    const bool defs = Doc.DefLanguageCount() > 0;
    // A value of 0 means no character set or no scheme; three lines need characters, a scheme and
    // a definition language, while two lines need characters plus either of the others.
    State.ThreeLine = chars && scheme && defs;
    State.TwoLine = chars && (scheme || defs);
}

} // namespace

QString DocumentWordsStatus(int WordCount, int VisibleRows, bool ShowVisibleRows, const QLocale& Locale)
{
    QString text = u"Document words: "_s + Count(WordCount, Locale);
    // The row count is appended only when asked for and different from the word count: 1200 words
    // and 35 rows give "Document words: 1,200; Visible grid rows: 35" in an English locale.
    if (ShowVisibleRows && VisibleRows != WordCount)
        text += u"; Visible grid rows: "_s + Count(VisibleRows, Locale);
    return text;
}

QString CheckedWordsStatus(int CheckedCount, int WordCount, const QLocale& Locale)
{
    // Reports whichever count is smaller: with 10 words and 6 checked, 12 > 10 gives "Unchecked
    // words: 4"; with 5 checked, 10 is not greater than 10, giving "Checked words: 5".
    if (CheckedCount * 2 > WordCount)
        return u"Unchecked words: "_s + Count(WordCount - CheckedCount, Locale);
    return u"Checked words: "_s + Count(CheckedCount, Locale);
}

int CheckedWordCount(const TQVDocument& Doc)
{
    int checked = 0;
    // Visits every word, so the cost grows with the document's length.
    for (int i = 0; i < Doc.WordCount(); ++i)
        checked += Doc.Word(i)->ContentChecked() ? 1 : 0;
    return checked;
}

TRibbonState RibbonState(const TQVDocument& Doc, bool PrintView)
{
    TRibbonState state;
    HomeState(Doc, state);
    LayoutState(Doc, state);
    ViewState(Doc, PrintView, state);
    return state;
}

} // namespace qv
