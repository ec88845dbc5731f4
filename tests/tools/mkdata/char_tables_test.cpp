// The character tables that mkdata makes from the fixture sources of tests/data/mkdata, asked
// through the program's own look-ups, and the files of the "chars" and "licences" steps.

#include "core/char_lookup/char_candidates.h"
#include "core/char_lookup/syllable_lookup.h"
#include "mkdata/char_table_builder.h"
#include "mkdata/mkdata_run.h"
#include "mkdata_fixtures.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::mkdata;
using namespace qv::mkdata::test;

namespace {

// Builds the character tables once for the whole suite from the fixture sources, since every test
// only reads them. The three objects are held on the heap so they outlive SetUpTestSuite, and they
// are deleted in reverse order in TearDownTestSuite.
class CharTables : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const TFixtureDir dir;
        fSources = new TSourceData(ReadSources(FixtureSources(dir)));
        fModel = new TSourceModel(BuildSourceModel(*fSources));
        // Constructed with an empty folder and filled by BuildCharTables, not loaded from files.
        fData = new TdmCharData(QString());
        QString error;
        // A failed ASSERT here only leaves SetUpTestSuite. The tests still run against whatever
        // the build produced.
        ASSERT_TRUE(BuildCharTables(*fModel, *fSources, *fData, fStats, error)) << error.toStdString();
    }
    static void TearDownTestSuite()
    {
        delete fData;
        delete fModel;
        delete fSources;
    }
    static const TdmCharData& Data() { return *fData; }

    // Collects only the first SigCount candidates, converting each ID to a stored form such as
    // xing2.
    static QStringList Mandarin(char16_t c, bool traditional = false)
    {
        TCandList list;
        GetMandRomCandidates(Data(), c, traditional, false, list);
        QStringList readings;
        for (int i = 0; i < list.SigCount; ++i)
            readings.append(RomIDToStored(Data(), list.Items[std::size_t(i)], 2));
        return readings;
    }
    // Answers the first traditional form for one simplified character under one reading. The
    // reading decides the form, e.g. 发 gives 發 with fa1 but 髮 with fa4.
    static QString TradForm(char16_t simp, QStringView reading)
    {
        TCandList list;
        GetTradForms(Data(), simp, MandStoredToID(Data(), reading), list, true);
        return QString(QChar(list.First()));
    }
    static quint16 CharType(char16_t c)
    {
        const qv::TCharInfo* row = Data().tblCharInfo.idxCharCode.FindFirst(Data().tblCharInfo.Rows, c);
        // Characters missing from the table report type 0.
        return row != nullptr ? row->ci_CharType : 0;
    }
    static const TRadChar* RadChar(char16_t c)
    {
        return Data().tblRadChars.idxCharCode.FindFirst(Data().tblRadChars.Rows, c);
    }
    static const TRadical* Radical(quint16 code)
    {
        return Data().tblRadicals.idxRadCode.FindFirst(Data().tblRadicals.Rows, code);
    }

    static inline TCharTableStats fStats;

private:
    static inline TSourceData* fSources = nullptr;
    static inline TSourceModel* fModel = nullptr;
    static inline TdmCharData* fData = nullptr;
};

TEST_F(CharTables, SyllableTablesAreTheInventoriesTimesTheTones)
{
    const auto& mand = Data().tblMandSyllables.Rows;
    // 2120 rows are 424 syllables times five tones. IDs start at 1, so the five tones of a
    // syllable take consecutive rows, as the loop below checks for "a".
    ASSERT_EQ(mand.size(), 2120u);
    const char16_t* a[] = {u"ā", u"á", u"ǎ", u"à", u"a"};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(mand[i].ms_ID, i + 1);
        EXPECT_EQ(mand[i].ms_PinNum, QStringLiteral("a") + QChar(u'1' + int(i)));
        EXPECT_EQ(mand[i].ms_PinAcc, QString::fromUtf16(a[i]));
    }
    const quint16 lu4 = MandStoredToID(Data(), u"lv4");
    // Tones 1 to 4 give ID mod 5 equal to the tone, while tone 5 gives 0. lv4 therefore gives 4.
    EXPECT_EQ(lu4 % 5, 4);
    // Rows are indexed by ID − 1, and the stored v is spelt ü in both forms.
    EXPECT_EQ(mand[lu4 - 1].ms_PinNum, QStringLiteral("lü4"));
    EXPECT_EQ(mand[lu4 - 1].ms_PinAcc, QStringLiteral("lǜ"));
    EXPECT_EQ(mand.back().ms_ID, 2120);

    const auto& cant = Data().tblCantSyllables.Rows;
    // 4176 rows are 696 syllables times six Cantonese tones.
    ASSERT_EQ(cant.size(), 4176u);
    const quint16 yeung4 = CantStoredToID(Data(), u"yeung4");
    // As with Mandarin, ID mod 6 gives the tone, here 4.
    EXPECT_EQ(yeung4 % 6, 4);
    EXPECT_EQ(cant[yeung4 - 1].cs_YaleAcc, QStringLiteral("yèuhng"));
    EXPECT_EQ(cant[yeung4 - 1].cs_Lau, QStringLiteral("yeung4"));
    EXPECT_EQ(cant[yeung4 - 1].cs_Jyut, QStringLiteral("joeng4"));
    // Each row carries the syllable in several romanisations, whose spellings can differ.
    EXPECT_EQ(cant[CantStoredToID(Data(), u"deuu6") - 1].cs_Jyut, QStringLiteral("deu6"));
    EXPECT_EQ(cant[CantStoredToID(Data(), u"ng4") - 1].cs_YaleAcc, QStringLiteral("n\u0300gh"));
}

TEST_F(CharTables, ReadingsFormsAndPairsOfTheModel)
{
    EXPECT_EQ(Mandarin(u'行').value(0), QStringLiteral("xing2"));
    EXPECT_TRUE(Mandarin(u'行').contains(QStringLiteral("hang2")));
    EXPECT_EQ(Mandarin(u'了').value(0), QStringLiteral("le5"));
    EXPECT_EQ(TradForm(u'发', u"fa1"), QStringLiteral("發"));
    EXPECT_EQ(TradForm(u'发', u"fa4"), QStringLiteral("髮"));
    EXPECT_EQ(TradForm(u'干', u"gan4"), QStringLiteral("幹"));
    // Written as a simplified character 乾 is only qian2; as a traditional one also gan1 (干).
    EXPECT_EQ(Mandarin(u'乾'), QStringList{QStringLiteral("qian2")});
    EXPECT_TRUE(Mandarin(u'乾', true).contains(QStringLiteral("gan1")));
    TCandList simp;
    GetSimpForms(Data(), u'乾', MandStoredToID(Data(), u"gan1"), simp);
    EXPECT_EQ(simp.First(), u'干');
    // 發 is not a simplified character, so the look-up without the traditional flag finds no
    // reading.
    EXPECT_TRUE(Mandarin(u'發').isEmpty());
    EXPECT_EQ(Mandarin(u'發', true).value(0), QStringLiteral("fa1"));

    // Pairs learnt from the words: 銀行 yin2 hang2 / ngan4 hong4, 好客 hao4 ke4 / hou3 haak3.
    TCandList hang;
    // With the Cantonese partner hong4 given, only one Mandarin reading of 行 is left.
    EXPECT_EQ(GetMandRomCandidates(Data(), u'行', true, false, hang, CantStoredToID(Data(), u"hong4")), 1);
    EXPECT_EQ(RomIDToStored(Data(), hang.First(), 2), QStringLiteral("hang2"));
    TCandList hou;
    EXPECT_EQ(GetCantRomCandidates(Data(), u'好', hou, MandStoredToID(Data(), u"hao4")), 1);
    EXPECT_EQ(RomIDToStored(Data(), hou.First(), 22), QStringLiteral("hou3"));
    // 发 takes the Cantonese reading of 發.
    TCandList fa;
    GetCantRomCandidates(Data(), u'发', fa);
    EXPECT_EQ(RomIDToStored(Data(), fa.First(), 22), QStringLiteral("faat3"));
}

TEST_F(CharTables, CharacterSetsRadicalsAndStrokes)
{
    // The full type is compared, so no flag beyond these three may be set.
    EXPECT_EQ(CharType(u'发'), ctSimplified | ctCantonese | ctAll);
    EXPECT_EQ(CharType(u'發') & (ctSimplified | ctTraditional), ctTraditional);
    EXPECT_EQ(CharType(u'了') & (ctSimplified | ctTraditional), ctSimplified | ctTraditional);
    EXPECT_EQ(Data().tblCharInfo.idxCharCode.FindFirst(Data().tblCharInfo.Rows, u'發')->ci_TotalStrokes, 12);

    // The fixture holds six radical rows. A simplified variant is a separate row keyed by
    // kSimplifiedRadicalCode plus the radical number.
    ASSERT_EQ(Data().tblRadicals.Rows.size(), 6u);
    const TRadical* turtle = Radical(213);
    const TRadical* simplifiedTurtle = Radical(kSimplifiedRadicalCode + 213);
    ASSERT_TRUE(turtle != nullptr && simplifiedTurtle != nullptr);
    EXPECT_EQ(turtle->rad_Strokes, 16);
    // The simplified row keeps 213 as its ID, so both forms share rad_ID while their look-up codes
    // differ.
    EXPECT_EQ(simplifiedTurtle->rad_ID, 213);
    EXPECT_EQ(simplifiedTurtle->rad_Strokes, 7);
    EXPECT_EQ(simplifiedTurtle->rad_CharCode, u'龟');
    EXPECT_EQ(Radical(105)->rad_CharType & (ctTraditional | ctAll), ctTraditional | ctAll); // 發

    const TRadChar* gui = RadChar(u'龟');
    ASSERT_NE(gui, nullptr);
    EXPECT_EQ(gui->rch_RadicalCode, kSimplifiedRadicalCode + 213);
    // The radical's own character adds no strokes beyond the radical.
    EXPECT_EQ(gui->rch_FurtherStrokes, 0);
    EXPECT_EQ(RadChar(u'发')->rch_RadicalCode, 29);
    EXPECT_EQ(RadChar(u'发')->rch_FurtherStrokes, 3);
    EXPECT_EQ(RadChar(u'发')->rch_CharType, CharType(u'发'));
}

TEST(MkdataSteps, WriteFilesTheProgramLoads)
{
    const TFixtureDir sources;
    QTemporaryDir out;
    QString log;
    QString errors;
    QTextStream logStream(&log);
    QTextStream errorStream(&errors);
    // The sources come from the fixtures, while the licences and patterns come from the program's
    // data folder.
    TMkdataRun run({out.path(), FixtureSources(sources),
                    QStringLiteral(QV_TEST_DATA_DIR "/../../data/licences"),
                    QStringLiteral(QV_TEST_DATA_DIR "/../../data/patterns")},
                   logStream, errorStream);
    // Steps run in their listed order and each must succeed, with the collected errors shown on
    // failure.
    for (const TMkdataStep& step : MkdataSteps())
        ASSERT_TRUE(step.fRun(run)) << step.Name.toStdString() << ": " << errors.toStdString();
    for (const TMkdataStep& step : MkdataSteps()) {
        for (const QString& file : step.Outputs)
            EXPECT_TRUE(QDir(out.path()).exists(file)) << file.toStdString();
    }
    // Loading from the output folder checks that the written files are the ones the program reads.
    TdmCharData loaded(out.path());
    loaded.DataModuleCreate();
    EXPECT_TRUE(loaded.CreationComplete());
    EXPECT_EQ(loaded.tblMandSyllables.Rows.size(), 2120u);
    EXPECT_TRUE(log.contains(QStringLiteral("2120 Mandarin and 4176 Cantonese syllables")));
    // Later steps find the tables of this run, or of the folder when the chars step did not run.
    ASSERT_NE(run.CharData(), nullptr);
    EXPECT_EQ(run.CharData()->tblMandChars.Rows.size(), loaded.tblMandChars.Rows.size());
    // A run with no sources still finds the tables already written to its output folder.
    TMkdataRun later({out.path(), TSourcePaths(), QString(), QString()}, logStream, errorStream);
    ASSERT_NE(later.CharData(), nullptr);
    EXPECT_EQ(later.CharData()->tblCantChars.Rows, loaded.tblCantChars.Rows);
}

TEST(MkdataSteps, MissingSourcesWriteNothing)
{
    QTemporaryDir out;
    QString log;
    QString errors;
    QTextStream logStream(&log);
    QTextStream errorStream(&errors);
    TSourcePaths paths;
    paths.UnihanDir = QStringLiteral("/nonexistent");
    TMkdataRun run({out.path(), paths, QStringLiteral("/nonexistent"), QStringLiteral("/nonexistent")},
                   logStream, errorStream);
    // Each step is expected to fail on its missing inputs, and the chars step builds no tables.
    EXPECT_FALSE(RunCharsStep(run));
    EXPECT_FALSE(RunLicencesStep(run));
    EXPECT_FALSE(RunPatternsStep(run));
    EXPECT_EQ(run.CharData(), nullptr);
    errorStream.flush();
    EXPECT_TRUE(errors.contains(QStringLiteral("sources are incomplete")));
    // A failing step is expected to leave the output folder empty.
    EXPECT_TRUE(QDir(out.path()).isEmpty());
}

} // namespace
