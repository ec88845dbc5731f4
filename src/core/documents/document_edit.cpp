// Editing a document's words: merging two words, splitting one, inserting a paragraph end and a
// dictionary entry, deleting words. Every edit touches only the words around it.

#include "core/documents/doc_analysis.h"
#include "core/documents/qv_document.h"

#include <algorithm>

namespace qv {

namespace {

constexpr int kMaxMergedLength = 10;

int Len(const QString& text)
{
    return int(text.size());
}

// Splits `text` at `cut` characters from its start (clamped); returns the part after the cut.
QString CutAt(QString& text, int& cut)
{
    // The `cut` count is shared across calls: after each one it holds what is still left to cut in
    // the next part. With lead "「", main "你好嗎" and a cut of 2, the lead keeps "「" and returns ""
    // (cut becomes 1), the main splits into "你" and "好嗎" (cut becomes 0), and the trailing
    // punctuation then goes whole to the returned part.
    const int here = std::clamp(cut, 0, Len(text));
    QString rest = text.mid(here);
    text.truncate(here);
    cut -= here;
    return rest;
}

QString JoinReadings(const QString& a, const QString& b)
{
    // Trimming drops the joining space when either reading is empty, so "ni3" joined with "" gives
    // "ni3" and not "ni3 ".
    return QString(a + u' ' + b).trimmed();
}

} // namespace

// Equal indexes mean the word and the one after it. The length counts the first word's main text
// and trailing punctuation, the last word's main text and leading punctuation, and the ChineseLen
// of every word between them. The first word's leading punctuation and the last word's trailing
// punctuation are not counted. Example: 3+1 for the first word and 4+0 for the last gives 8, which
// passes; one more word of ChineseLen 3 between them makes 11, which fails.
bool TQVDocument::WordsCanMerge(int StartWord, int EndWord) const
{
    if (StartWord == EndWord)
        EndWord = StartWord + 1;
    if (!FWords.IsValidIndex(StartWord) || !FWords.IsValidIndex(EndWord) || EndWord <= StartWord)
        return false;
    const TQVWord* first = Word(StartWord);
    const TQVWord* last = Word(EndWord);
    int length =
        Len(first->MainText()) + Len(first->TrailPunct()) + Len(last->MainText()) + Len(last->LeadPunct());
    // The loop stops as soon as the total passes the limit, since adding more can only keep it
    // over.
    for (int i = StartWord + 1; i < EndWord && length <= kMaxMergedLength; ++i)
        length += Word(i)->ChineseLen();
    return length <= kMaxMergedLength;
}

bool TQVDocument::MergeWordWithNext(int WordID, bool MergeAsSuffix, bool CompleteFromDoc)
{
    if (!WordsCanMerge(WordID, WordID + 1))
        return false;
    TQVWord& word = *Word(WordID);
    const TQVWord& next = *Word(WordID + 1);
    const QString main = word.MainText();
    const QString nextMain = next.MainText();
    // This is taken before the text and punctuation are rewritten below, because those rewrites
    // change what TrailPunct returns.
    const bool punctBetween = !word.TrailPunct().isEmpty() || !next.LeadPunct().isEmpty();
    // Any punctuation that sat between the two words becomes part of the merged main text.
    word.SetMainText(main + word.TrailPunct() + next.LeadPunct() + nextMain);
    // When both words had main text, or punctuation sat between them, the old readings and
    // definitions no longer match the combined text, so they are cleared. Otherwise one side had
    // no main text and the readings are simply joined.
    if ((!main.isEmpty() && !nextMain.isEmpty()) || punctBetween) {
        word.SetSubText(QString());
        word.SetMandarin(QString());
        word.SetCantonese(QString());
        word.ClearAllDefs();
        // Merging as a suffix keeps this word's main dictionary ID and marks the next word's text
        // as a suffix. For example, "看" + "了" gives a suffix of length 1 whose dictionary ID is
        // the next word's main ID. In every other case the next word's suffix is carried over and
        // the main ID is reset to -1 so it is looked up again.
        if (MergeAsSuffix && word.SuffixLen() == 0 && next.SuffixLen() == 0) {
            word.SetSuffixLen(Len(nextMain));
            word.SetSuffixDictID(next.MainDictID());
        } else {
            word.SetSuffixLen(next.SuffixLen());
            word.SetSuffixDictID(next.SuffixDictID());
            word.SetMainDictID(-1);
        }
    } else {
        word.SetSubText(word.SubText() + next.SubText());
        word.SetMandarin(JoinReadings(word.Mandarin(), next.Mandarin()));
        word.SetCantonese(JoinReadings(word.Cantonese(), next.Cantonese()));
    }
    // The merged word takes over everything that followed the next word: its trailing punctuation,
    // its paragraph end and its break flags.
    word.SetTrailPunct(next.TrailPunct());
    // The paragraph style is copied only when the next word closed a paragraph, because the
    // closing word carries the paragraph's style.
    if (next.EndParagraph()) {
        word.SetParStyleIDOnly(next.RawParStyleID());
        word.SetCustomParStyleID(next.CustomParStyleID());
    }
    word.SetEndParagraph(next.EndParagraph());
    word.SetInsertStop(next.InsertStop());
    word.SetInsertLF(next.InsertLF());
    word.SetInsertPageBreak(next.InsertPageBreak());
    word.SetSegmented(word.Segmented() && next.Segmented());
    const TDocRange& from = next.NamedRange();
    // Range data is combined only when the next word has a range or this word's range runs
    // forward. The end direction always comes from the next word. The name, outline settings and
    // destination are copied only where this word has none of its own.
    if (!from.IsClear() || word.NamedRange().EndForward != druNone) {
        TDocRange& range = word.EditNamedRange();
        range.EndForward = from.EndForward;
        if (range.Name.isEmpty()) {
            range.Name = from.Name;
            range.ShowInPDFOutline = from.ShowInPDFOutline;
            range.PDFOutlineLevel = from.PDFOutlineLevel;
            range.GlobalScope = from.GlobalScope;
        }
        if (range.Destination.isEmpty())
            range.Destination = from.Destination;
    }
    // The next word is removed only after every field of it has been read above.
    FWords.Delete(WordID + 1);
    // When CompleteFromDoc fills the word, the dictionary lookup is skipped; otherwise the
    // dictionary IDs and word data are rebuilt.
    if (!CompleteFromDoc || !Analysis().CompleteFromDoc(*this, WordID)) {
        Analysis().PopulateDictIDs(*this, WordID, true);
        Analysis().CompleteWordData(*this, WordID, true, false);
    }
    word.SetReqCheckYiBuTones(true);
    // Yi/bu tones are rechecked from the word before through the word after the merged one, with
    // the range clamped to valid indexes.
    Analysis().AdjustYiBuTones(*this, std::max(WordID - 1, 0), std::min(WordID + 1, WordCount() - 1), true);
    // Selection indexes past the removed word move back by one.
    AdjustSelectionAfterDelete(WordID + 1, 1);
    return true;
}

bool TQVDocument::SplitWord(int WordID, int Word1Length, bool CompleteWord, bool CompleteFromDoc)
{
    TQVWord* word = Word(WordID);
    // The split point must leave at least one character on each side: 1 to ChineseLen − 1.
    if (!word || Word1Length <= 0 || Word1Length >= word->ChineseLen())
        return false;
    // The new word starts as a copy of this word's properties; its text and marks are then
    // overwritten below.
    FWords.Insert(WordID + 1, std::make_unique<TQVWord>(&FWords));
    FWords.CopyProperties(WordID, WordID + 1);
    TQVWord& second = *Word(WordID + 1);
    int cut = Word1Length;
    QString lead = word->LeadPunct();
    QString main = word->MainText();
    QString trail = word->TrailPunct();
    QString divs = word->WordDivs();
    second.SetLeadPunct(CutAt(lead, cut));
    // After the leading punctuation has been cut, `cut` is the offset inside the main text; the
    // word divisions are split at that same offset so they stay in step with the main text.
    const int mainCut = cut;
    second.SetMainText(CutAt(main, cut));
    second.SetWordDivs(divs.mid(std::clamp(mainCut, 0, Len(divs))));
    second.SetTrailPunct(CutAt(trail, cut));
    word->SetLeadPunct(lead);
    word->SetMainText(main);
    word->SetTrailPunct(trail);
    word->SetWordDivs(divs.left(std::clamp(mainCut, 0, Len(divs))));
    // The first half loses its suffix and readings, because they described the whole word.
    word->SetSuffixLen(0);
    word->SetSubText(QString());
    word->SetMandarin(QString());
    word->SetCantonese(QString());
    // Marks that followed the whole word (line break, page break, paragraph end and the
    // paragraph's style) move to the second half and are cleared on the first.
    second.SetInsertLF(word->InsertLF());
    second.SetInsertPageBreak(word->InsertPageBreak());
    second.SetEndParagraph(word->EndParagraph());
    second.SetParStyleIDOnly(word->RawParStyleID());
    second.SetCustomParStyleID(word->CustomParStyleID());
    word->SetInsertLF(false);
    word->SetInsertPageBreak(false);
    word->SetEndParagraph(false);
    word->SetNoSpaceAfter(false);
    if (CompleteWord) {
        for (int id : {WordID, WordID + 1}) {
            if (!CompleteFromDoc || !Analysis().CompleteFromDoc(*this, id)) {
                Analysis().PopulateDictIDs(*this, id, true);
                Analysis().CompleteWordData(*this, id, true, false);
            }
            Word(id)->SetReqCheckYiBuTones(true);
        }
    }
    // The tone check covers the word before the split through the word after the second half.
    Analysis().AdjustYiBuTones(*this, std::max(WordID - 1, 0), std::min(WordID + 2, WordCount() - 1), true);
    // The inserted word shifts selection indexes past WordID up by one; a selection that sits on
    // WordID stays on the first half.
    if (FSelEnd > WordID)
        ++FSelEnd;
    if (FSelStart > WordID)
        ++FSelStart;
    return true;
}

void TQVDocument::DeleteWords(int First, int Last)
{
    if (!FWords.IsValidIndex(First))
        return;
    // A negative Last, or one past the end, means "through the last word". Example: with 5 words,
    // First 2 and Last -1 delete indexes 2..4.
    Last = Last < 0 || Last >= WordCount() ? WordCount() - 1 : Last;
    if (Last < First)
        return;
    FWords.DeleteRange(First, Last - First + 1);
    AdjustSelectionAfterDelete(First, Last - First + 1);
    // The document's last word must always close a paragraph.
    if (WordCount() > 0)
        Word(WordCount() - 1)->SetEndParagraph(true);
    FSaved = false;
}

void TQVDocument::AdjustSelectionAfterDelete(int First, int Count)
{
    // Indexes after the deleted run move back by Count, and indexes inside it collapse to First.
    // The result is then clamped into 0..WordCount−1, which is 0 when the document is empty.
    // Example: First 2, Count 3 turns 7 into 4, 3 into 2, and leaves 1 as it is.
    auto adjust = [&](std::int32_t& index) {
        if (index >= First + Count)
            index -= Count;
        else if (index >= First)
            index = First;
        index = std::clamp(index, 0, std::max(WordCount() - 1, 0));
    };
    adjust(FSelStart);
    adjust(FSelEnd);
}

// ---- Paragraph ends ----

void TQVDocument::EndParagraphAt(int WordID)
{
    TQVWord* word = Word(WordID);
    // A word that already ends a paragraph is left alone.
    if (!word || word->EndParagraph())
        return;
    // The new paragraph takes the style of the closing word of the paragraph it is cut from.
    const TQVWord* closing = Word(GetParKeyWord(WordID));
    const int custom = closing->CustomParStyleID();
    word->SetParStyleIDOnly(closing->RawParStyleID());
    // The two halves of a paragraph own a custom style each.
    word->SetCustomParStyleID(IsValidCustomStyle(custom) ? AddCustomParStyle(GetCustomParStyle(custom)) : -1);
    word->SetEndParagraph(true);
    // This spreads the new closing word's style back over the words of its now shorter paragraph.
    RefreshWordPars(WordID, WordID);
}

TQVWord* TQVDocument::InsertBlankWord(int Index, int FormatFrom)
{
    FWords.Insert(Index, std::make_unique<TQVWord>(&FWords));
    // FormatFrom is an index from before the insert. When it is at or after Index, the insert
    // moved it one place on, e.g. Index 3 and FormatFrom 3 copy from word 4.
    FWords.CopyProperties(FormatFrom >= Index ? FormatFrom + 1 : FormatFrom, Index);
    FSaved = false;
    FNeedsRecalc = true;
    return Word(Index);
}

void TQVDocument::InsertParagraph()
{
    // An empty document gets two paragraph-ending words, with the caret placed on the second.
    if (WordCount() == 0) {
        FWords.AddNew()->SetEndParagraph(true);
        FWords.AddNew()->SetEndParagraph(true);
        SetSelection(1, 1, inpNone);
        return;
    }
    const int end = GetSelEnd();
    // With no valid selection, or the caret after the last word, the last paragraph is closed and
    // a new blank one is appended.
    if (!SelIsValid() || (FInsertionPoint == inpAfterSel && end == WordCount() - 1)) {
        const int last = WordCount() - 1;
        EndParagraphAt(last);
        InsertBlankWord(last + 1, last)->SetEndParagraph(true);
        SetSelection(last + 1, last + 1, inpNone);
        return;
    }
    // When the caret is not before the selection, the break goes after the selection's end. If
    // that word already ends a paragraph, a blank paragraph word is inserted instead.
    if (FInsertionPoint != inpBeforeSel) {
        if (Word(end)->EndParagraph()) {
            InsertBlankWord(end + 1, end)->SetEndParagraph(true);
            SetSelection(end + 1, end + 1, inpBeforeSel);
        } else {
            EndParagraphAt(end);
            SetSelection(end + 1, end + 1, inpBeforeSel);
        }
        return;
    }
    // With the caret before the selection, the paragraph is ended at the word before it. At the
    // document's start, or at the start of a paragraph, a blank word is inserted first to end the
    // new empty paragraph, and the start moves on past it.
    int start = FSelStart;
    if (start == 0 || Word(start - 1)->EndParagraph()) {
        InsertBlankWord(start, start);
        ++start;
    }
    EndParagraphAt(start - 1);
    SetSelection(start, start, inpBeforeSel);
}

void TQVDocument::InsertDictEntryToSel(int DictID, const QString& DefText, const QString& DefLanguage)
{
    const bool valid = SelIsValid();
    const int source = valid ? FSelStart : WordCount() - 1;
    // The new word copies the formatting of the selection's first word, or of the last word when
    // there is no valid selection.
    auto word = std::make_unique<TQVWord>(&FWords, Word(source));
    // The word goes just after the selection's start when the caret is after it, at the start
    // otherwise, and at the end of the document when the selection is invalid.
    int index = valid ? (FInsertionPoint == inpAfterSel ? FSelStart + 1 : FSelStart) : WordCount();
    if (valid && FInsertionPoint == inpNone) {
        // The selected words are replaced; their outer punctuation and paragraph end stay.
        const int end = GetSelEnd();
        const QString lead = Word(FSelStart)->LeadPunct();
        const QString trail = Word(end)->TrailPunct();
        const bool endPar = Word(end)->EndParagraph();
        FWords.DeleteRange(FSelStart, end - FSelStart + 1);
        word->ClearData(true, true);
        word->SetLeadPunct(lead);
        word->SetTrailPunct(trail);
        word->SetEndParagraph(endPar);
        index = FSelStart;
    } else if (valid && FInsertionPoint == inpAfterSel) {
        // The marks after the selection now follow the new word.
        TQVWord* last = Word(GetSelEnd());
        const bool endPar = last->EndParagraph();
        const bool lineBreak = last->InsertLF();
        last->SetEndParagraph(false);
        last->SetInsertLF(false);
        last->SetInsertPageBreak(false);
        word->ClearData(true, true);
        word->SetEndParagraph(endPar);
        word->SetInsertLF(!endPar && lineBreak);
    } else {
        word->ClearData(true, true);
    }
    word->SetMainDictID(DictID);
    // The definition slot is found by name. When there is no match and exactly one language
    // exists, that language is used. When no slot is found, no definition is stored.
    int slot = GetDefLanguageID(DefLanguage);
    if (slot < 1 && DefLanguageCount() == 1)
        slot = DefFirstLanguage() == -1 ? 1 : DefFirstLanguage();
    if (slot >= 1)
        word->SetDefs(slot, DefText);
    FWords.Insert(index, std::move(word));
    // The readings are filled in from the new word's dictionary ID.
    Analysis().CompleteWordData(*this, index, false, false);
    TQVWord* inserted = Word(index);
    inserted->SetReqCheckYiBuTones(true);
    Analysis().AdjustYiBuTones(*this, std::max(index - 1, 0), std::min(index + 1, WordCount() - 1), true);
    inserted->SetContentLocked(true);
    SetSelection(index, index, inpAfterSel);
    // The document's last word must always close a paragraph.
    if (WordCount() > 0)
        Word(WordCount() - 1)->SetEndParagraph(true);
    FSaved = false;
    FNeedsRecalc = true;
}

} // namespace qv
