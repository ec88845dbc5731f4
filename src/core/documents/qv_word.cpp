/*
 * Stores and edits one document word: construction and cloning, resetting its fields, and the
 * setters that write fData and then report to the owning document. Most setters end in Changed,
 * which marks the word for recalculation, passes that flag to the document reached through the
 * parent list, and marks the document unsaved. The checked, locked and footnote-start setters only
 * mark the document unsaved. Which character field is main or sub, and which reading field a
 * romanization scheme writes, is read from the document on each call. Without a document, set 1 is
 * main, set 0 is sub and both schemes are 0. Many setters go through Assign, so an unchanged value
 * raises no flags.
 */
#include "core/documents/qv_word.h"

#include "core/documents/qv_document.h"
#include "core/romanization/rom_scheme.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qv {

TQVWord::TQVWord(TQVWordList* wordList, const TQVWord* cloneWord) : FParentList(wordList)
{
    // Runs with InsertedWord false, so capitalization and override fonts are reset too; fields
    // ClearData leaves alone keep the TQVWordData defaults.
    ClearData(true, false);
    fData.FCustomParStyleid = -1;
    if (cloneWord) {
        fData = cloneWord->fData;
        // A clone copies only the persisted data and the bookmark; sizes, known flags, the char
        // number and ruby text keep their fresh values.
        fNamedRange = cloneWord->fNamedRange;
    }
    FlagRecalc(true);
}

TQVDocument* TQVWord::Doc() const
{
    return FParentList ? FParentList->ParentDoc() : nullptr;
}

// The readings, definitions, dictionary links, marks and IDs are always cleared; bold, italic,
// font size, paragraph style and alternative texts are not touched.
void TQVWord::ClearData(bool ClearMainData, bool InsertedWord)
{
    if (ClearMainData || InsertedWord) {
        fData.FLeadPunct.clear();
        fData.FSimpChinese.clear();
        fData.FTradChinese.clear();
        fData.FTrailPunct.clear();
    } else if (MainSet() == 1) {
        fData.FTradChinese.clear();
    } else {
        fData.FSimpChinese.clear();
    }
    fData.FMandarin.clear();
    fData.FCantonese.clear();
    fData.FDefs.Clear();
    fData.FMainDictID = -1;
    fData.FSuffixDictID = -1;
    fData.FSuffixLen = 0;
    fData.FInsertTabs = 0;
    fData.FInsertLF = false;
    fData.FInsertStop = false;
    fData.FInsertPageBreak = false;
    fData.FEndParagraph = false;
    fData.FSegmented = false;
    fData.FNoSpaceAfter = false;
    fData.FKeepWithNextWd = false;
    fData.FIsReference = false;
    FReqCheckYiBuTones = true;
    FRubyText.Reset();
    FRubyTextInitCap = false;
    fData.FSectionID = -1;
    fData.FChapterID = -1;
    fData.FItemID = -1;
    fData.FContentLocked = false;
    // An inserted word keeps its capitalization and override fonts.
    if (!InsertedWord) {
        fData.FCapitalization = 0;
        fData.FOverrideFonts.Reset();
    }
}

void TQVWord::ClearAllDefs()
{
    fData.FDefs.Clear();
}

void TQVWord::FlagRecalc(bool SetParentFlag)
{
    FNeedsRecalc = true;
    // The word's own flag is always set; the document's is set only when asked and when the list
    // has a document.
    if (SetParentFlag) {
        if (TQVDocument* doc = Doc())
            doc->SetNeedsRecalc(true);
    }
}

void TQVWord::FlagDocUnsaved()
{
    if (TQVDocument* doc = Doc())
        doc->SetSaved(false);
}

void TQVWord::FlagLinksChanged()
{
    if (TQVDocument* doc = Doc())
        doc->SetLinksHaveChanged(true);
}

void TQVWord::Changed()
{
    FlagRecalc(true);
    FlagDocUnsaved();
}

int TQVWord::MainSet() const
{
    const TQVDocument* doc = Doc();
    return doc ? doc->MainLanguage() : 1;
}

int TQVWord::SubSet() const
{
    const TQVDocument* doc = Doc();
    return doc ? doc->SubLanguage() : 0;
}

int TQVWord::MainScheme() const
{
    const TQVDocument* doc = Doc();
    return doc ? doc->MainRomanization() : 0;
}

int TQVWord::SubScheme() const
{
    const TQVDocument* doc = Doc();
    return doc ? doc->SubRomanization() : 0;
}

namespace {

// Assigns and reports whether the value changed.
template <class T> bool Assign(T& field, const T& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace

// Unlike most setters, these four text setters signal Changed even when the value is unchanged.
void TQVWord::SetSimpChinese(const QString& Value)
{
    fData.FSimpChinese = Value;
    Changed();
}

void TQVWord::SetTradChinese(const QString& Value)
{
    fData.FTradChinese = Value;
    Changed();
}

void TQVWord::SetMandarin(const QString& Value)
{
    fData.FMandarin = Value;
    Changed();
}

void TQVWord::SetCantonese(const QString& Value)
{
    fData.FCantonese = Value;
    Changed();
}

void TQVWord::SetLeadPunct(const QString& Value)
{
    if (Assign(fData.FLeadPunct, Value))
        Changed();
}

void TQVWord::SetMandarin2(const QString& Value)
{
    // Compares through the getter, so an equal value neither edits FAltTexts nor raises flags.
    if (Value == Mandarin2())
        return;
    fData.FAltTexts.Edit().FMandarin2 = Value;
    Changed();
}

void TQVWord::SetCantonese2(const QString& Value)
{
    if (Value == Cantonese2())
        return;
    fData.FAltTexts.Edit().FCantonese2 = Value;
    Changed();
}

void TQVWord::SetTrailPunct(const QString& Value)
{
    if (!Assign(fData.FTrailPunct, Value))
        return;
    // A middle-dot trailing mark also turns on NoSpaceAfter; a later different mark leaves that
    // flag set.
    if (Value == u"·")
        fData.FNoSpaceAfter = true;
    Changed();
}

void TQVWord::SetBold(bool Value)
{
    if (!Assign(fData.FBold, Value))
        return;
    // Bold and italic exclude each other: turning one on turns the other off, while turning one
    // off leaves the other as it is.
    if (Value)
        fData.FItalic = false;
    Changed();
}

void TQVWord::SetItalic(bool Value)
{
    if (!Assign(fData.FItalic, Value))
        return;
    if (Value)
        fData.FBold = false;
    Changed();
}

void TQVWord::SetSuperscript(bool Value)
{
    if (Assign(fData.FSuperscript, Value))
        Changed();
}

void TQVWord::SetEndParagraph(bool Value)
{
    if (Assign(fData.FEndParagraph, Value))
        Changed();
}

void TQVWord::SetFootnoteSource(bool Value)
{
    if (Assign(fData.FFootnoteSource, Value))
        Changed();
}

void TQVWord::SetInsertLF(bool Value)
{
    if (Assign(fData.FInsertLF, Value))
        Changed();
}

void TQVWord::SetInsertStop(bool Value)
{
    if (Assign(fData.FInsertStop, Value))
        Changed();
}

void TQVWord::SetInsertTabs(int Value)
{
    // Clamps before comparing, so for example -3 becomes 0 and raises nothing when the tabs are
    // already 0.
    if (Assign(fData.FInsertTabs, std::clamp(Value, 0, kMaxWordTabs)))
        Changed();
}

void TQVWord::SetKeepWithNextWd(bool Value)
{
    if (Assign(fData.FKeepWithNextWd, Value))
        Changed();
}

void TQVWord::SetNoSpaceAfter(bool Value)
{
    if (Assign(fData.FNoSpaceAfter, Value))
        Changed();
}

void TQVWord::SetCapitalization(int Value)
{
    // Unlike tabs and font size, an out-of-range mode is ignored rather than clamped.
    if (Value < 0 || Value >= kCapitalizationModes)
        return;
    if (Assign(fData.FCapitalization, std::uint8_t(Value)))
        Changed();
}

void TQVWord::SetIsReference(bool Value)
{
    if (!Assign(fData.FIsReference, Value))
        return;
    Changed();
    // A reference word also takes part in the document's links, so those are flagged as changed.
    FlagLinksChanged();
}

void TQVWord::SetFontSizePercent(int Value)
{
    // For example 5 is stored as 10 and 2000 as 1000.
    if (Assign(fData.FFontSizePercent, std::clamp(Value, 10, 1000)))
        Changed();
}

void TQVWord::SetSuffixLen(int Value)
{
    // A text of n characters can have a suffix of at most n - 1; an empty text none.
    const int most = std::max(int(MainText().size()) - 1, 0);
    // The limit comes from the current main text, so the text should be set first: for a
    // 2-character text, 3 is stored as 1.
    if (Assign(fData.FSuffixLen, std::clamp(Value, 0, most)))
        Changed();
}

void TQVWord::SetParStyleID(int Value)
{
    // The call also drops any custom style, so repeating the current ID still counts as a change
    // while a custom style is set.
    if (fData.FParStyleID == Value && fData.FCustomParStyleid < 0)
        return;
    fData.FParStyleID = Value;
    fData.FCustomParStyleid = -1;
    Changed();
}

void TQVWord::SetCustomParStyleID(int Value)
{
    if (Assign(fData.FCustomParStyleid, Value))
        Changed();
}

void TQVWord::SetDefs(int DefLangID, const QString& Value)
{
    // Slots outside 1..kDefSlotCount are ignored.
    if (DefLangID < 1 || DefLangID > kDefSlotCount)
        return;
    fData.FDefs.Set(DefLangID, Value);
    Changed();
}

void TQVWord::SetMainText(const QString& Value)
{
    // Checked before and after the write, so the links are flagged when the word stops being a
    // verse reference as well as when it becomes one.
    const bool wasVerseRef = IsVerseRef();
    (MainSet() == 2 ? fData.FTradChinese : fData.FSimpChinese) = Value;
    Changed();
    if (wasVerseRef || IsVerseRef())
        FlagLinksChanged();
}

void TQVWord::SetSubText(const QString& Value)
{
    (MainSet() == 2 ? fData.FSimpChinese : fData.FTradChinese) = Value;
    Changed();
}

namespace {

void SetRomRaw(TQVWord& word, int scheme, const QString& value)
{
    // A scheme that is neither Mandarin nor Cantonese writes nothing.
    if (IsMandRomScheme(scheme))
        word.SetMandarin(value);
    else if (IsCantRomScheme(scheme))
        word.SetCantonese(value);
}

} // namespace

namespace {

// Reading and alternative from the fields form "reading&alternative"; the alternative is held only
// when there is one.
void SplitFields(const QString& text, QString& reading, TCopyBox<TWordAltTexts>& alt,
                 QString TWordAltTexts::*alternative)
{
    // Splits at the first ampersand: "ab&cd" gives reading "ab" and alternative "cd"; "ab&" stores
    // "ab" as both.
    const qsizetype amp = text.indexOf(u'&');
    if (amp < 0) {
        reading = text;
        // Clears only when the box already holds texts, so a word without alternatives stays
        // without them.
        if (alt.Get())
            (alt.Edit().*alternative).clear();
        return;
    }
    reading = text.left(amp);
    alt.Edit().*alternative = amp == text.size() - 1 ? reading : text.mid(amp + 1);
}

} // namespace

void TQVWord::SetMainRomRawText(const QString& Value)
{
    SetRomRaw(*this, MainScheme(), Value);
}

void TQVWord::SetSubRomRawText(const QString& Value)
{
    SetRomRaw(*this, SubScheme(), Value);
}

void TQVWord::SetMandarinFields(const QString& Text)
{
    // Writes the fields directly and raises no flags, unlike SetMandarin and SetMandarin2.
    SplitFields(Text, fData.FMandarin, fData.FAltTexts, &TWordAltTexts::FMandarin2);
}

void TQVWord::SetCantoneseFields(const QString& Text)
{
    SplitFields(Text, fData.FCantonese, fData.FAltTexts, &TWordAltTexts::FCantonese2);
}

void TQVWord::SetFootnoteStart(bool Value)
{
    // These four state flags mark the document unsaved but do not ask for recalculation.
    if (Assign(FFootnoteStart, Value))
        FlagDocUnsaved();
}

void TQVWord::SetContentChecked(bool Value)
{
    if (Assign(fData.FContentChecked, Value))
        FlagDocUnsaved();
}

void TQVWord::SetContentLocked(bool Value)
{
    if (Assign(fData.FContentLocked, Value))
        FlagDocUnsaved();
}

void TQVWord::SetSegmentChecked(bool Value)
{
    if (Assign(fData.FSegmentChecked, Value))
        FlagDocUnsaved();
}

} // namespace qv
