/*
 * Checks how default fonts are chosen from what a fixed catalogue reports as installed, for
 * simplified and traditional text and for the display set. Each test installs a
 * TFixedFontCatalogue of Latin, simplified and traditional names, then compares the names, styles
 * and FontToText output of the chosen fonts. The three entries of each Chinese array hold a
 * normal, a bold and a brush face. When the set offers no separate face, the first font is reused
 * with a bold or italic style.
 */
#include "core/services/font_catalogue.h"
#include "core/settings/default_fonts.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

class DefaultFontsTest : public ::testing::Test {
protected:
    // Passing nullptr removes the test catalogue, so the next test starts without it.
    void TearDown() override { SetFontCatalogue(nullptr); }
    // Installs a catalogue listing these names as the installed Latin, simplified and traditional
    // fonts.
    static void Use(QStringList latin, QStringList simplified, QStringList traditional)
    {
        SetFontCatalogue(std::make_shared<TFixedFontCatalogue>(std::move(latin), std::move(simplified),
                                                               std::move(traditional)));
    }
};

} // namespace

TEST_F(DefaultFontsTest, WindowsFontsGiveTheClassicDefaults)
{
    // Every preferred name is present, so each array takes its first choices; the full FontToText
    // form shows size, style, both colours and the flags.
    Use({u"Courier New"_s, u"Arial"_s, u"Times New Roman"_s}, {u"SimHei"_s, u"SimSun"_s, u"KaiTi"_s},
        {u"MingLiu"_s, u"DFKai-SB"_s});
    const TDefaultFonts& simp = DefaultFonts(true);
    EXPECT_EQ(FontToText(simp.RomFonts[0], true),
              uR"("Arial", 10, Normal, Red, Red, False, False, 0, False)"_s);
    EXPECT_EQ(simp.RomFonts[1].Style, cfsBold);
    EXPECT_EQ(simp.RomFonts[2].Style, cfsItalic);
    EXPECT_EQ(FontToText(simp.Def1Fonts[0], true),
              uR"("Times New Roman", 8, Normal, Blue, Blue, False, False, 0, False)"_s);
    EXPECT_EQ(FontToText(simp.ChinFonts[0], true),
              uR"("SimSun", 14, Normal, Automatic, Automatic, False, False, 0, False)"_s);
    EXPECT_EQ(simp.ChinFonts[1].Name, u"SimHei"_s);
    EXPECT_EQ(simp.ChinFonts[1].Style, 0);
    EXPECT_EQ(simp.ChinFonts[2].Name, u"KaiTi"_s);

    const TDefaultFonts& trad = DefaultFonts(false);
    EXPECT_EQ(trad.ChinFonts[0].Name, u"MingLiu"_s);
    EXPECT_EQ(trad.ChinFonts[1].Name, u"MingLiu"_s); // no bold face installed: the normal one, bold
    EXPECT_EQ(trad.ChinFonts[1].Style, cfsBold);
    EXPECT_EQ(trad.ChinFonts[2].Name, u"DFKai-SB"_s);
    EXPECT_EQ(trad.ChinFonts[2].Style, 0);
}

TEST_F(DefaultFontsTest, ADebianDesktopGetsFontsOfTheSameKinds)
{
    // The same six names serve as both the simplified and the traditional lists. The SC and CN
    // names go to simplified and the TC and TW names to traditional, with the serif face first,
    // the sans face second and the brush face third.
    const QStringList cjk{u"AR PL UKai CN"_s,    u"AR PL UKai TW"_s,     u"Noto Sans CJK SC"_s,
                          u"Noto Sans CJK TC"_s, u"Noto Serif CJK SC"_s, u"Noto Serif CJK TC"_s};
    Use({u"DejaVu Sans"_s, u"DejaVu Serif"_s, u"Liberation Sans"_s, u"Liberation Serif"_s}, cjk, cjk);
    const TDefaultFonts& simp = DefaultFonts(true);
    EXPECT_EQ(simp.ChinFonts[0].Name, u"Noto Serif CJK SC"_s);
    EXPECT_EQ(simp.ChinFonts[1].Name, u"Noto Sans CJK SC"_s);
    EXPECT_EQ(simp.ChinFonts[2].Name, u"AR PL UKai CN"_s);
    EXPECT_EQ(simp.RomFonts[0].Name, u"Liberation Sans"_s);
    EXPECT_EQ(simp.Def1Fonts[0].Name, u"Liberation Serif"_s);
    const TDefaultFonts& trad = DefaultFonts(false);
    EXPECT_EQ(trad.ChinFonts[0].Name, u"Noto Serif CJK TC"_s);
    EXPECT_EQ(trad.ChinFonts[1].Name, u"Noto Sans CJK TC"_s);
    EXPECT_EQ(trad.ChinFonts[2].Name, u"AR PL UKai TW"_s);

    // A lone simplified font fills all three entries, styled bold and italic, and an empty
    // traditional list is accepted.
    Use({u"DejaVu Sans"_s, u"DejaVu Serif"_s}, {u"noto sans cjk sc"_s}, {});
    const TDefaultFonts& few = DefaultFonts(true);
    EXPECT_EQ(few.RomFonts[0].Name, u"DejaVu Sans"_s);
    EXPECT_EQ(few.Def1Fonts[0].Name, u"DejaVu Serif"_s);
    EXPECT_EQ(few.ChinFonts[0].Name, u"noto sans cjk sc"_s); // names compare ignoring case
    EXPECT_EQ(few.ChinFonts[1].Style, cfsBold);
    EXPECT_EQ(few.ChinFonts[2].Name, u"noto sans cjk sc"_s);
    EXPECT_EQ(few.ChinFonts[2].Style, cfsItalic);
}

TEST_F(DefaultFontsTest, UnlistedAndMissingFontsFallBack)
{
    Use({u"Zed"_s, u"Alpha"_s}, {u"Some Hanzi"_s}, {});
    // When no preferred Latin name is installed, the first installed name in sorted order is used,
    // so Alpha comes before Zed.
    EXPECT_EQ(DefaultFonts(true).RomFonts[0].Name, u"Alpha"_s); // the first installed, sorted by name
    EXPECT_EQ(DefaultFonts(true).ChinFonts[0].Name, u"Some Hanzi"_s);
    EXPECT_EQ(DefaultFonts(false).ChinFonts[0].Name, u"MingLiu"_s); // no font of the set at all
    // With nothing installed, each array falls back to a fixed name, and the Latin entry gets the
    // same name as the traditional Chinese fallback.
    Use({}, {}, {});
    EXPECT_EQ(DefaultFonts(true).ChinFonts[0].Name, u"SimSun"_s);
    EXPECT_EQ(DefaultFonts(true).RomFonts[0].Name, u"MingLiu"_s);
}

TEST_F(DefaultFontsTest, DisplayFonts)
{
    Use({u"Arial"_s, u"Times New Roman"_s}, {u"SimSun"_s}, {u"PMingLiu"_s});
    // The display set uses its own sizes and colours: 24-point green simplified, 14-point
    // romanization in black with red tone numbers, and 13 and 12 points for the two definition
    // fonts.
    const TDisplayFonts display = DefaultDisplayFonts();
    EXPECT_EQ(FontToText(display.Simp, true),
              uR"("SimSun", 24, Normal, Green, Automatic, False, False, 0, False)"_s);
    EXPECT_EQ(display.Trad.Name, u"PMingLiu"_s);
    EXPECT_EQ(ColorToName(display.Trad.ForeColor), u"Dark_Red"_s);
    EXPECT_EQ(FontToText(display.Rom, false),
              uR"("Arial", 14, Normal, Black, Red, False, False, 0, False)"_s);
    EXPECT_EQ(display.Def1.Size, 13.0f);
    EXPECT_EQ(ColorToName(display.Def1.ForeColor), u"Blue"_s);
    EXPECT_EQ(display.Def2.Name, u"Times New Roman"_s);
    EXPECT_EQ(display.Def2.Size, 12.0f);
    EXPECT_EQ(ColorToName(display.Def2.ForeColor), u"Gray_75%"_s);
}
