// Documents of 1,000,000 characters: saving, loading and the memory a loaded document takes, and
// single edits in the middle of such a document. The text is the corpus of $QV_BENCH_CORPUS_CN
// (bench/peers/make_corpus.py) cut into words of one to three characters, repeated up to the size;
// without it, a built-in list of common words. Every word has its traditional form, Pinyin,
// Jyutping and an English definition, as an annotated document has.

#include "bench_documents.h"
#include "core/documents/qv_document.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int kCharacters = 1'000'000;

struct TSampleWord {
    const char16_t* Simp;
    const char16_t* Trad;
    const char16_t* Mand;
    const char16_t* Cant;
    const char16_t* Def;
};

constexpr TSampleWord kWords[] = {
    {u"我们", u"我們", u"wo3 men5", u"ngo5 mun4", u"we; us"},
    {u"的", u"的", u"de5", u"dik1", u"of; ~'s (possessive particle)"},
    {u"银行", u"銀行", u"yin2 hang2", u"ngan4 hong4", u"bank"},
    {u"工作", u"工作", u"gong1 zuo4", u"gung1 jok3", u"to work; job"},
    {u"这个", u"這個", u"zhe4 ge5", u"je5 go3", u"this"},
    {u"问题", u"問題", u"wen4 ti2", u"man6 tai4", u"question; problem"},
    {u"在", u"在", u"zai4", u"joi6", u"at; in"},
    {u"学生们", u"學生們", u"xue2 sheng5 men5", u"hok6 saang1 mun4", u"students"},
    {u"很", u"很", u"hen3", u"han2", u"very"},
    {u"长", u"長", u"chang2", u"cheung4", u"long"},
};

using qv::bench::CorpusWords;
using qv::bench::Setup;

std::unique_ptr<qv::TQVDocument> BuildDocument()
{
    Setup();
    auto doc = std::make_unique<qv::TQVDocument>(u"Bench"_s, qv::TQVDocEnvironment{});
    doc->SetMainLanguage(1);
    doc->SetSubLanguage(2);
    doc->SetMainRomanization(1);
    (void)doc->SetSubRomanization(26);
    doc->ClearDefLanguages();
    (void)doc->AddDefLanguage(u"English"_s);
    const QStringList corpus = CorpusWords();
    int characters = 0;
    for (int i = 0; characters < kCharacters; ++i) {
        const TSampleWord& sample = kWords[i % std::size(kWords)];
        qv::TQVWord* word = doc->Words().AddNew();
        word->SetSimpChinese(corpus.isEmpty() ? QString::fromUtf16(sample.Simp) : corpus[i % corpus.size()]);
        word->SetTradChinese(QString::fromUtf16(sample.Trad));
        word->SetMandarin(QString::fromUtf16(sample.Mand));
        word->SetCantonese(QString::fromUtf16(sample.Cant));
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

// The bytes the heap has handed out and not taken back.
double HeapMB()
{
    return double(mallinfo2().uordblks) / (1024 * 1024);
}

QString DocPath()
{
    return Setup().fDir.filePath(u"bench.qvdoc"_s);
}

void BM_SaveDocument(benchmark::State& state)
{
    auto doc = BuildDocument();
    for (auto _ : state)
        benchmark::DoNotOptimize(doc->SaveToFile(DocPath(), false));
    state.counters["words"] = doc->WordCount();
    state.counters["file_MB"] = double(QFile(DocPath()).size()) / 1e6;
}
BENCHMARK(BM_SaveDocument)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LoadDocument(benchmark::State& state)
{
    {
        auto doc = BuildDocument();
        (void)doc->SaveToFile(DocPath(), false);
    }
    for (auto _ : state) {
        state.PauseTiming();
        const double before = HeapMB();
        auto doc = std::make_unique<qv::TQVDocument>(u"Bench"_s, qv::TQVDocEnvironment{});
        state.ResumeTiming();
        benchmark::DoNotOptimize(doc->LoadFromFile(DocPath()).Ok);
        state.PauseTiming();
        state.counters["heap_MB"] = HeapMB() - before;
        state.counters["words"] = doc->WordCount();
        doc.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadDocument)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_EditInTheMiddle(benchmark::State& state)
{
    auto doc = BuildDocument();
    const int middle = doc->WordCount() / 2;
    for (auto _ : state) {
        (void)doc->MergeWordWithNext(middle, false, false);
        (void)doc->SplitWord(middle, 1, false, false);
        doc->SetSelection(middle, middle, qv::inpAfterSel);
        doc->InsertParagraph();
    }
}
BENCHMARK(BM_EditInTheMiddle)->Unit(benchmark::kMicrosecond);

} // namespace
