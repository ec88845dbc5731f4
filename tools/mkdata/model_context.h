#pragma once

// Inside the model builder: the sources indexed for the steps of BuildSourceModel. Readings are
// numbered (TReadingIds) so that the many (character, reading) tallies are keyed by numbers.

#include "mkdata/pinyin_normalize.h"
#include "mkdata/source_model.h"

#include <QHash>
#include <vector>

namespace qv::mkdata {

// Distinct reading texts numbered from 1; 0 stands for "no reading".
class TReadingIds {
public:
    int Add(const QString& reading);
    int Find(const QString& reading) const { return fIds.value(reading, 0); }
    const QString& Text(int id) const { return fTexts[id - 1]; }

private:
    QHash<QString, int> fIds;
    QStringList fTexts;
};

inline quint64 CharReadingKey(char32_t c, int reading)
{
    return (quint64(c) << 32) | quint32(reading);
}
inline quint64 FormKey(char32_t simp, char32_t trad, int mandarin)
{
    return (quint64(simp & 0xFFFF) << 48) | (quint64(trad & 0xFFFF) << 32) | quint32(mandarin);
}
inline quint64 PairKey(char32_t c, int mandarin, int cantonese)
{
    return (quint64(c) << 40) | (quint64(mandarin & 0xFFFFF) << 20) | quint64(cantonese & 0xFFFFF);
}

// A CC-CEDICT entry prepared for the model.
struct TWordEntry {
    const TCedictEntry* Entry = nullptr;
    std::vector<TPinyinToken> Tokens;
    QList<uint> Trad; // code points
    QList<uint> Simp;
    std::vector<int> MandIds; // per token: the lower-cased syllable's id, 0 for other tokens
    bool Aligned = false;     // one token per character: token i is the reading of character i
    double Weight = 0;        // the word's frequency, shared among the entries of its simplified form
    int ReadingCount = 0;     // different readings among the entries of the same traditional word
    const std::vector<qsizetype>* RimeWords = nullptr; // the rime words of its traditional (else
                                                       // simplified) text; null when none
    qint64 Count = 0; // count of the simplified word in the frequency list; 0 when absent
    int Rank = 0;     // its rank there (1 = most frequent); 0 when absent
};

// Co-occurrence counts of (character, Mandarin reading, Jyutping) in aligned words.
using TPairCounts = QHash<quint64, int>;

class TModelContext {
public:
    explicit TModelContext(const TSourceData& data);

    const TSourceData& Data;
    TReadingIds MandIds;
    TReadingIds CantIds;
    std::vector<TWordEntry> Words; // one per CC-CEDICT entry, same order
    // CharReadingKey → weight of the words of two or more characters that read the character so.
    QHash<quint64, double> ReadingWeights;
    // FormKey → weight of the words that pair these simplified and traditional characters so.
    QHash<quint64, double> FormWeights;
    // From single-character entries (CharReadingKey): a simplified character's traditional forms
    // and a traditional character's simplified forms, in file order.
    QHash<quint64, std::vector<char16_t>> TradsOfSimp;
    QHash<quint64, std::vector<char16_t>> SimpsOfTrad;
    // Character → reading ids of its single-character entries, in file order.
    QHash<char16_t, std::vector<int>> CedictReadings;
    // Rime words whose Jyutping has one syllable per character: by text, and their syllable ids.
    QHash<QString, std::vector<qsizetype>> RimeByText;
    std::vector<std::vector<int>> RimeCantIds;

private:
    void PrepareWords();
    void RankFrequencies(const QHash<QString, std::vector<size_t>>& bySimp);
    void CountReadingsPerWord();
    void CollectWordWeights();
    void CollectSingleChars();
    void IndexRimeWords();
    // Characters of rime's words that CC-CEDICT's words write rarely or never, mapped to the form
    // they write for the same simplified character (爲 → 為, 衆 → 眾).
    QHash<char32_t, char32_t> CedictFormsOfOtherChars() const;
};

// The steps of BuildSourceModel (char_readings.cpp, reading_pairs.cpp, word_model.cpp).
std::vector<TCharInfo> BuildCharacters(const TModelContext& context, TSourceModelStats& stats);
TPairCounts CountReadingPairs(const TModelContext& context, TSourceModelStats& stats);
void ApplyReadingPairs(const TModelContext& context, const TPairCounts& pairs, std::vector<TCharInfo>& chars,
                       TSourceModelStats& stats);
// Whether a Cantonese tone is the one a Mandarin tone usually goes with, by the tone classes both
// come from: 1 with 1, 2 with 4, 3 with 2 or 5, 4 with 3, 5 or 6. Checked syllables (-p, -t, -k)
// and the neutral tone go with any.
bool TonesCorrespond(QStringView Pinyin, QStringView Jyutping);

// The rime word among `candidates` whose reading agrees best with the entry's Mandarin under
// `pairs`; the first one on a tie. `score` (when given) receives the agreement.
qsizetype ChooseRimeWord(const TModelContext& context, const TWordEntry& word,
                         const std::vector<qsizetype>& candidates, const TPairCounts& pairs, int* score);
std::vector<TSourceWord> BuildWords(const TModelContext& context, const TSourceModel& model,
                                    const TPairCounts& pairs, TSourceModelStats& stats);

} // namespace qv::mkdata
