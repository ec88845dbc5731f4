// The process-wide module: the look-ups without a module argument run on it, and it repairs the
// syllable spellings of old files with the program's own formatting. This is the only test of the
// program that creates dmCharData(), so it can point it at its own folder first.

#include "core/char_lookup/char_candidates.h"
#include "core/char_lookup/syllable_lookup.h"
#include "core/chardata/char_data.h"
#include "lookup_fixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::test;

namespace {

TEST(CharDataModule, LooksUpInTheDataFolderAndRepairsOldFilesByTheSchemes)
{
    QTemporaryDir dir;
    TdmCharData source(dir.path());
    FillLookupFixture(source);
    TMandSyllable& lu = source.tblMandSyllables.Rows[MandID(u"lv4") - 1];
    lu.ms_PinNum = QStringLiteral("lv4");
    lu.ms_PinAcc = QStringLiteral("stale");
    source.tblCantSyllables.Rows[CantID(u"hou2") - 1].cs_YaleAcc = QStringLiteral("stale");
    ASSERT_TRUE(source.SaveMandarinData_qv2());
    ASSERT_TRUE(source.SaveCantoneseData_qv2());
    ASSERT_TRUE(source.SaveMandarinData_qv1());
    ASSERT_TRUE(source.SaveCantoneseData_qv1());
    ASSERT_TRUE(source.SaveRadicalData_qv1());
    ASSERT_TRUE(source.SaveCharInfoData_qv1());
    qputenv("QUORVEL_DATA_DIR", dir.path().toUtf8());

    TCandList list;
    EXPECT_EQ(GetMandRomCandidates(u'行', false, false, list), 3);
    EXPECT_EQ(MandRomIDToText(list.First(), 2), QStringLiteral("xing2"));
    EXPECT_TRUE(dmCharData().CreationComplete());

    ASSERT_TRUE(dmCharData().LoadMandarinData_qv1());
    ASSERT_TRUE(dmCharData().LoadCantoneseData_qv1());
    EXPECT_EQ(MandRomIDToText(MandID(u"lv4"), 2), QStringLiteral("lü4"));
    EXPECT_EQ(MandRomIDToText(MandID(u"lv4"), 1), QStringLiteral("lǜ"));
    EXPECT_EQ(CantRomIDToText(CantID(u"hou2"), 21), QStringLiteral("hóu"));
    EXPECT_EQ(CantRomIDToText(CantID(u"ng4"), 21), QStringLiteral("n\u0300gh"));
    EXPECT_EQ(MandStoredToID(u"lv4"), MandID(u"lv4"));
}

} // namespace
