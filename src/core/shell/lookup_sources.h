#pragma once

#include "core/dictionary/dictionary_types.h"
#include "core/shell/lookup_list.h"

namespace qv {

class TDictionary;

// The three word lists read from the dictionary's sort indexes. Each source activates its index
// when it is made; its texts are read from the dictionary entry by entry.

// The romanization list: the Mandarin index under a Mandarin scheme, else the Cantonese index.
// Rows show the romanization in the scheme; runs are compared on that text when the 一/不 tone
// view is on under a Mandarin scheme, else on the stored romanization (leading signs skipped).
// The search text is the search key of the romanization written with tone digits.
class TRomListSource final : public TLookupListSource {
public:
    TRomListSource(TDictionary& dict, int scheme, int yiBuTones);
    int PositionCount() const override { return fCount; }
    QString RunKey(int position) const override;
    QString DisplayText(int position) const override;
    QString SearchText(int position) const override;
    int WordID(int position) const override;
    TChinSortOrders Index() const { return fIndex; }

private:
    TDictionary* fDict;
    int fScheme;
    int fDigitScheme;
    bool fMandarin;
    bool fRunsOnDisplay;
    TChinSortOrders fIndex;
    int fCount;
};

// The characters list: the simplified index for character set 1, else the traditional one.
class TCharListSource final : public TLookupListSource {
public:
    TCharListSource(TDictionary& dict, int charSet);
    int PositionCount() const override { return fCount; }
    QString RunKey(int position) const override { return DisplayText(position); }
    QString DisplayText(int position) const override;
    QString SearchText(int position) const override { return DisplayText(position); }
    int WordID(int position) const override;
    TChinSortOrders Index() const { return fIndex; }

private:
    TDictionary* fDict;
    TChinSortOrders fIndex;
    int fCount;
};

// The definitions list: the alphabetical definition index of a language. Runs and searches use
// the definition's sort key (its core text in small letters); rows show the core text.
class TDefListSource final : public TLookupListSource {
public:
    TDefListSource(TDictionary& dict, int languageID);
    int PositionCount() const override { return fCount; }
    QString RunKey(int position) const override { return SearchText(position); }
    QString DisplayText(int position) const override;
    QString SearchText(int position) const override;
    int WordID(int position) const override;
    // The definition at the position.
    int DefID(int position) const override;

private:
    TDictionary* fDict;
    int fLanguageID;
    TDefCorrectLang fLang;
    int fCount;
};

// The Romanization scheme whose tone-digit spelling keys the search of `scheme`: 2 for Pinyin,
// 22 for Yale, 24 for Sidney Lau, 26 for Jyutping.
int SearchKeyScheme(int scheme);

} // namespace qv
