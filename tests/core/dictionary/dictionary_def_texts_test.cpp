// A word's definitions joined into one text.

#include "core/dictionary/dictionary.h"
#include "core/dictionary/dictionary_fixture.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using namespace Qt::StringLiterals;
using test::AddDef;
using test::AddWord;

// Word 1 gets three English definitions with POSIDs 0, 1 and 2, plus one German definition; word 2
// has none.
class DefTexts : public ::testing::Test {
protected:
    void SetUp() override
    {
        dict.POSList = {u"- (-)=0"_s, u"noun (n)=1"_s, u"suffix (suff)=2"_s};
        AddWord(dict, {u"们"_s, u"們"_s, u"men5"_s, u"mun4"_s, 1});
        AddDef(dict, 1, u"plural marker"_s, u"after pronouns"_s, 0);
        AddDef(dict, 2, u"Pluralzeichen"_s);
        AddDef(dict, 1, u"<you> & \"them\""_s, {}, 1);
        AddDef(dict, 1, u"suffix for people"_s, {}, 2);
        AddWord(dict, {u"人"_s, u"人"_s, u"ren2"_s, u"yan4"_s, 2});
        dict.CreateMainIndexes();
    }

    TDictionary dict;
};

TEST_F(DefTexts, PlainSelectedAndHtmlForms)
{
    // Definitions are joined with "/" in block order. Language 0 takes both languages, and a word
    // without definitions gives an empty text.
    EXPECT_EQ(dict.GetCWDefsText(1, 1), u"plural marker/<you> & \"them\"/suffix for people");
    EXPECT_EQ(dict.GetCWDefsText(1, 0), u"plural marker/Pluralzeichen/<you> & \"them\"/suffix for people");
    EXPECT_EQ(dict.GetCWFirstDefText(1, 2), u"Pluralzeichen");
    EXPECT_EQ(dict.GetCWDefsText(2, 1), QString());
    // Here the text stops after two definitions and shows the first one's notes in braces.
    EXPECT_EQ(dict.ExtractCWDefs(1, 1, false, {}, 2, true, -1, false),
              u"plural marker {Notes: after pronouns}/<you> & \"them\"");
    // The mask "1 1" picks the first and third English definitions, and this form joins them with
    // "/ ".
    EXPECT_EQ(dict.ExtractCWDefs(1, 1, false, u"1 1"_s, 999, false, -1, true),
              u"plural marker/ suffix for people");
    // Only the English definition at index 1, the second one, is returned.
    EXPECT_EQ(dict.ExtractCWDefs(1, 1, false, {}, 999, false, 1, false), u"<you> & \"them\"");
    // Each link carries the definition's place among the English ones, and the text is
    // HTML-escaped. The one marked in the mask " 1" is bold.
    EXPECT_EQ(
        dict.GetChinWordDefsHTMLText(1, 1, u" 1"_s),
        u"<a href=\"1\">plural marker</a>/ <a href=\"2\"><b>&lt;you&gt; &amp; &quot;them&quot;</b></a>/ "
        u"<a href=\"3\">suffix for people</a>");
    EXPECT_EQ(dict.GetCWFirstSuffixDef(1, 1), u"suffix for people");
    dict.POSList = {u"- (-)=0"_s};
    // The suffix definition is found through the POS list, so without a suffix entry there none is
    // found.
    EXPECT_EQ(dict.GetCWFirstSuffixDef(1, 1), QString());
}

TEST_F(DefTexts, SelectionMaskFromDefinitionTexts)
{
    // Texts are matched whole and without regard to case. The mask has "1" at each matched place,
    // spaces before it, and ends at the last match.
    EXPECT_EQ(dict.GetDefSelText(1, 1, u"Suffix for People"_s), u"  1");
    EXPECT_EQ(dict.GetDefSelText(1, 1, u"plural marker/suffix for people"_s), u"1 1");
    EXPECT_EQ(dict.GetDefSelText(1, 1, u"plural"_s), QString()); // whole definitions only
    EXPECT_EQ(dict.GetDefSelText(1, 1, u"/"_s), QString());
    EXPECT_EQ(dict.GetDefSelText(1, 1, QString()), QString());
}

} // namespace
} // namespace qv
