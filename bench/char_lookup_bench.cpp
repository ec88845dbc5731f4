// The generated character data: loading the four files as start-up does (time and memory), and
// the Mandarin readings of characters, the most frequent look-up of conversion and annotation.
#include "core/char_lookup/char_candidates.h"
#include "core/char_lookup/char_forms.h"
#include "core/chardata/char_data.h"

#include <QFile>
#include <benchmark/benchmark.h>

using namespace qv;

namespace {

constexpr int CallsPerIteration = 1'000'000;

// A field of /proc/self/status in MiB ("VmRSS", "VmHWM"); 0 when it cannot be read.
double StatusMiB(const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(QByteArray(field + ':')))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

// Resets the peak resident size to the current one, so that VmHWM afterwards is the peak of
// what follows.
void ResetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

const TdmCharData& Loaded()
{
    static const TdmCharData data = [] {
        TdmCharData loaded(QStringLiteral(QV_GENERATED_DATA_DIR));
        loaded.DataModuleCreate();
        return loaded;
    }();
    return data;
}

struct TLoadMemory {
    double Held = 0; // resident size the loaded tables add
    double Peak = 0; // peak resident size while loading, over the size before
};

// The memory of the first load in the process, before any other load has grown the heap.
TLoadMemory FirstLoadMemory()
{
    static const TLoadMemory memory = [] {
        ResetPeak();
        const double before = StatusMiB("VmRSS");
        auto data = std::make_unique<TdmCharData>(QStringLiteral(QV_GENERATED_DATA_DIR));
        data->DataModuleCreate();
        TLoadMemory measured;
        measured.Held = StatusMiB("VmRSS") - before;
        measured.Peak = StatusMiB("VmHWM") - before;
        return measured;
    }();
    return memory;
}

// Registered first, so that it measures the first load of the process.
void BM_LoadedCharDataMemory(benchmark::State& state)
{
    const TLoadMemory memory = FirstLoadMemory();
    for (auto _ : state)
        benchmark::DoNotOptimize(memory.Held);
    state.counters["held_MiB"] = memory.Held;
    state.counters["peak_MiB"] = memory.Peak;
}
BENCHMARK(BM_LoadedCharDataMemory)->Iterations(1);

void BM_LoadGeneratedCharData(benchmark::State& state)
{
    for (auto _ : state) {
        TdmCharData data(QStringLiteral(QV_GENERATED_DATA_DIR));
        data.DataModuleCreate();
        if (!data.CreationComplete()) {
            state.SkipWithError("the Data folder is not generated (make build)");
            break;
        }
        benchmark::DoNotOptimize(data.tblMandChars.Rows.data());
    }
}
BENCHMARK(BM_LoadGeneratedCharData)->Unit(benchmark::kMillisecond);

// Each file on its own: 0 MandChar.qv2, 1 CantChar.qv2, 2 Radicals.qv1, 3 CharInfo.qv1.
void BM_LoadGeneratedFile(benchmark::State& state)
{
    using TLoader = TDataFileResult (TdmCharData::*)();
    const TLoader loaders[] = {&TdmCharData::LoadMandarinData_qv2, &TdmCharData::LoadCantoneseData_qv2,
                               &TdmCharData::LoadRadicalData_qv1, &TdmCharData::LoadCharInfoData_qv1};
    TdmCharData data(QStringLiteral(QV_GENERATED_DATA_DIR));
    for (auto _ : state) {
        if ((data.*loaders[state.range(0)])().Status != TDataFileStatus::Done) {
            state.SkipWithError("the Data folder is not generated (make build)");
            break;
        }
    }
}
BENCHMARK(BM_LoadGeneratedFile)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// One million GetMandRomCandidates calls over every character of the data, every other one
// word-final.
void BM_GetMandRomCandidates(benchmark::State& state)
{
    const TdmCharData& data = Loaded();
    std::vector<quint16> chars;
    for (const TCharInfo& row : data.tblCharInfo.Rows)
        chars.push_back(row.ci_CharCode);
    if (chars.empty()) {
        state.SkipWithError("the Data folder is not generated (make build)");
        return;
    }
    for (auto _ : state) {
        qint64 found = 0;
        for (int i = 0; i < CallsPerIteration; ++i) {
            TCandList list;
            found +=
                GetMandRomCandidates(data, chars[std::size_t(i) % chars.size()], false, (i & 1) != 0, list);
        }
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * CallsPerIteration);
}
BENCHMARK(BM_GetMandRomCandidates)->Unit(benchmark::kMillisecond);

// Converting the simplified-only characters of 12,000 characters of running text to traditional
// characters.
void BM_SimpToTradRunningText(benchmark::State& state)
{
    const TdmCharData& data = Loaded();
    QString text;
    for (int i = 0; i < 1000; ++i)
        text += QStringLiteral("这个问题很长，我们的头发");
    for (auto _ : state) {
        QString converted = text;
        ConvertSimpOnlyChars(data, converted);
        benchmark::DoNotOptimize(converted.data());
    }
    state.SetItemsProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_SimpToTradRunningText)->Unit(benchmark::kMillisecond);

} // namespace
