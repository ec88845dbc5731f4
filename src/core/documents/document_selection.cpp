// The selection of a document: a range of words and where an insertion goes.

#include "core/documents/qv_document.h"

#include <algorithm>

namespace qv {

int TQVDocument::GetSelEnd() const
{
    // Returns -1 when the start is invalid. When the end is invalid or lies before the start, the
    // start is returned.
    if (!FWords.IsValidIndex(FSelStart))
        return -1;
    return FSelEnd < FSelStart || !FWords.IsValidIndex(FSelEnd) ? FSelStart : FSelEnd;
}

void TQVDocument::SetSelStart(int Value)
{
    // Invalid indexes are ignored. The end is pushed forward when needed so that start ≤ end.
    if (!FWords.IsValidIndex(Value))
        return;
    FSelStart = Value;
    if (FSelEnd < FSelStart)
        FSelEnd = FSelStart;
}

void TQVDocument::SetSelEnd(int Value)
{
    if (!FWords.IsValidIndex(Value))
        return;
    FSelEnd = Value;
    if (FSelStart > FSelEnd)
        FSelStart = FSelEnd;
}

void TQVDocument::SetSelection(int First, int Last, TInsertionPoint Point)
{
    // The values are stored without checks, so callers must pass indexes that fit.
    FSelStart = First;
    FSelEnd = Last;
    FInsertionPoint = Point;
}

void TQVDocument::SetInsertionPoint(TInsertionPoint Value)
{
    // For a multi-word selection, "before" collapses it to its first word and "after" to its last.
    if (SelWordCount() > 1) {
        if (Value == inpBeforeSel)
            FSelEnd = FSelStart;
        else if (Value == inpAfterSel)
            FSelStart = GetSelEnd();
    }
    FInsertionPoint = Value;
}

int TQVDocument::SelWordCount() const
{
    return SelIsValid() ? GetSelEnd() - FSelStart + 1 : 0;
}

TQVWord* TQVDocument::GetSelWords(int WordNum) const
{
    // WordNum is an offset from the selection's start; past the end, or with no valid selection,
    // the result is null.
    if (!SelIsValid() || WordNum < 0 || FSelStart + WordNum > GetSelEnd())
        return nullptr;
    return Word(FSelStart + WordNum);
}

void TQVDocument::SelectAll()
{
    if (WordCount() == 0) {
        SetSelection(0, 0, inpNone);
        return;
    }
    SetSelection(0, WordCount() - 1, inpNone);
}

void TQVDocument::SelectParagraphs()
{
    if (!SelIsValid())
        return;
    const int last = GetParKeyWord(GetSelEnd());
    FSelStart = ParagraphStartOf(FSelStart);
    FSelEnd = last;
}

void TQVDocument::SelectWord(int WordID, bool Expand)
{
    if (!FWords.IsValidIndex(WordID))
        return;
    if (!Expand || !SelIsValid()) {
        FSelStart = WordID;
        FSelEnd = WordID;
        return;
    }
    const int end = GetSelEnd();
    // Expanding only grows the range so that it includes WordID; it never shrinks it.
    FSelStart = std::min(FSelStart, WordID);
    FSelEnd = std::max(end, WordID);
}

void TQVDocument::ClearSelection()
{
    FSelEnd = FSelStart;
    FInsertionPoint = inpBeforeSel;
}

void TQVDocument::MoveSelHome()
{
    SetSelection(0, 0, inpBeforeSel);
}

void TQVDocument::MoveSelToEnd()
{
    const int last = std::max(WordCount() - 1, 0);
    SetSelection(last, last, inpAfterSel);
}

bool TQVDocument::GetWordSelected(int WordID) const
{
    return SelIsValid() && WordID >= FSelStart && WordID <= GetSelEnd();
}

void TQVDocument::SetWordSelected(int WordID, bool Value)
{
    // Deselecting only trims the ends. The start word moves the start on by one; any later
    // selected word cuts the end to just before it. Example: deselecting 4 in 2..6 gives 2..3.
    if (Value)
        SelectWord(WordID, true);
    else if (GetWordSelected(WordID) && WordID == FSelStart && WordID < GetSelEnd())
        FSelStart = WordID + 1;
    else if (GetWordSelected(WordID) && WordID > FSelStart)
        FSelEnd = WordID - 1;
}

bool TQVDocument::AllWordsSelected() const
{
    return WordCount() > 0 && FSelStart == 0 && GetSelEnd() == WordCount() - 1;
}

bool TQVDocument::SelCanBeMerged() const
{
    // Unlike GetSelEnd, this needs FSelEnd itself to be a valid index.
    return SelIsValid() && FWords.IsValidIndex(FSelEnd);
}

} // namespace qv
