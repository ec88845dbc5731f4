/*
 * Checks the pure helpers behind the look-up display: the HTML for one result row, tone fix-ups on
 * readings, row heights, icon and window sizes, tiling of the work area, the menu commands that
 * edit the options, the tracking of stale lists, the move of an old settings file and the one-time
 * target question. Each test builds its inputs by hand and compares exact strings, numbers or
 * rectangles. Tests that touch options use a fixture that points the options folders at a
 * temporary directory and resets the shared Options() object before and after.
 */
#include "core/settings/options.h"
#include "core/shell/display_commands.h"
#include "core/shell/result_row_html.h"
#include "core/shell/results_geometry.h"
#include "core/shell/startup_steps.h"
#include "fakes/scripted_prompts.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qv {
namespace {

// Builds a font with only name, size and colour set; the colour defaults to kColorAutomatic, so
// most pieces carry no explicit colour.
TQVFont Font(const QString& name, float size, TColor color = kColorAutomatic)
{
    TQVFont font;
    font.Name = name;
    font.Size = size;
    font.ForeColor = color;
    return font;
}

// Each piece of a row gets its own family and size, so an expected span can be matched by its
// font-family and font-size. Only the romanization font has a colour, 0x0000FF, which the tests
// expect written as #ff0000, so red sits in the low byte.
TResultRowStyle Style()
{
    TResultRowStyle style;
    style.ChinFont = Font(u"Noto Sans CJK SC"_s, 14);
    style.OtherChinFont = Font(u"Noto Sans CJK TC"_s, 12);
    style.RomFont = Font(u"Liberation Sans"_s, 11, 0x0000FF);
    style.Def1Font = Font(u"Liberation Serif"_s, 10);
    style.Def2Font = Font(u"Liberation Serif"_s, 9);
    return style;
}

TEST(ResultRowHtml, PiecesInTheirFontsAndEscaped)
{
    TResultRowTexts texts;
    texts.Chars = u"银行"_s;
    texts.OtherChars = u"銀行"_s;
    texts.Romanization = u"yín\u001Fháng"_s;
    texts.MainDefs = u"bank/<b>banking</b> & co"_s;
    TResultRowStyle style = Style();
    style.Speaker = true;
    // The icon size is written into the image name as PLAY_SOUND_24, and the link is speakMand
    // because the Cantonese scheme is off.
    style.SpeakerIconSize = 24;
    const QString html = ResultRowHtml(texts, style);
    EXPECT_TRUE(html.contains(u"font-family:'Noto Sans CJK SC';font-size:14pt;\">银行</span>"_s))
        << html.toStdString();
    EXPECT_TRUE(html.contains(u"[銀行]"_s));
    EXPECT_TRUE(html.contains(u"<a href=\"speakMand\"><img src=\"PLAY_SOUND_24\" align=\"bottom\"></a>"_s));
    EXPECT_TRUE(html.contains(u"color:#ff0000;\">yínháng</span>"_s)) << html.toStdString();
    EXPECT_TRUE(html.contains(u"bank/&lt;b&gt;banking&lt;/b&gt; &amp; co"_s));
    EXPECT_FALSE(html.contains(u"<br>"_s));
    EXPECT_FALSE(html.contains(u"NOT FOUND"_s));
    EXPECT_FALSE(html.contains(QChar(0x1F)));

    // Two lines, Cantonese speaker, a word the dictionary lacks, a second language.
    style.TwoLines = true;
    style.CantoneseScheme = true;
    texts.OtherChars.clear();
    texts.MainDefs = u"<a href=\"1\">bank</a>"_s;
    // With MainDefsAreHtml set the link markup passes through unescaped, while the sub-language
    // definitions are still escaped.
    texts.MainDefsAreHtml = true;
    texts.NotFound = true;
    texts.SubLanguageName = u"Deutsch"_s;
    texts.SubDefs = u"Bank <Geld>"_s;
    const QString two = ResultRowHtml(texts, style);
    EXPECT_TRUE(two.contains(u"<br>"_s));
    EXPECT_TRUE(two.contains(u"speakCant"_s));
    EXPECT_TRUE(two.contains(u"<a href=\"1\">bank</a>"_s));
    EXPECT_TRUE(two.contains(u"color:#808080;\"> [NOT FOUND IN DICTIONARY]"_s)) << two.toStdString();
    EXPECT_TRUE(two.contains(u" //Deutsch: Bank &lt;Geld&gt;"_s));
    // With OtherChars cleared no bracketed traditional form appears.
    EXPECT_FALSE(two.contains(u"["_s + u"銀行"_s));
}

TEST(ResultRowHtml, ReadingsInToneColoursAndBothLanguages)
{
    TResultRowTexts texts;
    texts.Chars = u"银行"_s;
    texts.Romanization = u"yín\u001Fháng"_s;
    texts.RomanizationTones = u"22202222"_s;
    texts.OtherRomanization = u"ngan4-hong4"_s;
    texts.OtherRomanizationTones = u"44444044444"_s;
    TResultRowStyle style = Style();
    style.ToneColors = true;
    style.MandToneColors = DefaultToneColors();
    style.CantToneColors = DefaultToneColors();
    // Changing only Cantonese tone 4 shows that each reading uses its own table: ngan4 must come
    // out #00ff00.
    style.CantToneColors[4] = 0x00FF00;
    const QString html = ResultRowHtml(texts, style);
    const QString tone2 = ColorToHtml(style.MandToneColors[2]);
    EXPECT_TRUE(html.contains(u"color:"_s + tone2 + u";\">yín</span>"_s)) << html.toStdString();
    EXPECT_TRUE(html.contains(u"color:"_s + tone2 + u";\">háng</span>"_s));
    EXPECT_TRUE(html.contains(u" / </span>"_s));
    EXPECT_TRUE(html.contains(u"color:#00ff00;\">ngan4</span>"_s)) << html.toStdString();
    // Without the switch, or with tones that do not line up, the reading is one run in its font.
    texts.RomanizationTones = u"22"_s;
    EXPECT_TRUE(ResultRowHtml(texts, style).contains(u"color:#ff0000;\">yínháng</span>"_s));
    style.ToneColors = false;
    EXPECT_TRUE(ResultRowHtml(texts, style).contains(u"color:#ff0000;\">ngan4-hong4</span>"_s));
}

TEST(ResultRowHtml, FontNamesCannotBreakOutOfTheirAttribute)
{
    TResultRowTexts texts;
    texts.Chars = u"好"_s;
    TResultRowStyle style = Style();
    style.ChinFont.Name = u"Evil'\"><script>"_s;
    const QString html = ResultRowHtml(texts, style);
    // Quote and angle-bracket characters are dropped from the family name, leaving Evilscript
    // inside the single quotes.
    EXPECT_TRUE(html.contains(u"font-family:'Evilscript';"_s)) << html.toStdString();
}

TEST(ResultRowHtml, FinalToneOverride)
{
    // The last two arguments are a scheme and a tone: with scheme 2 the trailing digit changes
    // (yi1 to yi2), with scheme 1 the mark on the last syllable changes (ī to ì, ù to ú). Tone 255
    // leaves the reading alone, as does scheme 21, and 银行 comes back as is since háng already
    // carries tone 2.
    EXPECT_EQ(ApplyFinalToneOverride(u"tong3yi1"_s, u"统一"_s, 2, 2), u"tong3yi2"_s);
    EXPECT_EQ(ApplyFinalToneOverride(u"tǒngyī"_s, u"统一"_s, 1, 4), u"tǒngyì"_s);
    EXPECT_EQ(ApplyFinalToneOverride(u"hǎobù"_s, u"好不"_s, 1, 2), u"hǎobú"_s);
    EXPECT_EQ(ApplyFinalToneOverride(u"tong3yi1"_s, u"统一"_s, 2, 255), u"tong3yi1"_s);
    EXPECT_EQ(ApplyFinalToneOverride(u"yàt"_s, u"统一"_s, 21, 2), u"yàt"_s);
    EXPECT_EQ(ApplyFinalToneOverride(u"yínháng"_s, u"银行"_s, 1, 2), u"yínháng"_s);
    EXPECT_EQ(WithoutControlChars(u"a\u0001b\u001Fc"_s), u"abc"_s);
}

TEST(ResultsLayout, LayoutHeightsAndIcon)
{
    // A non-zero first argument is returned as the layout; zero picks by the second value, where
    // 400 and above gives one line and 399 gives two.
    EXPECT_EQ(ChooseResultsLayout(1, 100), 1);
    EXPECT_EQ(ChooseResultsLayout(2, 900), 2);
    EXPECT_EQ(ChooseResultsLayout(0, 400), 1);
    EXPECT_EQ(ChooseResultsLayout(0, 399), 2);
    const TResultLineHeights heights{20, 16, 15, 18};
    EXPECT_EQ(ResultRowHeight(heights, 1, 96), 20);
    EXPECT_EQ(ResultRowHeight(heights, 2, 96), 38);
    EXPECT_EQ(ResultRowHeight(heights, 2, 144), 57);
    // Every expected size is 16, 24, 32 or 48, and 37.44 maps to 48 rather than the nearer 32, so
    // the choice is not plain rounding to the nearest size.
    EXPECT_EQ(SpeakerIconSize(14, 96), 16);  // 16.38
    EXPECT_EQ(SpeakerIconSize(18, 96), 24);  // 21.06
    EXPECT_EQ(SpeakerIconSize(14, 144), 24); // 24.57
    EXPECT_EQ(SpeakerIconSize(24, 96), 32);  // 28.08
    EXPECT_EQ(SpeakerIconSize(32, 96), 48);  // 37.44
    EXPECT_EQ(DefaultWindowSize(false, 96).Size, QSize(676, 369));
    EXPECT_EQ(DefaultWindowSize(false, 144).BottomSplit, 255);
    EXPECT_EQ(DefaultWindowSize(true, 192).Size, QSize(820, 500));
}

TEST(ResultsLayout, TilingSplitsTheWorkArea)
{
    const QRect area(0, 30, 1280, 770);
    const QMargins frame(7, 0, 7, 7);
    // With 0 the 770-pixel-high area splits into two halves of 385, the lower starting at 30 + 385
    // = 415, and both rectangles grow by the frame margins.
    const auto [top, below] = TileRects(area, 0, frame);
    EXPECT_EQ(top, QRect(0, 30, 1280, 385) + frame);
    EXPECT_EQ(below, QRect(0, 415, 1280, 385) + frame);
    // With 3 the first rectangle is the right half, 640 wide from x = 640; with 2 the first is the
    // lower half; 4 yields a null first rectangle.
    const auto [right, left] = TileRects(area, 3, QMargins());
    EXPECT_EQ(left, QRect(0, 30, 640, 770));
    EXPECT_EQ(right, QRect(640, 30, 640, 770));
    EXPECT_EQ(TileRects(area, 2, QMargins()).first, QRect(0, 415, 1280, 385));
    EXPECT_TRUE(TileRects(area, 4, QMargins()).first.isNull());
}

class DisplayCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fDir.isValid());
        SetOptionsFolders({fDir.path(), fDir.path(), fDir.path()});
        ResetOptions();
    }
    // Resets again so option changes made by one test do not carry into the next through the
    // shared object.
    void TearDown() override { ResetOptions(); }
    QTemporaryDir fDir;
};

TEST_F(DisplayCommands, CharacterSetsAndSchemes)
{
    TQVOptions& options = Options();
    options.SetRomScheme(1);
    options.SetCharacterSet(1);
    EXPECT_TRUE(SimplifiedChecked(options));
    EXPECT_FALSE(TraditionalChecked(options));
    ChooseTraditional(options); // simplified with the traditional forms beside it
    EXPECT_EQ(options.CharacterSet(), 1);
    EXPECT_TRUE(options.DisplaySimpAndTrad());
    EXPECT_TRUE(TraditionalChecked(options));
    ChooseTraditional(options); // unchecks the traditional forms again
    EXPECT_FALSE(options.DisplaySimpAndTrad());
    ChooseSimplified(options); // checked: traditional alone
    EXPECT_EQ(options.CharacterSet(), 2);
    // A second call goes back to set 1 and turns on the side-by-side traditional forms.
    ChooseSimplified(options);
    EXPECT_EQ(options.CharacterSet(), 1);
    EXPECT_TRUE(options.DisplaySimpAndTrad());

    // Cantonese sets scheme 21, records it as the last Cantonese scheme, drops the side-by-side
    // forms and disables Simplified; Traditional then gives set 2, and Mandarin restores set 1
    // with scheme 1.
    ChooseCantonese(options);
    EXPECT_EQ(options.RomScheme(), 21);
    EXPECT_EQ(options.LastCantRomScheme(), 21);
    EXPECT_FALSE(options.DisplaySimpAndTrad());
    EXPECT_FALSE(SimplifiedEnabled(options));
    ChooseTraditional(options);
    EXPECT_EQ(options.CharacterSet(), 2);
    ChooseMandarin(options);
    EXPECT_EQ(options.CharacterSet(), 1);
    EXPECT_EQ(options.RomScheme(), 1);
    ToggleTraditional(options, true);
    EXPECT_EQ(options.CharacterSet(), 2);
}

TEST_F(DisplayCommands, DefinitionLanguageMovesToTheFront)
{
    TQVOptions& options = Options();
    options.SetDisplayLanguageCount(2);
    options.SetDefsSubLanguage(2);
    QStringList languages{u"English=1"_s, u"Deutsch=2"_s, u"Français=3"_s};
    EXPECT_FALSE(ChooseDefinitionLanguage(options, languages, 1));
    EXPECT_FALSE(ChooseDefinitionLanguage(options, languages, 4));
    EXPECT_TRUE(ChooseDefinitionLanguage(options, languages, 3));
    // The chosen entry and the first entry trade places while Deutsch stays in the middle, so this
    // is a swap, not a move with the rest shifting down; the sub-language is cleared and the
    // display count drops to one.
    EXPECT_EQ(languages, (QStringList{u"Français=3"_s, u"Deutsch=2"_s, u"English=1"_s}));
    EXPECT_EQ(options.DefsMainLanguage(), 3);
    EXPECT_EQ(options.DefsSubLanguage(), 0);
    EXPECT_EQ(options.DisplayLanguageCount(), 1);
    EXPECT_EQ(LanguageName(languages, 2), u"Deutsch"_s);
    EXPECT_EQ(LanguageName(languages, 9), QString());
}

TEST(DisplayState, StaleListsAfterAChange)
{
    TListBuildState state;
    TDisplayChange change = UpdateListBuildState(state, 1, 1, 1);
    EXPECT_TRUE(change.RomList && change.CharList && change.DefList);
    EXPECT_FALSE(change.InvalidateCantoneseIndex);
    change = UpdateListBuildState(state, 1, 2, 1);
    EXPECT_TRUE(change.RomList);
    EXPECT_FALSE(change.CharList || change.DefList);
    // Moving to 21 asks to drop the Cantonese index, 22 keeps it, and 26 drops it again.
    change = UpdateListBuildState(state, 1, 21, 1);
    EXPECT_TRUE(change.InvalidateCantoneseIndex); // entering Cantonese
    change = UpdateListBuildState(state, 1, 22, 1);
    EXPECT_FALSE(change.InvalidateCantoneseIndex); // between the Yale schemes
    change = UpdateListBuildState(state, 1, 26, 1);
    EXPECT_TRUE(change.InvalidateCantoneseIndex);
    // Changing the first and third values marks the character and definition lists, but not
    // romanization, whose value stayed 26.
    change = UpdateListBuildState(state, 2, 26, 3);
    EXPECT_TRUE(change.CharList && change.DefList);
    EXPECT_FALSE(change.RomList);
}

TEST_F(DisplayCommands, OldSettingsFileMovesToThePerUserFolder)
{
    QTemporaryDir program;
    QTemporaryDir user;
    QFile old(program.filePath(u"Quorvel.ini"_s));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("[Settings]\r\n");
    old.close();
    // Arguments are the per-user folder, then the program folder; when both name the same folder
    // nothing moves.
    EXPECT_FALSE(MoveOldSettingsFile(program.path(), program.path()));
    EXPECT_TRUE(MoveOldSettingsFile(user.path(), program.path()));
    EXPECT_TRUE(QFile::exists(user.filePath(u"Quorvel.ini"_s)));
    EXPECT_FALSE(QFile::exists(program.filePath(u"Quorvel.ini"_s)));
    // A settings file in the per-user folder is never replaced.
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();
    EXPECT_FALSE(MoveOldSettingsFile(user.path(), program.path()));
    EXPECT_TRUE(QFile::exists(program.filePath(u"Quorvel.ini"_s)));
}

TEST_F(DisplayCommands, TargetQuestionIsAskedUntilAnswered)
{
    test::TScopedPrompts prompts;
    TQVOptions& options = Options();
    ASSERT_FALSE(options.TargetAppPrompted());
    EXPECT_FALSE(AskTargetQuestion(options, 1)); // nothing to choose from
    prompts.Prompts.Expect(TPromptButton::Cancel);
    // Cancel still counts as asking and returns true, but leaves the question unanswered, so it is
    // asked again next time.
    EXPECT_TRUE(AskTargetQuestion(options, 2));
    EXPECT_FALSE(options.TargetAppPrompted());
    ASSERT_EQ(prompts.Prompts.Asked.size(), 1u);
    EXPECT_EQ(prompts.Prompts.Asked[0].Caption, u"Use Microsoft Word?"_s);
    prompts.Prompts.Expect(TPromptButton::No);
    // Answering No marks the question answered and sets target ID 3; after that the call returns
    // false without asking.
    EXPECT_TRUE(AskTargetQuestion(options, 2));
    EXPECT_TRUE(options.TargetAppPrompted());
    EXPECT_EQ(options.TargetAppID(), 3);
    EXPECT_FALSE(AskTargetQuestion(options, 2));
}

} // namespace
} // namespace qv
