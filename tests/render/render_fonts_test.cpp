/*
 * Checks the Qt implementations of the font services. The catalogue lists installed families per
 * character set in case-insensitive order. The measurer gives widths and metrics in pixels at 96
 * per inch. ApplyFontToCanvas copies a font's style and colour to a QFont, and its family and size
 * only when asked. A global test environment creates an offscreen QGuiApplication before any test
 * runs, since the font database needs one.
 */
#include "core/services/font_catalogue.h"
#include "core/settings/default_fonts.h"
#include "render/qt_font_catalogue.h"
#include "render/qt_font_conversion.h"
#include "render/qt_text_measuring.h"

#include <QGuiApplication>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// The font database needs a running QGuiApplication (offscreen in tests).
class GuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // Set before the application is constructed, because the platform plugin is chosen at
        // construction.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        fApp = std::make_unique<QGuiApplication>(fArgc, fArgv);
    }
    void TearDown() override { fApp.reset(); }

private:
    int fArgc = 1;
    char fName[8] = "render";
    // argv points into fName, which is a member, so the environment object must outlive the
    // application it creates.
    char* fArgv[2] = {fName, nullptr};
    std::unique_ptr<QGuiApplication> fApp;
};

// Registering during static initialisation makes gtest set the environment up before the first
// test and tear it down after the last.
const auto* const gEnvironment = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

bool SortedIgnoringCase(const QStringList& names)
{
    return std::is_sorted(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
}

TQVFont Font(const QString& name, float size, TQVFontStyleSet style = 0)
{
    TQVFont font;
    font.Name = name;
    font.Size = size;
    font.Style = style;
    return font;
}

} // namespace

TEST(QtFontCatalogue, ListsInstalledFamiliesByCharacterSet)
{
    const TQtFontCatalogue catalogue;
    const QStringList latin = catalogue.Families(TFontCharset::Default);
    const QStringList simplified = catalogue.Families(TFontCharset::Simplified);
    const QStringList traditional = catalogue.Families(TFontCharset::Traditional);
    ASSERT_FALSE(latin.isEmpty());
    EXPECT_TRUE(SortedIgnoringCase(latin));
    EXPECT_TRUE(SortedIgnoringCase(simplified));
    // The set-up installs the Noto CJK fonts.
    EXPECT_TRUE(simplified.contains(u"Noto Sans CJK SC"_s)) << qPrintable(simplified.join(u", "));
    EXPECT_TRUE(traditional.contains(u"Noto Sans CJK TC"_s)) << qPrintable(traditional.join(u", "));

    // DefaultFonts is asked after the catalogue is installed, and the catalogue is reset to null
    // afterwards so later tests run without it.
    SetFontCatalogue(std::make_shared<TQtFontCatalogue>());
    const TDefaultFonts& fonts = DefaultFonts(true);
    EXPECT_TRUE(simplified.contains(fonts.ChinFonts[0].Name));
    EXPECT_TRUE(latin.contains(fonts.RomFonts[0].Name));
    SetFontCatalogue(nullptr);
}

TEST(QtTextMeasuring, WidthsAreInPixelsAt96PerInch)
{
    const TQtTextMeasuring measuring;
    const TQVFont small = Font(u"DejaVu Sans"_s, 12);
    const TQVFont large = Font(u"DejaVu Sans"_s, 24);
    const double width12 = measuring.TextWidth(u"Quorvel reads", small.Face());
    const double width24 = measuring.TextWidth(u"Quorvel reads", large.Face());
    EXPECT_GT(width12, 0);
    // Doubling the point size should roughly double the width.
    EXPECT_NEAR(width24 / width12, 2.0, 0.1);
    EXPECT_DOUBLE_EQ(measuring.TextWidth(u"", small.Face()), 0);
    EXPECT_NEAR(measuring.TextWidth(u"mmmm", small.Face()), 2 * measuring.TextWidth(u"mm", small.Face()),
                0.5);

    // 12 points are 16 pixels: the line height of a font is close to its pixel size.
    const TTextMetrics metrics = measuring.Metrics(small.Face());
    EXPECT_GT(metrics.Ascent, 0);
    EXPECT_NEAR(metrics.Height, metrics.Ascent + metrics.Descent, 1e-9);
    // The 14 to 22 window around 16 pixels leaves room for a line gap and rounding.
    EXPECT_GT(metrics.Height, 14.0);
    EXPECT_LT(metrics.Height, 22.0);

    const double chinese = measuring.TextWidth(u"中文", Font(u"Noto Sans CJK SC"_s, 12).Face());
    // Two characters of one em at 16 pixels each give 32.
    EXPECT_NEAR(chinese, 32.0, 1.0); // CJK characters are one em wide
}

TEST(CanvasFont, ApplyFontToCanvasCopiesWhatIsAsked)
{
    QFont canvas(u"Old"_s, 7);
    canvas.setUnderline(true);
    QColor color;
    TQVFont font = Font(u"DejaVu Serif"_s, 10.6f, cfsBold | cfsItalic);
    font.ForeColor = kColorRed;
    // With both flags false, the family and size stay as they were. Style and colour are still
    // copied, and underline is cleared because the font has none.
    ApplyFontToCanvas(font, canvas, color, false, false);
    EXPECT_EQ(canvas.family(), u"Old"_s);
    EXPECT_EQ(canvas.pointSize(), 7);
    EXPECT_TRUE(canvas.bold());
    EXPECT_TRUE(canvas.italic());
    EXPECT_FALSE(canvas.underline());
    EXPECT_EQ(color, QColor(255, 0, 0));

    font.Style = 0;
    font.ForeColor = kColorAutomatic;
    ApplyFontToCanvas(font, canvas, color, true, true);
    EXPECT_EQ(canvas.family(), u"DejaVu Serif"_s);
    // With both flags true the family and size are copied; 10.6 points round to 11 in the QFont.
    EXPECT_EQ(canvas.pointSize(), 11);
    EXPECT_FALSE(canvas.bold());
    // kColorAutomatic comes out as black.
    EXPECT_EQ(color, QColor(0, 0, 0));
}
