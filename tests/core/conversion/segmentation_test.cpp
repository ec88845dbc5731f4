// The conversion engine's decision rules on a small dictionary made here.

#include "core/conversion/lookup_interfaces.h"
#include "core/conversion/segmentation.h"
#include "core/dictionary/dictionary.h"
#include "core/dictionary/dictionary_fixture.h"
#include "core/settings/options.h"

#include <QHash>
#include <gtest/gtest.h>
#include <memory>

namespace qv {
namespace {

using namespace Qt::StringLiterals;
using test::AddDef;
using test::AddWord;

// Pattern and character tables given by the test.
class TFakeLookups final : public TPatternLookups, public TCharLookups {
public:
    // Tests SegmentChineseChars and FillWordInfoFromDict on small dictionaries, with pattern,
    // custom-segment and character tables supplied by TFakeLookups. SetUp installs the fake as
    // both lookup services and TearDown removes it. Each test fills the fake's hashes and adds
    // words before calling Index. Words runs a segmentation from position 0 and returns the
    // Items[0] text of each entry written. The tests read Items 1, 2 and 4 as the traditional
    // form, the reading and the definition.
    QHash<QString, QString> Segments;     // front text -> split
    QHash<QString, QStringList> Patterns; // front text -> simp, trad, mand, cant
    QHash<QString, QString> Traditional;  // simplified character -> traditional
    QHash<QString, QString> Readings;     // character -> Mandarin reading

    QString GetSegments(QStringView ChineseChars, bool) const override
    {
        // Tries the longest front of the text first, at most 10 characters, down to one; for 乙丙丁
        // the 3-character key is found at once. If nothing matches, an empty split is returned.
        for (qsizetype n = std::min<qsizetype>(ChineseChars.size(), 10); n > 0; --n) {
            const auto found = Segments.find(ChineseChars.left(n).toString());
            if (found != Segments.end())
                return *found;
        }
        return {};
    }
    bool GetRomPatternSegments(QStringView ChineseChars, QStringView, QStringView, bool, QString& Simp,
                               QString& Trad, QString& Mand, QString& Cant) const override
    {
        // The longest key that the text begins with, as the pattern tables answer.
        const QStringList* found = nullptr;
        qsizetype length = 0;
        // Two keys that are both fronts of the text and have the same length are the same key, so
        // the hash's order cannot change the result.
        for (auto it = Patterns.begin(); it != Patterns.end(); ++it) {
            if (ChineseChars.startsWith(it.key()) && it.key().size() > length) {
                found = &it.value();
                length = it.key().size();
            }
        }
        if (found == nullptr)
            return false;
        Simp = (*found)[0];
        Trad = (*found)[1];
        Mand = (*found)[2];
        Cant = (*found)[3];
        return true;
    }
    QString CorrectVariants(QStringView Text, bool) const override { return Text.toString(); }
    QString ConvertChars(QStringView Text, bool ToTraditional) const override
    {
        QString out;
        for (const QChar c : Text)
            out += ToTraditional ? Traditional.value(QString(c), QString(c)) : QString(c);
        return out;
    }
    QString DefaultReading(QStringView Char, bool Mandarin, bool) const override
    {
        // Only Mandarin readings exist here; Cantonese always comes back empty.
        return Mandarin ? Readings.value(Char.toString()) : QString();
    }
};

class Segmentation : public ::testing::Test {
protected:
    void SetUp() override
    {
        // TearDown clears both services, since they point at fLookups, which is destroyed with the
        // fixture.
        SetPatternLookups(&fLookups);
        SetCharLookups(&fLookups);
        fSource.CharSet = 1;
        fTarget.CharSet = 1;
        fTarget.RomScheme = 2;
        // Definitions are asked for in language 1, the language in which Word adds every
        // definition.
        fTarget.Def1LangID = 1;
    }
    void TearDown() override
    {
        SetPatternLookups(nullptr);
        SetCharLookups(nullptr);
    }

    void Word(const QString& simp, const QString& trad, const QString& mand, int rank,
              const QStringList& defs = {})
    {
        AddWord(fDict, {simp, trad, mand, QString(), rank});
        for (const QString& def : defs)
            AddDef(fDict, 1, def);
    }
    void Index() { fDict.CreateMainIndexes(); }

    // The simplified characters of the words of the text.
    QStringList Words(const QString& text, bool addSuffixes = false, bool mustBeInDict = false)
    {
        // Punctuation before and after is empty. The return value is the next free position, here
        // the count of entries written.
        fCursor = SegmentChineseChars(fList, 0, text, {}, {}, fSource, fTarget, addSuffixes, mustBeInDict);
        QStringList words;
        // Only entries below the cursor belong to this call; later slots may hold entries from an
        // earlier one.
        for (int i = 0; i < fCursor; ++i)
            words << fList[std::size_t(i)].Items[0].Text;
        return words;
    }

    test::TTestSettings fSettings;
    TDictionary fDict;
    TScopedDictionary fScoped{fDict};
    TFakeLookups fLookups;
    TConvertDetails fSource;
    TConvertDetails fTarget;
    TWordInfoArray fList;
    int fCursor = 0;
};

TEST_F(Segmentation, SegmentedOrEmptySourceAppendsNothing)
{
    Word(u"中"_s, u"中"_s, u"zhong1"_s, 1);
    Index();
    fSource.IsSegmented = true;
    // A segmented source or an empty text writes nothing and returns the start position 7
    // unchanged.
    EXPECT_EQ(SegmentChineseChars(fList, 7, u"中"_s, {}, {}, fSource, fTarget, false, false), 7);
    fSource.IsSegmented = false;
    EXPECT_EQ(SegmentChineseChars(fList, 7, QString(), {}, {}, fSource, fTarget, false, false), 7);
}

TEST_F(Segmentation, CharacterMissingFromDictionaryIsFilledFromCharacterTables)
{
    Word(u"中"_s, u"中"_s, u"zhong1"_s, 1);
    Index();
    fLookups.Traditional.insert(u"门"_s, u"門"_s);
    fLookups.Readings.insert(u"门"_s, u"men2"_s);
    EXPECT_EQ(Words(u"门"_s), QStringList{u"门"_s});
    EXPECT_EQ(fList[0].Items[1].Text, u"門"_s);
    EXPECT_EQ(fList[0].Items[2].Text, u"men2"_s);
    // 门 has no dictionary entry, so its traditional form and reading come from the fake tables and
    // it has no definition.
    EXPECT_TRUE(fList[0].Items[4].Text.isEmpty());
    // Latin letters inside a run keep only their text.
    EXPECT_EQ(Words(u"a中"_s), (QStringList{u"a"_s, u"中"_s}));
    // The Latin letter a has no reading, while 中 takes its dictionary reading.
    EXPECT_TRUE(fList[0].Items[2].Text.isEmpty());
    EXPECT_EQ(fList[1].Items[2].Text, u"zhong1"_s);
}

// "ABCD" = 甲乙丙丁, where 甲乙丙+丁 and 甲乙+丙丁 both cover four characters.
struct TLookaheadCase {
    int RankABC, RankD, RankAB, RankCD;
    bool WholeWord;
    QString First;
};

TEST_F(Segmentation, LookaheadChoosesByLowerRankThenShorterFirstWord)
{
    const TLookaheadCase cases[] = {
        {5, 6, 3, 9, false, u"甲乙"_s},    // the smaller of the lower ranks wins: 3 < 5
        {3, 6, 5, 9, false, u"甲乙丙"_s},  // 3 < 5 the other way round
        {4, 9, 4, 8, false, u"甲乙"_s},    // equal: the shorter first word
        {4, 9, 4, 8, true, u"甲乙丙丁"_s}, // one word covering all wins
        {0, 9, 4, 0, false, u"甲"_s},      // every candidate has a word of rank 0: none chosen
    };
    // Each case builds its own dictionary and makes it the current one for this pass of the loop.
    for (const TLookaheadCase& c : cases) {
        TDictionary dict;
        TScopedDictionary scoped(dict);
        AddWord(dict, {u"甲乙丙"_s, u"甲乙丙"_s, u"jia3 yi3 bing3"_s, {}, c.RankABC});
        AddWord(dict, {u"丁"_s, u"丁"_s, u"ding1"_s, {}, c.RankD});
        AddWord(dict, {u"甲乙"_s, u"甲乙"_s, u"jia3 yi3"_s, {}, c.RankAB});
        AddWord(dict, {u"丙丁"_s, u"丙丁"_s, u"bing3 ding1"_s, {}, c.RankCD});
        if (c.WholeWord)
            AddWord(dict, {u"甲乙丙丁"_s, u"甲乙丙丁"_s, u"jia3 yi3 bing3 ding1"_s, {}, 50});
        dict.CreateMainIndexes();
        // Ranks as the test needs them, equal ones and 0 included, set after the character index is
        // built (building it renumbers the ranks).
        int position = 0;
        ASSERT_TRUE(dict.FindFirstChinese(u"丁"_s, cdxSimplified, position));
        const int ranks[] = {c.RankABC, c.RankD, c.RankAB, c.RankCD};
        // Entry IDs 1 to 4 follow the order of the AddWord calls above, matching the order of the
        // ranks array.
        for (int id = 1; id <= 4; ++id)
            dict.SetCWRank(id, ranks[id - 1]);
        // Entry 3 is 甲乙; its rank shows that the new ranks were kept.
        ASSERT_EQ(dict.GetCWRank(3), c.RankAB);
        const QStringList words = Words(u"甲乙丙丁"_s);
        ASSERT_FALSE(words.isEmpty());
        // In the first case, 甲乙丙+丁 has lower rank 5 and 甲乙+丙丁 has lower rank 3. Since 3 < 5, 甲乙
        // comes first.
        EXPECT_EQ(words.front(), c.First) << c.RankABC << ' ' << c.RankAB;
        EXPECT_EQ(words.join(QString()), u"甲乙丙丁"_s);
    }
}

TEST_F(Segmentation, FirstWordNeverExceedsTenCharacters)
{
    Word(u"一二三四五六七八九十百"_s, u"一二三四五六七八九十百"_s, u"x"_s, 1);
    Word(u"一二三四五六七八九十"_s, u"一二三四五六七八九十"_s, u"y"_s, 2);
    Index();
    // The 11-character word is never taken, even with rank 1, so the 10-character one comes first.
    EXPECT_EQ(Words(u"一二三四五六七八九十百千"_s).front(), u"一二三四五六七八九十"_s);
}

TEST_F(Segmentation, CustomSegmentSplitsAndMayRequireDictionaryWords)
{
    Word(u"丁"_s, u"丁"_s, u"ding1"_s, 1);
    Word(u"丙丁"_s, u"丙丁"_s, u"bing3 ding1"_s, 2);
    Index();
    // The split 21 asks for 乙丙 and then 丁.
    fLookups.Segments.insert(u"乙丙丁"_s, u"21"_s);
    EXPECT_EQ(Words(u"乙丙丁"_s), (QStringList{u"乙丙"_s, u"丁"_s}));
    EXPECT_EQ(fList[1].Items[2].Text, u"ding1"_s);
    // With dictionary words required, 乙丙 is no word, so the split is not used and the text gives 乙
    // and the word 丙丁.
    EXPECT_EQ(Words(u"乙丙丁"_s, false, true), (QStringList{u"乙"_s, u"丙丁"_s}));
}

TEST_F(Segmentation, SuffixPatternOnlyWithSuffixesAndADictionaryStem)
{
    Word(u"朋友"_s, u"朋友"_s, u"peng2 you5"_s, 1, {u"friend"_s});
    Word(u"们"_s, u"們"_s, u"men5"_s, 2, {u"plural marker"_s});
    Index();
    // ^ marks a character of the stem, whose reading comes from the stem's dictionary entry, so
    // the whole reads peng2-you5-men5.
    fLookups.Patterns.insert(u"朋友们"_s, {u"朋友们"_s, u"^^們"_s, u"^ ^ men5"_s, u"^ ^ mun4"_s});
    EXPECT_EQ(Words(u"朋友们"_s, true), QStringList{u"朋友们"_s});
    EXPECT_EQ(fList[0].Items[2].Text, u"peng2-you5-men5"_s);
    // The definition is the stem's, followed by a plus and the suffix's definition in brackets.
    EXPECT_EQ(fList[0].Items[4].Text, u"friend +[plural marker]"_s);

    // Without suffixes, the pattern is not used and the dictionary words stand apart.
    EXPECT_EQ(Words(u"朋友们"_s, false), (QStringList{u"朋友"_s, u"们"_s}));

    TDictionary noStem;
    TScopedDictionary scoped(noStem);
    AddWord(noStem, {u"们"_s, u"們"_s, u"men5"_s, {}, 2});
    noStem.CreateMainIndexes();
    // With no entry for 朋友, the pattern is not used and the stem falls apart into single
    // characters.
    EXPECT_EQ(Words(u"朋友们"_s, true), (QStringList{u"朋"_s, u"友"_s, u"们"_s}));
}

TEST_F(Segmentation, NumeralPatternGivesWayToALongerWordAndKeepsTheNumeralInTheTarget)
{
    Word(u"一个"_s, u"一個"_s, u"yi1 ge4"_s, 1, {u"a; one"_s});
    Word(u"个"_s, u"個"_s, u"ge4"_s, 2, {u"(classifier)"_s});
    Word(u"三"_s, u"三"_s, u"san1"_s, 3, {u"three"_s});
    Word(u"个人"_s, u"個人"_s, u"ge4 ren2"_s, 4, {u"individual"_s});
    Index();
    // # stands for the numeral and / marks where the pattern's words divide.
    fLookups.Patterns.insert(u"三个"_s, {u"三/个"_s, u"#/個"_s, u"#/ge4"_s, u"#/go3"_s});
    fLookups.Patterns.insert(u"一个"_s, {u"一/个"_s, u"#/個"_s, u"#/ge4"_s, u"#/go3"_s});
    // 三个 splits into 三 and 个, and 人 stays apart even though 个人 is a word.
    EXPECT_EQ(Words(u"三个人"_s), (QStringList{u"三"_s, u"个"_s, u"人"_s}));
    // 一个 is a word: read whole, so that the tone change of 一 applies.
    EXPECT_EQ(Words(u"一个人"_s), (QStringList{u"一个"_s, u"人"_s}));
    // A simplified source with a traditional target: the numeral is the text's, not "#".
    fTarget.CharSet = 2;
    EXPECT_EQ(Words(u"三个"_s), (QStringList{u"三"_s, u"个"_s}));
    // The numeral keeps the text's own character, while 个 takes the pattern's 個.
    EXPECT_EQ(fList[0].Items[1].Text, u"三"_s);
    EXPECT_EQ(fList[1].Items[1].Text, u"個"_s);
}

TEST_F(Segmentation, AfterASplitAroundASuffixTheNextPlaceTakesItsCustomSegment)
{
    Word(u"使用"_s, u"使用"_s, u"shi3 yong4"_s, 1);
    Word(u"了"_s, u"了"_s, u"le5"_s, 2);
    Word(u"了无"_s, u"了無"_s, u"liao3 wu2"_s, 3);
    Word(u"无效"_s, u"無效"_s, u"wu2 xiao4"_s, 4);
    Index();
    fLookups.Patterns.insert(u"使用了"_s, {u"使用了"_s, u"^^了"_s, u"^ ^ le5"_s, u"^ ^ liu5"_s});
    fLookups.Segments.insert(u"了无效"_s, u"12"_s);
    // 使用了 yields 使用 and 了 here. At 了, the custom split 12 gives 了 and 无效, not the dictionary word
    // 了无.
    EXPECT_EQ(Words(u"使用了无效"_s, true), (QStringList{u"使用"_s, u"了"_s, u"无效"_s}));
}

TEST_F(Segmentation, ASuffixRowWhoseStemIsNoWordGivesWayToAShorterOne)
{
    Word(u"老师"_s, u"老師"_s, u"lao3 shi1"_s, 1, {u"teacher"_s});
    Word(u"们"_s, u"們"_s, u"men5"_s, 2);
    Word(u"的"_s, u"的"_s, u"de5"_s, 3);
    Index();
    fLookups.Patterns.insert(u"老师们的"_s, {u"老师们的"_s, u"^^^的"_s, u"^ ^ ^ de5"_s, u"^ ^ ^ dik1"_s});
    fLookups.Patterns.insert(u"老师们"_s, {u"老师们"_s, u"^^們"_s, u"^ ^ men5"_s, u"^ ^ mun4"_s});
    // The longer row's stem 老师们 is no word, so the row 老师们 is used and 的 stands alone.
    EXPECT_EQ(Words(u"老师们的"_s, true), (QStringList{u"老师们"_s, u"的"_s}));
    EXPECT_EQ(fList[0].Items[2].Text, u"lao3-shi1-men5"_s);
}

TEST_F(Segmentation, PatternReadingsAndDefinitions)
{
    Word(u"银行"_s, u"銀行"_s, u"yin2 xing2"_s, 1, {u"silver walk"_s});
    Word(u"银行"_s, u"銀行"_s, u"yin2 hang2"_s, 2, {u"bank"_s});
    Index();
    fLookups.Patterns.insert(u"银行"_s, {u"银行"_s, u"銀行"_s, u"yin2 hang2"_s, u"ngan4 hong4"_s});
    EXPECT_EQ(Words(u"银行"_s), QStringList{u"银行"_s});
    // The pattern's reading yin2 hang2 picks the second entry, so the definition is bank even
    // though the first entry has rank 1.
    EXPECT_EQ(fList[0].Items[2].Text, u"yin2-hang2"_s);
    EXPECT_EQ(fList[0].Items[4].Text, u"bank"_s);
}

TEST_F(Segmentation, WordListIsNeverOverrun)
{
    Word(u"丁"_s, u"丁"_s, u"ding1"_s, 1);
    Index();
    fLookups.Segments.insert(u"乙丙丁"_s, u"111"_s);
    fLookups.Patterns.insert(u"甲甲"_s, {u"甲/甲"_s, u"甲/甲"_s, u"jia3/jia3"_s, u"gaap3/gaap3"_s});
    const QString longText = QString(150, QChar(0x4E59)) + u"乙丙丁甲甲"_s;
    // The text has 155 characters, but segmentation stops at 100 entries.
    EXPECT_EQ(SegmentChineseChars(fList, 0, longText, {}, {}, fSource, fTarget, true, false), 100);
    // From position 99 only one slot is left, so the split 111 gives just its first part, 乙.
    EXPECT_EQ(SegmentChineseChars(fList, 99, u"乙丙丁"_s, {}, {}, fSource, fTarget, true, false), 100);
    EXPECT_EQ(fList[99].Items[0].Text, u"乙"_s);
    EXPECT_EQ(SegmentChineseChars(fList, 99, u"甲甲"_s, {}, {}, fSource, fTarget, true, false), 100);
    // A full list takes nothing and returns 100.
    EXPECT_EQ(SegmentChineseChars(fList, 100, u"甲甲"_s, {}, {}, fSource, fTarget, true, false), 100);
}

TEST_F(Segmentation, FillFromDictionaryModesAndFirstDefinition)
{
    Word(u"行"_s, u"行"_s, u"xing2"_s, 1, {u"walk"_s, u"OK"_s});
    Word(u"行"_s, u"行"_s, u"hang2"_s, 2, {u"row"_s, u"firm"_s});
    Index();
    fSource.Def1LangID = 1; // same language: only the mode refreshes definitions
    struct TCase {
        int Mode;
        QString Before;
        QString After;
    } cases[] = {{1, {}, u"walk/OK"_s},     {1, u"-"_s, u"walk/OK"_s}, {1, u" "_s, u"walk/OK"_s},
                 {1, u"mine"_s, u"mine"_s}, {0, u"-"_s, u"-"_s},       {2, u"mine"_s, u"walk/OK"_s}};
    // Mode 1 replaces an empty, - or blank definition but keeps mine; mode 0 keeps -; mode 2
    // replaces mine. The entry's two definitions are joined with /.
    for (const TCase& c : cases) {
        TWordInfo word;
        word.Items[4].Text = c.Before;
        ASSERT_TRUE(FillWordInfoFromDict(word, 1, fSource, {}, {}, {}, c.Mode, fTarget));
        EXPECT_EQ(word.Items[4].Text, c.After) << c.Mode;
    }
    fSource.Def1LangID = 0;
    fTarget.UseFirstDef = true;
    TWordInfo word;
    word.InitialCapital = true;
    ASSERT_TRUE(FillWordInfoFromDict(word, 2, fSource, {}, {}, {}, 0, fTarget));
    // Without a source language, the first definition is used alone, and the initial capital turns
    // row into Row.
    EXPECT_EQ(word.Items[4].Text, u"Row"_s);

    // Identified from its characters and reading in the source scheme.
    fSource.RomScheme = 2;
    fTarget.RomScheme = 1;
    TWordInfo byText;
    byText.Items[0].Text = u"行"_s;
    byText.Items[2].Text = u"hang2"_s;
    // ID -1 makes the entry be found from 行 and hang2, read in source scheme 2. The reading then
    // comes out in target scheme 1 as háng.
    ASSERT_TRUE(FillWordInfoFromDict(byText, -1, fSource, {}, {}, {}, 0, fTarget));
    EXPECT_EQ(byText.Items[4].Text, u"row"_s);
    EXPECT_EQ(byText.Items[2].Text, u"háng"_s);
    TWordInfo unknown;
    unknown.Items[0].Text = u"走"_s;
    // 走 is not in the dictionary, so false is returned and no definition is filled.
    EXPECT_FALSE(FillWordInfoFromDict(unknown, -1, fSource, {}, {}, {}, 0, fTarget));
    EXPECT_TRUE(unknown.Items[4].Text.isEmpty());
}

} // namespace
} // namespace qv
