// Which Cantonese reading of a character goes with which Mandarin reading, learnt by aligning the
// readings of words that both CC-CEDICT and the rime word list contain, syllable by syllable.

#include "mkdata/model_context.h"

#include <algorithm>
#include <tuple>

namespace qv::mkdata {

namespace {

void CountWord(const TWordEntry& word, const std::vector<int>& jyutping, TPairCounts& counts)
{
    for (qsizetype i = 0; i < word.Trad.size(); ++i) {
        const int mandarin = word.MandIds[size_t(i)];
        if (mandarin == 0) {
            continue;
        }
        const char32_t trad = word.Trad[i];
        const char32_t simp = word.Simp[i];
        if (IsModelChar(trad)) {
            ++counts[PairKey(trad, mandarin, jyutping[size_t(i)])];
        }
        if (simp != trad && IsModelChar(simp)) {
            ++counts[PairKey(simp, mandarin, jyutping[size_t(i)])];
        }
    }
}

int DistinctReadings(const TModelContext& context, const std::vector<qsizetype>& candidates)
{
    std::vector<const std::vector<int>*> readings;
    for (const qsizetype i : candidates) {
        const std::vector<int>& reading = context.RimeCantIds[size_t(i)];
        if (std::none_of(readings.begin(), readings.end(), [&](const auto* r) { return *r == reading; })) {
            readings.push_back(&reading);
        }
    }
    return int(readings.size());
}

// The character's paired reading: the candidate with the highest count above 0; -1 when none.
template <typename TReadings, typename TCount> qsizetype BestPaired(const TReadings& readings, TCount count)
{
    qsizetype best = -1;
    int bestCount = 0;
    for (qsizetype i = 0; i < qsizetype(readings.size()); ++i) {
        const int c = count(readings[size_t(i)]);
        if (c > bestCount) {
            best = i;
            bestCount = c;
        }
    }
    return best;
}

} // namespace

bool TonesCorrespond(QStringView Pinyin, QStringView Jyutping)
{
    if (Pinyin.isEmpty() || Jyutping.size() < 2)
        return false;
    const QChar final = Jyutping[Jyutping.size() - 2];
    if (final == u'p' || final == u't' || final == u'k')
        return true;
    const char16_t cantonese = Jyutping.back().unicode();
    switch (Pinyin.back().unicode()) {
    case u'1':
        return cantonese == u'1';
    case u'2':
        return cantonese == u'4';
    case u'3':
        return cantonese == u'2' || cantonese == u'5';
    case u'4':
        return cantonese == u'3' || cantonese == u'5' || cantonese == u'6';
    default:
        return true;
    }
}

qsizetype ChooseRimeWord(const TModelContext& context, const TWordEntry& word,
                         const std::vector<qsizetype>& candidates, const TPairCounts& pairs, int* score)
{
    qsizetype best = candidates.empty() ? -1 : candidates.front();
    int bestScore = -1;
    for (const qsizetype candidate : candidates) {
        const std::vector<int>& jyutping = context.RimeCantIds[size_t(candidate)];
        int total = 0;
        for (qsizetype i = 0; i < word.Trad.size() && i < qsizetype(jyutping.size()); ++i) {
            const int mandarin = i < qsizetype(word.MandIds.size()) ? word.MandIds[size_t(i)] : 0;
            if (mandarin != 0) {
                total += pairs.value(PairKey(word.Trad[i], mandarin, jyutping[size_t(i)]), 0);
            }
        }
        if (total > bestScore) {
            best = candidate;
            bestScore = total;
        }
    }
    if (score != nullptr) {
        *score = bestScore;
    }
    return best;
}

TPairCounts CountReadingPairs(const TModelContext& context, TSourceModelStats& stats)
{
    // First the words that have one reading on each side; their alignment is certain.
    TPairCounts certain;
    std::vector<std::pair<const TWordEntry*, const std::vector<qsizetype>*>> ambiguous;
    for (const TWordEntry& word : context.Words) {
        const std::vector<qsizetype>* candidates =
            word.Aligned && word.Trad.size() > 1 ? word.RimeWords : nullptr;
        if (candidates == nullptr) {
            continue;
        }
        if (word.ReadingCount == 1 && DistinctReadings(context, *candidates) == 1) {
            CountWord(word, context.RimeCantIds[size_t(candidates->front())], certain);
            ++stats.AlignedWords;
        } else {
            ambiguous.emplace_back(&word, candidates);
        }
    }
    // Then each reading of a word with several readings takes the rime reading that agrees best
    // with what the certain words taught; a reading that agrees with none is not counted.
    TPairCounts counts = certain;
    for (const auto& [word, candidates] : ambiguous) {
        int score = 0;
        const qsizetype chosen = ChooseRimeWord(context, *word, *candidates, certain, &score);
        if (score > 0) {
            CountWord(*word, context.RimeCantIds[size_t(chosen)], counts);
            ++stats.AlignedWords;
        }
    }
    return counts;
}

void ApplyReadingPairs(const TModelContext& context, const TPairCounts& pairs, std::vector<TCharInfo>& chars,
                       TSourceModelStats& stats)
{
    for (TCharInfo& info : chars) {
        const auto count = [&](const QString& mandarin, const QString& cantonese) {
            const int m = context.MandIds.Find(mandarin);
            const int c = context.CantIds.Find(cantonese);
            return m == 0 || c == 0 ? 0 : pairs.value(PairKey(info.Code, m, c), 0);
        };
        for (TMandReading& mand : info.Mandarin) {
            // Among the Cantonese readings that words pair with this one, one whose tone goes with
            // the Mandarin tone, then the usual one by rime's weight, then the one more words pair:
            // a tone changed in some words (位 wai2 in 座位) does not become the reading that words
            // without a reading of their own are given.
            // A pairing much rarer than the most frequent one (a word aligned wrongly) does not count.
            int maxCount = 0;
            for (const TCantReading& reading : info.Cantonese) {
                maxCount = std::max(maxCount, count(mand.Pinyin, reading.Jyutping));
            }
            // Ranked by: the tone goes with the Mandarin tone, rime's weight, the word count.
            qsizetype best = -1;
            std::tuple<bool, double, int> bestKey;
            for (qsizetype i = 0; i < qsizetype(info.Cantonese.size()); ++i) {
                const TCantReading& reading = info.Cantonese[size_t(i)];
                const int c = count(mand.Pinyin, reading.Jyutping);
                if (c == 0 || c * 5 < maxCount) {
                    continue;
                }
                const auto key =
                    std::tuple(TonesCorrespond(mand.Pinyin, reading.Jyutping), reading.Weight, c);
                if (best < 0 || key > bestKey) {
                    best = i;
                    bestKey = key;
                }
            }
            // With a single Cantonese reading there is nothing to guess.
            mand.CantoneseGuessed = best < 0 && info.Cantonese.size() > 1;
            mand.Cantonese = info.HasCantonese()
                                 ? info.Cantonese[size_t(std::max<qsizetype>(best, 0))].Jyutping
                                 : QString();
            stats.LearntPairs += best >= 0 ? 1 : 0;
            stats.GuessedPairs += mand.CantoneseGuessed ? 1 : 0;
        }
        for (TCantReading& cant : info.Cantonese) {
            const qsizetype best = BestPaired(
                info.Mandarin, [&](const TMandReading& m) { return count(m.Pinyin, cant.Jyutping); });
            cant.MandarinGuessed = best < 0 && info.Mandarin.size() > 1;
            cant.Mandarin = info.Mandarin.empty()
                                ? QString()
                                : info.Mandarin[size_t(std::max<qsizetype>(best, 0))].Pinyin;
        }
    }
}

} // namespace qv::mkdata
