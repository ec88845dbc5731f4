// The patterns module on the conversion's hot path: GetRomPatternSegments and GetSegments asked at
// every position of a Chinese text (as the conversion does before its dictionary look-ahead), with
// the shipped rules imported from data/patterns, and the same with 2,000 further suffix-like rows
// to see how the walk of the "^" rows grows.
#include "core/patterns/chinese_patterns.h"

#include <benchmark/benchmark.h>
#include <map>
#include <memory>

using namespace Qt::StringLiterals;

using namespace qv;

namespace {

// About 2,000 characters of ordinary text with a few ordinals, classifiers and suffixes.
QString SampleText()
{
    const QString sentences =
        QStringLiteral(u"我们今天学习第三课的生词和语法。老师说朋友们都来了，三个人坐在一起看着第十二章。"
                       u"他们在北京住过两年，每个人都说得很好。孩子们高高兴兴地唱歌，这个人是我的老朋友。"
                       u"研究生命科学的学生越来越多，为人民服务是他的理想。第3节讲的是中国的历史和文化。");
    QString text;
    while (text.size() < 2000)
        text += sentences;
    return text;
}

TdmChinesePatterns& ShippedPatterns(int extraRows)
{
    static std::map<int, std::unique_ptr<TdmChinesePatterns>> modules;
    std::unique_ptr<TdmChinesePatterns>& module = modules[extraRows];
    if (!module) {
        module = std::make_unique<TdmChinesePatterns>(QString());
        (void)module->ImportSegments(QStringLiteral(QV_SOURCE_DIR "/data/patterns/custom_segments.tsv"),
                                     false);
        (void)module->ImportRomPatterns(QStringLiteral(QV_SOURCE_DIR "/data/patterns/rom_patterns.tsv"),
                                        false);
        for (int i = 0; i < extraRows; ++i) {
            const QString suffix(QChar(0x4E00 + i));
            (void)module->AddRomPattern(u"*"_s, u"^^"_s + suffix, u"^^"_s + suffix, u"*"_s, u"x5"_s, u"x5"_s,
                                        3, false);
        }
    }
    return *module;
}

void BM_GetRomPatternSegments(benchmark::State& state)
{
    const TdmChinesePatterns& patterns = ShippedPatterns(static_cast<int>(state.range(0)));
    const QString text = SampleText();
    QString simp, trad, mand, cant;
    int found = 0;
    for (auto _ : state) {
        for (qsizetype i = 0; i < text.size(); ++i)
            found += patterns.GetRomPatternSegments(QStringView(text).sliced(i), {}, {}, true, simp, trad,
                                                    mand, cant, 0)
                         ? 1
                         : 0;
    }
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_GetRomPatternSegments)->Arg(0)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_GetSegments(benchmark::State& state)
{
    const TdmChinesePatterns& patterns = ShippedPatterns(0);
    const QString text = SampleText();
    qsizetype found = 0;
    for (auto _ : state) {
        for (qsizetype i = 0; i < text.size(); ++i)
            found += patterns.GetSegments(QStringView(text).sliced(i), true).size();
    }
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_GetSegments)->Unit(benchmark::kMillisecond);

} // namespace
