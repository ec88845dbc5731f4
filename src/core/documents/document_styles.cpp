// The paragraph styles of a document and the per-paragraph custom variants of them.

#include "core/documents/qv_document.h"
#include "core/settings/colors.h"

#include <algorithm>
#include <set>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// At most 999 styles can exist, and CreateNewParStyle cuts new names to 30 characters.
constexpr int kMaxParStyles = 999;
constexpr int kMaxStyleNameLength = 30;

// A preset row for one default style; a size of 0 keeps the document's own font size for that
// kind.
struct TDefaultStyle {
    const char16_t* Name;
    TQVParAlignment Alignment;
    TQVParType Type;
    bool KeepWithNext;
    bool KeepLinesTogether;
    int Caps;       // DefaultCaps and DefaultFontStyle
    float Sizes[4]; // simplified, traditional, romanization, definition; 0: the document's
};

// The order matters: CreateDefaultParStyles sets extra fields on index 7 (Indent) and 8 (Caption)
// by position, and index 0 is the fallback style.
constexpr TDefaultStyle kDefaultStyles[] = {
    {u"Normal", cpaJustified, cptMainText, false, false, 0, {0, 0, 0, 0}},
    {u"Heading 1", cpaCenter, cptMainText, true, true, 1, {28, 28, 20, 16}},
    {u"Heading 2", cpaCenter, cptMainText, true, true, 1, {21, 21, 15, 12}},
    {u"Subheading 1", cpaCenter, cptMainText, true, true, 1, {17.5f, 17.5f, 12.5f, 10}},
    {u"Subheading 2", cpaLeft, cptMainText, true, true, 1, {15.4f, 15.4f, 11, 8.8f}},
    {u"Paranote 1", cpaJustified, cptParagraphNote, true, false, 0, {12.6f, 12.6f, 9, 7.2f}},
    {u"Footnote 1", cpaJustified, cptFootnote, true, false, 0, {11.2f, 11.2f, 8, 6.4f}},
    {u"Indent", cpaJustified, cptMainText, false, false, 0, {0, 0, 0, 0}},
    {u"Caption", cpaJustified, cptMainText, false, true, 0, {11.2f, 11.2f, 8, 6.4f}},
};

} // namespace

void TQVDocument::CreateDefaultParStyles()
{
    FParStyles.clear();
    for (const TDefaultStyle& preset : kDefaultStyles) {
        TQVParStyle style;
        style.Initialize();
        style.StyleName = QString::fromUtf16(preset.Name);
        style.DefParFontsSimp = DefaultFonts[0];
        style.DefParFontsTrad = DefaultFonts[1];
        style.DefParFontsRom = DefaultFonts[2];
        style.DefParFontsDef = DefaultFonts[3];
        style.SpaceBelow = 12;
        style.LineSpacing = 1;
        style.Alignment = preset.Alignment;
        style.ParType = preset.Type;
        style.KeepWithNext = preset.KeepWithNext;
        style.KeepLinesTogether = preset.KeepLinesTogether;
        style.DefaultCaps = std::uint8_t(preset.Caps);
        // One preset value feeds both fields. SetWordParStyleID reads a font style of 1 as bold
        // and 2 as italic.
        style.DefaultFontStyle = preset.Caps;
        TQVFontArray* kinds[] = {&style.DefParFontsSimp, &style.DefParFontsTrad, &style.DefParFontsRom,
                                 &style.DefParFontsDef};
        // Each preset size is applied to every font of its kind.
        for (int kind = 0; kind < 4; ++kind) {
            for (TQVFont& font : *kinds[kind]) {
                if (preset.Sizes[kind] > 0)
                    font.Size = preset.Sizes[kind];
            }
        }
        FParStyles.push_back(style);
    }
    FParStyles[7].IndentLeft = FParStyles[7].IndentRight = 24;
    TQVParStyle& caption = FParStyles[8];
    caption.BorderTopThickness = caption.BorderBottomThickness = 1;
    caption.BorderLeftThickness = caption.BorderRightThickness = 1;
    caption.BorderSpaceFromText = 4.0f;
    caption.BorderColor = NameToColor(u"Gray_50%");
    caption.IndentLeft = caption.IndentRight = 8;
}

const TQVParStyle& TQVDocument::GetParStyle(int ParStyleID) const
{
    // An out-of-range ID falls back to style 0, so callers always get a style.
    if (ParStyleID < 0 || ParStyleID >= ParagraphStyleCount())
        ParStyleID = 0;
    return FParStyles[std::size_t(ParStyleID)];
}

TQVParStyle& TQVDocument::EditParStyle(int ParStyleID)
{
    // Because of the same fallback, editing an invalid ID edits style 0.
    return const_cast<TQVParStyle&>(GetParStyle(ParStyleID));
}

const TQVParStyle& TQVDocument::GetCustomParStyle(int CustParStyleID) const
{
    return IsValidCustomStyle(CustParStyleID) ? FCustomParStyles[std::size_t(CustParStyleID)]
                                              : GetParStyle(0);
}

const TQVParStyle& TQVDocument::GetWordParStyle(int WordID) const
{
    const TQVWord* word = Word(WordID);
    if (!word)
        return GetParStyle(0);
    // A valid custom style takes priority over the word's paragraph style.
    return IsValidCustomStyle(word->CustomParStyleID()) ? GetCustomParStyle(word->CustomParStyleID())
                                                        : GetParStyle(word->ParStyleID());
}

int TQVDocument::GetParStyleID(const QString& StyleName) const
{
    for (int i = 0; i < ParagraphStyleCount(); ++i) {
        // Names are compared case-insensitively, so "normal" finds "Normal".
        if (FParStyles[std::size_t(i)].StyleName.compare(StyleName, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString TQVDocument::GetNewStyleName() const
{
    // Returns the first unused "Style n" for n from 1 to 1000, or an empty string when all of them
    // are taken.
    for (int n = 1; n <= 1000; ++n) {
        const QString name = u"Style "_s + QString::number(n);
        if (GetParStyleID(name) < 0)
            return name;
    }
    return {};
}

int TQVDocument::CreateNewParStyle(const QString& NewStyleName, int CopyStyleID)
{
    // The name is cut to 30 characters before the uniqueness check. The result is the new index,
    // or -1. An invalid CopyStyleID copies style 0.
    const QString name = NewStyleName.left(kMaxStyleNameLength);
    if (ParagraphStyleCount() >= kMaxParStyles || name.isEmpty() || GetParStyleID(name) >= 0)
        return -1;
    TQVParStyle style = GetParStyle(CopyStyleID);
    style.StyleName = name;
    FParStyles.push_back(style);
    FSaved = false;
    return ParagraphStyleCount() - 1;
}

bool TQVDocument::DeleteParStyle(int ParStyleID)
{
    // At least one style must remain. Words on the deleted style fall back to 0 and higher IDs
    // move down. Example: after deleting 3, a word on 5 goes to 4 and a word on 3 goes to 0.
    if (ParagraphStyleCount() < 2 || ParStyleID < 0 || ParStyleID >= ParagraphStyleCount())
        return false;
    FParStyles.erase(FParStyles.begin() + ParStyleID);
    for (int i = 0; i < WordCount(); ++i) {
        TQVWord* word = Word(i);
        const int style = word->RawParStyleID();
        if (style == ParStyleID)
            word->SetParStyleIDOnly(0);
        else if (style > ParStyleID)
            word->SetParStyleIDOnly(style - 1);
    }
    FSaved = false;
    FNeedsRecalc = true;
    return true;
}

void TQVDocument::MakeDefaultParStyle(int ParStyleID)
{
    if (ParStyleID <= 0 || ParStyleID >= ParagraphStyleCount())
        return;
    // The two styles swap places and so do the words' references to them, so every word keeps the
    // style it showed before.
    std::swap(FParStyles[0], FParStyles[std::size_t(ParStyleID)]);
    for (int i = 0; i < WordCount(); ++i) {
        TQVWord* word = Word(i);
        if (word->RawParStyleID() == 0)
            word->SetParStyleIDOnly(ParStyleID);
        else if (word->RawParStyleID() == ParStyleID)
            word->SetParStyleIDOnly(0);
    }
    FSaved = false;
    FNeedsRecalc = true;
}

void TQVDocument::SetWordParStyleID(int FirstWordID, int LastWordID, int ParStyleID, int CustomStyleID,
                                    bool ApplyDefaults)
{
    if (!FWords.IsValidIndex(FirstWordID) || ParStyleID < 0 || ParStyleID >= ParagraphStyleCount())
        return;
    // An invalid LastWordID means only FirstWordID. The range is then widened to whole paragraphs.
    LastWordID = FWords.IsValidIndex(LastWordID) ? std::max(LastWordID, FirstWordID) : FirstWordID;
    const int first = ParagraphStartOf(FirstWordID);
    const int last = GetParKeyWord(LastWordID);
    for (int i = first; i <= last; ++i) {
        TQVWord* word = Word(i);
        word->SetParStyleIDOnly(ParStyleID);
        word->SetCustomParStyleID(IsValidCustomStyle(CustomStyleID) ? CustomStyleID : -1);
        // Applying defaults resets bold, italic, size and caps from the style the word now
        // resolves to, which is the custom style when one is valid.
        if (ApplyDefaults) {
            const TQVParStyle& style = GetWordParStyle(i);
            word->SetBold(style.DefaultFontStyle == 1);
            word->SetItalic(style.DefaultFontStyle == 2);
            word->SetFontSizePercent(100);
            word->SetCapitalization(style.DefaultCaps);
        }
        word->FlagRecalc(false);
    }
    FSaved = false;
    FNeedsRecalc = true;
}

int TQVDocument::AddCustomParStyle(const TQVParStyle& Style)
{
    // Each call appends a new entry, even for an identical style, and returns its index.
    FCustomParStyles.push_back(Style);
    return CustomParStyleCount() - 1;
}

int TQVDocument::ForceCustomParStyle(int WordID)
{
    // This makes sure the paragraph's closing word has its own custom style, copied from its
    // paragraph style when it has none, and spreads it over the paragraph.
    const int key = GetParKeyWord(WordID);
    if (key < 0)
        return -1;
    int custom = Word(key)->CustomParStyleID();
    if (!IsValidCustomStyle(custom))
        custom = AddCustomParStyle(GetParStyle(Word(key)->ParStyleID()));
    Word(key)->SetCustomParStyleID(custom);
    RefreshWordPars(key, key);
    return custom;
}

void TQVDocument::UpdateParStyles()
{
    if (WordCount() == 0)
        return;
    // Each paragraph owns its custom style: a second user gets a copy.
    std::set<int> used;
    for (int i = 0; i < WordCount(); ++i) {
        TQVWord* word = Word(i);
        const int custom = word->CustomParStyleID();
        // Only closing words, plus the last word, are checked; their custom IDs decide what each
        // paragraph owns.
        if (!word->EndParagraph() && i < WordCount() - 1)
            continue;
        if (IsValidCustomStyle(custom) && !used.insert(custom).second)
            word->SetCustomParStyleID(AddCustomParStyle(FCustomParStyles[std::size_t(custom)]));
    }
    // With the last word forced to close a paragraph, the backward pass meets a closing word
    // before any other word, so `closing` is set whenever it is read.
    Word(WordCount() - 1)->SetEndParagraph(true);
    const TQVWord* closing = nullptr;
    for (int i = WordCount() - 1; i >= 0; --i) {
        TQVWord* word = Word(i);
        if (word->EndParagraph()) {
            // An out-of-range style ID on a closing word is reset to 0.
            if (word->RawParStyleID() < 0 || word->RawParStyleID() >= ParagraphStyleCount())
                word->SetParStyleIDOnly(0);
            closing = word;
            continue;
        }
        word->SetParStyleIDOnly(closing->RawParStyleID());
        word->SetCustomParStyleID(closing->CustomParStyleID());
    }
}

void TQVDocument::ApplyParBorders(int WordID, int Top, int Bottom, int Left, int Right, float SpaceFromText,
                                  TColor Color)
{
    // Borders always go on the paragraph's own custom style, which is created if it is missing.
    const int custom = ForceCustomParStyle(WordID);
    if (!IsValidCustomStyle(custom))
        return;
    TQVParStyle& style = FCustomParStyles[std::size_t(custom)];
    const std::pair<int, std::int32_t*> widths[] = {{Top, &style.BorderTopThickness},
                                                    {Bottom, &style.BorderBottomThickness},
                                                    {Left, &style.BorderLeftThickness},
                                                    {Right, &style.BorderRightThickness}};
    // Negative widths, a space of -1 or less, and kColorNone each leave their field unchanged.
    // Example: Top 2 with Bottom -1 changes only the top border.
    for (const auto& [width, field] : widths) {
        if (width >= 0)
            *field = width;
    }
    if (SpaceFromText > -1)
        style.BorderSpaceFromText = SpaceFromText;
    if (Color != kColorNone)
        style.BorderColor = Color;
    FSaved = false;
    FNeedsRecalc = true;
}

} // namespace qv
