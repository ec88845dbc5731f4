// The look-up's use of the character tables, over the generated Data folder: the character set a
// phrase is segmented in first, and the reading of a single character the dictionary lacks.

#include "core/dictionary/dictionary.h"
#include "core/shell/grid_commands.h"
#include "core/shell/phrase_lookup.h"
#include "core/shell/result_rows.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qv {
namespace {

class LookupCharData : public ::testing::Test {
protected:
    // The process-wide character data reads the Data folder on first use.
    static void SetUpTestSuite() { qputenv("QUORVEL_DATA_DIR", QV_GENERATED_DATA_DIR); }
};

TEST_F(LookupCharData, PhraseIsSegmentedFirstInItsOwnCharacterSet)
{
    EXPECT_EQ(PhraseFirstCharSet(u"我们在银行"_s, 2), 1);
    EXPECT_EQ(PhraseFirstCharSet(u"我們在銀行"_s, 1), 2);
    // Characters of both sets, or a mixture: the settings decide.
    EXPECT_EQ(PhraseFirstCharSet(u"我在工作"_s, 2), 2);
    EXPECT_EQ(PhraseFirstCharSet(u"我们在銀行"_s, 1), 1);
}

TEST_F(LookupCharData, CharacterRowShowsItsUsualReading)
{
    TDictionary dict;
    TResultTextSettings settings;
    settings.RomScheme = 1;
    TResultRowData row = LoadResultRow(dict, -int(u'个'), settings);
    EXPECT_EQ(row.Chars, u"个"_s);
    EXPECT_EQ(row.Trad, u"個"_s);
    EXPECT_EQ(row.Romanization, u"gè"_s);
    EXPECT_TRUE(row.Texts.NotFound);
    settings.RomScheme = 26;
    row = LoadResultRow(dict, -int(u'个'), settings);
    EXPECT_EQ(row.Romanization, u"go3"_s);
}

} // namespace
} // namespace qv

namespace qv {
namespace {

TEST(GridCommandsCharData, DisplayedRomanizationIsOfferedToTheEditorInStoredForm)
{
    qputenv("QUORVEL_DATA_DIR", QV_GENERATED_DATA_DIR);
    EXPECT_EQ(StoredRomOfDisplayed(u"yínháng"_s, 1), u"yin2 hang2"_s);
    EXPECT_EQ(StoredRomOfDisplayed(u" yín\u001Fháng ; háng"_s, 1), u"yin2 hang2"_s);
    EXPECT_EQ(StoredRomOfDisplayed(u"ngan4-hong4"_s, 26), u"ngan4 hong4"_s);
    // What the parser cannot read is not offered.
    EXPECT_EQ(StoredRomOfDisplayed(u"?"_s, 1), QString());
    EXPECT_EQ(StoredRomOfDisplayed(QString(), 1), QString());
}

} // namespace
} // namespace qv
