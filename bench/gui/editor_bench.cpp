// The document editor over the corpus of $QV_BENCH_CORPUS_CN saved as a .qvdoc: the time from
// opening the file to the first page painted, from a typed character to the repainted view, and
// of scrolling one screen. Runs on the offscreen platform unless a display is chosen; without the
// corpus the benchmarks are skipped.

#include "bench_documents.h"
#include "core/documents/doc_layout.h"
#include "core/documents/import/text_import.h"
#include "gui/documents/editor_page_view.h"
#include "gui/documents/editor_window.h"
#include "platform/platform_services.h"
#include "render/qt_font_catalogue.h"

#include <QApplication>
#include <QDir>
#include <QScrollBar>
#include <benchmark/benchmark.h>

namespace {

using namespace qv;

struct TEditorWorld {
    std::unique_ptr<bench::TCorpusSetup> Corpus;
    QString DocFile; // the corpus as a document file; empty without the corpus
    std::unique_ptr<TQVDocument> Doc;
};

TEditorWorld& World()
{
    static TEditorWorld* world = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "editor_bench";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
        static TPlatformServices services;
        SetFontCatalogue(std::make_shared<TQtFontCatalogue>());
        auto* w = new TEditorWorld;
        w->Corpus = std::make_unique<bench::TCorpusSetup>();
        SetProgramDocAnalysis(&WordAnalysis());
        w->Doc = w->Corpus->NewDocument(1);
        w->Doc->New();
        if (w->Corpus->Loaded && !w->Corpus->Text.isEmpty()) {
            auto source = w->Corpus->NewDocument(1);
            source->New();
            if (LoadPlainString(*source, WordAnalysis(), w->Corpus->Text, 0, true).Ok) {
                WordAnalysis().CompleteDocData(*source);
                w->DocFile = QDir(w->Corpus->Dir.path()).filePath(QStringLiteral("corpus.qvdoc"));
                if (!source->SaveToFile(w->DocFile, false))
                    w->DocFile.clear();
            }
        }
        return w;
    }();
    return *world;
}

// A shown editor with the corpus document open and painted.
std::unique_ptr<TfrmDocViewer> OpenEditor()
{
    TEditorWorld& world = World();
    auto editor = std::make_unique<TfrmDocViewer>(*world.Doc);
    editor->resize(1200, 800);
    editor->show();
    QApplication::processEvents();
    (void)editor->OpenActiveQVDocument(world.DocFile, true);
    editor->lstPreview->viewport()->repaint();
    return editor;
}

void BM_OpenToFirstPage(benchmark::State& state)
{
    if (World().DocFile.isEmpty())
        return state.SkipWithError("no corpus ($QV_BENCH_CORPUS_CN) or no dictionary");
    for (auto _ : state) {
        auto editor = OpenEditor();
        state.PauseTiming();
        state.counters["words"] = editor->Doc().WordCount();
        state.counters["pages"] = editor->Layout().PageCount();
        editor.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenToFirstPage)->Unit(benchmark::kMillisecond)->Iterations(3);

// A character typed in the middle of the document, laid out and painted; the word is deleted again
// outside the timing.
void BM_TypeCharacterRepaint(benchmark::State& state)
{
    if (World().DocFile.isEmpty())
        return state.SkipWithError("no corpus ($QV_BENCH_CORPUS_CN) or no dictionary");
    auto editor = OpenEditor();
    TQVDocument& doc = editor->Doc();
    const int middle = doc.WordCount() / 2;
    for (auto _ : state) {
        doc.SetSelection(middle, middle, inpAfterSel);
        editor->TypeText(QStringLiteral("银"));
        editor->lstPreview->viewport()->repaint();
        state.PauseTiming();
        editor->DeleteCommand();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TypeCharacterRepaint)->Unit(benchmark::kMillisecond)->Iterations(20);

// One screen further down, painted.
void BM_ScrollOneScreen(benchmark::State& state)
{
    if (World().DocFile.isEmpty())
        return state.SkipWithError("no corpus ($QV_BENCH_CORPUS_CN) or no dictionary");
    auto editor = OpenEditor();
    QScrollBar* bar = editor->lstPreview->verticalScrollBar();
    for (auto _ : state) {
        bar->setValue(bar->value() + bar->pageStep() >= bar->maximum() ? 0 : bar->value() + bar->pageStep());
        editor->lstPreview->viewport()->repaint();
    }
}
BENCHMARK(BM_ScrollOneScreen)->Unit(benchmark::kMillisecond);

} // namespace
