#pragma once

// Word look-up over the dictionary's lists, as quorvel-cli runs it: the words a query finds by
// characters, romanization or definition text, best ranked first. The searches are the look-up
// window's (TLookupList over the same list sources); only the order differs, by rank here.

#include <QString>
#include <vector>

namespace qv {

class TDictionary;

enum class TWordSearchBy {
    Auto,  // characters when the query has Chinese characters, else romanization, then definitions
    Chars, // the word and the longer words that begin with it; "*" and "?" are wildcards
    Rom,   // the reading in any scheme, with or without tones; "*" and "?" are wildcards
    Def,   // definitions that are the query, then those that begin with it as a word
};

struct TWordSearch {
    QString Query;
    TWordSearchBy By = TWordSearchBy::Auto;
    bool Simplified = true; // the character set a search by characters tries first
    int YiBuTones = 1;      // the 一/不 tone view of the Mandarin readings (settings "YiBuTones")
    int LanguageID = 1;     // the definition language
    int Limit = 20;
};

// The word IDs the search finds, at most Limit, in rank order within each group of matches.
[[nodiscard]] std::vector<int> FindWords(TDictionary& Dict, const TWordSearch& Search);

} // namespace qv
