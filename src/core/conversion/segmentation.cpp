/*
 * Cuts a source text into words and appends them to a caller's list. A TSegmenter holds the list,
 * a cursor into it, its own copy of the text and a position in that text. Run tries romanization
 * patterns, custom segments, a two-word look-ahead and finally a single character; each step
 * either consumes text and appends words or leaves both as they were. SegmentChineseChars opens a
 * conversion scope and applies the optional variant correction before running it. The look-ahead
 * keeps its tree walks in a small ring indexed by text position.
 */
#include "core/conversion/segmentation.h"

#include "core/conversion/conversion_scope.h"
#include "core/conversion/dict_word_cache.h"
#include "core/conversion/segmenter.h"
#include "core/dictionary/dictionary.h"
#include "core/settings/options.h"

#include <array>
#include <span>

namespace qv {

namespace {

// The window of the look-ahead and the longest word it considers.
constexpr int kLookaheadWindow = 10;

// One way to cover the start of the text: a first word and an optional second word after it;
// SecondLength and SecondID are 0 when there is no second word.
struct TCandidate {
    int FirstLength = 0;
    int SecondLength = 0;
    int FirstID = 0;
    int SecondID = 0;
};

// One character of text: a surrogate pair is kept whole.
qsizetype FirstCharLength(QStringView text)
{
    // The size is checked first, so a lone high surrogate at the end counts as one unit.
    return text.size() >= 2 && text[0].isHighSurrogate() && text[1].isLowSurrogate() ? 2 : 1;
}

} // namespace

// A negative cursor is clamped to 0, and the text is held by the segmenter so views into it stay
// valid for its life.
TSegmenter::TSegmenter(TWordInfoArray& WordList, int WordCursor, const QString& SourceText,
                       const TConvertDetails& SourceInfo, const TConvertDetails& TargetInfo)
    : fList(WordList), fCursor(std::max(WordCursor, 0)), fText(SourceText), fSource(SourceInfo),
      fTarget(TargetInfo), fLookups(PatternLookups())
{
}

int TSegmenter::Run(QString PunctuationBefore, const QString& PunctuationAfter, bool AddSuffixes,
                    bool SegMustBeInDict)
{
    while (fPos < fText.size() && fCursor < int(fList.size())) {
        // When the other strategies fail, the single character always consumes text, because the
        // loop has just checked that the list has room.
        if (!SegmentByRomPatterns(PunctuationBefore, PunctuationAfter, AddSuffixes) &&
            !SegmentByCustomSegments(SegMustBeInDict) && !SegmentByLookahead(1))
            SegmentSingleChar();
        // Only the first word may see the punctuation before the text; every later word follows a
        // word instead.
        PunctuationBefore.clear();
    }
    return fCursor;
}

int TSegmenter::DictWordID(QStringView Chars) const
{
    return DictWordID(Chars, SourceIndex());
}

// Index picks the cache: any index other than cdxTraditional reads the simplified one.
int TSegmenter::DictWordID(QStringView Chars, TChinSortOrders Index) const
{
    if (Chars.isEmpty())
        return 0;
    return TDictWordCache::For(Index != cdxTraditional).WordID(Chars);
}

TWordInfo* TSegmenter::Append()
{
    if (fCursor >= int(fList.size()))
        return nullptr;
    TWordInfo& word = fList[std::size_t(fCursor++)];
    word.Clear();
    return &word;
}

bool TSegmenter::AppendDictWord(int Length, int WordID)
{
    TWordInfo* word = Append();
    if (word == nullptr)
        return false;
    // The characters go to item 0 for a simplified source and to item 1 otherwise. fPos moves
    // before the fill, so a fill that fails still leaves the appended word with its characters.
    word->Items[SourceSimplified() ? 0 : 1].Text = Remaining().left(Length).toString();
    fPos += Length;
    (void)FillWordInfoFromDict(*word, WordID, fSource, {}, {}, {}, 0, fTarget);
    return true;
}

bool TSegmenter::SegmentByCustomSegments(bool SegMustBeInDict)
{
    if (Remaining().isEmpty() || fCursor >= int(fList.size()) || fLookups == nullptr)
        return false;
    // The window is the next 10 characters. The answer is a string of digits, each the length of
    // one word, applied in turn to what remains; for example "21" over ABCDE appends AB, then C.
    const QString pattern = fLookups->GetSegments(Remaining().left(kLookaheadWindow), SourceSimplified());
    bool appended = false;
    for (const QChar digit : pattern) {
        const int length = digit.digitValue();
        // Zero, non-digit (digitValue -1) and overlong lengths are skipped rather than ending the
        // pattern.
        if (length <= 0 || length > Remaining().size())
            continue;
        const QStringView chars = Remaining().left(length);
        const int wordID = DictWordID(chars);
        // A non-word length skipped here consumes nothing, so the following digits apply at the
        // same place.
        if (wordID == 0 && SegMustBeInDict)
            continue;
        if (wordID > 0) {
            if (!AppendDictWord(length, wordID))
                break;
        } else {
            TWordInfo* word = Append();
            // A full list stops the pattern, but words appended before it still count as success.
            if (word == nullptr)
                break;
            word->Items[SourceSimplified() ? 0 : 1].Text = chars.toString();
            fPos += length;
            FillWordInfoFromChars(*word, fSource, fTarget, {}, {});
        }
        appended = true;
    }
    return appended;
}

bool TSegmenter::SegmentByLookahead(int MinFirstLength)
{
    const QStringView text = Remaining();
    if (text.isEmpty() || fCursor >= int(fList.size()))
        return false;
    // A last single character is taken only if it is a dictionary word; otherwise the cascade
    // falls through to SegmentSingleChar.
    if (text.size() == 1) {
        const int wordID = DictWordID(text);
        return wordID > 0 && AppendDictWord(1, wordID);
    }
    // No word is longer than the longest beginning of a word at its place; one walk of the word
    // tree gives every word that begins here, another every word after each first word.
    const TDictWordCache& words = TDictWordCache::For(SourceSimplified());
    TWalkAt& firsts = WalkAt(words, fPos);
    // At most one candidate per first length, so they fit in a fixed array.
    std::array<TCandidate, kLookaheadWindow + 1> candidates;
    std::size_t count = 0;
    int best = 0;
    // First lengths go from longest down, and for each one the first second word that matches is
    // kept. Example: for ABCD with the words AB, CD, A and BCD, e=2 gives AB+CD (best becomes 4).
    // Then e=1 gives A+BCD, a tie kept as a second candidate.
    for (int e = firsts.Walk.Length; e >= std::max(MinFirstLength, 1); --e) {
        const int firstID = WordAt(words, firsts, e);
        if (firstID == 0)
            continue;
        TWalkAt& seconds = WalkAt(words, fPos + e); // another slot: e is at most 10
        // Lengths that cannot reach best are not tried. When best-e is 0 or less, i reaches 0,
        // which means the first word alone.
        for (int i = seconds.Walk.Length; i >= std::max(best - e, 0); --i) {
            const int secondID = i == 0 ? 0 : WordAt(words, seconds, i);
            if (i > 0 && secondID == 0)
                continue;
            if (e + i > best) {
                candidates[0] = TCandidate{e, i, firstID, secondID};
                count = 1;
                best = e + i;
            } else if (e + i == best && count < candidates.size()) {
                candidates[count++] = TCandidate{e, i, firstID, secondID};
            }
            // Any shorter second word for this e gives a smaller total, so the search for this e
            // ends here.
            break;
        }
    }
    if (count == 0)
        return false;
    // Among ties, a single word covering the whole best length wins at once. Otherwise the pair
    // whose two ranks are both positive and whose smaller rank is lowest wins; on equal ranks a
    // later candidate, which has a shorter first word, takes it.
    const TCandidate* chosen = count == 1 ? &candidates.front() : nullptr;
    if (chosen == nullptr) {
        int chosenRank = 0;
        for (const TCandidate& candidate : std::span(candidates).first(count)) {
            if (candidate.FirstLength == best) {
                chosen = &candidate;
                break;
            }
            const int rank = std::min(Dictionary().GetCWRank(candidate.FirstID),
                                      Dictionary().GetCWRank(candidate.SecondID));
            if (rank > 0 && (chosen == nullptr || rank <= chosenRank)) {
                chosen = &candidate;
                chosenRank = rank;
            }
        }
    }
    // When no tied pair has two positive ranks, nothing is chosen and the cascade falls through to
    // a single character.
    return chosen != nullptr && AppendDictWord(chosen->FirstLength, chosen->FirstID);
}

TSegmenter::TWalkAt& TSegmenter::WalkAt(const TDictWordCache& Words, qsizetype Pos)
{
    // The 16 slots are chosen by position modulo 16. A walk from another position that shares the
    // slot replaces the old one, and its resolved IDs are reset to -1.
    TWalkAt& walked = fWalks[std::size_t(Pos) % fWalks.size()];
    if (walked.Pos != Pos) {
        walked.Pos = Pos;
        walked.Walk = Words.Walk(QStringView(fText).mid(Pos), kLookaheadWindow);
        walked.IDs.fill(-1);
    }
    return walked;
}

int TSegmenter::WordAt(const TDictWordCache& Words, TWalkAt& Walked, int Length)
{
    // Each length is resolved once per walk; a result of 0 (no word) is kept too, so it is never
    // resolved again.
    int& id = Walked.IDs[std::size_t(Length)];
    if (id < 0)
        id = Words.Resolve(Walked.Walk, Length, QStringView(fText).mid(Walked.Pos, Length));
    return id;
}

bool TSegmenter::SegmentSingleChar()
{
    TWordInfo* word = Append();
    if (word == nullptr)
        return false;
    const qsizetype length = FirstCharLength(Remaining());
    // One character, or a surrogate pair kept whole, is stored in the same item that dictionary
    // words use.
    word->Items[fSource.CharSet == 1 ? 0 : 1].Text = Remaining().left(length).toString();
    fPos += length;
    FillWordInfoFromChars(*word, fSource, fTarget, {}, {});
    return true;
}

void TSegmenter::LookUpPatternWord(TWordInfo& Word)
{
    int wordID = 0;
    // A simplified source first tries item 0 in the simplified index; any miss then tries item 1
    // in the source index.
    if (SourceSimplified())
        wordID = DictWordID(Word.Items[0].Text, cdxSimplified);
    if (wordID == 0)
        wordID = DictWordID(Word.Items[1].Text);
    if (wordID > 0)
        (void)FillWordInfoFromDict(Word, wordID, fSource, {}, {}, {}, 0, fTarget);
    else
        FillWordInfoFromChars(Word, fSource, fTarget, {}, {});
}

int SegmentChineseChars(TWordInfoArray& WordList, int WordCursor, const QString& SourceText,
                        const QString& PunctuationBefore, const QString& PunctuationAfter,
                        const TConvertDetails& SourceInfo, const TConvertDetails& TargetInfo,
                        bool AddSuffixes, bool SegMustBeInDict)
{
    // An already segmented source appends nothing and returns the cursor unchanged.
    if (SourceInfo.IsSegmented)
        return WordCursor;
    // The scope lasts the whole call, so the program's pattern filter is checked against the
    // tables once for every query of this segmentation.
    const TConversionScope scope;
    QString text = SourceText;
    if (Options().ConvertCorrectVariants())
        text = CharLookups().CorrectVariants(text, SourceInfo.CharSet == 2);
    TSegmenter segmenter(WordList, WordCursor, text, SourceInfo, TargetInfo);
    return segmenter.Run(PunctuationBefore, PunctuationAfter, AddSuffixes, SegMustBeInDict);
}

} // namespace qv
