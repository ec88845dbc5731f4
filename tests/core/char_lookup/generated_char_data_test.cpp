// The generated Data folder, read as the program reads it at start-up, and asked what a reader of
// Chinese knows.

#include "core/char_lookup/char_candidates.h"
#include "core/char_lookup/char_forms.h"
#include "core/char_lookup/char_sets.h"
#include "core/char_lookup/syllable_lookup.h"
#include "core/chardata/char_data.h"

#include <QDir>
#include <QStringList>
#include <gtest/gtest.h>

using namespace qv;

namespace {

// All tests of the suite share one TdmCharData, read once from the generated folder. It is created
// in SetUpTestSuite and deleted in TearDownTestSuite, so no test may change it.
class GeneratedCharData : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        fData = new TdmCharData(QStringLiteral(QV_GENERATED_DATA_DIR));
        // Loads every file of the folder. The first test checks CreationComplete before relying on
        // any table.
        fData->DataModuleCreate();
    }
    static void TearDownTestSuite() { delete fData; }
    static const TdmCharData& Data() { return *fData; }

    // Only the significant candidates, as stored scheme-2 spellings, with no word-final forms.
    static QStringList Mandarin(char16_t c, bool traditional = false)
    {
        TCandList list;
        GetMandRomCandidates(Data(), c, traditional, false, list);
        return Spellings(list, list.SigCount, 2);
    }
    // Takes the whole list in scheme 22, because the Cantonese tests check its first two items.
    static QStringList Cantonese(char16_t c)
    {
        TCandList list;
        GetCantRomCandidates(Data(), c, list);
        return Spellings(list, list.Size(), 22);
    }
    // Asks for the first traditional form of the reading only. An empty list gives an empty
    // string, because First() is 0.
    static QString TradForms(char16_t simp, QStringView reading)
    {
        TCandList list;
        GetTradForms(Data(), simp, MandStoredToID(Data(), reading), list, true);
        return list.First() != 0 ? QString(QChar(list.First())) : QString();
    }
    // A character without a tblCharInfo row counts as type 0, so each mask test then fails
    // plainly.
    static quint16 CharType(char16_t c)
    {
        const TCharInfo* row = Data().tblCharInfo.idxCharCode.FindFirst(Data().tblCharInfo.Rows, c);
        return row != nullptr ? row->ci_CharType : 0;
    }

private:
    static QStringList Spellings(const TCandList& list, int count, int scheme)
    {
        QStringList spellings;
        for (int i = 0; i < count; ++i)
            spellings.append(RomIDToStored(Data(), list.Items[static_cast<std::size_t>(i)], scheme));
        return spellings;
    }

    static inline TdmCharData* fData = nullptr;
};

TEST_F(GeneratedCharData, EveryFileLoadsWithTheWholeSyllableInventory)
{
    ASSERT_TRUE(Data().CreationComplete());
    // The syllable counts are exact. The character tables are only given lower bounds.
    EXPECT_EQ(Data().tblMandSyllables.Rows.size(), 2120u);
    EXPECT_EQ(Data().tblCantSyllables.Rows.size(), 4176u);
    EXPECT_GT(Data().tblMandChars.Rows.size(), 20000u);
    EXPECT_GT(Data().tblCantChars.Rows.size(), 15000u);
    EXPECT_GT(Data().tblCharInfo.Rows.size(), 20000u);
    EXPECT_GT(Data().tblRadChars.Rows.size(), 20000u);
    // The 214 radicals in stroke order, from 一 to 龠, then the simplified forms among them.
    const auto& radicals = Data().tblRadicals;
    EXPECT_EQ(radicals.idxRadCode.FindFirst(radicals.Rows, quint16(1))->rad_CharCode, u'一');
    EXPECT_EQ(radicals.idxRadCode.FindFirst(radicals.Rows, quint16(214))->rad_Strokes, 17);
    EXPECT_EQ(radicals.idxRadCode.FindFirst(radicals.Rows, quint16(120))->rad_CharCode, u'糸');
    // 1120 is the code the fixture names simplifiedSilk, and exactly one radical row holds it.
    EXPECT_EQ(radicals.idxRadCode.Find(radicals.Rows, quint16(1120)).size(), 1u); // 纟
    // The licence texts of the sources must ship in the same folder as the data.
    for (const QString& name :
         {QStringLiteral("LICENCE-Unihan.txt"), QStringLiteral("LICENCE-CC-CEDICT.txt"),
          QStringLiteral("LICENCE-rime-cantonese.txt"), QStringLiteral("LICENCE-frequency-lists.txt")})
        EXPECT_TRUE(QDir(Data().Folder()).exists(name)) << name.toStdString();
}

TEST_F(GeneratedCharData, ReadingsAReaderKnows)
{
    const QStringList xing = Mandarin(u'行');
    ASSERT_GE(xing.size(), 2);
    EXPECT_EQ(xing[0], QStringLiteral("xing2"));
    EXPECT_EQ(xing[1], QStringLiteral("hang2"));
    const QStringList le = Mandarin(u'了');
    ASSERT_GE(le.size(), 2);
    EXPECT_EQ(le[0], QStringLiteral("le5"));
    EXPECT_TRUE(le.contains(QStringLiteral("liao3")));
    EXPECT_EQ(Cantonese(u'好').mid(0, 2), (QStringList{QStringLiteral("hou2"), QStringLiteral("hou3")}));
    EXPECT_EQ(Mandarin(u'們', true).value(0), QStringLiteral("men5"));
    // 們 is listed only as a traditional character, so it has no simplified readings.
    EXPECT_TRUE(Mandarin(u'們').isEmpty()); // no simplified character
    // A Cantonese reading leads to the Mandarin reading that goes with it: 行 hong4 is hang2.
    TCandList paired;
    // The ID comes from the loaded syllable table, not from the fixture's inventory arithmetic.
    EXPECT_EQ(GetMandRomCandidates(Data(), u'行', true, false, paired, CantStoredToID(Data(), u"hong4")), 1);
    EXPECT_EQ(RomIDToStored(Data(), paired.First(), 2), QStringLiteral("hang2"));
}

TEST_F(GeneratedCharData, FormsAndCharacterSets)
{
    EXPECT_EQ(TradForms(u'发', u"fa1"), QStringLiteral("發"));
    EXPECT_EQ(TradForms(u'发', u"fa4"), QStringLiteral("髮"));
    EXPECT_EQ(TradForms(u'干', u"gan4"), QStringLiteral("幹"));
    EXPECT_EQ(CharType(u'們') & (ctSimplified | ctTraditional), ctTraditional);
    EXPECT_EQ(CharType(u'们') & (ctSimplified | ctTraditional), ctSimplified);
    EXPECT_EQ(CharType(u'好') & (ctSimplified | ctTraditional | ctAll), ctSimplified | ctTraditional | ctAll);
    EXPECT_NE(CharType(u'好') & ctCantonese, 0);

    EXPECT_EQ(SimpToTrad(Data(), u"这个问题"), QStringLiteral("這個問題"));
    EXPECT_EQ(TradToSimp(Data(), u"這個問題"), QStringLiteral("这个问题"));
    QString text = QStringLiteral("我們的頭髮和發展");
    // Only characters that exist in the traditional set alone are converted.
    ConvertTradOnlyChars(Data(), text);
    EXPECT_EQ(text, QStringLiteral("我们的头发和发展"));
    EXPECT_TRUE(IsSimplifiedText(Data(), u"这个问题"));
    EXPECT_FALSE(IsTraditionalText(Data(), u"这个问题"));
    EXPECT_TRUE(IsTraditionalText(Data(), u"這個問題"));
}

} // namespace
