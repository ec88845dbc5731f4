#include "mkdata/model_context.h"

#include <algorithm>

namespace qv::mkdata {

int TReadingIds::Add(const QString& reading)
{
    const auto it = fIds.constFind(reading);
    if (it != fIds.constEnd()) {
        return it.value();
    }
    fTexts.append(reading);
    fIds.insert(reading, int(fTexts.size()));
    return int(fTexts.size());
}

TModelContext::TModelContext(const TSourceData& data) : fData(data)
{
    PrepareWords();
    CountReadingsPerWord();
    CollectWordWeights();
    CollectSingleChars();
    IndexRimeWords();
}

void TModelContext::PrepareWords()
{
    const std::vector<TCedictEntry>& entries = fData.fCedict.fEntries;
    fWords.resize(entries.size());
    QHash<QString, std::vector<size_t>> bySimp;
    for (size_t i = 0; i < entries.size(); ++i) {
        TWordEntry& word = fWords[i];
        word.fEntry = &entries[i];
        word.fTokens = NormalizeCedictPinyin(entries[i].fPinyin);
        word.fTrad = entries[i].fTrad.toUcs4();
        word.fSimp = entries[i].fSimp.toUcs4();
        word.fAligned =
            word.fTrad.size() == word.fSimp.size() && qsizetype(word.fTokens.size()) == word.fTrad.size();
        word.fMandIds.reserve(word.fTokens.size());
        for (const TPinyinToken& token : word.fTokens) {
            word.fMandIds.push_back(token.fKind == TPinyinKind::Syllable ? fMandIds.Add(token.fText.toLower())
                                                                         : 0);
        }
        bySimp[entries[i].fSimp].push_back(i);
    }
    RankFrequencies(bySimp);
    // A word of the frequency list is shared among the entries of its simplified form; a word that
    // is not listed counts as seen once.
    for (const std::vector<size_t>& group : bySimp) {
        for (const size_t i : group) {
            fWords[i].fWeight = (double(fWords[i].fCount) + 1.0) / double(group.size());
        }
    }
}

void TModelContext::RankFrequencies(const QHash<QString, std::vector<size_t>>& bySimp)
{
    const std::vector<TWordFrequency>& words = fData.fWordFrequencies.fWords;
    // By count, highest first; equal counts keep the list's order.
    std::vector<std::pair<qint64, size_t>> order;
    order.reserve(words.size());
    for (size_t i = 0; i < words.size(); ++i) {
        order.emplace_back(-words[i].fCount, i);
    }
    std::sort(order.begin(), order.end());
    int rank = 0;
    for (const auto& [negativeCount, i] : order) {
        ++rank;
        const auto group = bySimp.constFind(words[i].fWord);
        if (group == bySimp.constEnd() || fWords[group->front()].fRank != 0) {
            continue; // not a dictionary word, or listed twice (the first, higher count holds)
        }
        for (const size_t w : *group) {
            fWords[w].fCount = words[i].fCount;
            fWords[w].fRank = rank;
        }
    }
}

void TModelContext::CountReadingsPerWord()
{
    QHash<QString, std::vector<size_t>> byTrad;
    for (size_t i = 0; i < fWords.size(); ++i) {
        byTrad[fWords[i].fEntry->fTrad].push_back(i);
    }
    for (const std::vector<size_t>& group : byTrad) {
        std::vector<const std::vector<int>*> readings;
        for (const size_t i : group) {
            const std::vector<int>& ids = fWords[i].fMandIds;
            if (std::none_of(readings.begin(), readings.end(), [&ids](const auto* r) { return *r == ids; })) {
                readings.push_back(&ids);
            }
        }
        for (const size_t i : group) {
            fWords[i].fReadingCount = int(readings.size());
        }
    }
}

void TModelContext::CollectWordWeights()
{
    for (const TWordEntry& word : fWords) {
        if (!word.fAligned || word.fTrad.size() < 2) {
            continue;
        }
        for (qsizetype i = 0; i < word.fTrad.size(); ++i) {
            const int reading = word.fMandIds[size_t(i)];
            const char32_t trad = word.fTrad[i];
            const char32_t simp = word.fSimp[i];
            if (reading == 0) {
                continue;
            }
            if (IsModelChar(trad)) {
                fReadingWeights[CharReadingKey(trad, reading)] += word.fWeight;
            }
            if (simp != trad && IsModelChar(simp)) {
                fReadingWeights[CharReadingKey(simp, reading)] += word.fWeight;
            }
            if (IsModelChar(trad) && IsModelChar(simp)) {
                fFormWeights[FormKey(simp, trad, reading)] += word.fWeight;
            }
        }
    }
}

namespace {

template <typename T> void AddOnce(std::vector<T>& list, T value)
{
    if (std::find(list.begin(), list.end(), value) == list.end()) {
        list.push_back(value);
    }
}

} // namespace

void TModelContext::CollectSingleChars()
{
    for (const TWordEntry& word : fWords) {
        if (!word.fAligned || word.fTrad.size() != 1) {
            continue;
        }
        const int reading = word.fMandIds[0];
        const char32_t trad = word.fTrad[0];
        const char32_t simp = word.fSimp[0];
        if (reading == 0 || !IsModelChar(trad) || !IsModelChar(simp)) {
            continue;
        }
        AddOnce(fTradsOfSimp[CharReadingKey(simp, reading)], char16_t(trad));
        AddOnce(fSimpsOfTrad[CharReadingKey(trad, reading)], char16_t(simp));
        AddOnce(fCedictReadings[char16_t(trad)], reading);
        AddOnce(fCedictReadings[char16_t(simp)], reading);
    }
}

void TModelContext::IndexRimeWords()
{
    const std::vector<TRimeEntry>& entries = fData.fRimeWords.fEntries;
    fRimeCantIds.resize(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        const TRimeEntry& entry = entries[i];
        if (entry.fJyutping.isEmpty() || entry.fText.toUcs4().size() != entry.fJyutping.size()) {
            continue;
        }
        fRimeByText[entry.fText].push_back(qsizetype(i));
        for (const QString& syllable : entry.fJyutping) {
            fRimeCantIds[i].push_back(fCantIds.Add(syllable));
        }
    }
    for (TWordEntry& word : fWords) {
        auto it = fRimeByText.constFind(word.fEntry->fTrad);
        if (it == fRimeByText.constEnd()) {
            it = fRimeByText.constFind(word.fEntry->fSimp);
        }
        word.fRimeWords = it == fRimeByText.constEnd() ? nullptr : &it.value();
    }
}

} // namespace qv::mkdata
