#include "core/char_lookup/char_forms.h"
#include "core/char_lookup/char_sets.h"
#include "lookup_fixture.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace qv::test;

namespace {

using CharForms = TLookupFixtureTest;

TEST_F(CharForms, CharacterInformationFromSimplifiedText)
{
    TChinCharInfo simp, trad;
    TRomInfo mand, cant;
    FillCharInfoFromSimp(Data(), u"长发x", simp, trad, mand, cant);
    EXPECT_EQ(simp.SelectedChars[0], u'长');
    EXPECT_EQ(trad.SelectedChars[0], u'長');
    EXPECT_EQ(trad.SelectedChars[1], u'發');
    EXPECT_EQ(trad.SelectedChars[2], u'x'); // no rows: the character itself
    EXPECT_EQ(mand.RomDefs[0].RomID, MandID(u"chang2"));
    EXPECT_EQ(mand.RomDefs[0].FallbackChar, u'长');
    EXPECT_TRUE(mand.RomDefs[2].IsPopulated);
    EXPECT_EQ(mand.RomDefs[2].RomID, 0);
    EXPECT_FALSE(mand.RomDefs[3].IsPopulated);
    // Cantonese readings are those of the traditional form, the paired one first.
    EXPECT_EQ(cant.RomDefs[0].RomID, CantID(u"cheung4"));
    EXPECT_EQ(cant.RomDefs[0].FallbackChar, u'長');
    EXPECT_EQ(cant.Candidates[0].Count, 1); // the paired reading was found
    EXPECT_EQ(cant.RomDefs[1].RomID, CantID(u"faat3"));
    EXPECT_EQ(cant.RomDefs[2].RomID, 0);
    // Only the last character of the word gets the word-final candidates.
    EXPECT_EQ(mand.Candidates[0].Count, 2);
    EXPECT_EQ(trad.Candidates[1].Count, 2); // 發 for fa1, then 髮
}

TEST_F(CharForms, CharacterInformationFromTraditionalText)
{
    TChinCharInfo trad, simp;
    TRomInfo mand, cant;
    FillCharInfoFromTrad(Data(), u"乾長x", trad, simp, mand, cant);
    EXPECT_EQ(trad.SelectedChars[0], u'乾');
    EXPECT_EQ(mand.RomDefs[0].RomID, MandID(u"gan1"));
    EXPECT_EQ(simp.SelectedChars[0], u'干');
    EXPECT_EQ(simp.SelectedChars[1], u'长');
    EXPECT_EQ(cant.RomDefs[1].RomID, CantID(u"cheung4"));
    EXPECT_EQ(simp.SelectedChars[2], 0); // no simplified form: left 0
    EXPECT_EQ(mand.RomDefs[2].FallbackChar, u'x');
}

TEST_F(CharForms, WordConversionCoversTheFirstTenCharacters)
{
    EXPECT_EQ(SimpToTrad(Data(), u"这个发"), QStringLiteral("這個發"));
    EXPECT_EQ(SimpToTrad(Data(), u"这个这个这个这个这个"), QStringLiteral("這個這個這個這個這個"));
    EXPECT_EQ(SimpToTrad(Data(), u"这个这个这个这个这个这"), QStringLiteral("這個這個這個這個這個这"));
    EXPECT_EQ(SimpToTrad(Data(), u"吓一吓", true), QStringLiteral("吓一吓"));
    EXPECT_EQ(SimpToTrad(Data(), u"吓一吓", false), QStringLiteral("嚇一嚇"));
    EXPECT_EQ(TradToSimp(Data(), u"這個x們"), QStringLiteral("这个x们"));
    EXPECT_EQ(TradToSimp(Data(), u"這個這個這個這個這個這"), QStringLiteral("这个这个这个这个这个這"));
    EXPECT_EQ(SimpToTrad(Data(), u""), QString());
}

TEST_F(CharForms, RunningTextConvertsCharactersOfOneSetOnly)
{
    // Longer than a word: every character is looked at.
    QString simplified = QStringLiteral("这个们 这个们，这个们 行 这个");
    ConvertSimpOnlyChars(Data(), simplified);
    EXPECT_EQ(simplified, QStringLiteral("這個們 這個們，這個們 行 這個"));
    QString traditional = QStringLiteral("這個們 乾 這個們 這個們 發");
    ConvertTradOnlyChars(Data(), traditional);
    // 乾 is in both sets and stays.
    EXPECT_EQ(traditional, QStringLiteral("这个们 乾 这个们 这个们 发"));
}

TEST_F(CharForms, CharacterSetsOfAText)
{
    int chinese = 0, simpOnly = 0, tradOnly = 0, spaces = 0, other = 0;
    CountCharSets(Data(), u"这個 行x吓", false, true, chinese, simpOnly, tradOnly, spaces, other);
    EXPECT_EQ(chinese, 4);
    EXPECT_EQ(simpOnly, 2); // 这 吓
    EXPECT_EQ(tradOnly, 1);
    EXPECT_EQ(spaces, 1);
    EXPECT_EQ(other, 1);
    // Counting on, with 吓 as a Cantonese character.
    CountCharSets(Data(), u"吓\u3000", true, false, chinese, simpOnly, tradOnly, spaces, other);
    EXPECT_EQ(chinese, 5);
    EXPECT_EQ(simpOnly, 2);
    EXPECT_EQ(other, 2); // U+3000 is not one of the space characters

    const struct {
        const char16_t* Text;
        bool Simplified;
        bool Traditional;
    } cases[] = {
        {u"", false, false},    {u"abc 123", true, true}, {u"这个", true, false},
        {u"這個", false, true}, {u"行好", false, false},  {u"这個", true, true},
    };
    for (const auto& c : cases) {
        const QStringView text(c.Text);
        EXPECT_EQ(IsSimplifiedText(Data(), text), c.Simplified) << text.toString().toStdString();
        EXPECT_EQ(IsTraditionalText(Data(), text), c.Traditional) << text.toString().toStdString();
    }
}

} // namespace
