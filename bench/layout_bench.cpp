// Layout of a document of the size of the bench corpus (1.3 MB of UTF-8, about 430,000
// characters): measuring every word and breaking and paging the whole document, for screen and
// output sizes, and measuring and breaking again after one word changed: the whole document, and
// only the paragraph of the edit (a word changed, or a word inserted and deleted in turn). The text is the
// corpus of $QV_BENCH_CORPUS_CN cut into words of one to three characters; without it, a built-in list of
// common words. Every word has Pinyin and an English definition, so cells have three lines. The
// fixed measurer stands in for the fonts, so the figures are the layout's own.

#include "bench_documents.h"
#include "core/documents/analysis/word_analysis.h"
#include "core/documents/doc_layout.h"
#include "core/services/text_measuring.h"

#include <benchmark/benchmark.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int kCharacters = 430'000;

struct TSampleWord {
    const char16_t* Simp;
    const char16_t* Mand;
    const char16_t* Def;
};

constexpr TSampleWord kWords[] = {
    {u"我们", u"wo3 men5", u"we; us"},
    {u"的", u"de5", u"of"},
    {u"银行", u"yin2 hang2", u"bank"},
    {u"工作", u"gong1 zuo4", u"to work; job"},
    {u"这个", u"zhe4 ge5", u"this"},
    {u"问题", u"wen4 ti2", u"question; problem"},
    {u"学生们", u"xue2 sheng5 men5", u"students"},
    {u"很", u"hen3", u"very"},
};

using qv::bench::CorpusWords;
using qv::bench::Setup;

std::unique_ptr<qv::TQVDocument> BuildDocument()
{
    Setup();
    auto doc = std::make_unique<qv::TQVDocument>(u"Bench"_s, qv::TQVDocEnvironment{});
    doc->SetMainLanguage(1);
    doc->SetMainRomanization(1);
    doc->SetOutputLanguage(1);
    doc->SetOutputRomanization(1);
    doc->ClearDefLanguages();
    (void)doc->AddDefLanguage(u"English"_s);
    doc->SetOutputDefLangID(1);
    const QStringList corpus = CorpusWords();
    int characters = 0;
    for (int i = 0; characters < kCharacters; ++i) {
        const TSampleWord& sample = kWords[i % std::size(kWords)];
        qv::TQVWord* word = doc->Words().AddNew();
        word->SetSimpChinese(corpus.isEmpty() ? QString::fromUtf16(sample.Simp) : corpus[i % corpus.size()]);
        word->SetMandarin(QString::fromUtf16(sample.Mand));
        word->SetDefs(1, QString::fromUtf16(sample.Def));
        if (i % 12 == 11)
            word->SetTrailPunct(u"，"_s);
        if (i % 60 == 59)
            word->SetEndParagraph(true);
        characters += word->ChineseLen();
    }
    doc->Word(doc->WordCount() - 1)->SetEndParagraph(true);
    return doc;
}

void BM_FullLayout(benchmark::State& state)
{
    auto doc = BuildDocument();
    const qv::TFixedTextMeasuring measuring;
    qv::TQVDocLayout layout(*doc, measuring);
    const auto type = qv::TSizeType(state.range(0));
    for (auto _ : state) {
        layout.RecalculateSizes(true, -1, false, 1, type);
        layout.RefreshLineData(-1, false, type);
    }
    state.counters["words"] = doc->WordCount();
    state.counters["pages"] = layout.PageCount();
}
BENCHMARK(BM_FullLayout)->Arg(qv::stScreen)->Arg(qv::stOutput)->Unit(benchmark::kMillisecond)->Iterations(2);

// One word changed in the middle: only it is measured again, then lines and pages are rebuilt.
void BM_RelayoutAfterTyping(benchmark::State& state)
{
    auto doc = BuildDocument();
    const qv::TFixedTextMeasuring measuring;
    qv::TQVDocLayout layout(*doc, measuring);
    layout.RecalculateSizes(true, -1, false, 1, qv::stScreen);
    layout.RefreshLineData(-1, false, qv::stScreen);
    qv::TQVWord& word = *doc->Word(doc->WordCount() / 2);
    for (auto _ : state) {
        word.SetSimpChinese(word.SimpChinese() == u"中"_s ? u"国"_s : u"中"_s);
        layout.RecalculateSizes(false, -1, false, 1, qv::stScreen);
        layout.RefreshLineData(-1, false, qv::stScreen);
    }
}
BENCHMARK(BM_RelayoutAfterTyping)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same edits with only the paragraph of the edit laid out again, with the program's passes over
// the words' context (an empty dictionary). Arg 0: one word changed; 1: a word inserted, then
// deleted again, in turn.
void BM_RelayoutParagraph(benchmark::State& state)
{
    qv::SetProgramDocAnalysis(&qv::WordAnalysis());
    auto doc = BuildDocument();
    const qv::TFixedTextMeasuring measuring;
    qv::TQVDocLayout layout(*doc, measuring);
    layout.RecalculateSizes(true, -1, false, 1, qv::stScreen);
    layout.RefreshLineData(-1, false, qv::stScreen);
    const int at = doc->WordCount() / 2;
    bool inserted = false;
    for (auto _ : state) {
        if (state.range(0) == 0) {
            qv::TQVWord& word = *doc->Word(at);
            word.SetSimpChinese(word.SimpChinese() == u"中"_s ? u"国"_s : u"中"_s);
            layout.RelayoutParagraphs(at, at, 0, 1);
        } else if (!inserted) {
            auto word = std::make_unique<qv::TQVWord>(&doc->Words(), doc->Word(at));
            word->SetEndParagraph(false);
            word->SetSimpChinese(u"中华人民共和国"_s);
            doc->Words().Insert(at, std::move(word));
            layout.RelayoutParagraphs(at, at, 1, 1);
            inserted = true;
        } else {
            doc->Words().Delete(at);
            layout.RelayoutParagraphs(at, at, -1, 1);
            inserted = false;
        }
    }
    state.counters["lines"] = double(layout.Lines().size());
    state.counters["pages"] = layout.PageCount();
    qv::SetProgramDocAnalysis(nullptr);
}
BENCHMARK(BM_RelayoutParagraph)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(200);

} // namespace
