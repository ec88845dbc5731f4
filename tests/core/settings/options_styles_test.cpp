/*
 * Tests for saved styles in TQVOptions. Each style is an INI section named Style plus a
 * three-digit number, holding a name, a character set, a romanization scheme and nine font lines,
 * and Current Style holds the values in force. StyleSection builds such a section, and the fixture
 * writes it as the settings file and loads options over it. The tests check how styles are
 * renumbered, matched by name without case, applied, written, renamed and deleted.
 */
#include "options_fixture.h"

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// A complete saved style section.
QByteArray StyleSection(int id, const char* name, int charSet = 1, int scheme = 1,
                        const char* chinese = "SimSun")
{
    // The number is padded to three digits, so 7 gives [Style 007].
    return QByteArray("[Style ") + QByteArray::number(id).rightJustified(3, '0') + "]\nStyleName=" + name +
           "\nCharacterSet=" + QByteArray::number(charSet) +
           "\nRomanizationScheme=" + QByteArray::number(scheme) + "\nChineseFontNormal=\"" + chinese +
           "\", 16, Normal, Black\n"
           "ChineseFontBold=\"SimHei\", 16, Normal, Black\nChineseFontItalic=\"KaiTi\", 16, Normal, Black\n"
           "RomFontNormal=\"Arial\", 9, Normal, Red, Red, False, False, 0, False\n"
           "RomFontBold=\"Arial\", 9, Bold, Red, Red, False, False, 0, False\n"
           "RomFontItalic=\"Arial\", 9, Italic, Red, Red, False, False, 0, False\n"
           "Def1FontNormal=\"Arial\", 7, Normal, Blue\nDef1FontBold=\"Arial\", 7, Bold, Blue\n"
           "Def1FontItalic=\"Arial\", 7, Italic, Blue\n";
}

} // namespace

TEST_F(OptionsTest, TidyingNumbersStylesWithoutGapsOrDuplicates)
{
    // Sections 1, 3, 4, 7 and 9 are written, where 4 and 9 repeat earlier names in another case.
    WriteFile(IniPath(), StyleSection(1, "First") + StyleSection(3, "Second") + StyleSection(4, "FIRST") +
                             StyleSection(7, "Third") + StyleSection(9, "second"));
    auto options = Load();
    // Loading keeps the first of each name and renumbers the survivors 1, 2, 3 in file order, and
    // the duplicates' sections are removed.
    EXPECT_EQ(options->GetStylesCount(), 3);
    EXPECT_EQ(options->GetStyleName(1), u"First"_s);
    EXPECT_EQ(options->GetStyleName(2), u"Second"_s);
    EXPECT_EQ(options->GetStyleName(3), u"Third"_s);
    EXPECT_FALSE(options->OptionsFile().SectionExists(u"Style 004"));
    EXPECT_FALSE(options->OptionsFile().SectionExists(u"Style 009"));
    // GetStyleID matches without case and returns -1 for an unknown name.
    EXPECT_EQ(options->GetStyleID(u"third"_s), 3);
    EXPECT_EQ(options->GetStyleID(u"Fourth"_s), -1);
}

TEST_F(OptionsTest, CurrentStyleNamesASavedStyleOrCarriesItsOwnValues)
{
    // Current Style names a style that does not exist and carries its own set and scheme. mid cuts
    // the header and first three value lines from a built section, so only its font lines follow.
    WriteFile(IniPath(), "[Current Style]\nStyleName=Gone\nCharacterSet=2\nRomanizationScheme=22\n" +
                             StyleSection(1, "X").mid(QByteArray("[Style 001]\nStyleName=X\nCharacterSet=1\n"
                                                                 "RomanizationScheme=1\n")
                                                          .size()) +
                             StyleSection(1, "Saved", 1, 26, "NSimSun"));
    {
        auto options = Load();
        // The unknown name is cleared both in memory and in the file, while the section's own set,
        // scheme and fonts stay in force.
        EXPECT_TRUE(options->CurrentStyleName().isEmpty());
        EXPECT_EQ(options->CharacterSet(), 2);
        EXPECT_EQ(options->RomScheme(), 22);
        EXPECT_EQ(options->ChinFonts()[0].Name, u"SimSun"_s);
        // Scheme 22 under set 2 is also recorded as LastCantRomScheme.
        EXPECT_EQ(options->LastCantRomScheme(), 22);
        EXPECT_TRUE(options->OptionsFile().ReadString(u"Current Style", u"StyleName", u"x"_s).isEmpty());

        // SetCurrentStyle matches without case, keeps the spelling it was given, and copies the
        // style's scheme and fonts into the values in force.
        ASSERT_TRUE(options->SetCurrentStyle(u"saved"_s));
        EXPECT_EQ(options->CurrentStyleName(), u"saved"_s);
        EXPECT_EQ(options->RomScheme(), 26);
        EXPECT_EQ(options->ChinFonts()[0].Name, u"NSimSun"_s);
        // Only with startup complete does leaving this block write the file that the second Load
        // reads.
        options->SetStartupComplete(true);
    }
    auto options = Load();
    EXPECT_EQ(options->CurrentStyleName(), u"saved"_s);
    EXPECT_EQ(options->CharacterSet(), 1);
    EXPECT_EQ(options->RomScheme(), 26);
    EXPECT_EQ(options->ChinFonts()[0].Name, u"NSimSun"_s);
}

TEST_F(OptionsTest, AStyleThatDoesNotReadFallsBackToTheDefaultFonts)
{
    // The three styles differ in one respect each: scheme 4 under set 2, a font size that is not a
    // number, and character set 3.
    QByteArray badScheme = StyleSection(1, "BadScheme", 2, 4);
    QByteArray badFont = StyleSection(2, "BadFont", 2, 21);
    badFont.replace("Def1FontItalic=\"Arial\", 7,", "Def1FontItalic=\"Arial\", x,");
    WriteFile(IniPath(), badScheme + badFont + StyleSection(3, "BadSet", 3, 1));
    auto options = Load();
    const TDefaultFonts& defaults = DefaultFonts(true);
    const struct {
        const char16_t* Name;
        int fCharSet;
        int Scheme;
    } cases[] = {{u"BadScheme", 2, 1}, {u"BadFont", 2, 21}, {u"BadSet", 1, 1}, {u"Missing", 1, 1}};
    for (const auto& c : cases) {
        int charSet = 0;
        int scheme = 0;
        TQVFontArray def1;
        TQVFontArray rom;
        TQVFontArray chin;
        // ApplyStyle returns false but still fills every output, so callers always receive usable
        // values.
        EXPECT_FALSE(options->ApplyStyle(QString::fromUtf16(c.Name), charSet, def1, rom, chin, scheme));
        EXPECT_EQ(charSet, c.fCharSet);
        EXPECT_EQ(scheme, c.Scheme);
        EXPECT_EQ(chin, defaults.ChinFonts);
        EXPECT_EQ(def1, defaults.Def1Fonts);
        EXPECT_EQ(rom, defaults.RomFonts);
    }
    // A failed SetCurrentStyle leaves the style in force alone.
    options->ChinFonts()[0].Name = u"Custom"_s;
    // The fonts in force are untouched, and no current style name is set.
    EXPECT_FALSE(options->SetCurrentStyle(u"BadFont"_s));
    EXPECT_EQ(options->ChinFonts()[0].Name, u"Custom"_s);
    EXPECT_TRUE(options->CurrentStyleName().isEmpty());
}

TEST_F(OptionsTest, WritingStylesInTheirForms)
{
    auto options = Load();
    TQVFontArray chin = options->ChinFonts();
    // With the offset unset, the Chinese and Def1 normal lines are written in the short four-field
    // form. The Rom line still writes all nine fields, with the unset value as the minimum int.
    // The Chinese bold line, whose offset is left alone, is written in the long form with 0.
    chin[0].VerticalOffset = kVerticalOffsetUnset;
    TQVFontArray def1 = options->Def1Fonts();
    def1[0].VerticalOffset = kVerticalOffsetUnset;
    TQVFontArray rom = options->RomFonts();
    rom[0].VerticalOffset = kVerticalOffsetUnset;
    ASSERT_TRUE(options->WriteStyle(u"One"_s, 2, def1, rom, chin, 23));
    const TQVIniFile& ini = options->OptionsFile();
    EXPECT_EQ(ini.ReadString(u"Style 001", u"StyleName", {}), u"One"_s);
    EXPECT_EQ(ini.ReadString(u"Style 001", u"ChineseFontNormal", {}),
              uR"("SimSun", 14, Normal, Automatic)"_s);
    EXPECT_EQ(ini.ReadString(u"Style 001", u"Def1FontNormal", {}),
              uR"("Times New Roman", 8, Normal, Blue)"_s);
    EXPECT_EQ(ini.ReadString(u"Style 001", u"RomFontNormal", {}),
              uR"("Arial", 10, Normal, Red, Red, False, False, -2147483648, False)"_s);
    EXPECT_EQ(ini.ReadString(u"Style 001", u"ChineseFontBold", {}),
              uR"("SimHei", 14, Normal, Automatic, Automatic, False, False, 0, False)"_s);

    // A name that differs only in case overwrites Style 001, including the spelling of its name.
    ASSERT_TRUE(options->WriteStyle(u"ONE"_s, 1, def1, rom, chin, 1)); // same style, ignoring case
    EXPECT_EQ(options->GetStylesCount(), 1);
    EXPECT_EQ(ini.ReadString(u"Style 001", u"StyleName", {}), u"ONE"_s);
    // An empty name writes to Current Style, leaving no style name there.
    ASSERT_TRUE(options->WriteStyle(QString(), 2, def1, rom, chin, 27));
    EXPECT_EQ(ini.ReadInteger(u"Current Style", u"RomanizationScheme", 0), 27);
    EXPECT_FALSE(ini.ValueExists(u"Current Style", u"StyleName") &&
                 !ini.ReadString(u"Current Style", u"StyleName", {}).isEmpty());

    // Styles are filled up to kMaxStyles. The next write is refused, and no further section is
    // made.
    for (int i = 2; i <= TQVOptions::kMaxStyles; ++i) {
        ASSERT_TRUE(options->WriteStyle(u"Style number %1"_s.arg(i), 1, def1, rom, chin, 1));
    }
    EXPECT_FALSE(options->WriteStyle(u"One too many"_s, 1, def1, rom, chin, 1));
    EXPECT_EQ(options->GetStylesCount(), TQVOptions::kMaxStyles);
    EXPECT_FALSE(ini.SectionExists(u"Style 100"));
}

TEST_F(OptionsTest, RenamingAndDeletingStyles)
{
    WriteFile(IniPath(), StyleSection(1, "A") + StyleSection(2, "B") + StyleSection(3, "C"));
    auto options = Load();
    // C is made current so the later rename onto C can be checked against it.
    ASSERT_TRUE(options->SetCurrentStyle(u"C"_s));

    EXPECT_TRUE(options->RenameStyle(u"a"_s, u"A2"_s));
    EXPECT_EQ(options->GetStyleName(1), u"A2"_s);
    EXPECT_TRUE(options->RenameStyle(u"A2"_s, u"a2"_s)); // only the case changes: nothing is lost
    EXPECT_EQ(options->GetStylesCount(), 3);
    EXPECT_EQ(options->GetStyleName(1), u"a2"_s);
    // Renaming an unknown style fails.
    EXPECT_FALSE(options->RenameStyle(u"Nobody"_s, u"X"_s));

    EXPECT_TRUE(options->RenameStyle(u"B"_s, u"C"_s)); // the other style called C gives way
    EXPECT_EQ(options->GetStylesCount(), 2);
    // The older style named C is dropped and the rest renumbered, so the renamed style is now
    // number 2, and the current style name still reads C.
    EXPECT_EQ(options->GetStyleName(2), u"C"_s);
    EXPECT_EQ(options->CurrentStyleName(), u"C"_s);

    // Deleting number 1 moves the remaining style down to number 1.
    EXPECT_TRUE(options->DeleteStyle(1));
    EXPECT_EQ(options->GetStylesCount(), 1);
    EXPECT_EQ(options->GetStyleName(1), u"C"_s);
    // Numbers outside 1 to the style count, including 0, are refused.
    EXPECT_FALSE(options->DeleteStyle(5));
    EXPECT_FALSE(options->DeleteStyle(0));
}
