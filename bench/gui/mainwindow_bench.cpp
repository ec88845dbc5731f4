// The look-up window over the shipped dictionary of the generated Data folder: the start of the
// window (loading the dictionary file included) to a shown, usable state, and the time from a
// keystroke in the search box to the updated results, painted. Runs on the offscreen platform
// unless a display is chosen.

#include "core/dictionary/dictionary.h"
#include "core/services/font_catalogue.h"
#include "core/settings/options.h"
#include "gui/shell/main_window.h"
#include "gui/shell/results_model.h"
#include "platform/platform_services.h"
#include "render/qt_font_catalogue.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using namespace qv;

struct TBenchWorld {
    QTemporaryDir Settings;
    double QtStartMs = 0;
};

TBenchWorld& World()
{
    static TBenchWorld* world = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QUORVEL_DATA_DIR", QV_GENERATED_DATA_DIR);
        auto* w = new TBenchWorld;
        QElapsedTimer timer;
        timer.start();
        static int argc = 1;
        static char name[] = "mainwindow_bench";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
        static TPlatformServices services;
        SetFontCatalogue(std::make_shared<TQtFontCatalogue>());
        w->QtStartMs = double(timer.nsecsElapsed()) / 1e6;
        SetOptionsFolders({w->Settings.path(), w->Settings.path(), w->Settings.path()});
        return w;
    }();
    return *world;
}

// A fresh start with default settings: the dictionary file is read again and its sort indexes and
// the first word list are built anew.
std::unique_ptr<TMainForm> StartWindow()
{
    ResetOptions();
    auto form = std::make_unique<TMainForm>(TMainFormSetup{});
    form->show();
    (void)QTest::qWaitForWindowExposed(form.get());
    QCoreApplication::processEvents();
    return form;
}

void BM_StartToUsableWindow(benchmark::State& state)
{
    TBenchWorld& world = World();
    for (auto _ : state) {
        std::unique_ptr<TMainForm> form = StartWindow();
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
    state.counters["qt_start_ms"] = world.QtStartMs;
    state.counters["words"] = Dictionary().GetChinWordCount();
}
BENCHMARK(BM_StartToUsableWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_BuildWordList(benchmark::State& state)
{
    World();
    std::unique_ptr<TMainForm> form = StartWindow();
    const auto page = TLookupPage(state.range(0));
    const TLookupPage other =
        page == TLookupPage::Characters ? TLookupPage::Romanization : TLookupPage::Characters;
    for (auto _ : state) {
        state.PauseTiming();
        form->SetActivePage(other);
        form->RefreshSGLists(); // every list stale; the other page's is rebuilt here
        state.ResumeTiming();
        form->SetActivePage(page);
    }
    state.SetLabel(std::array{"romanization", "characters", "definitions"}[std::size_t(state.range(0))]);
}
BENCHMARK(BM_BuildWordList)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(3);

// Types `text` but its last key, then measures the last key to painted results.
void TypeAndMeasure(benchmark::State& state, TLookupPage page, const QString& text, bool enter)
{
    World();
    std::unique_ptr<TMainForm> form = StartWindow();
    form->SetActivePage(page);
    QCoreApplication::processEvents();
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        form->ClearLookup();
        form->edtSearchText->setText(text.chopped(enter ? 0 : 1));
        QCoreApplication::processEvents();
        state.ResumeTiming();
        if (enter) {
            QTest::keyClick(form->edtSearchText, Qt::Key_Return);
        } else if (text.back().unicode() < 0x80) {
            QTest::keyClick(form->edtSearchText, char(text.back().unicode()));
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(QString(text.back()));
            QApplication::sendEvent(form->edtSearchText, &commit);
        }
        QCoreApplication::processEvents(); // the quick search, then the layout and paint of the rows
        rows = form->Results().rowCount();
    }
    state.counters["rows"] = rows;
}

void BM_KeyToResults_Characters(benchmark::State& state)
{
    TypeAndMeasure(state, TLookupPage::Characters, QStringLiteral("银行"), false);
}
void BM_KeyToResults_Pinyin(benchmark::State& state)
{
    TypeAndMeasure(state, TLookupPage::Romanization, QStringLiteral("yin hang"), false);
}
void BM_KeyToResults_PinyinSyllable(benchmark::State& state)
{
    TypeAndMeasure(state, TLookupPage::Romanization, QStringLiteral("shi"), false);
}
void BM_KeyToResults_Definition(benchmark::State& state)
{
    TypeAndMeasure(state, TLookupPage::Definitions, QStringLiteral("bank"), false);
}
void BM_KeyToResults_WildcardCharacters(benchmark::State& state)
{
    TypeAndMeasure(state, TLookupPage::Characters, QStringLiteral("*行"), true);
}
void BM_KeyToResults_WildcardPinyin(benchmark::State& state)
{
    TypeAndMeasure(state, TLookupPage::Romanization, QStringLiteral("*hang"), true);
}
BENCHMARK(BM_KeyToResults_Characters)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeyToResults_Pinyin)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeyToResults_PinyinSyllable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeyToResults_Definition)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeyToResults_WildcardCharacters)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeyToResults_WildcardPinyin)->Unit(benchmark::kMillisecond);

} // namespace
