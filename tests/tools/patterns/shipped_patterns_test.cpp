// The pattern files of the generated Data folder, checked through the module's queries.
#include "core/dictionary/dictionary.h"
#include "core/patterns/chinese_patterns.h"
#include "core/patterns/pattern_matcher.h"
#include "core/settings/options.h"
#include "mkdata/make_patterns.h"
#include "tools/shipped_dictionary_fixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qv;

namespace {

// Holds the outcome of one pattern lookup: whether a pattern matched, the matched text in both
// scripts, and its Mandarin and Cantonese readings.
struct TFound {
    bool Found = false;
    QString Simp, Trad, Mand, Cant;
};

class ShippedPatterns : public ::testing::Test {
protected:
    // Data lookups are pointed at the generated Data folder before the suite's first test, so
    // dmChinesePatterns reads the shipped files.
    static void SetUpTestSuite() { qputenv("QUORVEL_DATA_DIR", QByteArray(QV_GENERATED_DATA_DIR)); }

    // Passes empty text for both braced arguments, and simplified selects the script in which the
    // text is read; the four strings are filled through reference arguments.
    static TFound Find(const char16_t* text, bool simplified = true)
    {
        TFound found;
        found.Found = dmChinesePatterns().GetRomPatternSegments(
            QStringView(text), {}, {}, simplified, found.Simp, found.Trad, found.Mand, found.Cant, 0);
        return found;
    }
};

TEST_F(ShippedPatterns, BothFilesLoadAndEveryRowIsWellFormed)
{
    const TdmChinesePatterns& patterns = dmChinesePatterns();
    // There are two creation results, one per pattern file. Each must end in Done, or the message
    // shows its path and error.
    ASSERT_EQ(patterns.CreationResults().size(), 2u);
    for (const TDataFileResult& result : patterns.CreationResults())
        EXPECT_EQ(result.Status, TDataFileStatus::Done)
            << result.Path.toStdString() << result.Error.toStdString();
    EXPECT_FALSE(patterns.tblCustomSegments.Rows.empty());
    EXPECT_FALSE(patterns.tblRomPatterns.Rows.empty());
    // Each loaded row is checked again with the generator's own checks, which return an empty
    // message for a good row.
    for (const TCustomSegment& row : patterns.tblCustomSegments.Rows)
        EXPECT_TRUE(mkdata::CheckShippedSegment(row).isEmpty()) << row.segSimpChars.toStdString();
    for (const TRomPattern& row : patterns.tblRomPatterns.Rows)
        EXPECT_TRUE(mkdata::CheckShippedRomPattern(row).isEmpty()) << row.ropSimp.toStdString();
}

TEST_F(ShippedPatterns, SuffixRulesForStemsOfOneToFourCharacters)
{
    const TdmChinesePatterns& patterns = dmChinesePatterns();
    // The candidate is the second argument, with text before and after it. Stems of one to four
    // characters before a known suffix pass, while a five-character stem, 吗, 高高兴兴的人 and a count of
    // 2 fail.
    EXPECT_TRUE(patterns.IsValidSuffixPattern({}, u"朋友们", {}, 1, true));
    EXPECT_TRUE(patterns.IsValidSuffixPattern(u"“", u"朋友們", u"。", 1, false));
    EXPECT_TRUE(patterns.IsValidSuffixPattern({}, u"我们", {}, 1, true));
    EXPECT_TRUE(patterns.IsValidSuffixPattern({}, u"看完了", {}, 1, true));
    EXPECT_TRUE(patterns.IsValidSuffixPattern({}, u"去過", {}, 1, false));
    EXPECT_TRUE(patterns.IsValidSuffixPattern({}, u"小孩儿", {}, 1, true));
    EXPECT_TRUE(patterns.IsValidSuffixPattern({}, u"高高兴兴地", {}, 1, true));
    EXPECT_FALSE(patterns.IsValidSuffixPattern({}, u"高高兴兴的人", {}, 1, true));
    EXPECT_FALSE(patterns.IsValidSuffixPattern({}, u"好朋友同学们", {}, 1, true)); // a five-character stem
    EXPECT_FALSE(patterns.IsValidSuffixPattern({}, u"朋友们", {}, 2, true));
    EXPECT_FALSE(patterns.IsValidSuffixPattern({}, u"朋友吗", {}, 1, true));

    // Only the suffix pattern matches: Simp is the matched word, Trad is the pattern's own ^^們
    // form and not 朋友們, and the readings are those of the suffix alone.
    const TFound friends = Find(u"朋友们好");
    ASSERT_TRUE(friends.Found);
    EXPECT_EQ(friends.Simp, QStringLiteral(u"朋友们"));
    EXPECT_EQ(friends.Trad, QStringLiteral(u"^^們"));
    EXPECT_EQ(friends.Mand, QStringLiteral("men5"));
    EXPECT_EQ(friends.Cant, QStringLiteral("mun4"));
}

TEST_F(ShippedPatterns, OrdinalsAndClassifiers)
{
    struct TCase {
        const char16_t* Text;
        bool Simplified;
        const char16_t* Searched; // the search script's segments; null: no match
        const char* Mand;
    };
    const TCase cases[] = {
        {u"第3章", true, u"第/3/章", "di4/#/zhang1"},
        {u"第三章开始", true, u"第/三/章", "di4/#/zhang1"},
        {u"第十二章", true, u"第/十二/章", "di4/# #/zhang1"},
        {u"第二十一課", false, u"第/二十一/課", "di4/# # #/ke4"},
        {u"第一篇文章", true, nullptr, nullptr},
        {u"三个人", true, u"三/个", "#/ge4"},
        {u"两个", true, u"两/个", "#/ge4"},
        {u"三十個人", false, u"三十/個", "# #/ge4"},
        {u"个人", true, nullptr, nullptr},
    };
    // A null Searched means the text must not match. Otherwise the segments are compared in the
    // case's script, and the Mandarin shows one # per number character: 十二 gives "# #".
    for (const TCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Text).toStdString());
        const TFound found = Find(c.Text, c.Simplified);
        ASSERT_EQ(found.Found, c.Searched != nullptr);
        if (!found.Found)
            continue;
        EXPECT_EQ(c.Simplified ? found.Simp : found.Trad, QString::fromUtf16(c.Searched));
        EXPECT_EQ(found.Mand, QString::fromLatin1(c.Mand));
    }
}

TEST_F(ShippedPatterns, CustomSegments)
{
    const TdmChinesePatterns& patterns = dmChinesePatterns();
    // GetSegments returns the part lengths as digits, so 这个人 gives "21". 研究生 on its own matches no
    // custom split and gives an empty string.
    EXPECT_EQ(patterns.GetSegments(u"这个人很好", true), QStringLiteral("21"));
    EXPECT_EQ(patterns.GetSegments(u"這個人很好", false), QStringLiteral("21"));
    EXPECT_EQ(patterns.GetSegments(u"研究生命科学", true), QStringLiteral("22"));
    EXPECT_EQ(patterns.GetSegments(u"为人民服务", true), QStringLiteral("12"));
    EXPECT_EQ(patterns.GetSegments(u"研究生", true), QString());
}

// The rules against the shipped dictionary: the words of every custom split are dictionary words
// (the conversion can be asked to keep only those), and every suffix exists with the reading its
// rule gives it (the conversion takes the suffix's definition from that entry).
using ShippedPatternsAndDictionary = test::TShippedDictionaryTest;

// Each row is checked in both scripts, so a split must hold for the simplified and the traditional
// text alike.
TEST_F(ShippedPatternsAndDictionary, SplitsAreDictionaryWords)
{
    ASSERT_TRUE(fLoaded);
    for (const TCustomSegment& row : dmChinesePatterns().tblCustomSegments.Rows) {
        for (const bool simplified : {true, false}) {
            const QString& text = simplified ? row.segSimpChars : row.segTradChars;
            qsizetype start = 0;
            // segPattern stores the split as a number whose decimal digits are the part lengths.
            // For 21 on 这个人, 这个 is looked up and then 人, with start moved on by each digit.
            for (const QChar digit : QString::number(row.segPattern)) {
                const QStringView word = QStringView(text).sliced(start, digit.digitValue());
                int position = 0;
                EXPECT_TRUE(
                    fDict->FindFirstChinese(word, simplified ? cdxSimplified : cdxTraditional, position))
                    << word.toString().toStdString();
                start += digit.digitValue();
            }
        }
    }
}

TEST_F(ShippedPatternsAndDictionary, SuffixesHaveTheirReadings)
{
    ASSERT_TRUE(fLoaded);
    int suffixRules = 0;
    for (const TRomPattern& row : dmChinesePatterns().tblRomPatterns.Rows) {
        // Only rows that begin with the any-character marker are suffix rules. The suffix is the
        // text after the last marker, and it is looked up together with the rule's Mandarin
        // reading.
        if (!row.ropSimp.startsWith(PatternAnyChar))
            continue;
        ++suffixRules;
        const QStringView suffix =
            QStringView(row.ropSimp).sliced(row.ropSimp.lastIndexOf(PatternAnyChar) + 1);
        int position = 0;
        EXPECT_TRUE(fDict->FindFirstChinRom(suffix, row.ropMand, true, true, position))
            << suffix.toString().toStdString() << " " << row.ropMand.toStdString();
    }
    // The count pins the number of suffix rules in the shipped file, so adding or removing a rule
    // means updating this value.
    EXPECT_EQ(suffixRules, 36);
}

} // namespace
