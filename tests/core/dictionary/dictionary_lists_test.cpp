// The name lists, the known-word lists and the surname and title lists.

#include "core/dictionary/dictionary.h"
#include "core/dictionary/dictionary_fixture.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using namespace Qt::StringLiterals;

TEST(DictionaryNames, FullAndShortTextsAndUnknownIds)
{
    // Each line has the form "full (short)=id": "noun (n)=1" gives the full text "noun "
    // (everything before the last "(", trailing space kept) and the short text "n".
    const QStringList list = {u"- (-)=0"_s, u"noun (n)=1"_s, u"verb (Cantonese) (v)=7"_s};
    EXPECT_EQ(TDictionary::CPIDToFullText(1, list), u"noun ");
    EXPECT_EQ(TDictionary::CPIDToShortText(1, list), u"n");
    EXPECT_EQ(TDictionary::CPIDToFullText(7, list), u"verb (Cantonese) "); // up to the last "("
    EXPECT_EQ(TDictionary::CPIDToShortText(7, list), u"v");
    EXPECT_EQ(TDictionary::CPIDToFullText(99, list), u"- "); // unknown: the line at index 0
    EXPECT_EQ(TDictionary::CPIDToFullText(1, QStringList()), u"-");
    // The full-text lookup matches "noun" without the trailing space, and a short text absent from
    // the list gives -1.
    EXPECT_EQ(TDictionary::CPFullTextToID(u"noun"_s, list), 1);
    EXPECT_EQ(TDictionary::CPFindShortText(u"v"_s, list), 7);
    EXPECT_EQ(TDictionary::CPFindShortText(u"adj"_s, list), -1);
}

TEST(DictionaryNames, AddingRowsTakesTheLowestFreeIdAndStopsAt255Lines)
{
    TDictionary dict;
    QStringList list = {u"- (-)=0"_s, u"noun (n)=1"_s, u"verb (v)=3"_s};
    // Saved is set first so the test can show that only a real addition clears it.
    dict.SetSaved(true);
    // An empty short text and "-" both map to id 0 and add nothing.
    EXPECT_EQ(dict.CPShortTextToID(u""_s, list, true), 0);
    EXPECT_EQ(dict.CPShortTextToID(u"-"_s, list, true), 0);
    // With the add flag false an unknown short text gives 0, and the list and the Saved flag stay
    // as they were.
    EXPECT_EQ(dict.CPShortTextToID(u"adj"_s, list, false), 0);
    EXPECT_TRUE(dict.Saved());
    // With the add flag true the new row takes id 2, the lowest id not used by 0, 1 and 3, and is
    // appended with the short text doubling as the full text.
    EXPECT_EQ(dict.CPShortTextToID(u"adj"_s, list, true), 2);
    EXPECT_EQ(list.last(), u"adj (adj)=2");
    EXPECT_FALSE(dict.Saved());
    // After 0 to 3 are taken, the next free id is 4.
    EXPECT_EQ(dict.CPAddRow(list, u"adverb"_s, u"adv"_s), 4);
    // An explicitly requested id that is already taken is refused with -1, while a free one such
    // as 200 is honoured.
    EXPECT_EQ(dict.CPAddRow(list, u"taken"_s, u"t"_s, 3), -1);
    EXPECT_EQ(dict.CPAddRow(list, u"given"_s, u"g"_s, 200), 200);
    // Each added row must get a positive id until the list holds 255 lines.
    while (list.size() < 255)
        ASSERT_GT(dict.CPAddRow(list, u"x"_s, u"x"_s), 0);
    // The 256th line is refused with -1, and CPShortTextToID with the add flag then answers 0
    // without growing the list.
    EXPECT_EQ(dict.CPAddRow(list, u"one too many"_s, u"y"_s), -1);
    EXPECT_EQ(dict.CPShortTextToID(u"new"_s, list, true), 0);
    EXPECT_EQ(list.size(), 255);
}

TEST(DictionaryNames, DefinitionLanguageRules)
{
    TDictionary dict;
    dict.LanguageList = {u"English=1"_s, u"Deutsch=2"_s, u"Français=3"_s, u"english (US)=4"_s};
    // The test expects "English" and "english (US)" to give English, "Deutsch" German, and any
    // other name or an id missing from LanguageList to give none.
    EXPECT_EQ(dict.GetDefCorrectLang(1), TDefCorrectLang::dclEnglish);
    EXPECT_EQ(dict.GetDefCorrectLang(2), TDefCorrectLang::dclGerman);
    EXPECT_EQ(dict.GetDefCorrectLang(3), TDefCorrectLang::dclNone);
    EXPECT_EQ(dict.GetDefCorrectLang(4), TDefCorrectLang::dclEnglish);
    EXPECT_EQ(dict.GetDefCorrectLang(5), TDefCorrectLang::dclNone);
}

TEST(DictionaryKnown, ReadingQualifiedAndBareLines)
{
    TDictionary dict;
    // A reading is stored as a "character_reading" line, so only that reading counts as known.
    dict.SetMandIsKnown(u"好"_s, u"hao3"_s, true);
    EXPECT_TRUE(dict.MandKnownChanged());
    EXPECT_TRUE(dict.GetMandIsKnown(u"好"_s, u"hao3"_s));
    EXPECT_FALSE(dict.GetMandIsKnown(u"好"_s, u"hao4"_s));
    // The Cantonese list is separate, so a Mandarin entry makes no Cantonese reading known.
    EXPECT_FALSE(dict.GetCantIsKnown(u"好"_s, u"hou2"_s));
    dict.SetMandIsKnown(u"好"_s, QString(), true); // the bare line: every reading
    EXPECT_TRUE(dict.GetMandIsKnown(u"好"_s, u"hao4"_s));
    // The bare line sorts before the qualified one.
    EXPECT_EQ(dict.MandKnownList, (QStringList{u"好"_s, u"好_hao3"_s}));
    dict.SetMandIsKnown(u"好"_s, u"hao3"_s, false); // removes both lines
    EXPECT_TRUE(dict.MandKnownList.isEmpty());
    // Only the Mandarin list has been touched, so the Cantonese change flag is still false.
    EXPECT_FALSE(dict.CantKnownChanged());
    dict.SetCantIsKnown(u"好"_s, u"hou2"_s, true);
    dict.SetCantIsKnown(u"乜"_s, u"mat1"_s, true);
    EXPECT_EQ(dict.CantKnownList, (QStringList{u"乜_mat1"_s, u"好_hou2"_s})); // kept sorted
}

TEST(DictionaryNames, SurnamesAndTitles)
{
    // The second argument picks the list: 刘 passes with 1 only, 劉 with 2 and 0 but not 1, and 王,
    // the same in both scripts, passes with 1 and 2.
    EXPECT_TRUE(TDictionary::GetChinWordCanBeSurname(u"王", 1));
    EXPECT_TRUE(TDictionary::GetChinWordCanBeSurname(u"王", 2));
    EXPECT_TRUE(TDictionary::GetChinWordCanBeSurname(u"刘", 1));
    EXPECT_FALSE(TDictionary::GetChinWordCanBeSurname(u"刘", 2));
    EXPECT_TRUE(TDictionary::GetChinWordCanBeSurname(u"劉", 2));
    EXPECT_TRUE(TDictionary::GetChinWordCanBeSurname(u"劉", 0));
    EXPECT_FALSE(TDictionary::GetChinWordCanBeSurname(u"劉", 1));
    // A longer word that begins with a surname is not itself a surname.
    EXPECT_FALSE(TDictionary::GetChinWordCanBeSurname(u"王小", 1));
    EXPECT_FALSE(TDictionary::GetChinWordCanBeSurname(u"的", 1));
    // Titles follow the same rule: 老师 passes with 1 only and 老師 with 2.
    EXPECT_TRUE(TDictionary::getChinWordCanBeTitle(u"先生", 2));
    EXPECT_TRUE(TDictionary::getChinWordCanBeTitle(u"老师", 1));
    EXPECT_FALSE(TDictionary::getChinWordCanBeTitle(u"老师", 2));
    EXPECT_TRUE(TDictionary::getChinWordCanBeTitle(u"老師", 2));
    EXPECT_FALSE(TDictionary::getChinWordCanBeTitle(u"先", 1));
}

// Dictionary() returns one instance, and TScopedDictionary puts another in its place while it
// lives, restoring the previous one when it goes out of scope, so nested scopes unwind in order.
TEST(DictionaryAccessor, OneInstanceUnlessATestInstallsItsOwn)
{
    TDictionary& program = Dictionary();
    EXPECT_EQ(&program, &Dictionary());
    {
        TDictionary own;
        TScopedDictionary scope(own);
        EXPECT_EQ(&Dictionary(), &own);
        {
            TDictionary inner;
            TScopedDictionary innerScope(inner);
            EXPECT_EQ(&Dictionary(), &inner);
        }
        EXPECT_EQ(&Dictionary(), &own);
    }
    EXPECT_EQ(&Dictionary(), &program);
}

} // namespace
} // namespace qv
