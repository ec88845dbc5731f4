// Sort-index building and look-ups over a generated dictionary of 120,000 entries.

#include "core/dictionary/dictionary.h"
#include "core/settings/options.h"

#include <QString>
#include <QTemporaryDir>
#include <array>
#include <benchmark/benchmark.h>
#include <random>
#include <vector>

namespace {

using namespace qv;

// Entries appended to the generated dictionary.
constexpr int EntryCount = 120000;
// Look-ups made in each timed iteration.
constexpr int LookupCount = 100000;

// Toneless Mandarin and Cantonese syllables to build readings from.
const std::array<const char*, 60> MandSyllables = {
    "a",   "ai",  "an",  "ba",    "bai",   "ban",  "bei",   "bu",   "cai",   "chang", "chi", "chu",
    "da",  "de",  "di",  "dong",  "fa",    "fang", "gao",   "ge",   "gong",  "guo",   "hao", "he",
    "hua", "ji",  "jia", "jian",  "jing",  "ke",   "lai",   "li",   "lu",    "lv",    "ma",  "mei",
    "min", "nv",  "ren", "shang", "sheng", "shi",  "shui",  "tian", "wei",   "wen",   "xi",  "xiang",
    "xin", "xue", "yi",  "you",   "yu",    "zai",  "zhang", "zhe",  "zhong", "zi",    "zuo", "er"};
// Combined with a tone digit 1..6 by RandomReading.
const std::array<const char*, 40> CantSyllables = {
    "a",     "baak",  "bat",   "chan", "cheung", "chi",  "dai", "dak", "deui", "fa",
    "faat",  "gam",   "gwok",  "hai",  "hou",    "jung", "ga",  "gin", "haak", "hok",
    "kei",   "lei",   "leung", "lok",  "ma",     "mat",  "mou", "ngo", "nei",  "sam",
    "saang", "seung", "si",    "sik",  "tin",    "wa",   "wai", "yan", "yat",  "yeung"};
// Definition stems; the entry's index is appended to each, so definitions of different entries
// never match.
const std::array<const char*, 24> Words = {
    "to go",    "the capital", "a cat",      "(lit.) small", "big",        "person",   "country", "middle",
    "water",    "to eat",      "to be good", "fire",         "mountain",   "river",    "sky",     "book",
    "to learn", "school",      "friend",     "abbr. for",    "surname Li", "to write", "east",    "west"};

// Created once and never freed, so the dictionary and its settings folder outlast every benchmark.
struct TGenerated {
    QTemporaryDir SettingsDir; // default settings, away from the user's own
    TDictionary Dict;
    // Filled in step with LookupMand: index k of both comes from the same entry.
    std::vector<QString> LookupChars;
    std::vector<QString> LookupMand;
};

// One syllable per character, each followed by a tone digit and separated by spaces; two Mandarin
// syllables give a reading such as "zhong1 guo2".
QString RandomReading(std::mt19937& Rng, int Syllables, bool Mandarin)
{
    QString reading;
    for (int s = 0; s < Syllables; ++s) {
        if (s > 0)
            reading += u' ';
        if (Mandarin) {
            reading += QString::fromLatin1(MandSyllables[Rng() % MandSyllables.size()]);
            // Tone digits '1'..'5' for Mandarin, '1'..'6' below for Cantonese.
            reading += QChar(u'1' + char(Rng() % 5));
        } else {
            reading += QString::fromLatin1(CantSyllables[Rng() % CantSyllables.size()]);
            reading += QChar(u'1' + char(Rng() % 6));
        }
    }
    return reading;
}

// Characters drawn with a skew towards the first few thousand, as in running text.
QChar RandomChar(std::mt19937& Rng)
{
    // The mean offset is 900, and about half the draws fall under 624 (900 × ln 2).
    std::exponential_distribution<double> skew(1.0 / 900.0);
    // Capping the offset at 0x51A5 keeps codes at or below 0x9FA5.
    const int offset = std::min(int(skew(Rng)), 0x51A5);
    return QChar(0x4E00 + offset);
}

TGenerated& Generated()
{
    static TGenerated* generated = [] {
        auto* g = new TGenerated;
        SetOptionsFolders({g->SettingsDir.path(), g->SettingsDir.path(), g->SettingsDir.path()});
        // Fixed seed: the same dictionary on every run.
        std::mt19937 rng(20240611);
        // Weights for lengths 0..4 summing to 100: length 0 never occurs, and 58 entries in 100
        // have two characters.
        std::discrete_distribution<int> lengths({0, 12, 58, 17, 13});
        // Ranks 1..EntryCount, shuffled so that each is used exactly once in random order.
        std::vector<int> ranks(EntryCount);
        for (int i = 0; i < EntryCount; ++i)
            ranks[std::size_t(i)] = i + 1;
        std::shuffle(ranks.begin(), ranks.end(), rng);
        for (int i = 0; i < EntryCount; ++i) {
            const int length = lengths(rng);
            TChinWordData word;
            for (int c = 0; c < length; ++c)
                word.Simplified += RandomChar(rng);
            word.Traditional = word.Simplified;
            // One entry in four gets a traditional form whose first character is the next code.
            if (rng() % 4 == 0)
                word.Traditional[0] = QChar(word.Traditional[0].unicode() + 1);
            word.Mandarin = RandomReading(rng, length, true);
            // One in twenty Mandarin readings starts with a capital.
            if (rng() % 20 == 0)
                word.Mandarin[0] = word.Mandarin[0].toUpper();
            // One in ten entries has "-" as its Cantonese.
            word.Cantonese = rng() % 10 == 0 ? QStringLiteral("-") : RandomReading(rng, length, false);
            word.Rank = ranks[std::size_t(i)];
            word.Frequency = std::uint32_t(rng() % 5000);
            g->Dict.AppendWordRecord(word);
            // One to three definitions per entry, appended right after it.
            const int defs = 1 + int(rng() % 3);
            for (int d = 0; d < defs; ++d) {
                TDefsData def;
                def.Language = 1;
                def.Rank = int(rng() % 300000) + 1;
                def.DefText = QString::fromLatin1(Words[rng() % Words.size()]) + u' ' + QString::number(i);
                g->Dict.AppendDefRecord(def);
            }
            // EntryCount / 1000 = 120, so entries 0, 120, 240, … give 1,000 look-up keys.
            if (i % (EntryCount / 1000) == 0) {
                g->LookupChars.push_back(word.Simplified);
                g->LookupMand.push_back(word.Mandarin);
            }
        }
        g->Dict.LanguageList = {QStringLiteral("English=1")};
        // Indexes are built once here, before any benchmark uses the dictionary.
        g->Dict.CreateMainIndexes(EntryCount, EntryCount * 2);
        g->Dict.CreateChinRankIndex(0, true);
        return g;
    }();
    return *generated;
}

// Rebuilds the main indexes of the already filled dictionary each iteration.
void BM_CreateMainIndexes(benchmark::State& State)
{
    TDictionary& dict = Generated().Dict;
    for (auto _ : State)
        dict.CreateMainIndexes(EntryCount, EntryCount * 2);
    State.counters["entries"] = dict.GetChinWordCount();
}
BENCHMARK(BM_CreateMainIndexes)->Unit(benchmark::kMillisecond);

void BM_BuildSortIndex(benchmark::State& State)
{
    TDictionary& dict = Generated().Dict;
    const auto index = TChinSortOrders(State.range(0));
    for (auto _ : State) {
        // Invalidating, and rebuilding the rank index for every other order, happen with the clock
        // paused, so only the requested index is timed.
        State.PauseTiming();
        dict.InvalidateChinSortIndexes();
        if (index != cdxRank)
            dict.ActivateSortIndex(cdxRank);
        State.ResumeTiming();
        dict.ActivateSortIndex(index);
    }
    // The label is picked by the order's numeric value, so the strings must follow the enum's
    // order.
    State.SetLabel(std::array{"", "simplified", "traditional", "mandarin", "cantonese", "level", "frequency",
                              "rank"}[std::size_t(index)]);
}
BENCHMARK(BM_BuildSortIndex)
    ->Arg(cdxRank)
    ->Arg(cdxSimplified)
    ->Arg(cdxTraditional)
    ->Arg(cdxMandarin)
    ->Arg(cdxCantonese)
    ->Arg(cdxFrequency)
    ->Unit(benchmark::kMillisecond);

// Here invalidation is timed as well, and all seven word indexes are rebuilt from nothing.
void BM_BuildAllWordIndexes(benchmark::State& State)
{
    TDictionary& dict = Generated().Dict;
    for (auto _ : State) {
        dict.InvalidateChinSortIndexes();
        for (TChinSortOrders index :
             {cdxRank, cdxSimplified, cdxTraditional, cdxMandarin, cdxCantonese, cdxLevel, cdxFrequency})
            dict.ActivateSortIndex(index);
    }
}
BENCHMARK(BM_BuildAllWordIndexes)->Unit(benchmark::kMillisecond);

// Definition indexes for language 1, the only language the definitions use.
void BM_BuildDefinitionIndexes(benchmark::State& State)
{
    TDictionary& dict = Generated().Dict;
    const auto order = TDefsSortOrders(State.range(0));
    for (auto _ : State) {
        dict.InvalidateDefsSortIndexes();
        dict.ActivateSortIndex(order, 1);
    }
    // Labelled by the order's numeric value, like the word indexes.
    State.SetLabel(std::array{"block", "alpha", "rank"}[std::size_t(order)]);
}
BENCHMARK(BM_BuildDefinitionIndexes)
    ->Arg(ddxNone)
    ->Arg(ddxAlpha)
    ->Arg(ddxRank)
    ->Unit(benchmark::kMillisecond);

void BM_LookupByCharacters(benchmark::State& State)
{
    TGenerated& g = Generated();
    // The simplified index must be active before GetChinDictIDs searches it.
    g.Dict.ActivateSortIndex(cdxSimplified);
    // Reused across calls rather than allocated per look-up.
    std::vector<int> positions;
    for (auto _ : State) {
        int found = 0;
        for (int i = 0; i < LookupCount; ++i)
            found += g.Dict.GetChinDictIDs(g.LookupChars[std::size_t(i) % g.LookupChars.size()],
                                           cdxSimplified, positions);
        benchmark::DoNotOptimize(found);
    }
    State.SetItemsProcessed(State.iterations() * LookupCount);
}
BENCHMARK(BM_LookupByCharacters)->Unit(benchmark::kMillisecond);

void BM_LookupByRomanization(benchmark::State& State)
{
    TGenerated& g = Generated();
    g.Dict.ActivateSortIndex(cdxSimplified);
    for (auto _ : State) {
        int found = 0;
        for (int i = 0; i < LookupCount; ++i) {
            // Cycles over the 1,000 keys; each search needs the characters and the reading from
            // one entry.
            const std::size_t k = std::size_t(i) % g.LookupChars.size();
            int position = 0;
            found += g.Dict.FindFirstChinRom(g.LookupChars[k], g.LookupMand[k], true, true, position) ? 1 : 0;
        }
        benchmark::DoNotOptimize(found);
    }
    State.SetItemsProcessed(State.iterations() * LookupCount);
}
BENCHMARK(BM_LookupByRomanization)->Unit(benchmark::kMillisecond);

// The same look-ups by the reading as displayed in tone-digit Pinyin.
void BM_LookupByDisplayedReading(benchmark::State& State)
{
    TGenerated& g = Generated();
    g.Dict.ActivateSortIndex(cdxSimplified);
    std::vector<QString> displayed;
    // Untimed: each key's entry is located once and its Mandarin fetched with 2 as the format
    // argument, which the timed search below also passes.
    for (std::size_t k = 0; k < g.LookupChars.size(); ++k) {
        int position = 0;
        g.Dict.FindFirstChinRom(g.LookupChars[k], g.LookupMand[k], true, true, position);
        displayed.push_back(
            g.Dict.GetChinWord_Mandarin(g.Dict.GetWordIDFromIndex(position, cdxSimplified), 2));
    }
    for (auto _ : State) {
        int found = 0;
        for (int i = 0; i < LookupCount; ++i) {
            const std::size_t k = std::size_t(i) % g.LookupChars.size();
            int position = 0;
            // The search is given 2 where the other benchmark passes true.
            found += g.Dict.FindFirstChinRom(g.LookupChars[k], displayed[k], 2, true, position) ? 1 : 0;
        }
        benchmark::DoNotOptimize(found);
    }
    State.SetItemsProcessed(State.iterations() * LookupCount);
}
BENCHMARK(BM_LookupByDisplayedReading)->Unit(benchmark::kMillisecond);

} // namespace
