#include "core/patterns/chinese_patterns.h"

#include <gtest/gtest.h>

using namespace qv;

namespace {

QString S(const char16_t* text)
{
    return QString::fromUtf16(text);
}

TRomPattern Row(const char16_t* simp, const char16_t* trad, const char* mand, const char* cant,
                const char16_t* before, const char16_t* after, qint32 split)
{
    return {S(simp),  S(trad), QString::fromLatin1(mand), QString::fromLatin1(cant), S(before),
            S(after), split};
}

struct TOutputs {
    bool Found = false;
    QString Simp, Trad, fMand, Cant;
};

class PatternQueries : public ::testing::Test {
protected:
    void SetRows(std::vector<TRomPattern> rows)
    {
        fPatterns.tblRomPatterns.Rows = std::move(rows);
        ASSERT_TRUE(fPatterns.tblRomPatterns.RebuildIndexes());
    }

    TOutputs Find(const char16_t* text, const char16_t* before = u"", const char16_t* after = u"",
                  bool simplified = true, int sourceSplit = 0) const
    {
        TOutputs out;
        out.Found =
            fPatterns.GetRomPatternSegments(QStringView(text), QStringView(before), QStringView(after),
                                            simplified, out.Simp, out.Trad, out.fMand, out.Cant, sourceSplit);
        return out;
    }

    TdmChinesePatterns fPatterns{QString()};
};

TEST_F(PatternQueries, GetSegmentsTakesTheLongestListedFront)
{
    fPatterns.tblCustomSegments.Rows = {
        {S(u"一"), S(u"一"), 1},
        {S(u"一二三四五六七八九十"), S(u"壹二三四五六七八九十"), 55},
        {S(u"一二三"), S(u"一二三"), 21},
    };
    ASSERT_TRUE(fPatterns.tblCustomSegments.RebuildIndexes());
    // A 12-character text is looked up from its first 10 characters down.
    EXPECT_EQ(fPatterns.GetSegments(u"一二三四五六七八九十百千", true), QStringLiteral("55"));
    EXPECT_EQ(fPatterns.GetSegments(u"一二三四", true), QStringLiteral("21"));
    EXPECT_EQ(fPatterns.GetSegments(u"一个", true), QStringLiteral("1"));
    EXPECT_EQ(fPatterns.GetSegments(u"壹二三四五六七八九十", false), QStringLiteral("55"));
    EXPECT_EQ(fPatterns.GetSegments(u"壹二三四五六七八九十", true), QString());
    EXPECT_EQ(fPatterns.GetSegments(u"", true), QString());
}

TEST_F(PatternQueries, OutputsFillWildcardsAndWidenStars)
{
    SetRows({Row(u"第*章", u"第*章", "di4/*/zhang1", "dai6/*/jeung1", u"*", u"*", 111),
             Row(u"#个", u"#個", "#/ge4", "#/go3", u"*", u"*", 11)});
    TOutputs out = Find(u"第十二章说", u"“");
    ASSERT_TRUE(out.Found);
    EXPECT_EQ(out.Simp, S(u"第/十二/章"));
    EXPECT_EQ(out.Trad, S(u"第/*2/章"));
    EXPECT_EQ(out.fMand, QStringLiteral("di4/*/zhang1"));
    EXPECT_EQ(out.Cant, QStringLiteral("dai6/*/jeung1"));

    // Searched by traditional characters, the simplified side is the pattern text.
    out = Find(u"三個人", u"", u"", false);
    ASSERT_TRUE(out.Found);
    EXPECT_EQ(out.Trad, S(u"三/個"));
    EXPECT_EQ(out.Simp, S(u"#/个"));

    // Nothing matches: false, and the outputs are emptied.
    out = Find(u"人们");
    EXPECT_FALSE(out.Found);
    EXPECT_TRUE(out.Simp.isEmpty() && out.Trad.isEmpty() && out.fMand.isEmpty() && out.Cant.isEmpty());
    EXPECT_FALSE(Find(u"").Found);
}

TEST_F(PatternQueries, SeveralStarsGetNoLengths)
{
    SetRows({Row(u"*和*", u"*和*", "*/he2/*", "*/wo4/*", u"*", u"*", 111)});
    const TOutputs out = Find(u"你和我");
    ASSERT_TRUE(out.Found);
    EXPECT_EQ(out.Simp, S(u"你/和/我"));
    EXPECT_EQ(out.Trad, S(u"*/和/*"));
}

TEST_F(PatternQueries, KindsAreTriedInOrderAndTheLongestMatchOfAKindWins)
{
    SetRows({Row(u"一#", u"一#", "yi1 #", "yat1 #", u"*", u"*", 2),
             Row(u"一", u"一", "yi1", "yat1", u"*", u"*", 1), Row(u"*", u"*", "*", "*", u"*", u"*", 1),
             Row(u"^^们", u"^^們", "men5", "mun4", u"*", u"*", 3),
             Row(u"#个", u"#個", "#/ge4", "#/go3", u"*", u"*", 11)});
    // Rows beginning with the text's first character come before star rows, however long.
    EXPECT_EQ(Find(u"一二三").Simp, S(u"一二"));
    EXPECT_EQ(Find(u"一个").Simp, S(u"一"));
    // Then "*", which takes the whole text, before "^" and "#" rows.
    EXPECT_EQ(Find(u"三个").Simp, S(u"三个"));
    SetRows({Row(u"^^们", u"^^們", "men5", "mun4", u"*", u"*", 3),
             Row(u"#个", u"#個", "#/ge4", "#/go3", u"*", u"*", 11)});
    EXPECT_EQ(Find(u"朋友们").Simp, S(u"朋友们"));
    EXPECT_EQ(Find(u"三个").Simp, S(u"三/个"));
    // "^" rows come before "#" rows even when both match.
    SetRows({Row(u"^个", u"^個", "ge4", "go3", u"*", u"*", 2),
             Row(u"#个人", u"#個人", "#/ge4/ren2", "#/go3/yan4", u"*", u"*", 111)});
    EXPECT_EQ(Find(u"三个人").Simp, S(u"三个"));
}

TEST_F(PatternQueries, WildcardRowsAreFoundByTheirFirstOrdinaryCharacter)
{
    // Rows filed under a character at a fixed place (A, B, E), one with a run before its character
    // (C) and one without any (D): both of the latter are tried for every text.
    SetRows({Row(u"^^们", u"^^們", "A", "", u"*", u"*", 3), Row(u"^^^们", u"^^^們", "B", "", u"*", u"*", 4),
             Row(u"^*子", u"^*子", "C", "", u"*", u"*", 2), Row(u"^^", u"^^", "D", "", u"*", u"*", 2)});
    const struct {
        const char16_t* Text;
        bool Simplified;
        const char* fMand; // empty: nothing matches
    } cases[] = {
        {u"朋友们", true, "A"},   {u"朋友們", false, "A"}, {u"朋友們", true, "D"},
        {u"小朋友们", true, "B"}, {u"桌子", true, "C"}, // C and D both take two: index order
        {u"好的", true, "D"},     {u"人", true, ""},
    };
    for (const auto& c : cases) {
        const TOutputs out = Find(c.Text, u"", u"", c.Simplified);
        EXPECT_EQ(out.fMand, QString::fromLatin1(c.fMand)) << QString::fromUtf16(c.Text).toStdString();
    }
    // A row added after the rows were filed is found at once, and a table replaced wholesale no
    // longer answers with its old rows.
    EXPECT_EQ(Find(u"我们大家的").fMand, QStringLiteral("D"));
    ASSERT_TRUE(fPatterns.AddRomPattern(S(u"*"), S(u"^^^^的"), S(u"^^^^的"), S(u"*"), S(u"E"), {}, 5, false));
    EXPECT_EQ(Find(u"我们大家的").fMand, QStringLiteral("E"));
    SetRows({Row(u"^^^们", u"^^^們", "B", "", u"*", u"*", 4)});
    EXPECT_FALSE(Find(u"朋友们").Found);
    EXPECT_FALSE(Find(u"我们大家的").Found);
    EXPECT_EQ(Find(u"小朋友们").fMand, QStringLiteral("B"));
}

TEST_F(PatternQueries, PunctuationPatterns)
{
    SetRows(
        {Row(u"好", u"好", "hao3", "hou2", u"", u"。", 1), Row(u"吗", u"嗎", "ma5", "ma3", u"*", u"？", 1)});
    // An empty pattern matches only when there is no punctuation; a pattern matches the front.
    EXPECT_TRUE(Find(u"好", u"", u"。").Found);
    EXPECT_TRUE(Find(u"好", u"", u"。”").Found);
    EXPECT_FALSE(Find(u"好", u"，", u"。").Found);
    EXPECT_FALSE(Find(u"好", u"", u"！").Found);
    // A row with punctuation after never matches a text that goes on after the matched part.
    EXPECT_FALSE(Find(u"好人", u"", u"。").Found);
    EXPECT_TRUE(Find(u"吗", u"，", u"？").Found);
    EXPECT_FALSE(Find(u"吗呢", u"", u"？").Found);
}

TEST_F(PatternQueries, SourceSegmentationMustFit)
{
    SetRows({Row(u"第*章", u"第*章", "di4/*/zhang1", "dai6/*/jeung1", u"*", u"*", 111)});
    // The star took two characters: the source digits under it must add up to exactly 2.
    EXPECT_TRUE(Find(u"第十二章", u"", u"", true, 121).Found);
    EXPECT_TRUE(Find(u"第十二章", u"", u"", true, 1111).Found);
    EXPECT_FALSE(Find(u"第十二章", u"", u"", true, 131).Found);
    EXPECT_FALSE(Find(u"第十二章", u"", u"", true, 211).Found);
    EXPECT_FALSE(Find(u"第十二章", u"", u"", true, 13).Found);
    EXPECT_FALSE(Find(u"第十二章", u"", u"", true, 12).Found);
    EXPECT_TRUE(Find(u"第十二章", u"", u"", true, 0).Found);
    EXPECT_TRUE(Find(u"第十二章", u"", u"", true, -1).Found);
}

TEST_F(PatternQueries, SuffixRulesNeedOneCaretPerStemCharacter)
{
    SetRows({Row(u"^们", u"^們", "men5", "mun4", u"*", u"*", 2),
             Row(u"^^们", u"^^們", "men5", "mun4", u"*", u"*", 3),
             Row(u"^^了", u"^^了", "le5", "liu5", u"", u"*", 3)});
    EXPECT_TRUE(fPatterns.IsValidSuffixPattern(u"", u"我们", u"", 1, true));
    EXPECT_TRUE(fPatterns.IsValidSuffixPattern(u"“", u"朋友们", u"。", 1, true));
    EXPECT_TRUE(fPatterns.IsValidSuffixPattern(u"", u"朋友們", u"", 1, false));
    EXPECT_FALSE(fPatterns.IsValidSuffixPattern(u"", u"朋友們", u"", 1, true));
    EXPECT_FALSE(fPatterns.IsValidSuffixPattern(u"", u"老朋友们", u"", 1, true));
    EXPECT_FALSE(fPatterns.IsValidSuffixPattern(u"", u"朋友们", u"", 2, true));
    EXPECT_FALSE(fPatterns.IsValidSuffixPattern(u"", u"们", u"", 1, true));
    EXPECT_FALSE(fPatterns.IsValidSuffixPattern(u"", u"朋友们", u"", 3, true));
    // The punctuation patterns of the row must match.
    EXPECT_TRUE(fPatterns.IsValidSuffixPattern(u"", u"吃完了", u"。", 1, true));
    EXPECT_FALSE(fPatterns.IsValidSuffixPattern(u"，", u"吃完了", u"。", 1, true));
}

TEST_F(PatternQueries, AddRomPattern)
{
    EXPECT_FALSE(
        fPatterns.AddRomPattern(S(u"*"), S(u"第#章"), S(u"第#"), S(u"*"), S(u"di4"), S(u"dai6"), 3, false));
    EXPECT_FALSE(
        fPatterns.AddRomPattern(S(u"*"), S(u"第#章"), QString(), S(u"*"), S(u"di4"), S(u"dai6"), 3, false));
    EXPECT_FALSE(fPatterns.AddRomPattern(S(u"*"), S(u"一二三四五六七八九十百"), S(u"一二三四五六七八九十百"),
                                         S(u"*"), {}, {}, 3, false));
    ASSERT_TRUE(fPatterns.AddRomPattern(S(u"*"), S(u"第#章"), S(u"第#章"), S(u"*"), S(u"di4 #/zhang1"),
                                        S(u"dai6 #/jeung1"), 21, false));
    EXPECT_FALSE(fPatterns.RomPatternsSaved());
    // The same texts and punctuation: refused, unless it may be replaced.
    EXPECT_FALSE(
        fPatterns.AddRomPattern(S(u"*"), S(u"第#章"), S(u"第#章"), S(u"*"), S(u"x"), S(u"y"), 3, false));
    ASSERT_TRUE(
        fPatterns.AddRomPattern(S(u"*"), S(u"第#章"), S(u"第#章"), S(u"*"), S(u"x"), S(u"y"), 3, true));
    ASSERT_EQ(fPatterns.tblRomPatterns.Rows.size(), 1u);
    EXPECT_EQ(fPatterns.tblRomPatterns.Rows[0].ropMand, QStringLiteral("x"));
    // Other punctuation makes another row.
    ASSERT_TRUE(
        fPatterns.AddRomPattern(S(u""), S(u"第#章"), S(u"第#章"), S(u"*"), S(u"x"), S(u"y"), 3, false));
    EXPECT_EQ(fPatterns.tblRomPatterns.idxSimp.Count(), 2);
    EXPECT_TRUE(Find(u"第3章").Found);
}

} // namespace
