// The candidates of a place: the entries of each length that begins a word, from the conversion
// engine's word tree where it knows them, else by a binary search of the character index.

#include "core/documents/analysis/seg_candidates.h"

#include "core/conversion/dict_word_cache.h"
#include "core/dictionary/dictionary.h"
#include "core/patterns/chinese_patterns.h"
#include "core/romanization/char_classes.h"

#include <algorithm>

namespace qv {

namespace {

using namespace Qt::StringLiterals;

// The entry of the characters: the first in index order, or the next one with the same characters
// when the first has no definitions and that one has. 0 when none.
int EntryOf(TDictionary& Dict, TChinSortOrders Index, QStringView Chars, bool Simplified)
{
    int position = 0;
    if (!Dict.FindFirstChinese(Chars, Index, position))
        return 0;
    const int first = Dict.GetWordIDFromIndex(position, Index);
    if (first <= 0 || Dict.GetChinWordDefsCount(first) > 0)
        return first;
    const int next = Dict.GetWordIDFromIndex(position + 1, Index);
    if (next > 0 && Dict.CompareChinese(next, Simplified, Chars) == 0 && Dict.GetChinWordDefsCount(next) > 0)
        return next;
    return first;
}

// The entry of the characters `Walked` reached at `Len`, as EntryOf gives it: the word tree knows
// the first entry of most texts without a search; only a first entry without definitions still
// searches for the next one.
static_assert(kSegMaxWordLen <= TDictWordCache::kMaxWalk, "one walk covers every word length");

int CachedEntryOf(const TDictWordCache& Cache, const TDictWordCache::TWalk& Walked, int Len,
                  TDictionary& Dict, TChinSortOrders Index, QStringView Chars, bool Simplified)
{
    const int first = Cache.Resolve(Walked, Len, Chars);
    if (first <= 0 || Dict.GetChinWordDefsCount(first) > 0)
        return first;
    return EntryOf(Dict, Index, Chars, Simplified);
}

bool IsPluralSuffix(QChar Ch)
{
    return Ch == u'们' || Ch == u'們';
}

// Whether a source word looks like a transliterated name.
bool LooksLikeName(QStringView Word, bool Simplified)
{
    if (Word.isEmpty())
        return false;
    for (qsizetype i = 1; i + 1 < Word.size(); ++i) {
        if (IsNameChar(Word[i], true, Simplified))
            return true;
    }
    return IsNameChar(Word.front(), false, Simplified) || IsNameChar(Word.back(), false, Simplified);
}

void AddSuffixCandidate(const TSegContext& Context, QStringView PunctBefore, QStringView Text,
                        QStringView PunctAfter, int Remaining, int Entry, int Len, TSegCandidates& Candidates,
                        int& MaxLen)
{
    TDictionary& dict = *Context.Dict;
    if (Len >= Remaining || Len + 1 > kSegMaxWordLen || !Context.Patterns)
        return;
    if (dict.GetCWSegSpec(Entry) != SegSpecSuffix && !IsPluralSuffix(Text[Len]))
        return;
    const QStringView after = Len + 1 == Remaining ? PunctAfter : QStringView();
    if (!Context.Patterns->IsValidSuffixPattern(PunctBefore, Text.left(Len + 1), after, 1,
                                                Context.Simplified))
        return;
    const int suffixID = dict.FindDictID(Text.mid(Len, 1), QStringView(), QString(), Context.Simplified, true,
                                         u"suff"_s, false);
    Candidates.Append({Entry, Len + 1, 1, dict.GetChinWordIsValid(suffixID) ? suffixID : -1, 0, 0});
    MaxLen = std::max(MaxLen, Len + 1);
}

void AddSourceCandidate(const TSegContext& Context, QStringView Text, int Remaining, QStringView WordDivs,
                        int Mode, TSegCandidates& Candidates, int& MaxLen)
{
    if (Mode == smIgnoreStrict || WordDivs.isEmpty() || WordDivs.front() == u'0')
        return;
    int srcLen = 1;
    while (srcLen < Remaining && srcLen < WordDivs.size() && WordDivs[srcLen] == u'0')
        ++srcLen;
    if (TSegCandidate* same = Candidates.OfLength(srcLen)) {
        if (Mode == smKeepAuto)
            same->SourceWeight = srcLen;
        same->SourceChars = srcLen;
        Candidates.SourceCandidate = int(same - Candidates.Candidates.data());
        if (Mode == smIgnoreAuto) {
            for (int k = 0; k < Candidates.CandidateCount; ++k) {
                TSegCandidate& c = Candidates.Candidates[std::size_t(k)];
                if (c.SuffixLen > 0 && c.Length - c.SuffixLen == srcLen)
                    c.SourceChars = srcLen;
            }
        }
        return;
    }
    if (srcLen > kSegMaxWordLen || Candidates.CandidateCount >= kSegMaxWordLen)
        return;
    if (Mode == smIgnoreAuto && !LooksLikeName(Text.left(srcLen), Context.Simplified))
        return;
    const int weight = Mode == smKeepAuto ? srcLen : 0;
    Candidates.Append({-1, srcLen, 0, -1, weight, weight});
    Candidates.SourceCandidate = Candidates.CandidateCount - 1;
    MaxLen = std::max(MaxLen, srcLen);
}

} // namespace

TSegCandidate* TSegCandidates::OfLength(int Length)
{
    for (int k = 0; k < CandidateCount; ++k) {
        if (Candidates[std::size_t(k)].Length == Length)
            return &Candidates[std::size_t(k)];
    }
    return nullptr;
}

void TSegCandidates::Append(const TSegCandidate& Candidate)
{
    if (CandidateCount < kSegMaxWordLen)
        Candidates[std::size_t(CandidateCount++)] = Candidate;
}

int FirstDictEntry(TDictionary& Dict, QStringView Chars, bool Simplified)
{
    if (&Dict == &Dictionary())
        return TDictWordCache::For(Simplified).WordID(Chars);
    return Dict.FirstWordWithChinese(Chars, Simplified ? 1 : 2);
}

bool FindSegCandidates(const TSegContext& Context, QStringView PunctBefore, QStringView Text,
                       QStringView PunctAfter, int Remaining, QStringView WordDivs, int Mode,
                       TSegCandidates& Candidates, int& MaxLen)
{
    MaxLen = 0;
    Candidates.Clear();
    TDictionary* dict = Context.Dict;
    if (!dict || dict->GetChinWordCount() == 0 || Text.isEmpty())
        return false;
    Remaining = std::min<int>(Remaining, int(Text.size()));
    const TChinSortOrders index = Context.Simplified ? cdxSimplified : cdxTraditional;
    bool found = false;
    // The program's dictionary has a word tree: one walk bounds the lengths worth a look-up and
    // answers most of them.
    const TDictWordCache* cache = dict == &Dictionary() ? &TDictWordCache::For(Context.Simplified) : nullptr;
    const int most = std::min(Remaining, kSegMaxWordLen);
    const TDictWordCache::TWalk walk = cache ? cache->Walk(Text, most) : TDictWordCache::TWalk{};
    const int limit = cache ? walk.Length : most;
    for (int len = 1; len <= limit; ++len) {
        const QStringView chars = Text.left(len);
        const int entry = cache ? CachedEntryOf(*cache, walk, len, *dict, index, chars, Context.Simplified)
                                : EntryOf(*dict, index, chars, Context.Simplified);
        if (entry <= 0)
            continue;
        MaxLen = std::max(MaxLen, len);
        found = true;
        if (TSegCandidate* suffixed = Candidates.OfLength(len)) {
            suffixed->WordID = entry;
            suffixed->SuffixLen = 0;
            suffixed->SuffixWordID = -1;
        } else {
            Candidates.Append({entry, len, 0, -1, 0, 0});
            Candidates.SourceCandidate = -1;
        }
        AddSuffixCandidate(Context, PunctBefore, Text, PunctAfter, Remaining, entry, len, Candidates, MaxLen);
    }
    AddSourceCandidate(Context, Text, Remaining, WordDivs, Mode, Candidates, MaxLen);
    return found;
}

} // namespace qv
