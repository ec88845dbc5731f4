// Paragraphs of a document: a paragraph is the run of words up to and including a word that ends
// it; the words after the last such word form a last, open paragraph.

#include "core/documents/qv_document.h"

#include <algorithm>

namespace qv {

int TQVDocument::ParagraphStartOf(int WordID) const
{
    // The index is clamped first, then the loop walks back until the previous word ends a
    // paragraph.
    int start = std::clamp(WordID, 0, std::max(WordCount() - 1, 0));
    while (start > 0 && !Word(start - 1)->EndParagraph())
        --start;
    return start;
}

int TQVDocument::GetParagraphCount() const
{
    int count = 0;
    for (int i = 0; i < WordCount(); ++i)
        count += Word(i)->EndParagraph() ? 1 : 0;
    // Words after the last paragraph end form one more, open paragraph.
    if (WordCount() > 0 && !Word(WordCount() - 1)->EndParagraph())
        ++count;
    return count;
}

// The last word closes a paragraph even without the flag. An out-of-range ParID gives a default
// range. Example: with 7 words and ends at 2 and 5, ParID 2 gives {6, 6}.
TQVParRange TQVDocument::GetParagraphRange(int ParID) const
{
    int start = 0;
    int paragraph = 0;
    for (int i = 0; i < WordCount() && ParID >= 0; ++i) {
        if (!Word(i)->EndParagraph() && i < WordCount() - 1)
            continue;
        if (paragraph == ParID)
            return {start, i};
        ++paragraph;
        start = i + 1;
    }
    return {};
}

// Returns the first word at or after WordID that ends a paragraph, or the last word when none
// does; an invalid WordID gives -1.
int TQVDocument::GetParKeyWord(int WordID) const
{
    if (!FWords.IsValidIndex(WordID))
        return -1;
    for (int i = WordID; i < WordCount(); ++i) {
        if (Word(i)->EndParagraph())
            return i;
    }
    return WordCount() - 1;
}

TQVParKeyWords TQVDocument::GetParKeyWords(int FirstID, int LastID) const
{
    TQVParKeyWords keys;
    if (!FWords.IsValidIndex(FirstID))
        return keys;
    LastID = LastID < 0 ? WordCount() - 1 : std::min(LastID, WordCount() - 1);
    // Collects the closing word of each paragraph from FirstID's through the one that holds
    // LastID.
    for (int key = GetParKeyWord(FirstID); key >= 0;) {
        keys.push_back(key);
        if (key >= LastID || key + 1 >= WordCount())
            break;
        key = GetParKeyWord(key + 1);
    }
    return keys;
}

void TQVDocument::RefreshWordPars(int FirstID, int LastID)
{
    if (WordCount() == 0)
        return;
    if (LastID < 0 || LastID >= WordCount())
        LastID = WordCount() - 1;
    FirstID = std::clamp(FirstID, 0, WordCount() - 1);
    // The loop runs backward from the closing word of the later index to the start of the earlier
    // index's paragraph. Each word takes the style of the nearest closing word at or after it.
    const int from = GetParKeyWord(std::max(FirstID, LastID));
    const int down = ParagraphStartOf(std::min(FirstID, LastID));
    const TQVWord* closing = Word(from);
    for (int i = from; i >= down; --i) {
        TQVWord* word = Word(i);
        if (word->EndParagraph())
            closing = word;
        word->SetParStyleIDOnly(closing->RawParStyleID());
        word->SetCustomParStyleID(closing->CustomParStyleID());
    }
}

} // namespace qv
