/*
 * Tests the Cantonese romanization layer: FormatCantRom turning stored Yale-with-digits text into
 * display schemes 21 to 27 (0 gives the prepared stored text), the in-place converters between
 * Yale digits, Yale tone marks, Lau and Jyutping, ConvertCantRom between any two schemes, and the
 * syllable inventories behind them. The expected strings show what the schemes write: 21 uses tone
 * marks, 22 and 26 digits, 23, 25 and 27 no tones, 24 respells hou as ho, 26 yut as jyut. The
 * inventory tests require each Yale syllable, with each of tones 1 to 6, to map to the Lau and
 * Jyutping entry at the same index and come back unchanged, so the three lists must stay aligned
 * index by index.
 */
#include "core/romanization/cantonese_conversion.h"
#include "core/romanization/spelling_tables.h"
#include "core/romanization/syllable_inventory.h"
#include "core/romanization/yale_tone_marks.h"
#include "rom_test_util.h"

#include <gtest/gtest.h>
#include <set>

using namespace qv;

namespace {

// An input and the text an in-place conversion must leave in its place; both are zero-terminated
// UTF-16 literals, so either may be empty.
struct TTextCase {
    const char16_t* Text;
    const char16_t* Expected;
};

// Takes a plain function pointer, so only converters of exactly void(QString&) fit; YaleToLau and
// the other table conversions take a second bool and are tested inline instead.
void CheckInPlace(void (*operation)(QString&), std::initializer_list<TTextCase> cases)
{
    for (const auto& c : cases) {
        QString text = QString::fromUtf16(c.Text);
        operation(text);
        // The input is streamed after the assertion so that a failure names its case among the
        // many in one loop.
        EXPECT_EQ(text, QString::fromUtf16(c.Expected)) << QString::fromUtf16(c.Text).toStdString();
    }
}

} // namespace

// One stored text through every scheme: spaces between stored syllables become hyphens, "_"
// becomes a displayed space, and "|" becomes a middle dot with spaces around it.
TEST(CantoneseFormat, EverySchemeOfTheWorkedExamples)
{
    struct TCase {
        const char16_t* Stored;
        int Scheme;
        const char16_t* Expected;
    };
    const TCase cases[] = {
        {u"nei5 hou2", 21, u"néih-hóu"},
        {u"nei5 hou2", 22, u"nei5-hou2"},
        {u"nei5 hou2", 23, u"nei-hou"},
        {u"nei5 hou2", 24, u"nei5-ho2"},
        {u"nei5 hou2", 25, u"nei-ho"},
        {u"nei5 hou2", 26, u"nei5-hou2"},
        {u"nei5 hou2", 27, u"nei-hou"},
        {u"yut6 ping3", 22, u"yut6-ping3"},
        {u"yut6 ping3", 26, u"jyut6-ping3"},
        {u"gwong2 dung1 wa2", 26, u"gwong2-dung1-waa2"},
        {u"gwong2 dung1 wa2", 21, u"gwóng-dūng-wá"},
        {u" nei5 hou2 ", 0, u"nei5 hou2"}, // scheme 0: the prepared stored text
        {u"nei5--hou2", 22, u"nei5-hou2"}, // doubled hyphens collapse
        {u"a3 a3", 21, u"aa"},             // one-character syllables join
        {u"nei5 , hou2", 21, u"néih-,-hóu"},
        {u"Heung1 Gong2 | yan4", 26, u"Hoeng1-Gong2 · jan4"},
        {u"Heung1_Gong2", 21, u"Hēung Góng"},
        {u"", 21, u""},
        {u"sik6 faan6", 21, u"sihk-faahn"},
    };
    // The stored text and scheme are printed on failure because several cases share the same
    // stored text.
    for (const auto& c : cases)
        EXPECT_EQ(FormatCantRom(c.Stored, c.Scheme), QString::fromUtf16(c.Expected))
            << QString::fromUtf16(c.Stored).toStdString() << " scheme " << c.Scheme;
}

// The cases give the mark rules: tone 1 takes a macron (Yat1 to Yāt), 2 an acute, 3 nothing, 4 a
// grave plus h, 5 an acute plus h, 6 h alone, with h written after the vowels and before a final
// consonant (sik6 to sihk, gwai4 to gwàih). ng1, ng4 and a tone 7 keep their digits.
TEST(CantoneseConversion, YaleDigitsToMarks)
{
    CheckInPlace(&YaleDigitsToMarks, {
                                         {u"nei5 hou2", u"néih hóu"},
                                         {u"sik6", u"sihk"},
                                         {u"gwai4", u"gwàih"},
                                         {u"Yat1", u"Yāt"},
                                         {u"ng4", u"ng4"},
                                         {u"ng1", u"ng1"},
                                         {u"ng2", u"ńg"},
                                         {u"ng3", u"ng"},
                                         {u"ng5", u"ńgh"},
                                         {u"ng6", u"ngh"},
                                         {u"hm1", u"hmˉ"},
                                         {u"m2", u"m\u0301"},
                                         {u"m5", u"mh"},
                                         {u"m4", u"m\u0300h"},
                                         {u"a3 a3", u"aa"},
                                         {u"a3 a3 m4", u"a a m\u0300h"}, // no joining with a bare mark
                                         {u"x a7", u"x a7"},
                                         {u"", u""},
                                     });
}

// The reverse reading: a syllable with neither mark nor h is taken as tone 3 (a to a3), an h after
// the vowels makes the low tones (sihk to sik6, chìh to chi4), and a capital survives (Néih to
// Nei5).
TEST(CantoneseConversion, YaleMarksToDigits)
{
    CheckInPlace(&YaleMarksToDigits, {
                                         {u"néih hóu", u"nei5 hou2"},
                                         {u"sīk", u"sik1"},
                                         {u"sihk", u"sik6"},
                                         {u"chìh", u"chi4"},
                                         {u"chēung", u"cheung1"},
                                         {u"Néih", u"Nei5"},
                                         {u"ńgh", u"ng5"},
                                         {u"ńg", u"ng2"},
                                         {u"hmˉ", u"hm1"},
                                         {u"m\u0300h", u"m4"},
                                         {u"mh", u"m6"},
                                         {u"Gwóngdūngwá", u"Gwongdūngwá2"}, // one syllable, first mark only
                                         {u"a , b", u"a3 , b3"},            // no tone for punctuation
                                         {u"a  b", u"a3  b3"},              // nor for an empty syllable
                                     });
}

// Lau conversion keeps the capital and the tone digit and is undone exactly by LauToYale.
TEST(CantoneseConversion, TableConversionsAndTheirEdgeCases)
{
    QString text = QStringLiteral("Bo1");
    YaleToLau(text, true);
    EXPECT_EQ(text, QStringLiteral("Boh1"));
    LauToYale(text, true);
    EXPECT_EQ(text, QStringLiteral("Bo1"));

    // Both Jyutping directions respell whole syllables, so a change of several letters is one
    // table step, not letter by letter.
    text = QStringLiteral("deuu6");
    YaleToJyutping(text, true);
    EXPECT_EQ(text, QStringLiteral("deu6"));
    text = QStringLiteral("doe1");
    JyutpingToYale(text, true);
    EXPECT_EQ(text, QStringLiteral("deu1"));

    // With the flag true a syllable without a tone digit is copied unchanged; the third case shows
    // that with false the same toneless syllables are converted.
    text = QStringLiteral("Hoeng");
    JyutpingToYale(text, true); // no tone digit: copied unchanged
    EXPECT_EQ(text, QStringLiteral("Hoeng"));
    text = QStringLiteral("Hoeng1");
    JyutpingToYale(text, true);
    EXPECT_EQ(text, QStringLiteral("Heung1"));
    text = QStringLiteral("Hoeng gong");
    JyutpingToYale(text, false);
    EXPECT_EQ(text, QStringLiteral("Heung gong"));

    text = QStringLiteral("nei5  hou2"); // the empty syllable vanishes with its separator
    YaleToLau(text, true);
    EXPECT_EQ(text, QStringLiteral("nei5 ho2"));
    // A hyphen before the first syllable is dropped, while the "/", "," and "_" after it are kept.
    text = QStringLiteral("-yu5/,_");
    YaleToLau(text, true);
    EXPECT_EQ(text, QStringLiteral("yue5/,_"));
}

// From and To are scheme numbers as in FormatCantRom, with 0 the stored form; a target of 0 keeps
// typed hyphens and commas (néih-hóu to nei5-hou2).
TEST(CantoneseConversion, ConvertBetweenSchemes)
{
    struct TCase {
        const char16_t* Text;
        int From;
        int To;
        const char16_t* Expected;
    };
    // Going to scheme 0 also restores the Yale spelling while keeping a capital, as Zoeng1 to
    // Jeung1 shows.
    const TCase cases[] = {
        {u"nei5  hou2", 22, 22, u"nei5  hou2"}, // same scheme: unchanged
        {u"néih hóu", 21, 26, u"nei5-hou2"},
        {u"néih-hóu", 21, 0, u"nei5-hou2"},
        {u"néih-,-hóu", 21, 0, u"nei5-,-hou2"}, // what FormatCantRom(u"nei5 , hou2", 21) shows
        {u"Zoeng1 saam1", 26, 0, u"Jeung1 saam1"},
        {u"zoeng saam", 27, 22, u"jeung-saam"}, // toneless source: tables read whole syllables
        {u"zoeng saam", 27, 24, u"jeung-saam"},
        {u"gwong2 dung1 waa2", 26, 21, u"gwóng-dūng-wá"},
        {u"nei5 ho2", 24, 26, u"nei5-hou2"},
        {u"Gwóngdūngwá", 21, 26, u"Gwongdūngwá2"},
        {u"nei5 hou2", 0, 99, u"nei5 hou2"}, // unknown target: no conversion, no tidying
        {u"nei5 hou2", 99, 24, u"nei5-ho2"}, // unknown source: read as Yale
        {u"jat1 go3_jan4", 26, 25, u"yat-goh yan"},
    };
    // Each case prints text, source and target, since several share a text and differ only in
    // schemes.
    for (const auto& c : cases)
        EXPECT_EQ(ConvertCantRom(c.Text, c.From, c.To), QString::fromUtf16(c.Expected))
            << QString::fromUtf16(c.Text).toStdString() << " " << c.From << " -> " << c.To;
}

// Only a final tone digit 1 to 6 of each syllable is removed: "a12" loses just its 2, "d7" keeps
// its 7, and a syllable that is only "3" becomes empty; "-", "_" and U+001F each end a syllable.
TEST(CantoneseConversion, StripToneDigits)
{
    CheckInPlace(&StripRomToneDigits, {
                                          {u"nei5 hou2", u"nei hou"},
                                          {u"a12-b3_c4\u001Fd7", u"a1-b_c\u001Fd7"},
                                          {u"3", u""},
                                          {u"", u""},
                                      });
}

// The size checks catch an entry added to or dropped from any table.
TEST(CantoneseInventory, TablesAndInventoriesHaveTheirSizes)
{
    EXPECT_EQ(YaleLauPairs().size(), 120u);
    EXPECT_EQ(YaleJyutpingPairs().size(), 176u);
    EXPECT_EQ(MandarinSyllables().size(), 424u);
    EXPECT_EQ(YaleSyllables().size(), 696u);
    for (const auto* list : {&MandarinSyllables(), &YaleSyllables(), &LauSyllables(), &JyutpingSyllables()}) {
        const std::set<QStringView> distinct(list->begin(), list->end());
        EXPECT_EQ(distinct.size(), list->size()); // no spelling twice: the syllable IDs stay distinct
    }
    // Every table entry is a syllable of the inventory.
    const std::set<QStringView> yale(YaleSyllables().begin(), YaleSyllables().end());
    for (const auto& pair : YaleLauPairs())
        EXPECT_EQ(yale.count(pair.Yale), 1u) << pair.Yale.toString().toStdString();
    for (const auto& pair : YaleJyutpingPairs())
        EXPECT_EQ(yale.count(pair.Yale), 1u) << pair.Yale.toString().toStdString();
}

// Index i must name the same syllable in all three inventories; 696 syllables times 6 tones gives
// 4176 stored forms, each sent to Lau and to Jyutping and back.
TEST(CantoneseInventory, EveryYaleSyllableRoundTripsThroughLauAndJyutping)
{
    const auto& yale = YaleSyllables();
    for (size_t i = 0; i < yale.size(); ++i) {
        for (int tone = 1; tone <= 6; ++tone) {
            const QString digit = QString::number(tone);
            const QString stored = yale[i].toString() + digit;
            SCOPED_TRACE(stored.toStdString());

            QString lau = stored;
            YaleToLau(lau, true);
            EXPECT_EQ(lau, LauSyllables()[i].toString() + digit);
            LauToYale(lau, true);
            EXPECT_EQ(lau, stored);

            QString jyutping = stored;
            YaleToJyutping(jyutping, true);
            EXPECT_EQ(jyutping, JyutpingSyllables()[i].toString() + digit);
            JyutpingToYale(jyutping, true);
            EXPECT_EQ(jyutping, stored);

            // Capitals survive both ways, and the display conversions agree.
            const QString capital = stored.left(1).toUpper() + stored.mid(1);
            EXPECT_EQ(ConvertCantRom(ConvertCantRom(capital, 0, 26), 26, 0), capital);
            EXPECT_EQ(ConvertCantRom(ConvertCantRom(capital, 0, 24), 24, 0), capital);
        }
    }
}

// Formatting with scheme 21 and converting back to scheme 0 must give the stored form with its
// digit, so every vowel-bearing syllable and tone has a distinct marked spelling.
TEST(CantoneseInventory, YaleSyllablesWithAVowelRoundTripThroughToneMarks)
{
    for (QStringView syllable : YaleSyllables()) {
        if (!syllable.contains(u'a') && !syllable.contains(u'e') && !syllable.contains(u'i') &&
            !syllable.contains(u'o') && !syllable.contains(u'u'))
            continue; // m, ng, hm, hng: some of their tones share a written form
        for (int tone = 1; tone <= 6; ++tone) {
            const QString stored = syllable.toString() + QString::number(tone);
            EXPECT_EQ(ConvertCantRom(FormatCantRom(stored, 21), 21, 0), stored);
        }
    }
}
