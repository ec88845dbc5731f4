// The combinations of a run are walked depth first over the valid ones only, in the order of an
// odometer over the candidate numbers (position 1 most significant), which decides ties. Each is
// described as it is met and compared with the best so far; for the last rule, the first
// combination with the fewest words is kept for each word pattern.

#include "core/documents/analysis/seg_combination.h"

#include "core/dictionary/dictionary.h"
#include "core/romanization/char_classes.h"

#include <algorithm>
#include <unordered_map>

namespace qv {

// An unknown entry (ID 0 or below, or invalid) gets only Chars, IsSuffix and a rank equal to the
// dictionary's word count; the other fields are read only for known entries.
TSegPart TSegPart::Of(const TDictionary& Dict, int WordID, int Chars, bool IsSuffix)
{
    TSegPart part;
    part.IsSuffix = IsSuffix;
    part.Chars = Chars;
    part.Known = WordID > 0 && Dict.GetChinWordIsValid(WordID);
    if (!part.Known) {
        part.Rank = Dict.GetChinWordCount();
        return part;
    }
    const QString simp = Dict.GetCWSimp(WordID);
    part.Numerals = IsNumeralText(simp);
    part.SegSpec = Dict.GetCWSegSpec(WordID);
    part.SegFreq = Dict.GetCWSegFreq(WordID);
    part.AboveNormal = Dict.GetCWSegAboveNormal(WordID);
    part.BelowNormal = Dict.GetCWSegBelowNormal(WordID);
    const int subWords = Dict.GetChinWord_SubWordCount(WordID);
    part.Divided = subWords > 1;
    for (int r = 1; part.Divided && r <= subWords; ++r)
        part.SubWordLens.push_back(Dict.GetChinWord_SubWordLen(WordID, r));
    // Through uint32_t the stored value is read as unsigned, so the frequency is never negative:
    // -1 becomes 4294967295.
    part.Freq = std::int64_t(std::uint32_t(Dict.GetCWFreq(WordID)));
    part.Rank = Dict.GetCWRank(WordID);
    // This holds for a word of two or more characters whose first and last characters match, such
    // as 看看.
    part.DoubleWord = simp.size() > 1 && simp.front() == simp.back();
    return part;
}

namespace {

std::uint8_t PatternDigit(int Length)
{
    // The digit is the part's length minus one, kept to one decimal digit: length 1 gives 0, and
    // lengths of 10 or more give 9.
    return std::uint8_t(std::clamp(Length - 1, 0, 9));
}

// The segmentation hints of a dictionary part.
void AddHints(TCombInfo& Info, const TSegPart& Part)
{
    // A word's own spec wins over its frequency class, and only the first matching class counts. A
    // single character adds 1 to a singles count; a longer word adds its character count.
    const int c = Part.Chars;
    if (Part.SegSpec == SegSpecAbove)
        Info.Always += c;
    else if (Part.SegSpec == SegSpecBelow)
        Info.Never += c;
    else if (Part.SegFreq == SegFreqAbove1)
        (c == 1 ? Info.SuperSingles += 1 : Info.VeryOften += c);
    else if (Part.SegFreq == SegFreqAbove2)
        Info.Often += c;
    else if (Part.SegFreq == SegFreqBelow)
        (c == 1 ? Info.RareSingles += 1 : Info.Rare += c);
    if (c > 2 && Part.SegSpec != SegSpecBelow && Part.SegFreq != SegFreqBelow && Part.Divided)
        Info.CharsInJoinedWords += c;
}

// One digit per sub-word in place of the word's own digit.
void AddSubWordDigits(TCombInfo& Info, const TSegPart& Part)
{
    // AddPart has already written the word's digit and moved DigitCount on. The first sub-word
    // overwrites that digit, and each further sub-word takes a new slot, so a 4-character word
    // split 2+2 turns digit 3 into 1 and 1. Words marked below normal keep their single digit.
    if (Part.SubWordLens.size() < 2 || Part.BelowNormal)
        return;
    for (std::size_t r = 0; r < Part.SubWordLens.size(); ++r) {
        if (r > 0)
            ++Info.DigitCount;
        if (Info.DigitCount <= 9)
            Info.Digits[std::size_t(Info.DigitCount - 1)] = PatternDigit(Part.SubWordLens[r]);
    }
}

std::int64_t RoundHalfEven(std::int64_t Sum, std::int64_t Count)
{
    // Integer division rounds ties to even: 7/2 gives 4, 5/2 gives 2 and 8/3 gives 3.
    std::int64_t quotient = Sum / Count;
    const std::int64_t twice = 2 * (Sum % Count);
    if (twice > Count || (twice == Count && quotient % 2 != 0))
        ++quotient;
    return quotient;
}

} // namespace

void TCombInfo::AddPart(const TSegPart& Part, const TSegCandidate& Candidate)
{
    // Walk calls this once for a candidate's word and again for its suffix, so a suffixed
    // candidate adds two parts and two words, and its source fields are added twice.
    const int c = Part.Chars;
    if (Part.IsSuffix)
        SuffixChars += c;
    else if (c > 1 && Part.Known && Part.Numerals)
        GroupedNumerals += c;
    ++WordCount;
    CharCount += c;
    SourceWeight += Candidate.SourceWeight;
    SourceChars += Candidate.SourceChars;
    if (Part.Known) {
        DictIDFound = true;
        HiFreqOrMultiWds += c > 1 || Part.AboveNormal ? 1 : 0;
    }
    Longest = PartCount == 0 ? c : std::max(Longest, c);
    Shortest = PartCount == 0 ? c : std::min(Shortest, c);
    // The count always moves on, so that a combination of more than nine parts has no pattern.
    if (DigitCount < 9)
        Digits[std::size_t(DigitCount)] = PatternDigit(c);
    ++DigitCount;
    // Unknown parts count as rare and still add their rank, which TSegPart::Of sets to the
    // dictionary's word count.
    if (!Part.Known) {
        (c == 1 ? RareSingles += 1 : Rare += c);
        RankSum += Part.Rank;
    } else {
        AddHints(*this, Part);
        AddSubWordDigits(*this, Part);
        FreqSum += Part.Freq;
        FreqLow = FreqLow < 0 ? Part.Freq : std::min(FreqLow, Part.Freq);
        FreqHi = std::max(FreqHi, Part.Freq);
        RankSum += Part.Rank;
        if (c > 1 && Part.DoubleWord)
            DoubleWord += c;
    }
    ++PartCount;
}

void TCombInfo::Finish()
{
    // Digits[0] is the ones digit: parts of lengths 2, 1 and 3 give digits 1, 0 and 2, and pattern
    // 201. A run of single characters also yields 0, the value read as no pattern.
    WordPattern = 0;
    if (DigitCount >= 1 && DigitCount <= 9) {
        std::int64_t scale = 1;
        for (std::uint8_t digit : Digits) {
            WordPattern += digit * scale;
            scale *= 10;
        }
    }
    LengthDiff = Longest - Shortest;
    if (WordCount > 0)
        RankScore = RoundHalfEven(RankSum, WordCount);
    FreqAve = FreqSum > 0 && PartCount > 0 ? double(FreqSum) / PartCount : 0.0;
}

namespace {

// -1, 0 or 1 as A is below, equal to or above B.
template <class T> int Cmp(T A, T B)
{
    return A < B ? -1 : A > B ? 1 : 0;
}

// The weighted frequency score in tenths, compared exactly.
std::int64_t FrequencyScore(const TCombInfo& I)
{
    // VeryOften 2, Often 1 and Rare 1 give 30 + 10 - 11 = 29.
    return 15LL * I.VeryOften + 10LL * (I.Often + I.SuperSingles) - 11LL * (I.Rare + I.RareSingles);
}

// Average frequencies compared by cross-multiplication (a sum of 0 averages 0).
int CmpFreqAve(const TCombInfo& X, const TCombInfo& Y)
{
    // X with a sum of 30 over 3 parts against Y with 25 over 2 compares 30 × 2 = 60 with 25 × 3 =
    // 75, so Y is higher; a part count of 0 is taken as 1.
    const std::int64_t x = X.FreqSum > 0 ? X.FreqSum : 0;
    const std::int64_t y = Y.FreqSum > 0 ? Y.FreqSum : 0;
    return Cmp(x * std::max(Y.PartCount, 1), y * std::max(X.PartCount, 1));
}

bool SingleUnknownRun(const TCombInfo& I)
{
    // This is one word with no dictionary entry, five or more characters long, covering the whole
    // combination. It loses to any other combination right after the hint tests.
    return I.WordCount == 1 && I.CharCount >= 5 && !I.DictIDFound;
}

} // namespace

// The tests run in priority order, so fewer words only matter once source agreement, hints, rare
// singles, numerals and frequency classes tie. A full tie gives false, which keeps the earlier-met
// combination.
bool CombIsBetter(const TCombInfo& X, const TCombInfo& Y)
{
    // Each entry is positive when X is better, negative when Y is; the first non-zero decides.
    const int tests[] = {
        Cmp(X.SourceWeight, Y.SourceWeight),
        Cmp(Y.Never, X.Never),
        Cmp(X.Always, Y.Always),
        Cmp(SingleUnknownRun(Y), SingleUnknownRun(X)),
        Cmp(Y.RareSingles, X.RareSingles),
        Cmp(X.GroupedNumerals, Y.GroupedNumerals),
        Cmp(FrequencyScore(X), FrequencyScore(Y)),
        Cmp(X.CharsInJoinedWords, Y.CharsInJoinedWords),
        Cmp(X.SuperSingles - X.RareSingles, Y.SuperSingles - Y.RareSingles),
        Cmp(X.SuperSingles, Y.SuperSingles),
        Cmp(X.SourceChars, Y.SourceChars),
        Cmp(Y.WordCount, X.WordCount),
        Cmp(X.SuffixChars, Y.SuffixChars),
        Cmp(X.DoubleWord, Y.DoubleWord),
        Cmp(Y.LengthDiff, X.LengthDiff),
        Cmp(X.FreqLow, Y.FreqLow),
        CmpFreqAve(X, Y),
        Cmp(X.FreqHi, Y.FreqHi),
        Cmp(Y.RankScore, X.RankScore),
    };
    for (int result : tests) {
        if (result != 0)
            return result > 0;
    }
    return false;
}

namespace {

class TCombWalk {
public:
    // Every candidate's parts are built once, the word in slot 0 and any suffix in slot 1, so each
    // combination met only adds prebuilt parts.
    TCombWalk(const TDictionary& Dict, const TWordSegCandidates& Candidates, int Mode)
        : fCands(Candidates), fMode(Mode), fCount(int(Candidates.size()))
    {
        fParts.resize(Candidates.size());
        for (std::size_t pos = 0; pos < Candidates.size(); ++pos) {
            for (int k = 0; k < Candidates[pos].CandidateCount; ++k) {
                const TSegCandidate& c = Candidates[pos].Candidates[std::size_t(k)];
                auto& parts = fParts[pos][std::size_t(k)];
                parts[0] = TSegPart::Of(Dict, c.WordID, c.Length - c.SuffixLen, false);
                if (c.SuffixLen > 0)
                    parts[1] = TSegPart::Of(Dict, c.SuffixWordID, c.SuffixLen, true);
            }
        }
    }

    // Returns the candidate number at the start of each word and -1 elsewhere, or empty when
    // nothing covers the run. Say the best path uses two 2-character words (pattern 11) and a
    // 4-character entry split 2+2 also gives pattern 11 with one word: the one-word path is
    // returned.
    std::vector<int> Choose()
    {
        if (!FindCoverable())
            return {};
        fPath.assign(std::size_t(fCount), -1);
        Walk(0, TCombInfo(), true);
        const auto shorter = fFewest.find(fBest.WordPattern);
        if (fBest.WordPattern != 0 && shorter != fFewest.end() && shorter->second.WordCount < fBest.WordCount)
            return shorter->second.Path;
        return fBestPath;
    }

private:
    struct TKept {
        int WordCount = 0;
        std::vector<int> Path;
    };

    const TSegCandidate& Cand(int Pos, int K) const
    {
        return fCands[std::size_t(Pos)].Candidates[std::size_t(K)];
    }

    // Which positions can start a covering of the rest, and the last combination in order.
    bool FindCoverable()
    {
        // A backward pass marks a position coverable when some candidate there ends exactly on a
        // coverable position, the end of the run being one. The greedy path then takes, at each
        // word start, the highest-numbered candidate that keeps coverage, which is the combination
        // Walk meets last.
        fCoverable.assign(std::size_t(fCount) + 1, false);
        fCoverable[std::size_t(fCount)] = true;
        for (int pos = fCount - 1; pos >= 0; --pos) {
            for (int k = 0; k < fCands[std::size_t(pos)].CandidateCount; ++k) {
                const int end = pos + Cand(pos, k).Length;
                if (end <= fCount && fCoverable[std::size_t(end)])
                    fCoverable[std::size_t(pos)] = true;
            }
        }
        fLastPath.assign(std::size_t(fCount), -1);
        for (int pos = 0; pos < fCount && fCoverable[0];) {
            int k = fCands[std::size_t(pos)].CandidateCount - 1;
            while (pos + Cand(pos, k).Length > fCount || !fCoverable[std::size_t(pos + Cand(pos, k).Length)])
                --k;
            fLastPath[std::size_t(pos)] = k;
            pos += Cand(pos, k).Length;
        }
        return fCount > 0 && fCoverable[0];
    }

    // Candidates that overrun the run or land on an uncoverable position are skipped, so every
    // leaf reached is a full covering. Info is copied for each branch, so siblings never share
    // totals.
    void Walk(int Pos, const TCombInfo& Info, bool OnLast)
    {
        if (Pos == fCount) {
            Meet(Info, OnLast);
            return;
        }
        for (int k = 0; k < fCands[std::size_t(Pos)].CandidateCount; ++k) {
            const TSegCandidate& c = Cand(Pos, k);
            const int end = Pos + c.Length;
            if (end > fCount || !fCoverable[std::size_t(end)])
                continue;
            TCombInfo next = Info;
            const auto& parts = fParts[std::size_t(Pos)][std::size_t(k)];
            next.AddPart(parts[0], c);
            if (c.SuffixLen > 0)
                next.AddPart(parts[1], c);
            // An earlier sibling's deeper path may have written candidate numbers inside this
            // word's span; clearing them keeps -1 on every position that doesn't start a word.
            std::fill(fPath.begin() + Pos, fPath.begin() + end, -1);
            fPath[std::size_t(Pos)] = k;
            Walk(end, next, OnLast && k == fLastPath[std::size_t(Pos)]);
        }
    }

    void Meet(TCombInfo Info, bool IsLast)
    {
        Info.Finish();
        // In smKeepAuto the last combination loses its source bonus when it has no dictionary word
        // and an earlier combination had more than one high-frequency or multi-character part.
        // fOtherHiFreq is updated only after this test, so it never counts the combination being
        // tested.
        if (IsLast && fMode == smKeepAuto && fMet > 0 && !Info.DictIDFound && Info.SourceChars > 0 &&
            fOtherHiFreq) {
            Info.SourceWeight = 0;
            Info.SourceChars = 0;
        }
        fOtherHiFreq = fOtherHiFreq || Info.HiFreqOrMultiWds > 1;
        if (fMet++ == 0 || CombIsBetter(Info, fBest)) {
            fBest = Info;
            fBestPath = fPath;
        }
        // For each pattern, only the first combination with the fewest words is kept, since a
        // later one needs strictly fewer words to replace it.
        if (Info.WordPattern != 0) {
            auto [kept, added] = fFewest.try_emplace(Info.WordPattern);
            if (added || Info.WordCount < kept->second.WordCount)
                kept->second = {Info.WordCount, fPath};
        }
    }

    const TWordSegCandidates& fCands;
    int fMode;
    int fCount;
    // Indexed by position, then by candidate number, then 0 for the word and 1 for its suffix.
    std::vector<std::array<std::array<TSegPart, 2>, kSegMaxWordLen>> fParts;
    std::vector<bool> fCoverable;
    std::vector<int> fLastPath;
    std::vector<int> fPath;
    TCombInfo fBest;
    std::vector<int> fBestPath;
    int fMet = 0;
    bool fOtherHiFreq = false;
    std::unordered_map<std::int64_t, TKept> fFewest;
};

} // namespace

std::vector<int> ChooseSegCombination(const TDictionary& Dict, const TWordSegCandidates& Candidates, int Mode)
{
    return TCombWalk(Dict, Candidates, Mode).Choose();
}

} // namespace qv
