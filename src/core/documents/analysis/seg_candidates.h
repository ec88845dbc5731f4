#pragma once

// The candidate words of one place of a run: the dictionary entries that begin there, a word plus a
// one-character suffix where the suffix rules allow it, and the source document's own word where
// the source marked word divisions.

#include "core/dictionary/dictionary_types.h"

#include <QStringView>
#include <array>
#include <vector>

namespace qv {

class TDictionary;
class TdmChinesePatterns;

// How a run treats the word divisions of its source (the import dialogs' choices).
enum TSegMode : int {
    smAutomatic = 0,  // resolved by the importers before segmenting
    smIgnoreAuto = 1, // by the dictionary; source divisions break ties, names may stay whole
    smIgnoreStrict = 2,
    smKeepAuto = 3, // source words up to 10 characters kept, longer ones segmented
    smKeepStrict = 4,
};

inline constexpr int kSegMaxWordLen = 10;

struct TSegCandidate {
    int WordID = -1; // entry of the word (before its suffix); -1 none
    int Length = 0;  // characters covered, the suffix included
    int SuffixLen = 0;
    int SuffixWordID = -1;
    int SourceWeight = 0; // bonus for agreeing with the source division
    int SourceChars = 0;  // characters agreeing with the source division
};

struct TSegCandidates {
    int CandidateCount = 0;
    int SourceCandidate = -1; // index into Candidates of the source word, -1 none
    std::array<TSegCandidate, kSegMaxWordLen> Candidates{};

    void Clear() { *this = TSegCandidates(); }
    // The candidate of that length, or nullptr.
    TSegCandidate* OfLength(int Length);
    void Append(const TSegCandidate& Candidate);
};

using TWordSegCandidates = std::vector<TSegCandidates>;

// What a segmentation looks words up in. Null patterns accept no suffix.
struct TSegContext {
    TDictionary* Dict = nullptr;
    const TdmChinesePatterns* Patterns = nullptr;
    bool Simplified = true; // the document's main character set
};

// The first entry of the characters in the sort index of the character set (0: none), from the
// conversion engine's word tree for the program's dictionary, else by a binary search.
[[nodiscard]] int FirstDictEntry(TDictionary& Dict, QStringView Chars, bool Simplified);

// Fills `Candidates` with the candidates that begin at the front of `Text`. `Remaining` is the
// number of characters from there to the end of the run, `WordDivs` the run's division characters
// from this place on (empty: none), `PunctBefore` the run's leading punctuation (first place only)
// and `PunctAfter` its trailing punctuation. `MaxLen` receives the longest candidate. True when a
// dictionary candidate was found.
bool FindSegCandidates(const TSegContext& Context, QStringView PunctBefore, QStringView Text,
                       QStringView PunctAfter, int Remaining, QStringView WordDivs, int Mode,
                       TSegCandidates& Candidates, int& MaxLen);

} // namespace qv
