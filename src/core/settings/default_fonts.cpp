/*
 * Chooses the default Chinese and Latin fonts by matching fixed preference lists against the
 * families a font catalogue reports as installed. The result is cached for each character set
 * until the catalogue's generation changes. ComputeDefaultFonts builds three font arrays: the
 * Chinese array from the simplified or traditional lists, and two Latin arrays from the Rom and
 * Def lists, each with its own size and colour. Each array starts as copies of one base font, and
 * slots 1 and 2 then get a bold or italic face or style. DefaultDisplayFonts builds the look-up
 * window's fonts from slot 0 of the cached arrays.
 */
#include "core/settings/default_fonts.h"

#include "core/services/font_catalogue.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// List order is priority: FirstInstalled takes the first name here that the catalogue reports.
const QStringList kSimpSong{
    u"SimSun"_s, u"宋体"_s, u"NSimSun"_s, u"新宋体"_s, u"DengXian"_s, u"等线"_s, u"MS Song"_s, u"STSong"_s,
    u"华文宋体"_s, u"STZhongsong"_s, u"华文中宋"_s, u"FangSong_GB2312"_s, u"仿宋_GB2312"_s, u"STFangsong"_s,
    u"华文仿宋"_s, u"AR PL SungtiL GB"_s, u"文鼎ＰＬ简报宋"_s, u"DFSongStd"_s, u"CERG Chinese Font"_s,
    // Linux
    u"Noto Serif CJK SC"_s, u"AR PL UMing CN"_s};
const QStringList kSimpHei{u"SimHei"_s, u"黑体"_s, u"Microsoft YaHei"_s, u"微软雅黑"_s, u"MS Hei"_s,
                           u"STXihei"_s, u"华文细黑"_s, u"FZDaHei-B02S"_s, u"方正大黑简体"_s,
                           // Linux
                           u"Noto Sans CJK SC"_s, u"WenQuanYi Micro Hei"_s, u"WenQuanYi Zen Hei"_s};
const QStringList kSimpKai{u"KaiTi"_s, u"楷体"_s, u"AR PL ZenKai Uni"_s, u"AR PL KaitiM GB"_s,
                           u"文鼎ＰＬ简中楷"_s, u"STKaiti"_s, u"华文楷体"_s, u"KaiTi_GB2312"_s,
                           u"楷体_GB2312"_s, u"STXingkai"_s, u"华文行楷"_s, u"FZKai-Z03S"_s,
                           u"方正楷体简体"_s,
                           // Linux
                           u"AR PL UKai CN"_s};

const QStringList kTradMing{u"MingLiu"_s, u"細明體"_s, u"PMingLiu"_s, u"新細明體"_s, u"AR PL Mingti2L Big5"_s,
                            u"DFSongStd"_s, u"CERG Chinese Font"_s,
                            // Linux
                            u"Noto Serif CJK TC"_s, u"Noto Serif CJK HK"_s, u"AR PL UMing TW"_s,
                            u"AR PL UMing HK"_s};
const QStringList kTradHei{u"Microsoft JhengHei"_s, u"微軟正黑體"_s, u"DFLiHeiBold(P)"_s, u"華康儷粗黑"_s,
                           u"DFLiHeiBold"_s, u"華康新儷粗黑"_s,
                           // Linux
                           u"Noto Sans CJK TC"_s, u"Noto Sans CJK HK"_s, u"WenQuanYi Micro Hei"_s,
                           u"WenQuanYi Zen Hei"_s};
const QStringList kTradKai{u"DFKai-SB"_s, u"標楷體"_s, u"AR PL KaitiM Big5"_s,
                           // Linux
                           u"AR PL UKai TW"_s, u"AR PL UKai HK"_s};

TFontPreferences MakeSimplified()
{
    // Normal is the Song list, then the Hei and Kai lists, then Arial Unicode MS. A Song face
    // comes first, but an installed Hei or Kai face is still a Normal choice, and Bold and Italic
    // search only the Hei and Kai lists.
    return {kSimpSong + kSimpHei + kSimpKai + QStringList{u"Arial Unicode MS"_s}, kSimpHei, kSimpKai,
            u"SimSun"_s};
}

TFontPreferences MakeTraditional()
{
    return {kTradMing + kTradHei + kTradKai + QStringList{u"Lucida Sans Unicode"_s, u"Arial Unicode MS"_s},
            kTradHei, kTradKai, u"MingLiu"_s};
}

// Liberation Sans and Serif have the metrics of Arial and Times New Roman and follow them.
TFontPreferences MakeRom()
{
    // The Rom and Def lists hold the same names in a different order, sans-serif first here and
    // serif first in MakeDef. They have no Bold or Italic lists, so LatinFonts sets styles
    // instead.
    return {{u"Arial"_s, u"Liberation Sans"_s, u"Times New Roman"_s, u"Liberation Serif"_s, u"Gentium Plus"_s,
             u"Gentium Book Basic"_s, u"Gentium Basic"_s, u"Gandhari Unicode"_s, u"Lucida Sans Unicode"_s,
             u"DejaVu Sans"_s, u"DejaVu Serif"_s, u"Courier New"_s},
            {},
            {},
            u"MingLiu"_s};
}

TFontPreferences MakeDef()
{
    return {{u"Times New Roman"_s, u"Liberation Serif"_s, u"Arial"_s, u"Liberation Sans"_s, u"Gentium Plus"_s,
             u"Gentium Book Basic"_s, u"Gentium Basic"_s, u"Gandhari Unicode"_s, u"Lucida Sans Unicode"_s,
             u"DejaVu Serif"_s, u"DejaVu Sans"_s, u"Courier New"_s},
            {},
            {},
            u"MingLiu"_s};
}

QString PickFont(const QStringList& installed, const TFontPreferences& preferences)
{
    // The fallback order is: a preferred name, else the first installed family, else FixedName
    // even though it is not installed.
    const QString first = FirstInstalled(installed, preferences.Normal);
    if (!first.isEmpty()) {
        return first;
    }
    return installed.isEmpty() ? preferences.FixedName : installed.first();
}

TQVFont BaseFont(const QString& name, float size, TColor color)
{
    // Every field is set so that fill copies a complete font. Tone colouring is off and the tone
    // number colour follows the fore colour.
    TQVFont font;
    font.Name = name;
    font.Size = size;
    font.Style = 0;
    font.ForeColor = color;
    font.ToneNumberColor = color;
    font.UseToneNumberColor = false;
    font.ToneNumbersSuperscript = false;
    font.UseToneColors = false;
    font.VerticalOffset = 0;
    return font;
}

TQVFontArray ChineseFonts(const TFontCatalogue& catalogue, bool simplified)
{
    // Only families of the requested character set are candidates.
    const QStringList installed =
        catalogue.Families(simplified ? TFontCharset::Simplified : TFontCharset::Traditional);
    const TFontPreferences& preferences = ChineseFontPreferences(simplified);
    TQVFontArray fonts;
    // All slots begin as the same 14-point Automatic font; the steps below change only slots 1 and
    // 2.
    fonts.fill(BaseFont(PickFont(installed, preferences), 14, kColorAutomatic));
    const QString bold = FirstInstalled(installed, preferences.Bold);
    const QString italic = FirstInstalled(installed, preferences.Italic);
    if (!bold.isEmpty()) {
        fonts[1].Name = bold;
    }
    if (!italic.isEmpty()) {
        fonts[2].Name = italic;
    }
    // Slot 1 can keep the normal face, either because no bold face was found or because the same
    // face won both searches. If only SimHei is installed, Normal and Bold both pick it, so slot 1
    // is SimHei with bold style.
    if (fonts[1].Name == fonts[0].Name) {
        fonts[1].Style = cfsBold;
    }
    if (fonts[2].Name == fonts[0].Name) {
        fonts[2].Style = cfsItalic;
    }
    return fonts;
}

TQVFontArray LatinFonts(const QStringList& installed, const TFontPreferences& preferences, float size,
                        TColor color)
{
    TQVFontArray fonts;
    fonts.fill(BaseFont(PickFont(installed, preferences), size, color));
    // The Latin lists have no separate bold or italic faces, so these slots are always styled.
    fonts[1].Style = cfsBold;
    fonts[2].Style = cfsItalic;
    return fonts;
}

// The font is taken by value, so the cached default it was copied from is not changed.
TQVFont WithSizeAndColor(TQVFont font, float size, TColor color)
{
    font.Size = size;
    font.ForeColor = color;
    return font;
}

} // namespace

const TFontPreferences& ChineseFontPreferences(bool simplified)
{
    // Function-local statics are built on the first call. Both are built then, whichever argument
    // came first.
    static const TFontPreferences simp = MakeSimplified();
    static const TFontPreferences trad = MakeTraditional();
    return simplified ? simp : trad;
}

const TFontPreferences& RomFontPreferences()
{
    static const TFontPreferences preferences = MakeRom();
    return preferences;
}

const TFontPreferences& DefFontPreferences()
{
    static const TFontPreferences preferences = MakeDef();
    return preferences;
}

QString FirstInstalled(const QStringList& installed, const QStringList& preferences)
{
    // Preferences form the outer loop, so list order beats catalogue order; the installed spelling
    // of the name is returned.
    for (const QString& name : preferences) {
        for (const QString& family : installed) {
            if (family.compare(name, Qt::CaseInsensitive) == 0) {
                return family;
            }
        }
    }
    return {};
}

TDefaultFonts ComputeDefaultFonts(const TFontCatalogue& catalogue, bool simplified)
{
    // One Default-charset family list serves both Latin arrays.
    const QStringList latin = catalogue.Families(TFontCharset::Default);
    TDefaultFonts fonts;
    fonts.ChinFonts = ChineseFonts(catalogue, simplified);
    // Rom fonts are 10 points in red; Def1 fonts are 8 points in blue.
    fonts.RomFonts = LatinFonts(latin, RomFontPreferences(), 10, kColorRed);
    fonts.Def1Fonts = LatinFonts(latin, DefFontPreferences(), 8, kColorBlue);
    return fonts;
}

const TDefaultFonts& DefaultFonts(bool simplified)
{
    struct TCache {
        std::uint64_t Generation = 0;
        std::optional<TDefaultFonts> Fonts;
    };
    // There is one cache slot per character set. A returned reference always points at the same
    // slot, whose contents a later call may replace when the generation has moved on.
    static TCache caches[2];
    TCache& cache = caches[simplified ? 1 : 0];
    if (!cache.Fonts || cache.Generation != FontCatalogueGeneration()) {
        cache.Fonts = ComputeDefaultFonts(FontCatalogue(), simplified);
        cache.Generation = FontCatalogueGeneration();
    }
    return *cache.Fonts;
}

TDisplayFonts DefaultDisplayFonts()
{
    // The two results live in separate caches, so fetching the traditional fonts does not change
    // the simplified ones.
    const TDefaultFonts& simp = DefaultFonts(true);
    const TDefaultFonts& trad = DefaultFonts(false);
    TDisplayFonts display;
    // Only slot 0 of each array is used, and every display font gets a new size and colour.
    display.Simp = WithSizeAndColor(simp.ChinFonts[0], 24, 0x008000);
    display.Rom = WithSizeAndColor(simp.RomFonts[0], 14, kColorBlack);
    display.Def1 = WithSizeAndColor(simp.Def1Fonts[0], 13, kColorBlue);
    // Def2 reuses Def1's face at a smaller size in grey.
    display.Def2 = WithSizeAndColor(simp.Def1Fonts[0], 12, 0x404040);
    display.Trad = WithSizeAndColor(trad.ChinFonts[0], 24, 0x80);
    return display;
}

} // namespace qv
