// The entry editor's fields: opening a word, deriving forms and readings from the typed characters.

#include "core/entry_editor/entry_edit_model.h"

#include "core/char_lookup/char_candidates.h"
#include "core/dictionary/dictionary.h"
#include "core/rom_parser/rom_parser.h"
#include "core/romanization/rom_scheme.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// Builds a populated reading for one position. The reading ID and fallback character are new, but
// the separator after the syllable and the initial capital are carried over from `previous`, so
// retyping the characters keeps the user's separators and capitals at each position.
TRomDef ReadingDef(quint16 romID, quint16 character, const TRomDef& previous)
{
    TRomDef def;
    def.RomID = romID;
    def.FallbackChar = character;
    def.Suffix = previous.Suffix;
    def.InitialCap = previous.InitialCap;
    def.IsPopulated = true;
    return def;
}

// The first candidate, or the character itself when there is none.
quint16 FirstOr(const TCandList& list, quint16 character)
{
    return list.First() != 0 ? list.First() : character;
}

} // namespace

// A Cantonese scheme wins whatever the character set. Traditional Mandarin needs both a Mandarin
// scheme and `charSet` 2, so `charSet` 2 with an unrecognised scheme still gives the simplified
// view.
TEntryView EntryViewFor(int charSet, int romScheme)
{
    if (IsCantRomScheme(romScheme))
        return evCantonese;
    if (IsMandRomScheme(romScheme) && charSet == 2)
        return evMandarinTraditional;
    return evMandarinSimplified;
}

TEntryEditModel::TEntryEditModel(const TdmCharData& data, TDictionary& dict) : fData(data), fDict(dict) {}

QString TEntryEditModel::CharsText(const TChinCharInfo& info)
{
    QString text;
    for (const quint16 code : info.SelectedChars) {
        if (code == 0)
            break;
        text += QChar(code);
    }
    return text;
}

void TEntryEditModel::Clear()
{
    fSimpInfo = {};
    fTradInfo = {};
    fMandInfo = {};
    fCantInfo = {};
    fCharCount = 0;
}

void TEntryEditModel::Open(int wordID, int pasteFromWordID, const QString& chinText, const QString& romText,
                           TEntryView view)
{
    fView = view;
    Clear();
    fSavedWordID = -1;
    // The rank counter for added definitions starts at this count; AddDefinition increments it
    // before each use.
    fEditDefsCount = fDict.GetDefCount(0);
    // A positive ID that the dictionary no longer reports as valid opens as a new word, so Save
    // writes a new record rather than overwriting.
    const bool existing = wordID > 0 && fDict.GetChinWordIsValid(wordID);
    fCurrentWordID = existing ? wordID : -1;
    fSegSetByUser = false;
    fVerbalSuffix = false;
    if (existing) {
        const int segSpec = fDict.GetCWSegSpec(wordID);
        const int segFreq = fDict.GetCWSegFreq(wordID);
        // An explicit segmentation spec (below or above) takes precedence over the frequency. Only
        // when neither spec is set does the frequency choose Rare, Often or VeryOften, and
        // anything else gives Normal.
        fSeg = segSpec == SegSpecBelow    ? TSegChoice::Never
               : segSpec == SegSpecAbove  ? TSegChoice::Always
               : segFreq == SegFreqBelow  ? TSegChoice::Rare
               : segFreq == SegFreqAbove2 ? TSegChoice::Often
               : segFreq == SegFreqAbove1 ? TSegChoice::VeryOften
                                          : TSegChoice::Normal;
        fVerbalSuffix = segSpec == SegSpecSuffix;
        fWordFlags = fDict.GetCWFlags(wordID);
        // fView is already set, so EditsTraditional picks which stored text is typed and which is
        // derived.
        FillFromStored(wordID);
        SetLevel(fDict.GetCWLevel(wordID));
        fFrequency = QString::number(fDict.GetCWFreq(wordID));
    } else {
        fSeg = TSegChoice::Normal;
        fWordFlags = 0;
        fLevel = 0;
        fFrequency = u"0"_s;
        (void)SetEditableText(chinText);
        TRomDefArray defs;
        const int scheme = fView == evCantonese ? RomSchemeYaleDigits : RomSchemePinyinDigits;
        (void)ParseStoredRomToDefs(fData, romText, defs, scheme, fCharCount);
        // Only the leading reading of the view is applied. SetCantDefs re-derives Mandarin and
        // simplified only in the Cantonese view, and SetMandDefs re-derives the other form and
        // Cantonese.
        if (defs[0].IsPopulated && fView == evCantonese)
            SetCantDefs(defs);
        else if (defs[0].IsPopulated)
            SetMandDefs(defs);
    }
    // This runs after fCurrentWordID is settled, so a new word (-1) gets only the pasted
    // definitions.
    fDefs.Build(fDict, fDict.LanguageList, fCurrentWordID, pasteFromWordID);
    const int first = fDefs.FirstLanguageRow();
    // When the first language has no definitions, one empty definition is added so the grid has a
    // row to type into.
    if (first >= 0 && fDefs.LanguageDefCount(fDefs.Row(first).Language) == 0)
        AddDefinition(first);
}

void TEntryEditModel::FillFromStored(int wordID)
{
    const QString simp = fDict.GetCWSimp(wordID);
    const QString trad = fDict.GetCWTrad(wordID);
    (void)SetEditableText(EditsTraditional() ? trad : simp);
    (void)ParseStoredRomToDefs(fData, fDict.GetCWMandRaw(wordID), fMandInfo.RomDefs, RomSchemePinyinDigits,
                               0);
    (void)ParseStoredRomToDefs(fData, fDict.GetCWCantRaw(wordID), fCantInfo.RomDefs, RomSchemeYaleDigits, 0);
    // The guessed forms of the untyped set are replaced by the stored text, position by position.
    // Where the stored text is shorter than fCharCount, the remaining positions keep their derived
    // forms.
    TChinCharInfo& other = EditsTraditional() ? fSimpInfo : fTradInfo;
    const QString& stored = EditsTraditional() ? simp : trad;
    for (int i = 0; i < fCharCount && i < stored.size(); ++i)
        other.SelectedChars[std::size_t(i)] = stored[i].unicode();
}

bool TEntryEditModel::SetEditableText(const QString& text, QString* message)
{
    // Any surrogate half rejects the whole text before Clear runs, so on failure every field keeps
    // its previous state.
    for (const QChar ch : text) {
        if (ch.isSurrogate()) {
            if (message != nullptr)
                *message =
                    u"Characters outside the Basic Multilingual Plane cannot be stored in the dictionary."_s;
            return false;
        }
    }
    // Longer texts are cut to the first MaxWordChars characters without an error.
    Derive(QStringView(text).left(MaxWordChars));
    return true;
}

void TEntryEditModel::Derive(QStringView text)
{
    // Copies are taken before Clear so that ReadingDef can carry each position's separator and
    // capital into the new readings.
    const TRomInfo oldMand = fMandInfo;
    const TRomInfo oldCant = fCantInfo;
    Clear();
    fCharCount = int(text.size());
    TChinCharInfo& own = EditsTraditional() ? fTradInfo : fSimpInfo;
    for (int i = 0; i < fCharCount; ++i) {
        const auto p = std::size_t(i);
        own.SelectedChars[p] = text[i].unicode();
        own.Candidates[p].Add(text[i].unicode());
        // The typed set's candidates hold exactly the typed character.
        own.Candidates[p].Count = 1;
        // Placeholder readings with ID 0 are seeded first, so the Derive steps can read the
        // previous suffix and capital from their own RomDefs[p].
        fMandInfo.RomDefs[p] = ReadingDef(0, text[i].unicode(), oldMand.RomDefs[p]);
        fCantInfo.RomDefs[p] = ReadingDef(0, text[i].unicode(), oldCant.RomDefs[p]);
        // Order matters here. In the Cantonese view, Cantonese is read from the typed traditional
        // form and its ID hints Mandarin, which then picks the simplified form. In the other
        // views, Mandarin comes first; the other form follows, which in the simplified view
        // supplies the traditional character that DeriveCantonese reads; Cantonese comes last,
        // with the Mandarin hint.
        if (fView == evCantonese) {
            DeriveCantonese(i);
            DeriveMandarin(i, fCantInfo.RomDefs[p].RomID);
            DeriveOtherForm(i);
        } else {
            DeriveMandarin(i, 0);
            DeriveOtherForm(i);
            DeriveCantonese(i);
        }
    }
    // The leading reading's separators are copied into the other reading, and both syllable counts
    // become fCharCount.
    if (fView == evCantonese)
        CopySeparators(fCantInfo, fMandInfo);
    else
        CopySeparators(fMandInfo, fCantInfo);
}

// The Mandarin readings of position i from the typed character (traditional in views 1 and 2),
// with a Cantonese reading as hint in view 2.
void TEntryEditModel::DeriveMandarin(int i, quint16 cantHint)
{
    const auto p = std::size_t(i);
    const quint16 ch = (EditsTraditional() ? fTradInfo : fSimpInfo).SelectedChars[p];
    TCandList& list = fMandInfo.Candidates[p];
    list = {};
    // The flag tells the lookup whether this is the word's last character. The first candidate
    // becomes the reading.
    GetMandRomCandidates(fData, ch, EditsTraditional(), i == fCharCount - 1, list, cantHint);
    fMandInfo.RomDefs[p] = ReadingDef(list.First(), ch, fMandInfo.RomDefs[p]);
}

// The form of position i in the set that is not typed, for its Mandarin reading.
void TEntryEditModel::DeriveOtherForm(int i)
{
    const auto p = std::size_t(i);
    // The derived form depends on the Mandarin reading, so a character whose readings map to
    // different forms gets the one that matches.
    const quint16 romID = fMandInfo.RomDefs[p].RomID;
    if (EditsTraditional()) {
        const quint16 trad = fTradInfo.SelectedChars[p];
        TCandList& list = fSimpInfo.Candidates[p];
        list = {};
        list.Count = GetSimpForms(fData, trad, romID, list);
        // With no candidate, the typed character itself stands in for the other form.
        fSimpInfo.SelectedChars[p] = FirstOr(list, trad);
    } else {
        const quint16 simp = fSimpInfo.SelectedChars[p];
        TCandList& list = fTradInfo.Candidates[p];
        list = {};
        list.Count = GetTradForms(fData, simp, romID, list);
        fTradInfo.SelectedChars[p] = FirstOr(list, simp);
    }
}

// The Cantonese readings of position i from its traditional form, with the Mandarin reading as
// hint except in view 2, where Cantonese leads.
void TEntryEditModel::DeriveCantonese(int i)
{
    const auto p = std::size_t(i);
    const quint16 trad = fTradInfo.SelectedChars[p];
    TCandList& list = fCantInfo.Candidates[p];
    list = {};
    // In the Cantonese view the hint is 0, because Cantonese leads and Mandarin is derived from it
    // afterwards.
    const quint16 hint = fView == evCantonese ? quint16(0) : fMandInfo.RomDefs[p].RomID;
    list.Count = GetCantRomCandidates(fData, trad, list, hint);
    fCantInfo.RomDefs[p] = ReadingDef(list.First(), trad, fCantInfo.RomDefs[p]);
}

void TEntryEditModel::CopySeparators(TRomInfo& from, TRomInfo& to) const
{
    // Only the suffixes of the first fCharCount positions are copied; capitals are not.
    for (int i = 0; i < fCharCount; ++i)
        to.RomDefs[std::size_t(i)].Suffix = from.RomDefs[std::size_t(i)].Suffix;
    from.SyllableCount = to.SyllableCount = fCharCount;
}

void TEntryEditModel::SetOtherChars(const TCharArray& chars)
{
    TChinCharInfo& other = EditsTraditional() ? fSimpInfo : fTradInfo;
    // A zero code leaves its position unchanged. The readings are not derived again.
    for (int i = 0; i < fCharCount; ++i) {
        if (chars[std::size_t(i)] != 0)
            other.SelectedChars[std::size_t(i)] = chars[std::size_t(i)];
    }
}

void TEntryEditModel::SetMandDefs(const TRomDefArray& defs)
{
    // The whole array is copied, including positions past the word, which keep their own
    // IsPopulated. Positions inside the word are forced to populated so that ReadingCount covers
    // them.
    for (int i = 0; i < MaxWordChars; ++i) {
        TRomDef& def = fMandInfo.RomDefs[std::size_t(i)];
        def = defs[std::size_t(i)];
        if (i < fCharCount)
            def.IsPopulated = true;
    }
    for (int i = 0; i < fCharCount; ++i) {
        // In the Cantonese view, Cantonese leads and is not re-derived from an edited Mandarin
        // reading; only the other form follows.
        DeriveOtherForm(i);
        if (fView != evCantonese)
            DeriveCantonese(i);
    }
    if (fView != evCantonese)
        CopySeparators(fMandInfo, fCantInfo);
}

void TEntryEditModel::SetCantDefs(const TRomDefArray& defs)
{
    for (int i = 0; i < MaxWordChars; ++i) {
        fCantInfo.RomDefs[std::size_t(i)] = defs[std::size_t(i)];
        if (i < fCharCount)
            fCantInfo.RomDefs[std::size_t(i)].IsPopulated = true;
    }
    // Outside the Cantonese view, an edited Cantonese reading changes nothing else.
    if (fView != evCantonese)
        return;
    for (int i = 0; i < fCharCount; ++i) {
        DeriveMandarin(i, fCantInfo.RomDefs[std::size_t(i)].RomID);
        DeriveOtherForm(i);
    }
    CopySeparators(fCantInfo, fMandInfo);
}

int TEntryEditModel::ReadingCount(const TRomInfo& info) const
{
    int count = 0;
    // Counts only the leading populated readings. For example, with positions 0, 1 and 3 populated
    // the count is 2.
    while (count < MaxWordChars && info.RomDefs[std::size_t(count)].IsPopulated)
        ++count;
    return count;
}

QString TEntryEditModel::MandarinRawText() const
{
    // Normalisation works on a copy, so the held readings keep their separators as edited.
    TRomDefArray defs = fMandInfo.RomDefs;
    NormalizeRomSeparators(defs, ReadingCount(fMandInfo));
    return RomDefsToStored(fData, defs, RomSchemePinyinDigits);
}

QString TEntryEditModel::CantoneseRawText() const
{
    TRomDefArray defs = fCantInfo.RomDefs;
    NormalizeRomSeparators(defs, ReadingCount(fCantInfo));
    return RomDefsToStored(fData, defs, RomSchemeYaleDigits);
}

QString TEntryEditModel::MandarinDisplay() const
{
    return RomDefsToDisplay(fData, fMandInfo.RomDefs, fMandScheme, ReadingCount(fMandInfo));
}

QString TEntryEditModel::CantoneseDisplay() const
{
    return RomDefsToDisplay(fData, fCantInfo.RomDefs, fCantScheme, ReadingCount(fCantInfo));
}

void TEntryEditModel::ToggleInitialCapital()
{
    // The new state comes from the Mandarin first syllable and is forced onto both readings, which
    // aligns them if they differed.
    const bool on = !fMandInfo.RomDefs[0].InitialCap;
    fMandInfo.RomDefs[0].InitialCap = on;
    fCantInfo.RomDefs[0].InitialCap = on;
}

void TEntryEditModel::ToggleSeparator(int caret, char16_t separator)
{
    if (fCharCount < 2)
        return;
    int position = caret;
    // A two-character word has one gap, after syllable 0. A caret at either end falls back to the
    // middle: with 5 characters, position 2 puts the separator after syllable 1.
    if (fCharCount == 2)
        position = 1;
    else if (caret <= 0 || caret >= fCharCount)
        position = fCharCount / 2;
    const auto p = std::size_t(position - 1);
    // Whether to remove is decided by the Mandarin reading alone, and the result is applied to
    // both readings.
    const bool remove = fMandInfo.RomDefs[p].Suffix == separator;
    for (TRomInfo* info : {&fMandInfo, &fCantInfo}) {
        info->RomDefs[p].Suffix = remove ? quint16(0) : quint16(separator);
        // Adding a separator in a capitalised reading also capitalises the next syllable. Removing
        // the separator leaves that capital in place.
        if (!remove && info->RomDefs[0].InitialCap)
            info->RomDefs[p + 1].InitialCap = true;
    }
}

} // namespace qv
