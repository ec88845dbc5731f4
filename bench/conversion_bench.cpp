// Segmentation and full annotation over a corpus of real modern Chinese (the message catalogues of
// the installed programs, made by bench/peers/make_corpus.py) with the shipped dictionary.
// Corpus files: $QV_BENCH_CORPUS_CN (simplified) and $QV_BENCH_CORPUS_TW (traditional); the
// dictionary is read from the Data folder ($QUORVEL_DATA_DIR or the built one).

#include "core/conversion/annotation.h"
#include "core/conversion/lookup_interfaces.h"
#include "core/conversion/word_readings.h"
#include "core/dictionary/dictionary.h"
#include "core/settings/options.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

using namespace qv;

struct TCorpus {
    QStringList Lines;
    qint64 Bytes = 0;
};

TCorpus ReadCorpus(const char* variable)
{
    TCorpus corpus;
    const char* path = std::getenv(variable);
    QFile file(QString::fromLocal8Bit(path != nullptr ? path : ""));
    if (path == nullptr || !file.open(QIODevice::ReadOnly))
        return corpus;
    const QByteArray bytes = file.readAll();
    corpus.Bytes = bytes.size();
    corpus.Lines = QString::fromUtf8(bytes).split(u'\n', Qt::SkipEmptyParts);
    return corpus;
}

struct TSetup {
    QTemporaryDir SettingsDir;
    bool Loaded = false;
    TCorpus Simplified;
    TCorpus Traditional;

    TSetup()
    {
        if (qEnvironmentVariableIsEmpty("QUORVEL_DATA_DIR"))
            qputenv("QUORVEL_DATA_DIR", QV_GENERATED_DATA_DIR);
        TQVFolders folders;
        folders.UserFolder = SettingsDir.path();
        folders.ProgramFolder = SettingsDir.path();
        folders.DocumentsFolder = SettingsDir.path();
        SetOptionsFolders(folders);
        ResetOptions();
        Loaded = Dictionary().Load(false);
        Simplified = ReadCorpus("QV_BENCH_CORPUS_CN");
        Traditional = ReadCorpus("QV_BENCH_CORPUS_TW");
        // The look-up structures over the dictionary and the pattern tables are built on first use,
        // like the peers' dictionaries before their clocks start: one line of each script first.
        if (Loaded && !Simplified.Lines.isEmpty() && !Traditional.Lines.isEmpty()) {
            benchmark::DoNotOptimize(CharLookups().DefaultReading(u"中", true, true)); // character tables
            for (const int charSet : {1, 2}) {
                TConvertDetails details;
                details.CharSet = std::uint8_t(charSet);
                benchmark::DoNotOptimize(AnnotateText(
                    charSet == 1 ? Simplified.Lines.front() : Traditional.Lines.front(), details, details));
            }
        }
    }
};

TSetup& Setup()
{
    static TSetup setup;
    return setup;
}

TConvertDetails Details(int charSet)
{
    TConvertDetails details;
    details.CharSet = std::uint8_t(charSet);
    return details;
}

// One pass over both corpora per iteration.
template <class TWork> void OverCorpora(benchmark::State& state, TWork work)
{
    TSetup& setup = Setup();
    if (!setup.Loaded || setup.Simplified.Lines.isEmpty() || setup.Traditional.Lines.isEmpty()) {
        state.SkipWithError("no dictionary, or QV_BENCH_CORPUS_CN / QV_BENCH_CORPUS_TW unset");
        return;
    }
    qint64 words = 0;
    for (auto _ : state) {
        for (const QString& line : setup.Simplified.Lines)
            words += work(line, 1);
        for (const QString& line : setup.Traditional.Lines)
            words += work(line, 2);
    }
    state.SetBytesProcessed(state.iterations() * (setup.Simplified.Bytes + setup.Traditional.Bytes));
    state.counters["words"] = benchmark::Counter(double(words) / double(state.iterations()));
}

void BM_SegmentCorpus(benchmark::State& state)
{
    OverCorpora(state, [](const QString& line, int charSet) {
        const TConvertDetails details = Details(charSet);
        return AnnotateText(line, details, details).size();
    });
}
BENCHMARK(BM_SegmentCorpus)->Unit(benchmark::kMillisecond)->Iterations(1);

// Full annotation: every word with both readings (Pinyin with tone marks from the engine, Jyutping
// of the entry's Cantonese as the engine formats it) and its first definition.
void BM_AnnotateCorpus(benchmark::State& state)
{
    OverCorpora(state, [](const QString& line, int charSet) {
        const TConvertDetails source = Details(charSet);
        TConvertDetails target = source;
        target.RomScheme = 1;
        target.Def1LangID = 1;
        target.UseFirstDef = true;
        const TAnnotatedText tokens = AnnotateText(line, source, target);
        for (const TAnnotatedToken& token : tokens) {
            if (token.WordID > 0)
                benchmark::DoNotOptimize(WordReading(token.WordID, 26));
        }
        return tokens.size();
    });
}
BENCHMARK(BM_AnnotateCorpus)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
