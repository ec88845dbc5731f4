// The RTF paste buffer: runs, escaping, tables, tone markup, fields and definition trimming.

#include "core/conversion/rtf_text.h"
#include "core/dictionary/dictionary_fixture.h"
#include "core/services/clipboard_service.h"
#include "core/services/service_slot.h"
#include "core/settings/options.h"
#include "core/targets/dummy_app.h"

#include <gtest/gtest.h>

// Defined in the global namespace, where QByteArray lives, so gtest finds it and prints failing
// byte arrays as text.
inline void PrintTo(const QByteArray& b, std::ostream* o)
{
    *o << b.constData();
}

namespace qv {
namespace {

using namespace Qt::StringLiterals;

// Builds a font with only name, size and foreground colour set; the colour defaults to automatic.
TQVFont Font(const QString& name, float size, TColor colour = kColorAutomatic)
{
    TQVFont font;
    font.Name = name;
    font.Size = size;
    font.ForeColor = colour;
    return font;
}

// Every character is 10 pixels wide at any size.
class TFixedAdvance final : public TTextMeasuring {
public:
    // Fixed widths make the truncation checks below depend only on character counts.
    double TextWidth(QStringView text, const TFontFace&) const override { return 10.0 * double(text.size()); }
    TTextMetrics Metrics(const TFontFace&) const override { return {}; }
};

class PasteBuffer : public ::testing::Test {
protected:
    // Definition cleaning uses the list separator, so it is fixed to a comma here and cleared in
    // TearDown.
    void SetUp() override { SetListSeparator(u','); }
    void TearDown() override
    {
        SetListSeparator(QChar());
        // Also removes any text measuring a test installed.
        SetConversionTextMeasuring(nullptr);
    }
    test::TTestSettings fSettings;
    TDummyApp fApp;
};

TEST_F(PasteBuffer, RunsEscapeTextAndNumberFontsAndColours)
{
    EXPECT_EQ(fApp.TextToRTF(u"中"_s, Font(u"SimSun"_s, 10.5f), {}, false), "{\\f0\\fs21\\cf0 \\u20013?}");
    EXPECT_EQ(fApp.EscapeRTF(QString(QChar(0xFF0C)), false, {}), "\\u-244?");
    EXPECT_TRUE(fApp.TextToRTF(QString(), Font(u"Arial"_s, 12), {}, false).isEmpty());
    // Empty text registers no font, so Arial is not yet in the table.
    EXPECT_TRUE(fApp.PasteBuffer.FontNames.size() == 1);

    TQVFont rom = Font(u"Arial"_s, 12, 0x0000FF);
    rom.ToneNumbersSuperscript = true;
    rom.ToneNumberColor = 0x00FF00;
    // The tone colour is registered before the text colour, giving \cf1 and \cf2, and each tone
    // digit becomes a superscript group.
    EXPECT_EQ(fApp.TextToRTF(u"ni3 hao3"_s, rom, {}, false),
              "{\\f1\\fs24\\cf2 ni{\\super\\cf1 3} hao{\\super\\cf1 3}}");
    // The same font and colour used again keep their numbers.
    EXPECT_EQ(fApp.TextToRTF(u"x"_s, Font(u"SimSun"_s, 12, 0x0000FF), {}, false), "{\\f0\\fs24\\cf2 x}");
    EXPECT_EQ(fApp.PasteBuffer.FontNames.size(), 2u);
    EXPECT_EQ(fApp.PasteBuffer.FontColours.size(), 2u);
}

TEST_F(PasteBuffer, TextCannotInjectRtf)
{
    const QString attack = u"}{\\field{\\*\\fldinst INCLUDETEXT \"x\"}}{\\b"_s;
    // The font name holds a semicolon and braces as well, which would otherwise end the font table
    // entry.
    fApp.AddToPasteBuffer(attack, Font(u"A;}{\\f9 B"_s, 10), false, {});
    const QByteArray rtf = fApp.RTFPasteString();
    EXPECT_FALSE(rtf.contains("{\\field")) << rtf.constData();
    // Braces and backslashes in the text come out escaped, so they are plain characters.
    EXPECT_TRUE(rtf.contains("\\}\\{\\\\field\\{\\\\*\\\\fldinst INCLUDETEXT \"x\"\\}\\}\\{\\\\b"));
    // The semicolon in the font name is written as the hex escape \'3b.
    EXPECT_TRUE(rtf.contains("{\\f0 A\\'3b\\}\\{\\\\f9 B;}"));
    // Group depth never drops below the document's own group.
    int depth = 0;
    // Skips the character after each backslash, since escaped braces neither open nor close
    // groups.
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == '\\') {
            ++i;
            continue;
        }
        depth += rtf[i] == '{' ? 1 : rtf[i] == '}' ? -1 : 0;
        // Only the final closing brace may bring the depth to zero.
        ASSERT_TRUE(depth > 0 || i == rtf.size() - 1);
    }
    // The plain-text copy keeps the original characters unescaped.
    EXPECT_EQ(fApp.PasteBuffer.PlainText, attack);

    // A backslash inside a field would start a field switch; it is shown as a full-width one.
    fApp.ResetPasteBuffer();
    fApp.AddToPasteBuffer(TFieldContent{true,
                                        true,
                                        false,
                                        u"中"_s,
                                        u"\\s\\up 99(x)"_s,
                                        {},
                                        Font(u"S"_s, 20),
                                        Font(u"R"_s, 10),
                                        Font(u"D"_s, 8),
                                        0,
                                        false,
                                        false,
                                        {},
                                        {},
                                        {}});
    // The reading's backslashes must not reach the result as field switches.
    EXPECT_FALSE(fApp.PasteBuffer.RTFText.contains("\\\\s\\\\up 99"));
}

TEST_F(PasteBuffer, HeaderCodesOnlyWhenAsked)
{
    // Only with the last argument true does {PageNum} become a PAGE field; otherwise its braces
    // are escaped as text.
    EXPECT_EQ(fApp.TextToRTF(u"p{PageNum}"_s, Font(u"A"_s, 10), {}, true),
              "{\\f0\\fs20\\cf0 p{\\field{\\*\\fldinst PAGE }{\\fldrslt 1}}}");
    EXPECT_EQ(fApp.TextToRTF(u"{PageNum}"_s, Font(u"A"_s, 10), {}, false), "{\\f0\\fs20\\cf0 \\{PageNum\\}}");
}

TEST_F(PasteBuffer, StackedFieldRaisesEachLineAboveTheOnesBelow)
{
    fApp.AddToPasteBuffer(TFieldContent{true,
                                        true,
                                        true,
                                        u"中"_s,
                                        u"zhong1"_s,
                                        u"middle (centre), inside"_s,
                                        Font(u"C"_s, 20),
                                        Font(u"R"_s, 10),
                                        Font(u"D"_s, 8),
                                        0,
                                        false,
                                        false,
                                        {},
                                        {},
                                        {}});
    // Sizes of 20, 10 and 8 points become \fs40, \fs20 and \fs16. In the definition, parentheses
    // become brackets and the comma, the list separator, becomes a semicolon. The plain text holds
    // only the characters.
    EXPECT_EQ(
        fApp.PasteBuffer.RTFText,
        "{\\field{\\*\\fldinst EQ \\\\o({\\f0\\fs40\\cf0 \\u20013?},\\\\s\\\\up 19{\\f1\\fs20\\cf0 (zhong1)},"
        "\\\\s\\\\up 28{\\f2\\fs16\\cf0 (middle [centre]; inside)})}{\\fldrslt }}");
    EXPECT_EQ(fApp.PasteBuffer.PlainText, u"中"_s);

    // Definition at its own offset below the baseline.
    fApp.ResetPasteBuffer();
    TQVFont def = Font(u"D"_s, 8);
    def.VerticalOffset = -2;
    fApp.AddToPasteBuffer(TFieldContent{
        true, false, true, u"中"_s, {}, u"mid"_s, Font(u"C"_s, 20), {}, def, 3, false, false, {}, {}, {}});
    // A vertical offset of −2 points is written as \dn4, in half-points.
    EXPECT_EQ(fApp.PasteBuffer.RTFText,
              "{\\field{\\*\\fldinst EQ \\\\o({\\f0\\fs40\\cf0 \\u20013?},\\\\s\\\\up "
              "-10{\\f1\\fs16\\dn4\\cf0 (mid)})}{\\fldrslt }}");
}

TEST_F(PasteBuffer, RubyOnlyWithoutDefinitionAndSemicolonSeparator)
{
    // With a semicolon as list separator, semicolons in the definition turn into commas, the
    // reverse of the comma case.
    SetListSeparator(u';');
    TWordInfo word;
    word.Items[0].Text = u"中"_s;
    word.Items[2].Text = u"zhōng"_s;
    word.Items[4].Text = u"a; b, c"_s;
    TConvertDetails target;
    target.CharSet = 1;
    target.RomScheme = 1;
    fApp.AddToPasteBuffer(word, target, Font(u"C"_s, 12), Font(u"R"_s, 6), Font(u"D"_s, 6), 1);
    // Without a definition language, the word becomes a ruby field (\o\ac) with the 6-point
    // reading at hps12.
    EXPECT_EQ(fApp.PasteBuffer.RTFText, "{\\field{\\*\\fldinst EQ \\\\* jc0 \\\\* \"Font:R\" \\\\* hps12 "
                                        "\\\\o\\\\ac(\\\\s\\\\up 11{\\f0\\fs12\\cf0 (zh\\u333?ng)};"
                                        "{\\f1\\fs24\\cf0 \\u20013?})}{\\fldrslt }}");
    fApp.ResetPasteBuffer();
    target.Def1LangID = 1;
    fApp.AddToPasteBuffer(word, target, Font(u"C"_s, 12), Font(u"R"_s, 6), Font(u"D"_s, 6), 1);
    EXPECT_TRUE(fApp.PasteBuffer.RTFText.startsWith("{\\field{\\*\\fldinst EQ \\\\o("));
    // Once a definition language is set, the field is a stack (\o) and carries the cleaned
    // definition.
    EXPECT_TRUE(fApp.PasteBuffer.RTFText.contains("(a, b, c)"));
}

TEST_F(PasteBuffer, DocumentHasColourTableOrStyleSheet)
{
    fApp.AddToPasteBuffer(u"x"_s, Font(u"A"_s, 10, 0x332211), false, {});
    QByteArray rtf = fApp.RTFPasteString();
    // The colour's low byte is red: 0x332211 gives red 17, green 34 and blue 51, referenced as
    // \cf1.
    EXPECT_EQ(rtf, "{\\rtf1{\\fonttbl{\\f0 A;}}{\\colortbl;\\red17\\green34\\blue51;}{\\f0\\fs20\\cf1 x}}");
    Options().SetInsertToneColors(true);
    // With tone colours inserted, a style sheet replaces the colour table.
    rtf = fApp.RTFPasteString();
    EXPECT_TRUE(rtf.contains("{\\stylesheet{\\s1\\cf3 Normal;}"));
    EXPECT_TRUE(rtf.contains("{\\*\\cs14 Def;}}"));
    EXPECT_FALSE(rtf.contains("colortbl"));
}

TEST_F(PasteBuffer, TablesFallBackWhenFull)
{
    // Fonts are numbered from 0 and colours from 1, since colour 0 stays automatic.
    for (int i = 0; i < kPasteBufferTableLimit; ++i) {
        EXPECT_EQ(fApp.FontIndex(QString::number(i)), i);
        EXPECT_EQ(fApp.ColorIndex(TColor(i)), i + 1);
    }
    // Past the limit, new entries fall back to index 0.
    EXPECT_EQ(fApp.FontIndex(u"one more"_s), 0);
    EXPECT_EQ(fApp.ColorIndex(0x123456), 0);
    EXPECT_EQ(fApp.ColorIndex(kColorAutomatic), 0);
}

TEST_F(PasteBuffer, ToneStyleWrappers)
{
    const TQVToneProfile tones{3, 0, 4};
    EXPECT_EQ(WrapChineseToneStyles(u"你们好"_s, tones),
              "{\\cs11 \\u20320?}{\\cs8 \\u20204?}{\\cs12 \\u22909?}");
    EXPECT_EQ(WrapRomToneStyles(u"ni3-men5 hao3"_s, tones),
              "{\\cs5 ni3}{\\cs2 -}{\\cs2 men5}{\\cs2  }{\\cs6 hao3}");
    EXPECT_TRUE(WrapRomToneStyles(QString(), tones).isEmpty());
    // Tone digits in the wrapped text are marked, the style numbers are not.
    EXPECT_EQ(MarkToneDigits("{\\cs2 -}{\\cs5 ni3}", "{\\cf1 ", " -"), "{\\cs2 -}{\\cs5 ni3}");
    // Digits in control words such as \cs2 stay unmarked, while the 4 after an escaped backslash
    // is text and is marked.
    EXPECT_EQ(MarkToneDigits("\\cs2 ni3 x\\\\4-", "{\\cf1 ", " -"), "\\cs2 ni{\\cf1 3} x\\\\{\\cf1 4}-");
}

TEST_F(PasteBuffer, InsertOperationsDeliverThroughTheBuffer)
{
    TMemoryClipboard clipboard;
    // Installs the memory clipboard for the duration of this test.
    TScopedService<TClipboardService> scoped(clipboard, &InstalledClipboard, &SetClipboard);
    EXPECT_TRUE(fApp.PutRTFInClipboard("{\\rtf1 x}", u"x"_s));
    EXPECT_EQ(clipboard.Rtf(), "{\\rtf1 x}");
    EXPECT_EQ(clipboard.Text(), u"x"_s);
    // With empty RTF the call returns false, yet it still puts the plain text and leaves no RTF on
    // the clipboard.
    EXPECT_FALSE(fApp.PutRTFInClipboard({}, u"plain"_s));
    EXPECT_EQ(clipboard.Text(), u"plain"_s);
    EXPECT_TRUE(clipboard.Rtf().isEmpty());

    fApp.InsertField(true, true, false, u"中"_s, u"zhong1"_s, {}, Font(u"C"_s, 12), Font(u"R"_s, 6),
                     Font(u"D"_s, 6), 0, {}, true);
    EXPECT_TRUE(fApp.PasteBuffer.RTFText.isEmpty()); // the base target flushes into nowhere
}

TEST_F(PasteBuffer, CleaningAndTruncatingDefinitions)
{
    // Double parentheses collapse to one bracket pair, braces also become brackets, and commas
    // become semicolons.
    EXPECT_EQ(CleanDefinitionForField(u"a ((b)), {c}, d"_s), u"a [b]; [c]; d"_s);
    SetListSeparator(u';');
    EXPECT_EQ(CleanDefinitionForField(u"a; b, c"_s), u"a, b, c"_s);

    TFixedAdvance measuring;
    SetConversionTextMeasuring(&measuring);
    Options().SetConvertTruncateRatio(100);
    Options().SetConvertTruncateThreshold(50);
    const TQVFont font = Font(u"D"_s, 8);
    // At 10 pixels a character, texts of 5, 10 and 12 characters measure 50, 100 and 120. Only the
    // 12-character text is cut, to five characters and two dots.
    EXPECT_EQ(TruncateDefinition(u"abcde"_s, font, 0), u"abcde"_s);           // five characters stay
    EXPECT_EQ(TruncateDefinition(u"abcdefghij"_s, font, 0), u"abcdefghij"_s); // near the limit: whole
    EXPECT_EQ(TruncateDefinition(u"abcdefghijkl"_s, font, 0), u"abcde.."_s);
    EXPECT_EQ(TruncateDefinition(u"bank; [row of things] of shelves"_s, font, 120), u"bank; [row..]"_s);
    EXPECT_EQ(TruncateDefinition(u"one two three four five six"_s, font, 100), u"one two.."_s);
}

} // namespace
} // namespace qv
