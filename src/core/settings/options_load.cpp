// Reading the settings at start-up (TQVOptions::LoadValues).

#include "core/settings/options.h"
#include "core/settings/options_keys.h"

#include <QDir>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace qv {

using namespace keys;

// Runs the load steps in a fixed order: TidyStyles closes gaps in the numbered style sections
// before LoadCurrentStyle looks a style up by name, and LoadHistory follows LoadCurrentStyle
// because it records the fRomScheme that the style load sets.
void TQVOptions::LoadValues()
{
    ReadSetupFile();
    LoadWindowValues();
    LoadSettingsValues();
    TidyStyles();
    LoadCurrentStyle();
    LoadHistory();
    LoadGeneralValues();
    LoadDisplayValues();
    LoadSystemAndEditorValues();
    LoadSpeechAndClipboardValues();
    ResetMemoryValues();
    LoadCreatorValues();
}

// Each main-window value is written straight back, so that the keys exist in the file.
void TQVOptions::LoadWindowValues()
{
    // Each getter returns its default when the key is absent (Width 676, Height 369, BottomSplit
    // 170), so a fresh file receives those defaults.
    SetMainFormTop(MainFormTop());
    SetMainFormLeft(MainFormLeft());
    SetMainFormWidth(MainFormWidth());
    SetMainFormHeight(MainFormHeight());
    SetMainFormMaximized(MainFormMaximized());
    SetMainFormBottomSplit(MainFormBottomSplit());
}

void TQVOptions::LoadSettingsValues()
{
    // Assigned directly rather than through its setter, so this key is not written back; the
    // setters below do write the value read, or its default, back under the same key.
    fSimpleStatusBar = fIni.ReadBool(kMainForm, u"SimpleStatusBar", false);
    SetDisplayLanguageCount(fIni.ReadInteger(kSettings, u"DisplayLanguages", 1));
    SetDefsMainLanguage(fIni.ReadInteger(kSettings, u"DefsMainLangID", 1));
    SetDefsSubLanguage(fIni.ReadInteger(kSettings, u"DefsSubLangID", 2));
    SetInsertChin(fIni.ReadBool(kSettings, u"InsertChinese", true));
    SetInsertRom(fIni.ReadBool(kSettings, u"InsertRomanization", true));
    SetInsertDef1(fIni.ReadBool(kSettings, u"InsertDef1", false));
    // The file stores a bool but the field is an int: true becomes 1, false becomes 0.
    SetInsertFieldType(fIni.ReadBool(kSettings, u"UseRubyFields", false) ? 1 : 0);
}

// The style in force: the saved style that "Current Style" names, else the section's own values,
// else (no section) simplified characters, Pinyin and the default fonts.
void TQVOptions::LoadCurrentStyle()
{
    if (fIni.SectionExists(kCurrentStyle)) {
        // SetCurrentStyleName already clears the name when no numbered style carries it, so the
        // empty case below also covers a style that has since been deleted or renamed.
        SetCurrentStyleName(fIni.ReadString(kCurrentStyle, kStyleName, QString()));
        if (fCurrentStyleName.isEmpty()) {
            // The section's own values are read as a style, through the "Current Style" case of
            // FindStyleSection.
            ApplyStyle(kCurrentStyle.toString(), fCharacterSet, fDef1Fonts, fRomFonts, fChinFonts,
                       fRomScheme);
        } else if (!ApplyStyle(fCurrentStyleName, fCharacterSet, fDef1Fonts, fRomFonts, fChinFonts,
                               fRomScheme)) {
            // ApplyStyle failed and has already reset the fonts to the simplified defaults, so
            // only the name remains to clear.
            SetCurrentStyleName(QString());
        }
    } else {
        SetCurrentStyleName(QString());
        // These setters also write the "Current Style" keys, and SetRomScheme writes the "History"
        // keys as well.
        SetCharacterSet(1);
        SetRomScheme(1);
        ApplyDefaultFonts(true, fChinFonts, fDef1Fonts, fRomFonts);
    }
    // Writes the style in force back through WriteStyle, which also runs TidyStyles and saves the
    // file.
    WriteCurrentStyle();
}

void TQVOptions::LoadHistory()
{
    fLastMandRomScheme = fIni.ReadInteger(kHistory, kLastMandRomScheme, 1);
    fLastCantRomScheme = fIni.ReadInteger(kHistory, kLastCantRomScheme, 21);
    // The scheme in force overrides the history entry of its own kind only; e.g. a Cantonese
    // scheme updates the Cantonese entry while the Mandarin one keeps the value read (default 1).
    if (IsMandRomScheme(fRomScheme)) {
        SetLastMandRomScheme(fRomScheme);
    } else if (IsCantRomScheme(fRomScheme)) {
        SetLastCantRomScheme(fRomScheme);
    }
}

void TQVOptions::LoadGeneralValues()
{
    fUserDefFlag1Text = fIni.ReadString(kUser, u"UserFlag1Text", u"User Flag 1"_s);
    fUserDefFlag2Text = fIni.ReadString(kUser, u"UserFlag2Text", u"User Flag 2"_s);
    // Only the first character is kept; an absent or empty value falls back to "1" or "2" below.
    fUserDefFlag1Char = fIni.ReadString(kUser, u"UserFlag1Char", QString()).left(1);
    fUserDefFlag2Char = fIni.ReadString(kUser, u"UserFlag2Char", QString()).left(1);
    if (fUserDefFlag1Char.isEmpty()) {
        fUserDefFlag1Char = u"1"_s;
    }
    if (fUserDefFlag2Char.isEmpty()) {
        fUserDefFlag2Char = u"2"_s;
    }
    fShowWelcomeScreen = fIni.ReadBool(kHelp, u"ShowWelcomeScreen", true);
    fTargetAppID = fIni.ReadInteger(kTargetApp, u"Application", 3);
    fTargetAppPrompted = fIni.ReadBool(kTargetApp, u"TargetAppPrompted", false);
    fConvertFirstDefOnly = fIni.ReadBool(kConversion, u"InsertFirstDefOnly", true);
    fConvertTrimDefs = fIni.ReadBool(kConversion, u"TrimDefinitions", true);
    fConvertKeepDocFormat = fIni.ReadBool(kConversion, u"KeepDocFormat", false);
    fConvertReplaceFullWidth = fIni.ReadBool(kConversion, u"ReplaceFullWidthChars", true);
    fConvertTruncateRatio = fIni.ReadInteger(kConversion, u"TruncationRatio", 200);
    fConvertTruncateThreshold = fIni.ReadInteger(kConversion, u"TruncationThreshold", 75);
    fConvertUseOptionsFontNames = fIni.ReadBool(kConversion, u"UseOptionsFontNames", true);
    fConvertCorrectVariants = fIni.ReadBool(kConversion, u"CorrectVariants", true);
    fYiBuTones = fIni.ReadInteger(kRomanization, u"YiBuTones", 1);
    fQVDocHideKnownDetails = fIni.ReadBool(kDocEditor, u"HideKnownDetails", false);
    // An absent key follows fCanSaveToShared rather than a fixed default.
    fSaveToShared = fIni.ReadBool(kData, u"SaveToShared", fCanSaveToShared);
    LoadFolders();
    fAutoApplySizeAndColor = fIni.ReadBool(kOther, u"AutoApplySizeAndColor", true);
    fUpdateWordFrequencies = fIni.ReadBool(kOther, u"UpdateWordFrequencies", false);
    fSpeedUpMSWord = fIni.ReadBool(kSettings, u"SpeedUpMSWord", true);
    // "WordListSelColor" is read from the ini each time it is asked for.
}

QString TQVOptions::ExistingFolder(const QString& folder) const
{
    // An empty path, or one that QDir does not find as a directory, yields
    // fFolders.DocumentsFolder, so each last-used folder points somewhere that exists at load
    // time.
    return !folder.isEmpty() && QDir(folder).exists() ? folder : fFolders.DocumentsFolder;
}

void TQVOptions::LoadFolders()
{
    fLastQVDocFolder = ExistingFolder(fIni.ReadString(kFolders, u"LastQVDocFolder", QString()));
    fLastImportFolder = ExistingFolder(fIni.ReadString(kFolders, u"LastImportFolder", QString()));
    fLastExportFolder = ExistingFolder(fIni.ReadString(kFolders, u"LastExportFolder", QString()));
    fLastBackupFolder = ExistingFolder(fIni.ReadString(kFolders, u"LastBackupFolder", QString()));
}

// Stored display fonts are read over the defaults: what a damaged text does not reach keeps its
// default.
void TQVOptions::LoadDisplayValues()
{
    // The whole set is reset on each load, so no font from an earlier load survives; the result of
    // TextToFont is ignored.
    fDisplayFonts = DefaultDisplayFonts();
    const std::pair<QStringView, TQVFont*> fonts[] = {
        {u"DisplayFontSimp", &fDisplayFonts.Simp}, {u"DisplayFontTrad", &fDisplayFonts.Trad},
        {u"DisplayFontRom", &fDisplayFonts.Rom},   {u"DisplayFontDef1", &fDisplayFonts.Def1},
        {u"DisplayFontDef2", &fDisplayFonts.Def2},
    };
    for (const auto& [key, font] : fonts) {
        (void)TextToFont(fIni.ReadString(kDictDisplay, key, QString()), *font, true, true);
    }
    fDictionaryLayout = fIni.ReadInteger(kDictDisplay, u"DictionaryLayout", 0);
    // Only layouts 0, 1 and 2 are kept; e.g. a stored 5 or -1 becomes 0.
    if (fDictionaryLayout < 0 || fDictionaryLayout >= 3) {
        fDictionaryLayout = 0;
    }
    // Tone colours follow the same defaults-then-overlay order as the fonts, one array per dialect
    // key.
    fToneColorsMand = DefaultToneColors();
    fToneColorsCant = DefaultToneColors();
    TextToToneColors(fIni.ReadString(kDictDisplay, kToneColorsMand, QString()), fToneColorsMand);
    TextToToneColors(fIni.ReadString(kDictDisplay, kToneColorsCant, QString()), fToneColorsCant);
    // Set after every load, whatever was read.
    fDictDisplayChanged = true;
}

void TQVOptions::LoadSystemAndEditorValues()
{
    fHotKey = fIni.ReadString(kSystem, u"AppHotKey", u"Ctrl+\\"_s);
    fHotKeyActive = fIni.ReadBool(kSystem, u"AppHotKeyActive", true);
    fMeasureUnits = fIni.ReadInteger(kDocEditor, u"Units", 2);
    fSaveStylesDefault = fIni.ReadBool(kDocEditor, u"SaveStylesForNewDocs", true);
    fSaveLangsDefault = fIni.ReadBool(kDocEditor, u"SaveLanguagesForNewDocs", true);
    fUpdateAllDocStyles = fIni.ReadBool(kDocEditor, u"UpdateDocStyles", true);
}

void TQVOptions::LoadSpeechAndClipboardValues()
{
    fSpeechEnabled = fIni.ReadBool(kSpeech, u"Enabled", true);
    // Clamped to -10..10, e.g. a stored 25 becomes 10; SetSpeechSpeed applies the same range.
    fSpeechSpeed = std::clamp(fIni.ReadInteger(kSpeech, u"Speed", -4), -10, 10);
    fSpeechVol = fIni.ReadInteger(kSpeech, u"Volume", 100);
    fSpeechVoiceMand = fIni.ReadString(kSpeech, u"VoiceMand", QString());
    fSpeechVoiceCant = fIni.ReadString(kSpeech, u"VoiceCant", QString());
    fSpeechDisablePreProc = fIni.ReadBool(kSpeech, u"DisablePreProc", false);
    fShowClipNotifications = fIni.ReadBool(kClipMonitor, u"ShowClipboardNotifications", true);
    fClipNotificationTimeout = fIni.ReadInteger(kClipMonitor, u"ClipNotificationTimeout", 5000);
    fClipMonitorAtStartup = fIni.ReadBool(kClipMonitor, u"ClipboardMonitorStartup", false);
}

void TQVOptions::ResetMemoryValues()
{
    // None of these is read from the file here: every load starts them from these fixed values.
    fInsertStyle = 0;
    fInsertToneColors = false;
    fWatchClipboard = false;
    fCopyOptHyphens = false;
    fAutoPaste = 0;
    fAutoPasteOverridesMain = true;
    fUserDefFlag1Default = false;
    fUserDefFlag2Default = false;
}

void TQVOptions::LoadCreatorValues()
{
    fCreatorLineCount = fIni.ReadInteger(kCreator, u"CreatorLineCount", 3);
    fCreatorPaperSize = fIni.ReadInteger(kCreator, u"CreatorPaperSize", 7);
    // Only paper sizes 0 to 7 are kept; anything else becomes 7, the same as the default.
    if (fCreatorPaperSize < 0 || fCreatorPaperSize >= 8) {
        fCreatorPaperSize = 7;
    }
    fCreatorPortrait = fIni.ReadBool(kCreator, u"CreatorPortrait", true);
    fCreatorFirstParIsHeading = fIni.ReadBool(kCreator, u"CreatorFirstParIsHeading", false);
    fCreatorBW = fIni.ReadBool(kCreator, u"CreatorBW", false);
}

} // namespace qv
