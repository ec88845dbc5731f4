// The look-up structures the conversion engine keeps over the pattern tables and the dictionary:
// they must give exactly what the tables and the index give, and follow every change of them.

#include "core/conversion/conversion_scope.h"
#include "core/conversion/dict_word_cache.h"
#include "core/conversion/pattern_filter.h"
#include "core/conversion/word_definitions.h"
#include "core/conversion/word_readings.h"
#include "core/dictionary/dictionary.h"
#include "core/dictionary/dictionary_fixture.h"
#include "core/patterns/chinese_patterns.h"
#include "core/settings/options.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qv {
namespace {

using namespace Qt::StringLiterals;
using test::AddDef;
using test::AddWord;

TEST(PatternFilter, NeverHidesAMatchAndFollowsTheTables)
{
    QTemporaryDir dir;
    TdmChinesePatterns patterns(dir.path() + u'/');
    const struct {
        QString Simp, Trad, PunctBefore, PunctAfter;
        int Split;
    } rows[] = {
        {u"^^们"_s, u"^^們"_s, u"*"_s, u"*"_s, 3},     // suffix after a two-character stem
        {u"第#课"_s, u"第#課"_s, u"*"_s, u"*"_s, 3},   // ordinal: first character fixed
        {u"^*到"_s, u"^*到"_s, u"*"_s, u"*"_s, 0},     // an ordinary character after a run
        {u"好了"_s, u"好了"_s, u"。"_s, QString(), 2}, // only after a full stop
    };
    for (const auto& row : rows)
        ASSERT_TRUE(patterns.AddRomPattern(row.PunctBefore, row.Simp, row.Trad, row.PunctAfter, u"x1"_s,
                                           u"x1"_s, row.Split, false));
    patterns.tblCustomSegments.Rows.push_back({u"研究生命"_s, u"研究生命"_s, 22});
    ASSERT_TRUE(patterns.tblCustomSegments.RebuildIndexes());

    TPatternFilter filter;
    filter.Follow(patterns);
    const QString texts[] = {u"朋友们好"_s, u"朋友"_s, u"第三课"_s,   u"第三章"_s, u"我们一直走到"_s,
                             u"好了"_s,     u"好"_s,   u"研究生命"_s, u"研究"_s,   u"天气很好"_s};
    for (const QString& text : texts) {
        for (const QString& before : {QString(), u"。"_s}) {
            QString simp, trad, mand, cant;
            const bool matches =
                patterns.GetRomPatternSegments(text, before, {}, true, simp, trad, mand, cant, 0);
            EXPECT_TRUE(!matches || filter.MayMatchRomPattern(text, true)) << text.toStdString();
        }
        const bool segmented = !patterns.GetSegments(text, true).isEmpty();
        EXPECT_TRUE(!segmented || filter.MaySegment(text, true)) << text.toStdString();
    }
    // Places where nothing can match are told apart.
    EXPECT_FALSE(filter.MayMatchRomPattern(u"天气很好"_s, true));
    EXPECT_FALSE(filter.MayMatchRomPattern(u"们朋友"_s, true));
    EXPECT_FALSE(filter.MaySegment(u"天气"_s, true));
    EXPECT_TRUE(filter.MaySegment(u"研究生命"_s, true));
    EXPECT_FALSE(filter.MaySegment(u"天氣"_s, false));

    // A new row, and a row changed in place, are followed.
    ASSERT_TRUE(patterns.AddRomPattern(u"*"_s, u"天气"_s, u"天氣"_s, u"*"_s, u"tian1 qi4"_s, u"tin1 hei3"_s,
                                       2, false));
    filter.Follow(patterns);
    EXPECT_TRUE(filter.MayMatchRomPattern(u"天气很好"_s, true));
    patterns.tblRomPatterns.Rows.back().ropSimp = u"*"_s;
    filter.Follow(patterns);
    EXPECT_TRUE(filter.MayMatchRomPattern(u"们朋友"_s, true)); // a bare run matches every text
}

class EngineCaches : public ::testing::Test {
protected:
    test::TTestSettings fSettings;
    TDictionary fDict;
    TScopedDictionary fScoped{fDict};
};

TEST_F(EngineCaches, WordTreeGivesWhatTheIndexGivesAfterChanges)
{
    AddWord(fDict, {u"银行"_s, u"銀行"_s, u"yin2 hang2"_s, {}, 2});
    AddWord(fDict, {u"行"_s, u"行"_s, u"xing2"_s, {}, 1});
    AddWord(fDict, {u"行"_s, u"行"_s, u"hang2"_s, {}, 3});
    fDict.CreateMainIndexes();
    const auto first = [&](const QString& chars) {
        int position = 0;
        return fDict.FindFirstChinese(chars, cdxSimplified, position) && position > 0
                   ? fDict.GetWordIDFromIndex(position, cdxSimplified)
                   : 0;
    };
    const auto cached = [](const QString& chars) { return TDictWordCache::For(true).WordID(chars); };
    EXPECT_EQ(cached(u"银行"_s), 1);
    EXPECT_EQ(cached(u"银"_s), 0); // only the beginning of a word
    EXPECT_EQ(cached(u"行"_s), first(u"行"_s));
    EXPECT_EQ(TDictWordCache::For(true).LongestWordPrefix(u"银行家"_s, 10), 2);

    // The order among entries that share a text follows a rebuilt index.
    const int before = cached(u"行"_s);
    fDict.SetCWRank(2, 9);
    fDict.CreateChinRankIndex(0, false);
    fDict.InvalidateIndex(cdxSimplified);
    EXPECT_EQ(cached(u"行"_s), first(u"行"_s));
    EXPECT_NE(first(u"行"_s), before);

    // A new word is found, a deleted one no longer.
    TChinWordData data;
    data.Simplified = data.Traditional = u"行长"_s;
    data.Mandarin = u"hang2 zhang3"_s;
    const int added = fDict.WriteNewRecord(-1, data, {}, ixaAddAfter, false, 1);
    ASSERT_GT(added, 0);
    fDict.InvalidateChinSortIndexes();
    EXPECT_EQ(cached(u"行长"_s), added);
    fDict.DeleteEntry(1);
    EXPECT_EQ(cached(u"银行"_s), first(u"银行"_s));
    EXPECT_EQ(cached(u"银行"_s), 0);
}

TEST_F(EngineCaches, ReadingsFollowTheEntryAndTheToneView)
{
    AddWord(fDict, {u"一样"_s, u"一樣"_s, u"yi1 yang4"_s, u"yat1 yeung6"_s, 1});
    fDict.CreateMainIndexes();
    Options().SetYiBuTones(1);
    EXPECT_TRUE(WordReading(1, 2).contains(u"yi2"_s)) << WordReading(1, 2).toStdString();
    EXPECT_TRUE(WordReading(1, 22).contains(u"yeung6"_s)) << WordReading(1, 22).toStdString();
    Options().SetYiBuTones(2);
    EXPECT_TRUE(WordReading(1, 2).contains(u"yi1"_s));
    EXPECT_TRUE(WordReading(1, 0).isEmpty());
    EXPECT_TRUE(WordReading(7, 2).isEmpty());

    // The entry rewritten with other readings, then the same ID in another dictionary.
    TChinWordData data;
    data.Simplified = u"一样"_s;
    data.Traditional = u"一樣"_s;
    data.Mandarin = u"yi1 yang5"_s;
    data.Cantonese = u"yat1 yeung2"_s;
    ASSERT_EQ(fDict.WriteNewRecord(1, data, {}, ixaAddAfter, false, 1), 1);
    EXPECT_TRUE(WordReading(1, 2).contains(u"yang5"_s));
    EXPECT_TRUE(WordReading(1, 22).contains(u"yeung2"_s));
    TDictionary other;
    TScopedDictionary scoped(other);
    AddWord(other, {u"一下"_s, u"一下"_s, u"yi1 xia4"_s, u"yat1 ha5"_s, 1});
    other.CreateMainIndexes();
    EXPECT_TRUE(WordReading(1, 2).contains(u"xia4"_s));
    EXPECT_TRUE(WordReading(1, 22).contains(u"ha5"_s));
}

TEST_F(EngineCaches, FirstDefinitionsFollowEveryEdit)
{
    AddWord(fDict, {u"银行"_s, u"銀行"_s, u"yin2 hang2"_s, {}, 1});
    AddDef(fDict, 1, u"bank"_s);
    AddDef(fDict, 2, u"Bank"_s);
    AddDef(fDict, 1, u"bank building"_s);
    fDict.CreateMainIndexes();
    EXPECT_EQ(FirstWordDefinition(1, 1), u"bank"_s);
    EXPECT_EQ(FirstWordDefinition(1, 2), u"Bank"_s);
    EXPECT_EQ(FirstWordDefinition(1, 0), u"bank"_s);
    EXPECT_EQ(FirstWordDefinition(1, 3), QString());

    // The first definition deleted: the next one of the language comes first.
    fDict.DeleteDef(1);
    EXPECT_EQ(FirstWordDefinition(1, 1), u"bank building"_s);
    EXPECT_EQ(FirstWordDefinition(1, 0), u"Bank"_s);
    // A definition added to the rewritten entry, then the same word ID in another dictionary.
    TChinWordData data;
    data.Simplified = u"银行"_s;
    data.Traditional = u"銀行"_s;
    TDefsData added;
    added.DefText = u"financial institution"_s;
    added.Language = 3;
    ASSERT_EQ(fDict.WriteNewRecord(1, data, {added}, ixaAddAfter, false, 3), 1);
    fDict.CreateMainIndexes();
    EXPECT_EQ(FirstWordDefinition(1, 3), u"financial institution"_s);
    TDictionary other;
    TScopedDictionary scoped(other);
    AddWord(other, {u"工作"_s, u"工作"_s, u"gong1 zuo4"_s, {}, 1});
    AddDef(other, 1, u"work"_s);
    other.CreateMainIndexes();
    EXPECT_EQ(FirstWordDefinition(1, 1), u"work"_s);
}

TEST(ConversionScope, NumbersTheOutermostCallOnly)
{
    EXPECT_EQ(TConversionScope::Current(), 0u);
    std::uint64_t outer = 0;
    {
        const TConversionScope scope;
        outer = TConversionScope::Current();
        EXPECT_NE(outer, 0u);
        const TConversionScope inner;
        EXPECT_EQ(TConversionScope::Current(), outer);
    }
    EXPECT_EQ(TConversionScope::Current(), 0u);
    const TConversionScope next;
    EXPECT_NE(TConversionScope::Current(), outer);
}

} // namespace
} // namespace qv
