// Importing a corpus of real modern Chinese as a document: as plain text, and wrapped line by line
// in HTML paragraphs. Each import is timed as the import dialog does it: loaded (cut, segmented,
// context passes), completed (dictionary links, readings, capitals, tones of 一 and 不) and saved.
// Corpus: $QV_BENCH_CORPUS_CN (made by bench/peers/make_corpus.py); the dictionary is read from
// the Data folder ($QUORVEL_DATA_DIR or the built one). Run one benchmark per process
// (--benchmark_filter) to read its peak memory from the "maxrss_MB" counter.

#include "bench_documents.h"
#include "core/dictionary/dictionary.h"
#include "core/documents/analysis/doc_passes.h"
#include "core/documents/analysis/word_analysis.h"
#include "core/documents/import/html_import.h"
#include "core/documents/import/text_import.h"
#include "core/documents/qv_document.h"
#include "core/settings/options.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using namespace qv;

struct TSetup : bench::TCorpusSetup {
    QString Html;

    TSetup()
    {
        if (Text.isEmpty())
            return;
        Html = QStringLiteral("<html><head><title>corpus</title></head><body>\n");
        for (QStringView line : QStringView(Text).split(u'\n', Qt::SkipEmptyParts))
            Html += QStringLiteral("<p>") + line + QStringLiteral("</p>\n");
        Html += QStringLiteral("</body></html>\n");
    }
};

TSetup& Setup()
{
    static TSetup setup;
    return setup;
}

// Completes and saves the document as the import dialog and the editor's save do.
void CompleteAndSave(TQVDocument& Doc)
{
    WordAnalysis().CompleteDocData(Doc);
    CalcInitialCapitals(Doc);
    WordAnalysis().AdjustYiBuTones(Doc, 0, -1, false);
    if (!Doc.SaveToFile(Setup().Dir.filePath(QStringLiteral("corpus.qvdoc")), true))
        std::abort();
}

template <class TLoad> void RunImport(benchmark::State& state, TLoad Load)
{
    if (!Setup().Loaded || Setup().Text.isEmpty()) {
        state.SkipWithError("no dictionary, or QV_BENCH_CORPUS_CN unset");
        return;
    }
    int words = 0;
    for (auto _ : state) {
        auto doc = Setup().NewDocument(1);
        Load(*doc);
        CompleteAndSave(*doc);
        words = doc->WordCount();
        state.PauseTiming();
        doc.reset();
        state.ResumeTiming();
    }
    state.counters["words"] = words;
    state.counters["corpus_MB"] = double(Setup().Bytes) / 1e6;
    state.counters["maxrss_MB"] = bench::MaxRssMB();
}

void BM_ImportText(benchmark::State& state)
{
    RunImport(state, [](TQVDocument& doc) {
        if (!LoadPlainString(doc, WordAnalysis(), Setup().Text, 0, true).Ok)
            std::abort();
    });
}
BENCHMARK(BM_ImportText)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ImportHtml(benchmark::State& state)
{
    RunImport(state, [](TQVDocument& doc) {
        QStringList unknownTags;
        TQVHtmlImportOptions options;
        options.ApplyFormatting = true;
        if (!LoadHTMLString(doc, WordAnalysis(), Setup().Html, options, unknownTags).Ok)
            std::abort();
    });
}
BENCHMARK(BM_ImportHtml)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
