// The word list that owns a document's words, and the small value types of words.

#include "core/documents/qv_document.h"
#include "core/documents/qv_word.h"

#include <algorithm>

namespace qv {

bool TDocRange::IsClear() const
{
    // Clear only when every field still has this value: automatic refresh, no name, no start or
    // end units, not global, no PDF outline entry at level 0 and no destination.
    return Refresh == drrAutomatic && Name.isEmpty() && StartBack == druNone && EndForward == druNone &&
           !GlobalScope && !ShowInPDFOutline && PDFOutlineLevel == 0 && Destination.isEmpty();
}

QString TWordDefArray::Get(int slot) const
{
    // Slots are 1-based; any slot outside those stored, including 0 or a negative one, reads as
    // empty.
    return slot >= 1 && slot <= int(fDefs.size()) ? fDefs[std::size_t(slot - 1)] : QString();
}

void TWordDefArray::Set(int slot, const QString& text)
{
    if (slot < 1 || slot > kDefSlotCount)
        return;
    // Writing empty past the stored slots changes nothing, so the array does not grow just to hold
    // blanks.
    if (text.isEmpty() && slot > int(fDefs.size()))
        return;
    if (slot > int(fDefs.size()))
        fDefs.resize(std::size_t(slot));
    fDefs[std::size_t(slot - 1)] = text;
    // Trailing empty slots are trimmed, so the size is the last non-empty slot; e.g. with three
    // stored, Set(3, "") shrinks to two, or fewer if slot 2 is also empty.
    while (!fDefs.empty() && fDefs.back().isEmpty())
        fDefs.pop_back();
}

QString CapitalizationCaption(int mode)
{
    static const char16_t* const captions[kCapitalizationModes] = {
        u"Automatic",      u"Initial capitals",      u"All upper case",
        u"All lower case", u"Do not apply capitals", u"Ignore word"};
    return mode >= 0 && mode < kCapitalizationModes ? QString::fromUtf16(captions[mode]) : QString();
}

// ---- TQVWordList ----

TQVWordList::~TQVWordList()
{
    FParentDoc = nullptr;
    fItems.clear();
}

TQVWord* TQVWordList::Add(std::unique_ptr<TQVWord> word)
{
    // The word must not be null; the list takes ownership and marks the document unsaved, and the
    // returned pointer stays valid while the list holds the word.
    word->SetParentList(this);
    fItems.push_back(std::move(word));
    if (FParentDoc)
        FParentDoc->SetSaved(false);
    return fItems.back().get();
}

TQVWord* TQVWordList::AddNew()
{
    return Add(std::make_unique<TQVWord>(this));
}

void TQVWordList::Delete(int Index)
{
    DeleteRange(Index, 1);
}

void TQVWordList::DeleteRange(int Index, int Count)
{
    if (!IsValidIndex(Index) || Count <= 0)
        return;
    // The end is clamped to the list size, e.g. DeleteRange(3, 10) on five words erases words 3
    // and 4; deleting marks the document for recalculation.
    const int end = std::min(Index + Count, this->Count());
    fItems.erase(fItems.begin() + Index, fItems.begin() + end);
    if (FParentDoc)
        FParentDoc->SetNeedsRecalc(true);
}

void TQVWordList::Insert(int Index, std::unique_ptr<TQVWord> word)
{
    word->SetParentList(this);
    // The index is clamped, so a negative index inserts at the front and one past the end appends.
    fItems.insert(fItems.begin() + std::clamp(Index, 0, Count()), std::move(word));
}

std::unique_ptr<TQVWord> TQVWordList::Remove(int Index)
{
    if (!IsValidIndex(Index))
        return nullptr;
    // Ownership passes to the caller and the word is detached from this list; an invalid index
    // returns null.
    std::unique_ptr<TQVWord> word = std::move(fItems[std::size_t(Index)]);
    fItems.erase(fItems.begin() + Index);
    word->SetParentList(nullptr);
    return word;
}

int TQVWordList::IndexOf(const TQVWord* word) const
{
    // Linear search by pointer identity; -1 when the word is not in this list.
    for (int i = 0; i < Count(); ++i) {
        if (fItems[std::size_t(i)].get() == word)
            return i;
    }
    return -1;
}

void TQVWordList::SwapWith(TQVWordList& other)
{
    fItems.swap(other.fItems);
    // After the swap each word's parent is reset to the list that now owns it.
    for (auto& word : fItems)
        word->SetParentList(this);
    for (auto& word : other.fItems)
        word->SetParentList(&other);
}

void TQVWordList::Clear()
{
    fItems.clear();
}

void TQVWordList::CopyProperties(int Index, int Index2)
{
    // Copies formatting, paragraph style, reference, segmentation and capitalization from Index to
    // Index2, leaving the target's text as it is; nothing happens unless both indexes give a word.
    TQVWord* from = Items(Index);
    TQVWord* to = Items(Index2);
    if (!from || !to)
        return;
    to->SetBold(from->Bold());
    to->SetItalic(from->Italic());
    to->SetSuperscript(from->Superscript());
    to->SetParStyleID(from->ParStyleID());
    to->SetCustomParStyleID(from->CustomParStyleID());
    to->SetFontSizePercent(from->FontSizePercent());
    to->fData.FOverrideFonts = from->fData.FOverrideFonts;
    to->SetIsReference(from->IsReference());
    to->SetSegmented(from->Segmented());
    to->SetParentList(from->ParentList());
    to->SetCapitalization(from->Capitalization());
    to->SetInitCaps(from->InitCaps());
}

} // namespace qv
