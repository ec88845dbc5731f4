#include "core/char_lookup/lookup_fixture.h"
#include "core/char_lookup/syllable_lookup.h"
#include "core/chardata/char_data.h"
#include "core/rom_parser/rom_parser.h"

#include <gtest/gtest.h>

using namespace qv;
using qv::test::CantID;
using qv::test::MandID;

namespace {

// Every syllable of both languages, and a few characters.
const TdmCharData& Data()
{
    static const TdmCharData data = [] {
        TdmCharData filled{QString()};
        qv::test::FillLookupFixture(filled);
        return filled;
    }();
    return data;
}

QString S(const char16_t* text)
{
    return QString::fromUtf16(text);
}

struct TParseCase {
    const char16_t* Input;
    int From;
    int To;
    const char16_t* Output; // null: the parse fails and the text stays
};

class ParseRomTextTest : public ::testing::TestWithParam<TParseCase> {};

TEST_P(ParseRomTextTest, ParsesOrLeavesTheText)
{
    const TParseCase& c = GetParam();
    QString text = S(c.Input);
    const bool parsed = ParseRomText(Data(), text, c.From, c.To);
    EXPECT_EQ(parsed, c.Output != nullptr);
    EXPECT_EQ(text, S(c.Output != nullptr ? c.Output : c.Input));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseRomTextTest,
    ::testing::Values(
        // Syllables run together are cut before their initials; apostrophes are word breaks.
        TParseCase{u"nǐhǎo", 1, 2, u"ni3-hao3"}, TParseCase{u"Xī’ān", 1, 2, u"Xi1-an1"},
        TParseCase{u"Xi'an", 1, 2, u"Xi5-an5"}, TParseCase{u"nǐhǎo", 1, 0, u"ni3 hao3"},
        TParseCase{u"Zhōngguó", 1, 2, u"Zhong1-guo2"},
        // No single syllable takes the word, so it is cut: xian + guo, fan + gan (not fang + an).
        TParseCase{u"xianguo", 1, 2, u"xian5-guo5"}, TParseCase{u"fangan", 1, 2, u"fan5-gan5"},
        TParseCase{u"fang'an", 1, 2, u"fang5-an5"},
        // Tone digits: the longest unambiguous prefix; display with tone marks and apostrophes.
        TParseCase{u"fang1an4", 2, 0, u"fang1 an4"}, TParseCase{u"ni3hao3", 2, 1, u"nǐ\u001Fhǎo"},
        TParseCase{u"xi1an1", 2, 1, u"xī’ān"}, TParseCase{u"Ni3 hao3", 2, 1, u"Nǐ hǎo"},
        // Spaces and hyphens typed are kept; a text in capitals comes back in capitals.
        TParseCase{u"Nǐ hǎo", 1, 2, u"Ni3 hao3"}, TParseCase{u"Běijīng-shì", 1, 2, u"Bei3-jing1-shi4"},
        TParseCase{u"NI HAO", 1, 2, u"NI5 HAO5"},
        // Erhua in both directions.
        TParseCase{u"huār", 1, 2, u"hua\u001Fr1"}, TParseCase{u"hua-r1", 2, 1, u"huā\u001Fr"},
        TParseCase{u"hua1-r5", 2, 0, u"hua1 r5"},
        // Punctuation and spelled letters stay as characters beside the syllables.
        TParseCase{u"nǐ, hǎo!", 1, 2, u"ni3-, hao3-!"}, TParseCase{u"(nǐhǎo)", 1, 2, u"(-ni3-hao3-)"},
        TParseCase{u"wo you DVD", 1, 2, u"wo5 you5 DVD"},
        // Chinese and full-width punctuation is read as its ASCII counterpart, not lost as "?".
        TParseCase{u"“nǐ”，", 1, 0, u"\" ni3 \" ,"}, TParseCase{u"nǐ。", 1, 2, u"ni3-."},
        // The stored spelling of ü.
        TParseCase{u"lv4", 2, 1, u"lǜ"}, TParseCase{u"lü4", 2, 1, u"lǜ"},
        // Cantonese schemes. In stored form a space typed between syllables is kept as "_".
        TParseCase{u"néih hóu", 21, 22, u"nei5 hou2"}, TParseCase{u"nei5hou2", 26, 22, u"nei5-hou2"},
        TParseCase{u"sik6faan6", 22, 21, u"sihk-faahn"}, TParseCase{u"nei5 hou2", 22, 26, u"nei5 hou2"},
        TParseCase{u"nei5 hou2", 22, 0, u"nei5_hou2"}, TParseCase{u"nei5hou2", 22, 0, u"nei5 hou2"},
        // Failures leave the text: no syllable at all, a word that cannot be cut, other languages,
        // schemes without tones, an empty text.
        TParseCase{u"DVD", 1, 2, nullptr}, TParseCase{u"nǐ hǎoii", 1, 2, nullptr},
        TParseCase{u"ni3 hao3", 2, 22, nullptr}, TParseCase{u"ni hao", 3, 2, nullptr},
        TParseCase{u"   ", 1, 2, nullptr}, TParseCase{u"", 1, 0, nullptr},
        // The same scheme on both sides leaves any text and succeeds.
        TParseCase{u"anything", 2, 2, u"anything"}));

TEST(ParseRomText, TenSyllablesAtMost)
{
    QString ten = QStringLiteral("ni ni ni ni ni ni ni ni ni ni");
    EXPECT_TRUE(ParseRomText(Data(), ten, 1, 2));
    EXPECT_EQ(ten, QStringLiteral("ni5 ni5 ni5 ni5 ni5 ni5 ni5 ni5 ni5 ni5"));
    // The eleventh can be neither taken nor cut: the whole parse fails.
    const QString input = QStringLiteral("ni ni ni ni ni ni ni ni ni ni ni");
    QString eleven = input;
    EXPECT_FALSE(ParseRomText(Data(), eleven, 1, 2));
    EXPECT_EQ(eleven, input);
    // One run is cut into five syllables at most.
    QString runTogether = QStringLiteral("ninininini");
    EXPECT_TRUE(ParseRomText(Data(), runTogether, 1, 0));
    EXPECT_EQ(runTogether, QStringLiteral("ni5 ni5 ni5 ni5 ni5"));
    QString sixRunTogether = QStringLiteral("nininininini");
    EXPECT_FALSE(ParseRomText(Data(), sixRunTogether, 1, 0));
}

TEST(ParseStoredRomToDefs, PartsSuffixesAndCapitals)
{
    TRomDefArray defs;
    ASSERT_TRUE(ParseStoredRomToDefs(Data(), u"ni3 hao3", defs, 2, 2));
    EXPECT_EQ(defs[0].RomID, MandID(u"ni3"));
    EXPECT_EQ(defs[0].Suffix, u' ');
    EXPECT_TRUE(defs[0].IsPopulated);
    EXPECT_EQ(defs[1].RomID, MandID(u"hao3"));
    EXPECT_EQ(defs[1].Suffix, 0);
    EXPECT_FALSE(defs[2].IsPopulated);
    EXPECT_FALSE(ParseStoredRomToDefs(Data(), u"ni3 hao3", defs, 2, 3));

    ASSERT_TRUE(ParseStoredRomToDefs(Data(), u"Zhang1-San1_lv4 , xx5", defs, 2, 5));
    EXPECT_TRUE(defs[0].InitialCap);
    EXPECT_EQ(defs[0].Suffix, u'-');
    EXPECT_EQ(defs[1].Suffix, u'_');
    EXPECT_EQ(defs[2].RomID, MandID(u"lv4"));
    EXPECT_EQ(defs[3].RomID, 0);
    EXPECT_EQ(defs[3].FallbackChar, u',');
    EXPECT_EQ(defs[4].RomID, 0); // no such syllable
    EXPECT_EQ(defs[4].FallbackChar, u'x');

    ASSERT_TRUE(ParseStoredRomToDefs(Data(), u"nei5 hou2", defs, 22, 2));
    EXPECT_EQ(defs[1].RomID, CantID(u"hou2"));

    // Only ten parts are read; the count is of all parts.
    EXPECT_TRUE(ParseStoredRomToDefs(Data(), u"a1 a1 a1 a1 a1 a1 a1 a1 a1 a1 a1 a1", defs, 2, 12));
    EXPECT_TRUE(defs[9].IsPopulated);
}

TEST(RomDefsToStored, SeparatorsAndCharacters)
{
    TRomDefArray defs;
    ASSERT_TRUE(ParseStoredRomToDefs(Data(), u"Zhang1-San1_lv4 , hao3", defs, 2, 5));
    EXPECT_EQ(RomDefsToStored(Data(), defs, 2), S(u"Zhang1-San1_lv4 , hao3"));
    defs = {};
    defs[0] = {MandID(u"zhang1"), 0, 0, true, true, 0};
    defs[1] = {0, 0x00B7, 0, false, true, 0};
    defs[3] = {MandID(u"san1"), 0, 0, true, true, 0}; // a gap is skipped
    EXPECT_EQ(RomDefsToStored(Data(), defs, 2), S(u"Zhang1 | San1"));
}

TEST(RomDefsToDisplay, JoinersApostrophesAndErhua)
{
    TRomDefArray defs;
    ASSERT_TRUE(ParseStoredRomToDefs(Data(), u"xi1 an1", defs, 2, 2));
    defs[0].Suffix = 0;
    EXPECT_EQ(RomDefsToDisplay(Data(), defs, 1, 2), S(u"xī’ān"));
    EXPECT_EQ(RomDefsToDisplay(Data(), defs, 2, 2), S(u"xi1-an1"));
    EXPECT_EQ(RomDefsToDisplay(Data(), defs, 2, 1), S(u"xi1"));
    // Between a syllable and a character that is none: "-".
    ASSERT_TRUE(ParseStoredRomToDefs(Data(), u"ni3 , hao3", defs, 2, 3));
    for (TRomDef& def : defs)
        def.Suffix = 0;
    EXPECT_EQ(RomDefsToDisplay(Data(), defs, 2, 3), S(u"ni3-,-hao3"));
    // Erhua with tone digits: the tone moves behind the r.
    defs = {};
    defs[0] = {MandID(u"hua1"), 0, 0, false, true, 0};
    defs[1] = {ErhuaRomID, 0, 0, false, true, 0};
    EXPECT_EQ(RomDefsToDisplay(Data(), defs, 2, 2), S(u"hua\u001Fr1"));
    EXPECT_EQ(RomDefsToDisplay(Data(), defs, 1, 2), S(u"huā\u001Fr"));
    // Cantonese, and a middle dot.
    defs = {};
    defs[0] = {CantID(u"jeung1"), 0, 0, true, true, 0};
    defs[1] = {0, u'|', 0, false, true, 0};
    defs[2] = {CantID(u"saam1"), 0, 0, true, true, 0};
    EXPECT_EQ(RomDefsToDisplay(Data(), defs, 26, 3), S(u"Zoeng1-·-Saam1"));
}

TEST(CantRomFromMandDefs, PairedReadingsFirst)
{
    TRomDefArray mand{};
    mand[0] = {MandID(u"hao3"), 0, u' ', true, true, 0};
    mand[1] = {MandID(u"hang2"), 0, 0, false, true, 0};
    bool ambiguous = true;
    EXPECT_EQ(CantRomFromMandDefs(Data(), u"好行", mand, ambiguous), S(u"Hou2 hong4"));
    EXPECT_FALSE(ambiguous);
    // Without a Mandarin syllable every reading counts: more than one is ambiguous.
    mand[1].RomID = 0;
    (void)CantRomFromMandDefs(Data(), u"好行", mand, ambiguous);
    EXPECT_TRUE(ambiguous);
    // A character without readings is written by the stored-form table.
    mand = {};
    EXPECT_EQ(CantRomFromMandDefs(Data(), u"好X", mand, ambiguous), S(u"hou2 X"));
}

} // namespace
