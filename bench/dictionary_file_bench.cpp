// Load and save of the shipped dictionary, and look-ups in it.

#include "core/dictionary/dictionary.h"
#include "core/settings/options.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace qv;

// Settings over a scratch per-user folder; the shared folder is the generated Data folder.
struct TBenchFolders {
    TBenchFolders()
    {
        qputenv("QUORVEL_DATA_DIR", QV_GENERATED_DATA_DIR);
        TQVFolders folders;
        folders.UserFolder = folders.ProgramFolder = folders.DocumentsFolder = Dir.path();
        SetOptionsFolders(folders);
        ResetOptions();
    }
    QTemporaryDir Dir;
};

TBenchFolders& Folders()
{
    static TBenchFolders folders;
    return folders;
}

// The sort indexes built after the load (which builds the main indexes and the rank index).
enum TIndexSet {
    isLookUp,   // the character indexes of the look-up: simplified, traditional
    isReadings, // the same with the Mandarin and Cantonese reading indexes
    isStartUp,  // what start-up activates by default: simplified characters, Mandarin readings
};

void LoadWithIndexes(TDictionary& Dict, TIndexSet Set = isLookUp)
{
    if (!Dict.Load(false))
        return;
    if (Set == isStartUp) {
        Dict.ActivateSortIndex(cdxSimplified);
        Dict.ActivateSortIndex(cdxMandarin);
        return;
    }
    for (TChinSortOrders index : {cdxSimplified, cdxTraditional})
        Dict.ActivateSortIndex(index);
    if (Set == isReadings) {
        Dict.ActivateSortIndex(cdxMandarin);
        Dict.ActivateSortIndex(cdxCantonese);
    }
}

void BM_LoadShippedDictionary(benchmark::State& state)
{
    Folders();
    for (auto _ : state) {
        TDictionary dict;
        LoadWithIndexes(dict, TIndexSet(state.range(0)));
        if (dict.GetChinWordCount() == 0) {
            state.SkipWithError("no shipped dictionary");
            return;
        }
        benchmark::DoNotOptimize(dict.GetChinWordCount());
    }
}
BENCHMARK(BM_LoadShippedDictionary)
    ->ArgName("set")
    ->Arg(isLookUp)
    ->Arg(isReadings)
    ->Arg(isStartUp)
    ->Unit(benchmark::kMillisecond);

// One sort index rebuilt on the loaded dictionary (every order but the rank order starts from
// the rank index, which stays built).
void BM_BuildShippedSortIndex(benchmark::State& state)
{
    Folders();
    TDictionary dict;
    if (!dict.Load(false)) {
        state.SkipWithError("no shipped dictionary");
        return;
    }
    const auto index = TChinSortOrders(state.range(0));
    for (auto _ : state) {
        dict.InvalidateIndex(index);
        dict.ActivateSortIndex(index);
    }
}
BENCHMARK(BM_BuildShippedSortIndex)
    ->ArgName("index")
    ->Arg(cdxRank)
    ->Arg(cdxSimplified)
    ->Arg(cdxMandarin)
    ->Arg(cdxCantonese)
    ->Unit(benchmark::kMillisecond);

void BM_SaveShippedDictionary(benchmark::State& state)
{
    Folders();
    TDictionary dict;
    if (!dict.Load(false)) {
        state.SkipWithError("no shipped dictionary");
        return;
    }
    for (auto _ : state) {
        if (!dict.Save())
            state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(state.iterations() * dict.BytesUsed());
}
BENCHMARK(BM_SaveShippedDictionary)->Unit(benchmark::kMillisecond);

void BM_LookUpCharacters(benchmark::State& state)
{
    Folders();
    TDictionary dict;
    LoadWithIndexes(dict);
    std::vector<QString> words;
    for (int id = 1; id <= dict.GetChinWordCount(); id += 97)
        words.push_back(dict.GetCWSimp(id));
    if (words.empty()) {
        state.SkipWithError("no shipped dictionary");
        return;
    }
    std::size_t next = 0;
    for (auto _ : state) {
        std::vector<int> found;
        benchmark::DoNotOptimize(dict.GetChinDictIDs(words[next], cdxSimplified, found));
        next = (next + 1) % words.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LookUpCharacters);

} // namespace
