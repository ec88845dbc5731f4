// The editing of the dictionary's languages, parts of speech and categories behind the
// "Dictionary Settings" dialog.

#include "core/dictionary/dictionary.h"
#include "core/dictionary/dictionary_fixture.h"
#include "core/dictionary/name_list_editor.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using namespace Qt::StringLiterals;

// Languages 1 and 3 exist, leaving ID 2 free. "good" and "gut" (languages 1 and 3) use verb, and
// "well" (language 1) uses noun. The dictionary is marked saved so a test can see an edit clear
// it.
class NameListEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fDict.LanguageList = {u"English=1"_s, u"NewLanguage=3"_s};
        fDict.POSList = {u"- (-)=0"_s, u"verb (v)=1"_s, u"noun (n)=3"_s};
        fDict.CategoryList = {u"- (-)=0"_s};
        test::AddWord(fDict, {u"好"_s, u"好"_s, u"hao3"_s, QString(), 1});
        test::AddDef(fDict, 1, u"good"_s, QString(), 1);
        test::AddDef(fDict, 3, u"gut"_s, QString(), 1);
        test::AddDef(fDict, 1, u"well"_s, QString(), 3);
        fDict.CreateMainIndexes();
        fDict.SetSaved(true);
    }
    TDictionary fDict;
};

TEST_F(NameListEditorTest, LanguagesAddRemoveMoveAndApply)
{
    TNameListEditor editor(fDict, 2);
    EXPECT_FALSE(editor.Changed());
    // The first new language takes the free ID 2, the second the next ID 4.
    editor.AddLanguage();
    editor.AddLanguage();
    ASSERT_EQ(editor.Languages().size(), 4u);
    EXPECT_EQ(editor.Languages()[2].ID, 2);
    EXPECT_EQ(editor.Languages()[2].FullText, u"NewLanguage2"_s);
    EXPECT_EQ(editor.Languages()[3].ID, 4);
    EXPECT_EQ(editor.Languages()[3].FullText, u"NewLanguage3"_s); // the final digit is raised
    // After two additions, no further language can be added.
    EXPECT_FALSE(editor.CanAddLanguage());
    EXPECT_TRUE(editor.Changed());

    // Index 1 is language 3, which has one definition, "gut".
    EXPECT_EQ(editor.LanguageDefCount(1), 1);
    editor.RemoveLanguage(1); // language 3 and its definition go at once
    EXPECT_EQ(fDict.GetDefCount(3), 0);
    // The removal reaches the dictionary before Apply, so it is no longer marked saved.
    EXPECT_FALSE(fDict.Saved());
    // After removal the list is English, NewLanguage2, NewLanguage3; moving index 0 to 1 gives the
    // order that Apply writes as "name=ID" entries.
    editor.MoveLanguage(0, 1);
    editor.Apply();
    EXPECT_EQ(fDict.LanguageList, (QStringList{u"NewLanguage2=2"_s, u"English=1"_s, u"NewLanguage3=4"_s}));
}

TEST_F(NameListEditorTest, NamesAddRemoveAndReassign)
{
    TNameListEditor editor(fDict, 1);
    const TNameListKind pos = TNameListKind::PartsOfSpeech;
    // The "-" entry is not among the editable names, so two of three remain.
    ASSERT_EQ(editor.Names(pos).size(), 2u);
    // The third argument is a language ID, with 0 counting all languages: verb has two definitions
    // in all and one in language 3.
    EXPECT_EQ(editor.NameDefCount(pos, 0, 0), 2);
    EXPECT_EQ(editor.NameDefCount(pos, 0, 3), 1);
    // The new name takes the lowest free ID, 2, with default names built from it.
    ASSERT_TRUE(editor.AddName(pos));
    EXPECT_EQ(editor.Names(pos).back().ID, 2);
    EXPECT_EQ(editor.Names(pos).back().ShortText, u"POS2"_s);

    // An ID of 256 and the name's own ID are both refused.
    EXPECT_FALSE(editor.ReassignName(pos, 0, 256, 0));
    EXPECT_FALSE(editor.ReassignName(pos, 0, 1, 0));
    EXPECT_TRUE(editor.ReassignName(pos, 0, 7, 1)); // only English: a row for 7 is made
    EXPECT_EQ(editor.Names(pos).back().ID, 7);
    TDefsDataArray defs;
    fDict.GetWordDefsDataArray(defs, 1, 0, false);
    // Only the language 1 definition moves to 7; "gut" in language 3 keeps verb's ID 1.
    EXPECT_EQ(defs[0].POSID, 7);
    EXPECT_EQ(defs[1].POSID, 1);

    editor.RemoveName(pos, 1); // noun: its definition loses it
    fDict.GetWordDefsDataArray(defs, 1, 0, false);
    EXPECT_EQ(defs[2].POSID, 0);
    editor.Apply();
    // Noun is gone, verb stays for language 3, and the new names keep their generated full and
    // short texts.
    EXPECT_EQ(fDict.POSList, (QStringList{u"- (-)=0"_s, u"verb (v)=1"_s, u"Part of Speech 2 (POS2)=2"_s,
                                          u"Part of Speech 7 (POS7)=7"_s}));
}

} // namespace
} // namespace qv
