// Exporting a corpus of real modern Chinese as a document: DOCX, HTML and PDF, each timed as the
// editor's export runs it (links refreshed, the file written). The document is the corpus imported
// as plain text and completed (readings and English definitions), shown in three output lines.
// Corpus: $QV_BENCH_CORPUS_CN; the dictionary is read from the Data folder ($QUORVEL_DATA_DIR or
// the built one). The PDF export lays the document out with the installed fonts (offscreen). Run one
// benchmark per process (--benchmark_filter) to read its peak memory from "maxrss_MB". With
// $QV_BENCH_OUT_DIR set, the written file is copied there (to compare the output of two builds).

#include "bench_documents.h"
#include "core/documents/analysis/doc_passes.h"
#include "core/documents/doc_layout.h"
#include "core/documents/export/docx_export.h"
#include "core/documents/export/html_export.h"
#include "core/documents/import/text_import.h"
#include "core/services/progress.h"
#include "render/pdf_export.h"
#include "render/qt_text_measuring.h"

#include <QDir>
#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

using namespace qv;

struct TSetup : bench::TCorpusSetup {
    std::unique_ptr<QGuiApplication> App;
    std::unique_ptr<TQVDocument> Doc;
    std::unique_ptr<TQtTextMeasuring> Measuring;
    std::unique_ptr<TQVDocLayout> Layout;

    TSetup()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "doc_export_bench";
        static char* argv[] = {name, nullptr};
        App = std::make_unique<QGuiApplication>(argc, argv);
        if (!Loaded || Text.isEmpty())
            return;
        Doc = NewDocument(1);
        Doc->SetMainLanguage(1);
        if (!LoadPlainString(*Doc, WordAnalysis(), Text, 0, true).Ok)
            return;
        WordAnalysis().CompleteDocData(*Doc);
        CalcInitialCapitals(*Doc);
        Doc->SetOutputLanguage(1);
        Doc->SetOutputRomanization(1);
        Doc->SetOutputDefLangID(std::max(1, Doc->GetDefLanguageID(QStringLiteral("English"))));
        Measuring = std::make_unique<TQtTextMeasuring>();
        Layout = std::make_unique<TQVDocLayout>(*Doc, *Measuring);
        Layout->RecalculateSizes(true, -1, true, 1, stOutput);
        Layout->RefreshLineData(-1, false, stOutput);
    }
};

TSetup& Setup()
{
    static TSetup setup;
    return setup;
}

template <class TExport> void RunExport(benchmark::State& state, const char* FileName, TExport Export)
{
    TSetup& setup = Setup();
    if (!setup.Layout) {
        state.SkipWithError("no dictionary, or QV_BENCH_CORPUS_CN unset");
        return;
    }
    const QString file = setup.Dir.filePath(QString::fromLatin1(FileName));
    for (auto _ : state) {
        if (!Export(*setup.Layout, file))
            state.SkipWithError("the export failed");
    }
    QFile written(file);
    const QString keepDir = qEnvironmentVariable("QV_BENCH_OUT_DIR");
    if (!keepDir.isEmpty()) {
        const QString copy = QDir(keepDir).filePath(QString::fromLatin1(FileName));
        QFile::remove(copy);
        if (!written.copy(copy))
            state.SkipWithError("the output could not be copied to $QV_BENCH_OUT_DIR");
    }
    state.counters["words"] = setup.Doc->WordCount();
    state.counters["file_MB"] = double(written.size()) / 1e6;
    state.counters["maxrss_MB"] = bench::MaxRssMB();
}

void BM_ExportDocx(benchmark::State& state)
{
    RunExport(state, "corpus.docx", [](TQVDocLayout& Layout, const QString& File) {
        TExportOptions options;
        options.Lines = &Layout.Lines();
        return ExportToDocX(Layout.Doc(), File, options);
    });
}

void BM_ExportHtml(benchmark::State& state)
{
    RunExport(state, "corpus.html", [](TQVDocLayout& Layout, const QString& File) {
        TExportOptions options;
        options.Lines = &Layout.Lines();
        return ExportToHTML(Layout.Doc(), File, options);
    });
}

void BM_ExportPdf(benchmark::State& state)
{
    RunExport(state, "corpus.pdf", [](TQVDocLayout& Layout, const QString& File) {
        return ExportToPDF(Layout, File, kColorNone, NoProgress(), false).Saved;
    });
}

BENCHMARK(BM_ExportDocx)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ExportHtml)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ExportPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
