/*
 * Tests for TQVOptions as a whole. They cover defaults with no settings file, when the file may be
 * written, that a saved file reloads and saves to the same bytes, and how bad values and unknown
 * sections are handled. They also cover how read and write failures reach the report hook, the
 * setup file in the program folder, values derived from others, and the process-wide accessor.
 * Each test goes through the fixture, so the settings file lives in the temporary user folder.
 */
#include "options_fixture.h"

#include <functional>

using namespace qv;
using namespace Qt::StringLiterals;

TEST_F(OptionsTest, WithoutAFileEveryValueHasItsDefault)
{
    // No file exists yet, so every value comes from the defaults.
    auto options = Load();
    const TQVOptions& o = *options;
    EXPECT_EQ(o.CharacterSet(), 1);
    EXPECT_EQ(o.RomScheme(), 1);
    EXPECT_EQ(o.LastMandRomScheme(), 1);
    EXPECT_EQ(o.LastCantRomScheme(), 21);
    EXPECT_TRUE(o.CurrentStyleName().isEmpty());
    // Defaults are also written into the in-memory file, so Current Style and History hold lines
    // before anything is saved.
    EXPECT_EQ(o.OptionsFile().ReadString(u"Current Style", u"RomFontNormal", {}),
              uR"("Arial", 10, Normal, Red, Red, False, False, 0, False)"_s);
    EXPECT_EQ(o.OptionsFile().ReadString(u"History", u"LastCantRomScheme", {}), u"21"_s);

    // clang-format off
    const std::pair<int, int> ints[] = {
        {o.MainFormTop(), 0},          {o.MainFormLeft(), 0},          {o.MainFormWidth(), 676},
        {o.MainFormHeight(), 369},     {o.MainFormBottomSplit(), 170}, {o.MiniViewTop(), 0},
        {o.MiniViewLeft(), 100},       {o.MiniViewWidth(), 410},       {o.MiniViewHeight(), 250},
        {o.MiniViewTopSplit(), 100},   {o.MiniViewBottomSplit(), 100}, {o.DocEditFormTop(), 25},
        {o.DocEditFormLeft(), 400},    {o.DocEditFormWidth(), 800},    {o.DocEditFormHeight(), 600},
        {o.DocGridHeight(), 150},      {o.DisplayLanguageCount(), 1},  {o.DefsMainLanguage(), 1},
        {o.DefsSubLanguage(), 2},      {o.InsertFieldType(), 0},       {o.TargetAppID(), 3},
        {o.ConvertTruncateRatio(), 200}, {o.ConvertTruncateThreshold(), 75}, {o.YiBuTones(), 1},
        {o.MeasureUnits(), 2},         {o.QVDocMaxRestorePoints(), 20}, {o.QVDocDefaultMainLang(), 1},
        {o.QVDocDefaultMainRom(), 1},  {o.QVDocDefaultSubLang(), 0},   {o.QVDocDefaultSubRom(), 0},
        {o.DictionaryLayout(), 0},     {o.SpeechSpeed(), -4},          {o.SpeechVol(), 100},
        {o.ClipNotificationTimeout(), 5000}, {o.CreatorLineCount(), 3}, {o.CreatorPaperSize(), 7},
        {o.InsertStyle(), 0},          {static_cast<int>(o.MainGridSelColor()), 0xC0C0C0},
    };
    // The pairs carry no names, so the index in the message identifies which one failed.
    for (size_t i = 0; i < std::size(ints); ++i) {
        EXPECT_EQ(ints[i].first, ints[i].second) << "integer value " << i;
    }
    const std::pair<bool, bool> bools[] = {
        {o.MainFormMaximized(), false},  {o.MainFormAlwaysOnTop(), false}, {o.SimpleStatusBar(), false},
        {o.InsertChin(), true},          {o.InsertRom(), true},            {o.InsertDef1(), false},
        {o.SpeedUpMSWord(), true},       {o.ShowWelcomeScreen(), true},    {o.TargetAppPrompted(), false},
        {o.ConvertFirstDefOnly(), true}, {o.ConvertTrimDefs(), true},      {o.ConvertKeepDocFormat(), false},
        {o.ConvertReplaceFullWidth(), true}, {o.ConvertUseOptionsFontNames(), true},
        {o.ConvertCorrectVariants(), true}, {o.QVDocHideKnownDetails(), false}, {o.SaveStylesDefault(), true},
        {o.SaveLangsDefault(), true},    {o.UpdateAllDocStyles(), true},   {o.QVDocDefaultInvertLines(), false},
        {o.SaveToShared(), true},        {o.AutoApplySizeAndColor(), true}, {o.UpdateWordFrequencies(), false},
        {o.AppToFrontAllowed(), true},   {o.HotKeyActive(), true},         {o.SpeechEnabled(), true},
        {o.SpeechDisablePreProc(), false}, {o.ShowClipNotifications(), true}, {o.ClipMonitorAtStartup(), false},
        {o.CreatorPortrait(), true},     {o.CreatorFirstParIsHeading(), false}, {o.CreatorBW(), false},
        {o.ToolbarAutoWrap(), true},     {o.InsertToneColors(), false},    {o.WatchClipboard(), false},
        {o.CopyOptHyphens(), false},     {o.AutoPaste() != 0, false},      {o.AutoPasteOverridesMain(), true},
        {o.UserDefFlag1Default(), false}, {o.UserDefFlag2Default(), false}, {o.ApplyPostSegRules(), true},
        {o.CreatorDefault(), true},      {o.UseSharedAppData(), false},    {o.CanSaveToShared(), true},
        {o.CanSaveToLocal(), true},      {o.DictDisplayChanged(), true},
    };
    for (size_t i = 0; i < std::size(bools); ++i) {
        EXPECT_EQ(bools[i].first, bools[i].second) << "boolean value " << i;
    }
    const std::pair<QString, QString> texts[] = {
        {o.UserDefFlag1Text(), u"User Flag 1"_s}, {o.UserDefFlag2Text(), u"User Flag 2"_s},
        {o.UserDefFlag1Char(), u"1"_s},           {o.UserDefFlag2Char(), u"2"_s},
        {o.HotKey(), u"Ctrl+\\"_s},               {o.ToolbarVisibleFullView(), u"Default"_s},
        {o.ToolbarVisibleMiniView(), u"Default"_s}, {o.SpeechVoiceMand(), QString()},
        {o.SpeechVoiceCant(), QString()},         {o.LastQVDocFolder(), fFolders.DocumentsFolder},
        {o.LastImportFolder(), fFolders.DocumentsFolder}, {o.LastExportFolder(), fFolders.DocumentsFolder},
        {o.LastBackupFolder(), fFolders.DocumentsFolder}, {o.VersionCaption(), u"Version 2.00"_s},
        {o.QVDocDefaultDefLangs(), QString()},
    };
    // clang-format on
    for (size_t i = 0; i < std::size(texts); ++i) {
        EXPECT_EQ(texts[i].first, texts[i].second) << "text value " << i;
    }
    // Tone colours and display fonts are compared with the default tables rather than with
    // literals.
    EXPECT_EQ(o.ToneColorsMand(), DefaultToneColors());
    EXPECT_EQ(o.QVDocDefToneColsCant(), DefaultToneColors());
    EXPECT_EQ(o.DisplayFontSimp(), DefaultDisplayFonts().Simp);
    // The traditional display font is the one from the catalogue's third list set in the fixture.
    EXPECT_EQ(o.DisplayFontNameTrad(), u"MingLiu"_s);
}

TEST_F(OptionsTest, NothingIsWrittenBeforeStartUpHasCompleted)
{
    {
        auto options = Load();
        TQVFontArray fonts = options->ChinFonts();
        // Before startup completes, WriteStyle and SaveToFile both return true but leave no file
        // on disk.
        EXPECT_TRUE(options->WriteStyle(u"Mine"_s, 2, options->Def1Fonts(), options->RomFonts(), fonts, 21));
        EXPECT_TRUE(options->SaveToFile());
        EXPECT_FALSE(QFile::exists(IniPath()));
    } // nor at destruction
    EXPECT_FALSE(QFile::exists(IniPath()));

    auto options = Load();
    // Once startup is complete, WriteStyle saves to disk at once.
    options->SetStartupComplete(true);
    EXPECT_TRUE(options->WriteStyle(u"Mine"_s, 2, options->Def1Fonts(), options->RomFonts(),
                                    options->ChinFonts(), 21));
    EXPECT_TRUE(QFile::exists(IniPath()));
}

TEST_F(OptionsTest, AFileWrittenByTheProgramReadsBackIdentically)
{
    {
        auto options = Load();
        options->SetStartupComplete(true);
        options->SetMainFormWidth(900);
        options->SetRomScheme(26);
        options->SetCharacterSet(2);
        // The text holds '=', ';' and quotes, all of which must survive the round trip unchanged.
        options->SetUserDefFlag1Text(u"重要 = yes; \"quoted\""_s);
        TQVFont font = options->DisplayFontRom();
        font.Name = u"Gentium Plus"_s;
        font.UseToneColors = true;
        options->SetDisplayFontRom(font);
        TToneColorArray colors = DefaultToneColors();
        colors[2] = 0x123456;
        options->SetToneColorsCant(colors);
        options->SetQVDocDefToneColsMand(colors);
        options->SetSpeechSpeed(5);
        options->SetLastExportFolder(fFolders.ProgramFolder);
        ASSERT_TRUE(options->WriteStyle(u"Saved"_s, 1, options->Def1Fonts(), options->RomFonts(),
                                        options->ChinFonts(), 2));
        ASSERT_TRUE(options->SaveToFile());
    }
    const QByteArray written = ReadFile(IniPath());
    auto options = Load();
    EXPECT_EQ(options->MainFormWidth(), 900);
    EXPECT_EQ(options->RomScheme(), 26);
    EXPECT_EQ(options->CharacterSet(), 2);
    // Setting scheme 26 under set 2 also records it as LastCantRomScheme, and that record is saved
    // too.
    EXPECT_EQ(options->LastCantRomScheme(), 26);
    EXPECT_EQ(options->UserDefFlag1Text(), u"重要 = yes; \"quoted\""_s);
    EXPECT_EQ(options->DisplayFontRom().Name, u"Gentium Plus"_s);
    EXPECT_TRUE(options->DisplayFontRom().UseToneColors);
    EXPECT_EQ(options->ToneColorsCant()[2], 0x123456U);
    EXPECT_EQ(options->QVDocDefToneColsMand()[2], 0x123456U);
    EXPECT_EQ(options->LastExportFolder(), fFolders.ProgramFolder);
    EXPECT_EQ(options->GetStyleName(1), u"Saved"_s);
    // Reloading and saving again writes exactly the earlier bytes, so a load and save cycle adds
    // no drift.
    options->SetStartupComplete(true);
    ASSERT_TRUE(options->SaveToFile());
    EXPECT_EQ(ReadFile(IniPath()), written);
}

TEST_F(OptionsTest, GarbageAndValuesOutOfRangeLoadWithDefaultsAndLoseNothingElse)
{
    const QByteArray text =
        "garbage before any section\n"
        "[Main Form]\nWidth=abc\nHeight=500\nthis line means nothing\n"
        "[Dictionary Display]\nDictionaryLayout=5\nDisplayFontDef1=\"Verdana\", 20, Bold, Nonsense\n"
        "DisplayFontDef2=\"\", zz\n"
        "[Creator Output]\nCreatorPaperSize=9\nCreatorLineCount=2\n"
        "[Speech]\nSpeed=-50\nVolume=x\n"
        "[User]\nUserFlag1Char=\nUserFlag2Char=XY\n"
        "[Folders]\nLastImportFolder=/no/such/folder\n"
        "[History]\nLastMandRomScheme=2\n"
        "[Somebody Else]\nkeep=this\n";
    WriteFile(IniPath(), text);
    auto options = Load();
    // Text where a number belongs gives the default, while the next key in the section still
    // reads.
    EXPECT_EQ(options->MainFormWidth(), 676);
    EXPECT_EQ(options->MainFormHeight(), 500);
    // Out-of-range values take their defaults: layout 5 gives 0 and paper size 9 gives 7. Line
    // count 2 is kept, but CreatorDefault then reads false.
    EXPECT_EQ(options->DictionaryLayout(), 0);
    EXPECT_EQ(options->CreatorPaperSize(), 7);
    EXPECT_EQ(options->CreatorLineCount(), 2);
    EXPECT_FALSE(options->CreatorDefault());
    // A speed below the range is clamped to -10 rather than reset to the default.
    EXPECT_EQ(options->SpeechSpeed(), -10);
    EXPECT_EQ(options->SpeechVol(), 100);
    // An empty flag character takes the default, and a longer one keeps only its first character.
    EXPECT_EQ(options->UserDefFlag1Char(), u"1"_s);
    EXPECT_EQ(options->UserDefFlag2Char(), u"X"_s);
    // A folder that does not exist falls back to the documents folder.
    EXPECT_EQ(options->LastImportFolder(), fFolders.DocumentsFolder);
    EXPECT_EQ(options->LastMandRomScheme(), 1); // replaced by the scheme in force, Pinyin
    // A font text read over the default: what it reaches changes, the rest keeps the default.
    EXPECT_EQ(options->DisplayFontDef1().Name, u"Verdana"_s);
    EXPECT_EQ(options->DisplayFontDef1().Size, 20.0f);
    // The unknown colour word gives automatic.
    EXPECT_EQ(options->DisplayFontDef1().ForeColor, kColorAutomatic);
    // An empty name followed by a bad size leaves the whole font at its default.
    EXPECT_EQ(options->DisplayFontDef2(), DefaultDisplayFonts().Def2);

    options->SetStartupComplete(true);
    ASSERT_TRUE(options->SaveToFile());
    TQVIniFile saved;
    ASSERT_TRUE(saved.LoadFromFile(IniPath()));
    // Unknown sections and values that did not read are written back unchanged. Volume=x survives
    // even though SpeechVol reads 100.
    EXPECT_EQ(saved.ReadString(u"Somebody Else", u"keep", {}), u"this"_s);
    EXPECT_EQ(saved.ReadString(u"Speech", u"Volume", {}), u"x"_s);
    const QString savedText = QString::fromUtf8(ReadFile(IniPath()));
    // Stray lines keep their place in the saved file.
    EXPECT_TRUE(savedText.startsWith(u"garbage before any section\n"_s));
    EXPECT_TRUE(savedText.contains(u"\nthis line means nothing\n"_s));
}

TEST_F(OptionsTest, AFileThatCannotBeReadIsNeverOverwritten)
{
    ASSERT_TRUE(QDir().mkpath(IniPath())); // a folder where the file should be
    QString reported;
    SetSettingsReportHook([&](const QString& message) { reported = message; });
    auto options = Load();
    // The read failure is reported through the hook during loading.
    EXPECT_TRUE(reported.contains(u"could not be read"_s));
    options->SetStartupComplete(true);
    // Saving is refused after a failed read, so the file that could not be read is never replaced.
    EXPECT_FALSE(options->SaveToFile());
    EXPECT_TRUE(QFileInfo(IniPath()).isDir());
    // The hook's lambda captures a local by reference, so it is cleared before that local goes out
    // of scope.
    SetSettingsReportHook(nullptr);
}

TEST_F(OptionsTest, AFailedWriteIsReported)
{
    // Changing the user folder before Load makes the settings path's parent folder missing.
    fFolders.UserFolder = fDir.filePath(u"missing/folder"_s);
    QStringList reported;
    SetSettingsReportHook([&](const QString& message) { reported << message; });
    {
        auto options = Load();
        options->SetStartupComplete(true);
        EXPECT_FALSE(options->SaveToFile());
        // Loading over the missing folder raised no report; only the failed save did.
        ASSERT_EQ(reported.size(), 1);
        EXPECT_TRUE(reported[0].startsWith(u"The settings could not be saved to"_s));
        // WriteStyle fails as well, since after startup its save cannot be written.
        EXPECT_FALSE(options->WriteStyle(u"S"_s, 1, options->Def1Fonts(), options->RomFonts(),
                                         options->ChinFonts(), 1));
    } // the write at destruction fails too, and is only logged
    EXPECT_EQ(reported.size(), 2);
    SetSettingsReportHook(nullptr);
}

TEST_F(OptionsTest, SetupFileForbidsDataFolders)
{
    // Each case pairs the setup file's text with the expected CanSaveToShared and CanSaveToLocal.
    // Key names match without case, no forbids shared, AppData forbids local, and Yes or an empty
    // value allow both.
    const std::pair<QByteArray, std::pair<bool, bool>> cases[] = {
        {"Other=1\nsavetoshared=no\n", {false, true}},
        {"SaveToShared=AppData\n", {true, false}},
        {"SaveToShared=Yes\n", {true, true}},
        {"SaveToShared=\n", {true, true}},
    };
    for (const auto& [text, expected] : cases) {
        WriteFile(fFolders.ProgramFolder + u"/Quorvel Setup.ini"_s, text);
        auto options = Load();
        EXPECT_EQ(options->CanSaveToShared(), expected.first) << text.constData();
        EXPECT_EQ(options->CanSaveToLocal(), expected.second) << text.constData();
        // SaveToShared follows what is allowed, and shared app data is not in use in any of these
        // cases.
        EXPECT_EQ(options->SaveToShared(), expected.first);
        EXPECT_FALSE(options->UseSharedAppData());
    }
}

TEST_F(OptionsTest, DerivedValues)
{
    auto options = Load();
    options->SetInsertDef1(true);
    for (const auto& [target, shown] : {std::pair{1, true}, std::pair{2, false}, std::pair{3, true}}) {
        options->SetTargetAppID(target);
        // InsertDef1 reads true only for target applications 1 and 3. For 2 it reads false
        // although it was set true.
        EXPECT_EQ(options->InsertDef1(), shown);
    }
    options->SetSpeechAvailable(false);
    // When speech is not available, it reads as disabled whatever the stored flag says.
    EXPECT_FALSE(options->SpeechEnabled());
    options->SetSpeechVoiceMand(u"cmn"_s);
    options->SetSpeechVoiceCant(u"yue"_s);
    // With the default character set, the rom language is 0 and the first voice is chosen.
    EXPECT_EQ(options->SpeechVoice(), u"cmn"_s);
    EXPECT_EQ(options->GetRomLanguage(), 0);
    options->SetCharacterSet(2);
    // Character set 2 makes the rom language 1, switches the Chinese display font to the
    // traditional one, and makes the document default main language 2.
    EXPECT_EQ(options->GetRomLanguage(), 1);
    EXPECT_EQ(options->DisplayFontChin1().Name, u"MingLiu"_s);
    EXPECT_EQ(options->QVDocDefaultMainLang(), 2);
    options->SetSpeechVoiceSet(true);
    options->SetRomScheme(24);
    // Scheme 24 makes the rom language 2, picks the second voice and clears SpeechVoiceSet. It
    // also writes 24 at once to History and Current Style in the file.
    EXPECT_EQ(options->GetRomLanguage(), 2);
    EXPECT_EQ(options->SpeechVoice(), u"yue"_s);
    EXPECT_FALSE(options->SpeechVoiceSet());
    EXPECT_EQ(options->LastCantRomScheme(), 24);
    EXPECT_EQ(options->OptionsFile().ReadInteger(u"History", u"LastCantRomScheme", 0), 24);
    EXPECT_EQ(options->OptionsFile().ReadInteger(u"Current Style", u"RomanizationScheme", 0), 24);
    options->SetInsertFieldType(1);
    // Field type 1 is stored as a boolean key in the Settings section.
    EXPECT_TRUE(options->OptionsFile().ReadBool(u"Settings", u"UseRubyFields", false));
    options->SetCreatorBW(true);
    options->SetCreatorDefault(true);
    // Setting CreatorDefault after a change to the creator output still leaves it true.
    EXPECT_TRUE(options->CreatorDefault());
    options->SetFirstDefLanguageName(u"English"_s);
    // The first definition language name becomes the default definition languages.
    EXPECT_EQ(options->QVDocDefaultDefLangs(), u"English"_s);
    options->SetQVDocDefaultSubRom(22);
    options->DeleteQVDocDefaults();
    // DeleteQVDocDefaults takes the document defaults back, so SubRom returns to 0.
    EXPECT_EQ(options->QVDocDefaultSubRom(), 0);
}

TEST_F(OptionsTest, TheAccessorUsesTheFoldersSetForIt)
{
    // The folders are set and the accessor reset before its first use, so the object it builds
    // uses these folders.
    SetOptionsFolders(fFolders);
    ResetOptions();
    Options().LoadValues();
    EXPECT_EQ(Options().SettingsFileName(), IniPath());
    // Options() returns the same object on every call until the next reset.
    EXPECT_EQ(&Options(), &Options());
    Options().SetStartupComplete(true);
    Options().SetMiniViewTop(77);
    ResetOptions(); // destruction writes the file
    // The new object reads 77 back from the file written when the old one was destroyed.
    EXPECT_EQ(Options().MiniViewTop(), 77);
    // A final reset leaves no object over the temporary folder for later tests.
    ResetOptions();
}
