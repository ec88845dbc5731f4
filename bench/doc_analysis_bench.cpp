// The document segmentation and word analysis over a corpus of real modern Chinese imported as a
// document: each run of characters between other text becomes a word, the text around it its
// punctuation. Corpus: $QV_BENCH_CORPUS_CN (made by bench/peers/make_corpus.py); the dictionary is
// read from the Data folder ($QUORVEL_DATA_DIR or the built one).

#include "bench_documents.h"
#include "core/dictionary/dictionary.h"
#include "core/documents/analysis/doc_segmentation.h"
#include "core/documents/analysis/mandarin_sounds.h"
#include "core/documents/analysis/word_analysis.h"
#include "core/documents/qv_document.h"
#include "core/romanization/char_classes.h"
#include "core/settings/options.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <memory>

namespace {

using namespace qv;

bool IsRunChar(QChar Ch)
{
    return Ch.unicode() >= 0x4E00 && Ch.unicode() <= 0x9FBB;
}

struct TSetup : bench::TCorpusSetup {
    QStringList Lines;

    TSetup() { Lines = Text.split(u'\n', Qt::SkipEmptyParts); }

    // The corpus as imported words: a line is a paragraph, a run of characters a word.
    std::unique_ptr<TQVDocument> Document() const
    {
        auto doc = NewDocument(2);
        for (const QString& line : Lines) {
            QString lead;
            TQVWord* last = nullptr;
            for (qsizetype i = 0; i < line.size();) {
                qsizetype end = i;
                const bool run = IsRunChar(line[i]);
                while (end < line.size() && IsRunChar(line[end]) == run)
                    ++end;
                if (run) {
                    last = doc->Words().AddNew();
                    last->SetLeadPunct(lead);
                    last->SetMainText(line.mid(i, end - i));
                    lead.clear();
                } else if (last) {
                    last->SetTrailPunct(line.mid(i, end - i));
                } else {
                    lead = line.mid(i, end - i);
                }
                i = end;
            }
            if (last)
                last->SetEndParagraph(true);
        }
        return doc;
    }
};

TSetup& Setup()
{
    static TSetup setup;
    return setup;
}

bool Ready(benchmark::State& state)
{
    if (!Setup().Loaded || Setup().Lines.isEmpty()) {
        state.SkipWithError("no dictionary, or QV_BENCH_CORPUS_CN unset");
        return false;
    }
    return true;
}

// Segmentation, then completion with the tones of 一 and 不, of the whole corpus document.
void BM_SegmentAndComplete(benchmark::State& state)
{
    if (!Ready(state))
        return;
    const TSegContext context = SegContextOf(*Setup().Document());
    int words = 0;
    double segmentSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto doc = Setup().Document();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        SegmentWords(*doc, context, 0, smIgnoreAuto);
        segmentSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        WordAnalysis().CompleteDocData(*doc);
        WordAnalysis().AdjustYiBuTones(*doc, 0, -1, false);
        words = doc->WordCount();
        state.PauseTiming();
        doc.reset();
        state.ResumeTiming();
    }
    state.counters["words"] = words;
    state.counters["corpus_MB"] = double(Setup().Bytes) / 1e6;
    state.counters["segment_s"] = segmentSeconds / double(state.iterations());
}
BENCHMARK(BM_SegmentAndComplete)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SoundReport(benchmark::State& state)
{
    if (!Ready(state))
        return;
    auto doc = Setup().Document();
    SegmentWords(*doc, SegContextOf(*doc), 0, smIgnoreAuto);
    WordAnalysis().CompleteDocData(*doc);
    for (auto _ : state)
        benchmark::DoNotOptimize(AnalyseMandarinSounds(*doc));
    state.counters["words"] = doc->WordCount();
}
BENCHMARK(BM_SoundReport)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
