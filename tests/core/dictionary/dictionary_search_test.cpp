// Look-ups by characters and readings, best matches and word classes.

#include "core/dictionary/dictionary.h"
#include "core/dictionary/dictionary_fixture.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using namespace Qt::StringLiterals;
using test::AddDef;
using test::AddWord;

class DictionarySearch : public ::testing::Test {
protected:
    void SetUp() override
    {
        // POS ids used below: 1 verb, 3 noun, 4 suffix; the three 干 entries get ranks 1 to 3, and
        // only the third has capitalised readings.
        dict.POSList = {u"- (-)=0"_s, u"verb (v)=1"_s, u"adverb (adv)=2"_s, u"noun (n)=3"_s,
                        u"suffix (suff)=4"_s};
        AddWord(dict, {u"干"_s, u"幹"_s, u"gan4"_s, u"gon3"_s, 1}); // 1
        AddDef(dict, 1, u"to do"_s, {}, 1);
        AddWord(dict, {u"干"_s, u"乾"_s, u"gan1"_s, u"gon1"_s, 2}); // 2
        AddDef(dict, 1, u"dry"_s);
        AddWord(dict, {u"干"_s, u"干"_s, u"Gan1"_s, u"Gon1"_s, 3}); // 3: the surname
        AddDef(dict, 1, u"surname Gan"_s, {}, 3);
        AddWord(dict, {u"了"_s, u"了"_s, u"le5"_s, u"liu5"_s, 4}); // 4
        dict.CreateMainIndexes();
        // 了 is given the suffix segmentation hint after the index build.
        dict.SetCWSegSpec(4, SegSpecSuffix);
    }

    TDictionary dict;
};

TEST_F(DictionarySearch, BestMatchPrefersPartOfSpeechAndCapitals)
{
    // With neither a traditional form nor a reading, the best match is entry 1, the lowest rank.
    EXPECT_EQ(dict.FindDictID(u"干", {}, {}, true, true, {}, false), 1);
    EXPECT_EQ(dict.FindDictID(u"干", u"乾", {}, true, true, {}, false), 2);
    EXPECT_EQ(dict.FindDictID(u"干", {}, u"gan1"_s, true, true, {}, false), 2);
    // With the fifth argument false, gon1 matches the Cantonese reading of entry 2.
    EXPECT_EQ(dict.FindDictID(u"干", {}, u"gon1"_s, true, false, {}, false), 2);
    // The last argument true picks the entry with capitalised readings, entry 3.
    EXPECT_EQ(dict.FindDictID(u"干", {}, {}, true, true, {}, true), 3);
    EXPECT_EQ(dict.FindDictID(u"干", {}, {}, true, true, u"n"_s, false), 3);
    EXPECT_EQ(dict.FindDictID(u"干", {}, {}, true, true, u"adv"_s, false), 1); // none has it: first
    // With the fourth argument false, 乾 is looked up as a traditional form.
    EXPECT_EQ(dict.FindDictID(u"乾", {}, {}, false, true, {}, false), 2);
    // Both a failed match among known entries and an unknown word give -2.
    EXPECT_EQ(dict.FindDictID(u"干", u"幹"_s, u"gan1"_s, true, true, {}, false), -2);
    EXPECT_EQ(dict.FindDictID(u"湿", {}, {}, true, true, {}, false), -2);
}

TEST_F(DictionarySearch, ExactReadingsAndMatchingEntries)
{
    int position = 0;
    // Position is an index position, turned back into a word id through the simplified index.
    EXPECT_TRUE(dict.FindFirstChinRom(u"干", u"Gan1"_s, true, true, position));
    EXPECT_EQ(dict.GetWordIDFromIndex(position, cdxSimplified), 3);
    EXPECT_FALSE(dict.FindFirstChinRom(u"干", u"gan3"_s, true, true, position));
    EXPECT_EQ(position, -1);
    EXPECT_TRUE(dict.FindFirstChinRom(u"乾", u"gon1"_s, false, false, position));

    EXPECT_EQ(dict.GetMatchingWordID(u"干", u"乾", u"gan1"_s, u"gon1"_s), 2);
    // GetMatchingWordID needs all four forms to agree; a wrong Cantonese reading gives -1, not the
    // -2 of FindDictID.
    EXPECT_EQ(dict.GetMatchingWordID(u"干", u"乾", u"gan1"_s, u"gon3"_s), -1);
    // A word appended after the index was built is not in it until the next rebuild.
    TChinWordData data;
    data.Simplified = u"湿"_s;
    data.Traditional = u"濕"_s;
    data.Mandarin = u"shi1"_s;
    data.Cantonese = u"sap1"_s;
    const int start = dict.AppendWordRecord(data);
    EXPECT_GT(start, 0);
    EXPECT_EQ(dict.GetChinWordFirstID(u"干", {}, {}, {}), 1);
    // When a traditional form is given, the test expects entry 2 through 乾 even with the unrelated
    // simplified 湿.
    EXPECT_EQ(dict.GetChinWordFirstID(u"湿", u"乾", {}, {}), 2);
    EXPECT_EQ(dict.GetChinWordFirstID(u"湿", u"濕", {}, {}), -1);
    dict.CreateMainIndexes();
    // After the rebuild the appended word is found as id 5.
    EXPECT_EQ(dict.GetChinWordFirstID(u"湿", u"濕", {}, {}), 5);
    EXPECT_EQ(dict.GetMatchingWordID(u"湿", u"濕", u"shi1"_s, u"sap1"_s), 5);
}

TEST_F(DictionarySearch, WordClasses)
{
    EXPECT_FALSE(dict.GetChinWordIsNoun(u"干", 1)); // the best-ranked entry is gan4
    EXPECT_TRUE(dict.GetChinWordIsVerb(u"干", 1));
    // 了 has no definition, so the verb answer comes from its suffix segmentation hint.
    EXPECT_TRUE(dict.GetChinWordIsVerb(u"了", 1)); // a suffix counts as a verb
    EXPECT_TRUE(dict.GetChinWordCanVerbSuffix(u"了", 2));
    EXPECT_FALSE(dict.GetChinWordIsAdverb(u"干", 1));
    EXPECT_FALSE(dict.GetChinWordIsVerb(u"湿", 1));
    EXPECT_TRUE(dict.GetChinWordHasPosAbb(3, u"n"_s));
    EXPECT_FALSE(dict.GetChinWordHasPosAbb(3, u"v"_s));
    EXPECT_FALSE(dict.GetChinWordHasPosAbb(3, u"nosuch"_s));
    // 了 is the only word with the suffix hint.
    EXPECT_EQ(dict.GetChinWordCanSuffixCount(), 1);

    TDictionary names;
    AddWord(names, {u"王"_s, u"王"_s, u"Wang2"_s, u"Wong4"_s, 1});
    AddWord(names, {u"王"_s, u"王"_s, u"wang2"_s, u"wong4"_s, 2});
    names.CreateMainIndexes();
    // This dictionary has no definitions or POS list, so the noun answer for 王 rests on the word
    // records alone, one with a capitalised and one with a lower-case reading.
    EXPECT_TRUE(names.GetChinWordIsNoun(u"王", 2));
}

} // namespace
} // namespace qv
