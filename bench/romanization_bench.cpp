// Throughput of the romanization display formatting over a large list of stored words, and of
// sorting stored readings by the romanization collation.

#include "core/romanization/cantonese_conversion.h"
#include "core/romanization/mandarin_format.h"
#include "core/romanization/rom_collation.h"
#include "core/romanization/syllable_inventory.h"

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <random>
#include <vector>

namespace {

constexpr int kWordCount = 100000;

// Stored words of two or three syllables drawn from an inventory with tones 1 to `tones`; a
// fixed seed keeps the list the same from run to run.
std::vector<QString> MakeWords(const std::vector<QStringView>& syllables, int tones, unsigned seed)
{
    std::mt19937 random(seed);
    // Picks any index of the inventory, so the inventory must hold at least one syllable.
    std::uniform_int_distribution<size_t> pick(0, syllables.size() - 1);
    std::uniform_int_distribution<int> tone(1, tones);
    // Each word gets two or three syllables, drawn once per word when the inner loop starts.
    std::uniform_int_distribution<int> length(2, 3);
    std::vector<QString> words;
    words.reserve(kWordCount);
    for (int i = 0; i < kWordCount; ++i) {
        QString word;
        for (int n = length(random); n > 0; --n) {
            // A space goes only between syllables, so a two-syllable word looks like "ma1 ren2",
            // with no leading or trailing space.
            if (!word.isEmpty())
                word += u' ';
            word += syllables[pick(random)] + QString::number(tone(random));
        }
        words.push_back(word);
    }
    return words;
}

const std::vector<QString>& MandarinWords()
{
    // Built on first use and shared by every Mandarin benchmark, which keeps the list's generation
    // out of all timings; tones run from 1 to 5.
    static const std::vector<QString> words = MakeWords(qv::MandarinSyllables(), 5, 1);
    return words;
}

const std::vector<QString>& CantoneseWords()
{
    // Yale syllables with tones 1 to 6 and a different seed, built once in the same way as the
    // Mandarin list.
    static const std::vector<QString> words = MakeWords(qv::YaleSyllables(), 6, 2);
    return words;
}

void BM_FormatMandRom(benchmark::State& state)
{
    const int scheme = int(state.range(0));
    // The second argument is a flag: any nonzero value passes true, and the registration pairs it
    // only with scheme 1.
    const bool mark = state.range(1) != 0;
    const auto& words = MandarinWords();
    for (auto _ : state)
        for (const QString& word : words)
            benchmark::DoNotOptimize(qv::FormatMandRom(word, scheme, mark));
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(words.size()));
}
BENCHMARK(BM_FormatMandRom)
    ->ArgNames({"scheme", "mark"})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({2, 0})
    ->Args({3, 0})
    ->Unit(benchmark::kMillisecond);

void BM_FormatCantRom(benchmark::State& state)
{
    const int scheme = int(state.range(0));
    const auto& words = CantoneseWords();
    for (auto _ : state)
        for (const QString& word : words)
            benchmark::DoNotOptimize(qv::FormatCantRom(word, scheme));
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(words.size()));
}
// DenseRange registers every scheme from 21 to 27 inclusive, so there are seven runs.
BENCHMARK(BM_FormatCantRom)->ArgName("scheme")->DenseRange(21, 27)->Unit(benchmark::kMillisecond);

void BM_SortByCompareRomText(benchmark::State& state)
{
    std::vector<QByteArray> readings;
    readings.reserve(MandarinWords().size());
    // Readings are converted to UTF-8 once, outside the loop, because the comparison works on byte
    // arrays.
    for (const QString& word : MandarinWords())
        readings.push_back(word.toUtf8());
    for (auto _ : state) {
        // The copy is left out of the timing; it is needed because std::sort works in place, and
        // later passes would otherwise sort an already sorted list.
        state.PauseTiming();
        std::vector<QByteArray> copy = readings;
        state.ResumeTiming();
        std::sort(copy.begin(), copy.end(),
                  [](const QByteArray& a, const QByteArray& b) { return qv::CompareRomText(a, b) < 0; });
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(readings.size()));
}
BENCHMARK(BM_SortByCompareRomText)->Unit(benchmark::kMillisecond);

} // namespace
