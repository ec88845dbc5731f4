#pragma once

// The ways of covering a run with candidates, their description by counts, and the choice of the
// best way.

#include "core/documents/analysis/seg_candidates.h"

#include <array>
#include <cstdint>
#include <vector>

namespace qv {

// What the description of a combination needs to know of one part of a candidate (the word before
// its suffix, or the suffix), read from the dictionary once per candidate.
struct TSegPart {
    bool IsSuffix = false;
    bool Known = false; // a dictionary entry
    int Chars = 0;
    bool Numerals = false; // simplified text only of numerals
    int SegSpec = 0;
    int SegFreq = 0;
    bool AboveNormal = false;
    bool BelowNormal = false;
    bool Divided = false;         // Mandarin divided into sub-words
    std::vector<int> SubWordLens; // syllables of each sub-word
    std::int64_t Freq = 0;
    std::int64_t Rank = 0; // for an unknown part: the dictionary's word count
    bool DoubleWord = false;

    static TSegPart Of(const TDictionary& Dict, int WordID, int Chars, bool IsSuffix);
};

// The counts that describe one way of covering a run (one combination). Sums are 64-bit: twenty
// words of rank 200,000,000 overflow 32 bits.
struct TCombInfo {
    int SourceWeight = 0;
    int SourceChars = 0;
    int Always = 0;
    int Never = 0;
    int VeryOften = 0;
    int Often = 0;
    int Rare = 0;
    int SuperSingles = 0;
    int RareSingles = 0;
    int GroupedNumerals = 0;
    int CharsInJoinedWords = 0;
    std::int64_t FreqLow = -1;
    double FreqAve = 0;
    std::int64_t FreqHi = -1;
    int SuffixChars = 0;
    int CharCount = 0;
    int WordCount = 0;
    std::int64_t WordPattern = 0;
    std::int64_t RankScore = 100000000;
    int DoubleWord = 0;
    int LengthDiff = 0;
    int HiFreqOrMultiWds = 0;
    bool DictIDFound = false;

    // Running values while the parts are added; Finish turns them into the fields above.
    std::int64_t FreqSum = 0;
    std::int64_t RankSum = 0;
    int PartCount = 0;
    int Longest = 0;
    int Shortest = 0;
    int DigitCount = 0;
    std::array<std::uint8_t, 9> Digits{9, 9, 9, 9, 9, 9, 9, 9, 9};

    // Adds one part of a word that `Candidate` starts.
    void AddPart(const TSegPart& Part, const TSegCandidate& Candidate);
    void Finish();
};

// Whether X is better than the current best Y (false when every test ties).
[[nodiscard]] bool CombIsBetter(const TCombInfo& X, const TCombInfo& Y);

// The best way of covering the positions of `Candidates` (one entry per character): for each
// position, the index into its Candidates of the word that starts there, or -1 inside a word.
// Empty when the run cannot be covered.
[[nodiscard]] std::vector<int> ChooseSegCombination(const TDictionary& Dict,
                                                    const TWordSegCandidates& Candidates, int Mode);

} // namespace qv
