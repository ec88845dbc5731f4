// Copy, cut and paste of words between a document and the Quorvel clipboard document, and the
// paste of plain text from the system clipboard.

#include "core/char_lookup/char_forms.h"
#include "core/char_lookup/char_sets.h"
#include "core/char_lookup/variant_correction.h"
#include "core/documents/doc_analysis.h"
#include "core/documents/paste_text.h"
#include "core/documents/qv_document.h"
#include "core/romanization/char_classes.h"
#include "core/services/cancel_flag.h"
#include "core/services/clipboard_service.h"
#include "core/services/progress.h"
#include "core/services/prompt_service.h"
#include "core/settings/options.h"

#include <algorithm>

namespace qv {

using namespace Qt::StringLiterals;

namespace {

// Zero-width space (U+200B) is not counted here; BuildClipboardFromText removes it separately.
bool IsWordSpace(QChar ch)
{
    const char16_t c = ch.unicode();
    return c == u' ' || c == 0xA0 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F;
}

// Reads the text into the clipboard document; a long one a block of lines at a time, reporting
// its progress and stopping at the cancel flag with the clipboard emptied.
bool LoadClipboardText(TQVDocAnalysis& Analysis, TQVDocument& Clip, const QString& Text, bool Segmented,
                       TQVOnProgress* Progress)
{
    // Without a progress callback, or for a text of at most one block, the whole text is loaded in
    // one call.
    if (Progress == nullptr || Text.size() <= kPasteBlockChars)
        return Analysis.LoadPlainString(Clip, Text, Segmented);
    // Clears any earlier cancel, so that it does not stop this paste at its first block.
    SetUserCancel(false);
    const QString unified = UnifyLineBreaks(Text);
    qsizetype done = 0;
    // Line breaks are unified first, so the block sizes summed in done and the length used for the
    // percentage count the same text.
    for (const QString& block : SplitTextAtLines(unified, kPasteBlockChars)) {
        if (!Analysis.LoadPlainString(Clip, block, Segmented)) {
            Clip.Words().Clear();
            return false;
        }
        done += block.size();
        // The percentage is kept between 1 and 100: 300 of 40000 characters gives 0, which is
        // shown as 1.
        Progress->SetProgress(std::clamp(int(done * 100 / unified.size()), 1, 100), true, {});
        if (UserCancel()) {
            Clip.Words().Clear();
            return false;
        }
    }
    return true;
}

} // namespace

// Only spaces between two CJK characters count. A text of at most 10 characters is segmented only
// with exactly one such space. A longer text needs at least one, and either one per 10 characters
// (4 in 40 qualifies) or fewer such spaces than tabs.
bool TextLooksSegmented(QStringView text)
{
    int spaces = 0;
    for (qsizetype i = 1; i + 1 < text.size(); ++i) {
        if (IsWordSpace(text[i]) && IsCJKChar(text[i - 1]) && IsCJKChar(text[i + 1]))
            ++spaces;
    }
    if (text.size() <= 10)
        return spaces == 1;
    const qsizetype tabs = text.count(u'\t');
    return spaces >= 1 && (spaces * 10 >= text.size() || spaces < tabs);
}

// Returns null when this document is the clipboard itself or the range is invalid or reversed.
// Otherwise the clipboard takes this document's languages and paragraph styles and loses its
// words.
TQVDocument* TQVDocument::ClearClipboardFor(int FirstWordID, int LastWordID)
{
    TQVDocument& clip = Clipboard();
    if (&clip == this || !FWords.IsValidIndex(FirstWordID) || !FWords.IsValidIndex(LastWordID) ||
        LastWordID < FirstWordID)
        return nullptr;
    clip.TakeSettingsFrom(*this);
    clip.FWords.Clear();
    return &clip;
}

bool TQVDocument::CopyToQVClipboard(int FirstWordID, int LastWordID)
{
    TQVDocument* clip = ClearClipboardFor(FirstWordID, LastWordID);
    if (clip == nullptr)
        return false;
    for (int i = FirstWordID; i <= LastWordID; ++i)
        clip->FWords.Add(std::make_unique<TQVWord>(&clip->FWords, Word(i)));
    return true;
}

bool TQVDocument::CutToQVClipboard(int FirstWordID, int LastWordID)
{
    TQVDocument* clip = ClearClipboardFor(FirstWordID, LastWordID);
    if (clip == nullptr)
        return false;
    for (int i = FirstWordID; i <= LastWordID; ++i)
        clip->FWords.Add(FWords.Remove(FirstWordID)); // the word now points at the clipboard's list
    AdjustSelectionAfterDelete(FirstWordID, LastWordID - FirstWordID + 1);
    // The word that is now last ends a paragraph, so the document never ends inside an open
    // paragraph.
    if (WordCount() > 0)
        Word(WordCount() - 1)->SetEndParagraph(true);
    FSaved = false;
    FNeedsRecalc = true;
    return true;
}

void TQVDocument::TakeSettingsFrom(const TQVDocument& Source)
{
    FMainLanguage = Source.FMainLanguage;
    FSubLanguage = Source.FSubLanguage;
    FMainRomanization = Source.FMainRomanization;
    FSubRomanization = Source.FSubRomanization;
    fDefLanguageNames = Source.fDefLanguageNames;
    FParStyles = Source.FParStyles;
    FCustomParStyles = Source.FCustomParStyles;
}

bool TQVDocument::BuildClipboardFromText(TQVDocument& Clip, int Source, TQVOnProgress* Progress) const
{
    QString text = qv::Clipboard().Text();
    if (text.isEmpty())
        return false;
    if (text.size() > kMaxPasteChars) {
        ShowPromptMessage(u"Paste"_s, PasteTooLongMessage(text.size()), TPromptIcon::Warning);
        return false;
    }
    Clip.TakeSettingsFrom(*this);
    Clip.FWords.Clear();
    // Source 3 always loads the text as segmented, sources 0 and 2 detect it, and source 5 removes
    // every word space first.
    bool segmented = Source == 3;
    if (Source == 0 || Source == 2) {
        segmented = TextLooksSegmented(text);
        if (!segmented)
            text.remove(QChar(0x200B));
    } else if (Source == 5) {
        text.removeIf(IsWordSpace);
    }
    int chinese = 0, simpOnly = 0, tradOnly = 0, spaces = 0, other = 0;
    CountCharSets(text, false, true, chinese, simpOnly, tradOnly, spaces, other);
    // When the main language is 1, a text with more traditional-only than simplified-only
    // characters gives the clipboard main language 2 and sub language 1; any other text is
    // converted with TradToSimp. When the main language is not 1, the rule is mirrored.
    if (FMainLanguage == 1) {
        if (tradOnly > simpOnly) {
            Clip.FMainLanguage = 2;
            Clip.FSubLanguage = 1;
        } else {
            text = TradToSimp(text);
        }
    } else if (simpOnly > tradOnly) {
        Clip.FMainLanguage = 1;
        Clip.FSubLanguage = 2;
    } else {
        text = SimpToTrad(text);
    }
    if (Settings().ConvertCorrectVariants()) {
        if (Clip.FMainLanguage == 2)
            (void)CorrectTradVariants(text);
        else
            CorrectSimpVariants(text);
    }
    if (!LoadClipboardText(Analysis(), Clip, text, segmented, Progress) || Clip.WordCount() == 0)
        return false;
    Analysis().CompleteDocData(Clip);
    // When no word but the last ends a paragraph, the last word's end mark is cleared, so the
    // pasted words stay inside the paragraph they are inserted into.
    bool innerEnd = false;
    for (int i = 0; i + 1 < Clip.WordCount(); ++i)
        innerEnd = innerEnd || Clip.Word(i)->EndParagraph();
    if (!innerEnd)
        Clip.Word(Clip.WordCount() - 1)->SetEndParagraph(false);
    return true;
}

bool TQVDocument::PrepareClipboard(int Source, TQVOnProgress* Progress, bool& Converted)
{
    TQVDocument& clip = Clipboard();
    if (&clip == this || Source < 0 || Source > 5)
        return false;
    // Source 1 always uses the clipboard document. Source 0 uses it only while it holds words and
    // the system clipboard still shows the text recorded with it; otherwise the system text is
    // converted.
    const bool fromClipDoc = Source == 1 || (Source == 0 && clip.WordCount() > 0 &&
                                             qv::Clipboard().Text() == clip.fLastClipboardText);
    Converted = !fromClipDoc;
    if (Converted && !BuildClipboardFromText(clip, Source, Progress))
        return false;
    return clip.WordCount() > 0;
}

bool TQVDocument::InsertClipboard(int InsertAt, bool Converted)
{
    TQVDocument& clip = Clipboard();
    if (Converted) {
        FParStyles = clip.FParStyles;
        FCustomParStyles = clip.FCustomParStyles;
    }
    // An index outside the words appends at the end.
    if (!FWords.IsValidIndex(InsertAt))
        InsertAt = WordCount();
    for (int i = 0; i < clip.WordCount(); ++i)
        FWords.Insert(InsertAt + i, std::make_unique<TQVWord>(&FWords, clip.Word(i)));
    // Emptying the converted words makes a later source-0 paste read the system text again, rather
    // than reusing them.
    if (Converted)
        clip.FWords.Clear();
    Analysis().ResolveLinks(*this, true);
    // The ranges follow the lines, which the pasted words do not have yet: the next layout
    // computes them.
    FLinkRangesChanged = true;
    FSaved = false;
    FNeedsRecalc = true;
    return true;
}

bool TQVDocument::PasteFromClipboard(int InsertAt, int Source, TQVOnProgress* Progress)
{
    bool converted = false;
    return PrepareClipboard(Source, Progress, converted) && InsertClipboard(InsertAt, converted);
}

bool TQVDocument::PasteBeforeSelection(int Source, TQVOnProgress* Progress)
{
    // Without a valid selection the words are appended at the end.
    const int at = SelIsValid() ? FSelStart : WordCount();
    const int before = WordCount();
    if (!PasteFromClipboard(at, Source, Progress))
        return false;
    // The pasted words are selected by the growth in the word count.
    SetSelection(at, at + (WordCount() - before) - 1, inpNone);
    return true;
}

bool TQVDocument::PasteAfterSelection(int Source, TQVOnProgress* Progress)
{
    if (!SelIsValid())
        return PasteBeforeSelection(Source, Progress);
    const int end = GetSelEnd();
    TQVWord* last = Word(end);
    // The paragraph end, page break and line break are lifted from the last selected word so the
    // pasted words join its paragraph; they are restored if the paste fails.
    const bool endPar = last->EndParagraph();
    const bool pageBreak = last->InsertPageBreak();
    const bool lineBreak = last->InsertLF();
    last->SetEndParagraph(false);
    last->SetInsertPageBreak(false);
    last->SetInsertLF(false);
    const int before = WordCount();
    if (!PasteFromClipboard(end + 1, Source, Progress)) {
        last->SetEndParagraph(endPar);
        last->SetInsertPageBreak(pageBreak);
        last->SetInsertLF(lineBreak);
        return false;
    }
    const int pastedLast = end + (WordCount() - before);
    // The lifted marks close the pasted words, which now stand inside the paragraph.
    TQVWord* closing = Word(pastedLast);
    // The closing word ends a paragraph when the lifted mark did or it already did. When the
    // lifted mark ended the paragraph, the closing word takes the old last word's paragraph
    // styles. The line break is kept only when no paragraph ends there.
    closing->SetEndParagraph(endPar || closing->EndParagraph());
    if (endPar) {
        closing->SetParStyleIDOnly(last->RawParStyleID());
        closing->SetCustomParStyleID(last->CustomParStyleID());
    }
    closing->SetInsertPageBreak(pageBreak);
    closing->SetInsertLF(!endPar && lineBreak);
    RefreshWordPars(end + 1, pastedLast);
    SetSelection(end + 1, pastedLast, inpNone);
    return true;
}

bool TQVDocument::PasteOverSelection(int Source, TQVOnProgress* Progress)
{
    if (!SelIsValid())
        return PasteBeforeSelection(Source, Progress);
    // The words are read before the selection is deleted, so that a paste that is cancelled or
    // finds nothing leaves the selected words in place.
    bool converted = false;
    if (!PrepareClipboard(Source, Progress, converted))
        return false;
    const int start = FSelStart;
    const int end = GetSelEnd();
    const TQVWord* last = Word(end);
    const bool endPar = last->EndParagraph();
    const int style = last->RawParStyleID();
    const int custom = last->CustomParStyleID();
    FWords.DeleteRange(start, end - start + 1);
    // The selection is collapsed to a valid index, or to 0 when the document is now empty.
    FSelStart = FSelEnd = std::min(start, std::max(WordCount() - 1, 0));
    // A start past the remaining words appends at the end.
    const int at = start < WordCount() ? start : WordCount();
    const int before = WordCount();
    (void)InsertClipboard(at, converted);
    const int pastedLast = at + (WordCount() - before) - 1;
    TQVWord* closing = Word(pastedLast);
    // When the deleted words ended a paragraph and the pasted ones do not, the paragraph end and
    // its styles move to the last pasted word.
    if (endPar && !closing->EndParagraph()) {
        closing->SetEndParagraph(true);
        closing->SetParStyleIDOnly(style);
        closing->SetCustomParStyleID(custom);
        RefreshWordPars(at, pastedLast);
    }
    SetSelection(at, pastedLast, inpNone);
    return true;
}

void TQVDocument::PasteFormatOnly()
{
    // The formatting comes from the clipboard's first word; nothing changes when there is none or
    // no valid selection.
    const TQVWord* format = Clipboard().Word(0);
    if (!format || !SelIsValid())
        return;
    for (int i = FSelStart; i <= GetSelEnd(); ++i)
        Word(i)->GetWordFormatting(*format);
    FSaved = false;
    FNeedsRecalc = true;
}

bool TQVDocument::AutoPaste(int Mode, TQVOnProgress* Progress)
{
    // Nothing is emptied before the text has been read: a failed or cancelled paste keeps the words.
    bool converted = false;
    if (!PrepareClipboard(0, Progress, converted))
        return false;
    // Mode 1 replaces every word; Mode 3 first ends a paragraph at the previous last word; other
    // modes just append.
    if (Mode == 1)
        FWords.Clear();
    const int previousLast = WordCount() - 1;
    (void)InsertClipboard(WordCount(), converted);
    // The check skips Mode 3's paragraph end when the document had no words before the paste.
    if (Mode == 3 && previousLast >= 0)
        EndParagraphAt(previousLast);
    // Mode 1 puts the caret before the first word; other modes put it after the last word.
    if (Mode == 1)
        SetSelection(0, 0, inpBeforeSel);
    else
        SetSelection(WordCount() - 1, WordCount() - 1, inpAfterSel);
    SaveRestorePoint();
    return true;
}

} // namespace qv
