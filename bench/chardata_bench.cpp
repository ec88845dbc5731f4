// Load time of the character data files at a realistic size: 2,120 Mandarin and 4,176 Cantonese
// syllables, 30,000 rows in each character table, 214 radicals with 30,000 characters and 30,000
// character information rows, written through the savers into a temporary folder.
#include "core/chardata/char_data.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace qv;

namespace {

// Each generated character table gets this many rows.
constexpr int CharRows = 30000;
// Character codes are counted up from here, the first code of the CJK Unified Ideographs block.
constexpr quint16 FirstChar = 0x4E00;

// Builds stem + id / tones + (id % tones + 1), so the last digit runs 1..tones and each id gets
// its own spelling; for stem "zh", id 7 and 5 tones: 7 / 5 = 1 and 7 % 5 + 1 = 3 give "zh13".
QString Spelling(const char* stem, int id, int tones)
{
    return QStringLiteral("%1%2%3").arg(QString::fromUtf8(stem)).arg(id / tones).arg(id % tones + 1);
}

void FillMandarin(TdmCharData& data, QRandomGenerator& random)
{
    // Syllable ids 1..2120; the toned spelling is cut to its first six characters.
    for (int id = 1; id <= 2120; ++id)
        data.tblMandSyllables.Rows.push_back(
            {quint16(id), Spelling("zh", id, 5), Spelling("zhō", id, 5).left(6), false});
    for (int row = 0; row < CharRows; ++row) {
        // The integer division gives three rows two codes, so every other code has two rows: rows
        // 0, 1, 2 get offsets 0, 0, 1 and rows 3, 4, 5 get 2, 2, 3.
        const auto code = quint16(FirstChar + row * 2 / 3);
        // bounded() excludes its upper bound, so the first draw stays in the ids 1..2120 written
        // above; the fourth value differs from the code (code + 1) only on every fifth row, and
        // the last draw covers 0..4176.
        data.tblMandChars.Rows.push_back({row + 1, quint16(random.bounded(1, 2121)), code,
                                          quint16(code + (row % 5 == 0 ? 1 : 0)), quint16(row % 3 + 1),
                                          quint16(row % 3 + 1), quint16(random.bounded(0, 4177)), 1});
    }
}

void FillCantonese(TdmCharData& data, QRandomGenerator& random)
{
    // Cantonese uses six tones, so the tone digit runs 1..6.
    for (int id = 1; id <= 4176; ++id)
        data.tblCantSyllables.Rows.push_back({quint16(id), Spelling("jy", id, 6), Spelling("jyù", id, 6),
                                              Spelling("ch", id, 6), Spelling("zy", id, 6), false});
    // Same two-codes-per-three-rows spacing as the Mandarin table; the last draw covers 0..2120.
    for (int row = 0; row < CharRows; ++row)
        data.tblCantChars.Rows.push_back({row + 1, quint16(random.bounded(1, 4177)),
                                          quint16(FirstChar + row * 2 / 3), quint16(row % 3 + 1),
                                          quint16(random.bounded(0, 2121))});
}

void FillRadicalsAndInfo(TdmCharData& data, QRandomGenerator& random)
{
    // The second value groups the radicals by twenty: id 45 gives 45 / 20 + 1 = 3.
    for (int id = 1; id <= 214; ++id)
        data.tblRadicals.Rows.push_back(
            {quint16(id), quint16(id / 20 + 1), 11, quint16(FirstChar + id), quint16(id)});
    // Radical and information rows each cover one code, from 0x4E00 to 0x4E00 + 29,999.
    for (int row = 0; row < CharRows; ++row) {
        const auto code = quint16(FirstChar + row);
        data.tblRadChars.Rows.push_back(
            {quint16(row + 1), quint16(random.bounded(1, 215)), quint16(random.bounded(0, 20)), 11, code});
        data.tblCharInfo.Rows.push_back({quint16(row + 1), code, quint16(random.bounded(1, 30)), 15});
    }
}

// The folder with the files, written once.
const QString& DataFiles()
{
    // Static, so the folder and its files last until the program exits and serve every benchmark.
    static QTemporaryDir dir;
    // The lambda runs once, on the first call; later calls return the same path.
    static const QString folder = [] {
        TdmCharData data(dir.path());
        // A fixed seed makes the files identical on every run.
        QRandomGenerator random(2024);
        FillMandarin(data, random);
        FillCantonese(data, random);
        FillRadicalsAndInfo(data, random);
        // Both Mandarin formats are written so the qv1 and qv2 loaders can each be timed; any
        // failed save stops the whole process, since no benchmark could load without the files.
        for (const TDataFileResult& saved :
             {data.SaveMandarinData_qv2(), data.SaveMandarinData_qv1(), data.SaveCantoneseData_qv2(),
              data.SaveRadicalData_qv1(), data.SaveCharInfoData_qv1()}) {
            if (!saved)
                qFatal("cannot write %s: %s", qPrintable(saved.Path), qPrintable(saved.Error));
        }
        return dir.path();
    }();
    return folder;
}

// The loader is a template argument, so each registration below is its own function timing one
// file.
template <TDataFileResult (TdmCharData::*Load)()> void BM_Load(benchmark::State& state)
{
    // The first call writes the files here, before the timed loop starts.
    TdmCharData data(DataFiles());
    for (auto _ : state) {
        // Each iteration loads again into the same object.
        const TDataFileResult result = (data.*Load)();
        if (result.Status != TDataFileStatus::Done)
            state.SkipWithError("load failed");
    }
}

void BM_DataModuleCreate(benchmark::State& state)
{
    for (auto _ : state) {
        // A new object each iteration, so construction and the full creation are both timed.
        TdmCharData data(DataFiles());
        data.DataModuleCreate();
        if (!data.CreationComplete())
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(data.tblMandChars.Rows.data());
    }
}

} // namespace

// Name() replaces the template-derived name in the output.
BENCHMARK(BM_Load<&TdmCharData::LoadMandarinData_qv2>)
    ->Name("LoadMandarinData_qv2")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load<&TdmCharData::LoadMandarinData_qv1>)
    ->Name("LoadMandarinData_qv1")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load<&TdmCharData::LoadCantoneseData_qv2>)
    ->Name("LoadCantoneseData_qv2")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load<&TdmCharData::LoadRadicalData_qv1>)
    ->Name("LoadRadicalData_qv1")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load<&TdmCharData::LoadCharInfoData_qv1>)
    ->Name("LoadCharInfoData_qv1")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DataModuleCreate)->Unit(benchmark::kMillisecond);
