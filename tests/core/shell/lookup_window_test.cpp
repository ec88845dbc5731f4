// The look-up window's decisions without a window: cross-references, senses, colours on the
// palette in force, the window's first rectangle, its title and the copied row.

#include "core/shell/definition_text.h"
#include "core/shell/readable_colors.h"
#include "core/shell/result_row_html.h"
#include "core/shell/results_geometry.h"
#include "core/shell/window_texts.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qv {
namespace {

TEST(LookupWindow, CrossReferencesAreWrittenOutAndOtherTextIsKept)
{
    // The writer shows what it was given: traditional|simplified reading.
    const TCrossReferenceWriter writer = [](const TCrossReference& ref) -> QString {
        return u"<"_s + ref.Traditional + u'|' + ref.Simplified + u'|' + ref.Pinyin + u'>';
    };
    const struct {
        const char16_t* Definition;
        const char16_t* Expected;
    } cases[] = {
        {u"used in 道行[dao4 heng2]", u"used in <|道行|dao4 heng2>"},
        {u"see 綠帽子|绿帽子[lu:4 mao4 zi5]", u"see <綠帽子|绿帽子|lu:4 mao4 zi5>"},
        {u"variant of 為|为", u"variant of <為|为|>"},
        {u"abbr. for 中國|中国[Zhong1 guo2], China", u"abbr. for <中國|中国|Zhong1 guo2>, China"},
        {u"bank", u"bank"},
        {u"a plain 銀行 without brackets", u"a plain 銀行 without brackets"},
        {u"a bracket [not a reference]", u"a bracket [not a reference]"},
        {u"broken 道行[dao4 heng2", u"broken 道行[dao4 heng2"},
        {u"two: 甲[jia3] and 乙[yi3]", u"two: <|甲|jia3> and <|乙|yi3>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RewriteCrossReferences(QStringView(c.Definition), writer), QString::fromUtf16(c.Expected))
            << QString::fromUtf16(c.Definition).toStdString();
}

TEST(LookupWindow, SensesAreNumberedWhenThereAreSeveral)
{
    EXPECT_EQ(JoinSenses({}), QString());
    EXPECT_EQ(JoinSenses({u"bank"_s}), u"bank"_s);
    EXPECT_EQ(JoinSenses({u"bank"_s, u"banking"_s}), u"1. bank; 2. banking"_s);
}

TEST(LookupWindow, ColoursStayWhereReadableAndAreLightenedOnDarkPalettes)
{
    const TColor white = 0xFFFFFF;
    const TColor dark = 0x2A2A2A;
    const TColor blue = 0xFF0000;   // 0x00BBGGRR
    const TColor maroon = 0x000080; // #800000
    EXPECT_EQ(ReadableColor(blue, {white, 0xF0F0F0}), blue);
    EXPECT_EQ(ReadableColor(maroon, {white}), maroon);
    for (const TColor color : {blue, maroon}) {
        const TColor shown = ReadableColor(color, {dark, 0x333333});
        EXPECT_GE(ContrastRatio(shown, dark), kReadableContrast);
        EXPECT_GE(ContrastRatio(shown, 0x333333), kReadableContrast);
        // The hue stays: the strongest channel of the colour is still the strongest.
        EXPECT_EQ((shown & 0xFF0000) >= (shown & 0xFF) << 16, (color & 0xFF0000) >= (color & 0xFF) << 16);
    }
    // A pale colour on white is darkened; Automatic stays Automatic.
    EXPECT_GE(ContrastRatio(ReadableColor(0xC0FFFF, {white}), white), kReadableContrast);
    EXPECT_EQ(ReadableColor(kColorAutomatic, {dark}), kColorAutomatic);
}

TEST(LookupWindow, StartRectangleFitsTheScreen)
{
    const QRect work(0, 30, 1920, 1050);
    const QSize def(676, 369);
    // Nothing saved: a useful size, centred.
    QRect rect = StartWindowRect(work, std::nullopt, def);
    EXPECT_GE(rect.width(), 900);
    EXPECT_GE(rect.height(), 650);
    EXPECT_TRUE(work.contains(rect));
    EXPECT_EQ(rect.center(), work.center());
    // A small screen: never larger than the work area.
    const QRect small(0, 0, 800, 560);
    rect = StartWindowRect(small, std::nullopt, QSize(900, 600));
    EXPECT_EQ(rect.size(), small.size());
    // A saved rectangle stands; a saved one larger than the screen is cut and moved onto it.
    EXPECT_EQ(StartWindowRect(work, QRect(100, 100, 700, 500), def), QRect(100, 100, 700, 500));
    rect = StartWindowRect(small, QRect(-50, 300, 2000, 400), def);
    EXPECT_EQ(rect, QRect(0, 160, 800, 400));
}

TEST(LookupWindow, TitleAndCopiedRow)
{
    EXPECT_EQ(MainWindowTitle(QString()), u"Quorvel"_s);
    EXPECT_EQ(MainWindowTitle(u" 银行 "_s), u"银行 – Quorvel"_s);

    TResultRowTexts texts;
    texts.Chars = u"银行"_s;
    texts.OtherChars = u"銀行"_s;
    texts.Romanization = u"yín\x1Fháng"_s;
    texts.MainDefs = u"1. bank; 2. banking"_s;
    EXPECT_EQ(ResultRowPlainText(texts), u"银行 [銀行] yínháng — 1. bank; 2. banking"_s);
    texts.OtherChars.clear();
    texts.MainDefs.clear();
    texts.NotFound = true;
    EXPECT_EQ(ResultRowPlainText(texts), u"银行 yínháng"_s);
}

TEST(LookupWindow, AboutNamesEverySourceWithItsLicenceFile)
{
    const QString html = AboutHtml(u"1.2.3"_s, u"/opt/q/Data/"_s);
    EXPECT_TRUE(html.contains(u"Quorvel 1.2.3"_s));
    for (const TDataSource& source : DataSources()) {
        EXPECT_TRUE(html.contains(source.Licence.toHtmlEscaped())) << source.Name.toStdString();
        EXPECT_TRUE(html.contains(u"file:///opt/q/Data/"_s + source.LicenceFile));
    }
}

} // namespace
} // namespace qv
