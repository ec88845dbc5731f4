// The settings' property setters, and the getters of the values that are read from the ini each time.

#include "core/settings/options.h"
#include "core/settings/options_keys.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qv {

using namespace keys;

// ---- The style in force ----

void TQVOptions::SetCharacterSet(int value)
{
    // Updates only the "Current Style" section, not any numbered style, and does not save the
    // file.
    fCharacterSet = value;
    fIni.WriteInteger(kCurrentStyle, kCharacterSet, value);
}

void TQVOptions::SetRomScheme(int value)
{
    // Also records the scheme as the last one of its kind and rewrites both history keys; a value
    // of neither kind changes only the style key, while both history keys are written back with
    // their old values.
    fRomScheme = value;
    if (IsMandRomScheme(value)) {
        fLastMandRomScheme = value;
    } else if (IsCantRomScheme(value)) {
        fLastCantRomScheme = value;
    }
    fIni.WriteInteger(kCurrentStyle, kRomanizationScheme, value);
    fIni.WriteInteger(kHistory, kLastMandRomScheme, fLastMandRomScheme);
    fIni.WriteInteger(kHistory, kLastCantRomScheme, fLastCantRomScheme);
    // Cleared on every call, even when the scheme is the same as before.
    fSpeechVoiceSet = false;
}

// ---- Window positions ----

// clang-format off

int TQVOptions::MainFormTop() const { return fIni.ReadInteger(kMainForm, u"Top", 0); }
// Window geometry has no field: each getter reads the file on every call and returns its default
// when the key is absent, and each setter writes straight through.
void TQVOptions::SetMainFormTop(int value) { fIni.WriteInteger(kMainForm, u"Top", value); }
int TQVOptions::MainFormLeft() const { return fIni.ReadInteger(kMainForm, u"Left", 0); }
void TQVOptions::SetMainFormLeft(int value) { fIni.WriteInteger(kMainForm, u"Left", value); }
int TQVOptions::MainFormWidth() const { return fIni.ReadInteger(kMainForm, u"Width", 676); }
void TQVOptions::SetMainFormWidth(int value) { fIni.WriteInteger(kMainForm, u"Width", value); }
int TQVOptions::MainFormHeight() const { return fIni.ReadInteger(kMainForm, u"Height", 369); }
void TQVOptions::SetMainFormHeight(int value) { fIni.WriteInteger(kMainForm, u"Height", value); }
bool TQVOptions::MainFormMaximized() const { return fIni.ReadBool(kMainForm, u"Maximized", false); }
void TQVOptions::SetMainFormMaximized(bool value) { fIni.WriteBool(kMainForm, u"Maximized", value); }
bool TQVOptions::MainFormAlwaysOnTop() const { return fIni.ReadBool(kMainForm, u"AlwaysOnTop", false); }
void TQVOptions::SetMainFormAlwaysOnTop(bool value) { fIni.WriteBool(kMainForm, u"AlwaysOnTop", value); }
int TQVOptions::MainFormBottomSplit() const { return fIni.ReadInteger(kMainForm, u"BottomSplit", 170); }
void TQVOptions::SetMainFormBottomSplit(int value) { fIni.WriteInteger(kMainForm, u"BottomSplit", value); }

// clang-format on

void TQVOptions::SetSimpleStatusBar(bool value)
{
    // Cached and written; LoadSettingsValues fills the field without going through this setter.
    fSimpleStatusBar = value;
    fIni.WriteBool(kMainForm, u"SimpleStatusBar", value);
}

// clang-format off
int TQVOptions::MiniViewTop() const { return fIni.ReadInteger(kMiniView, u"Top", 0); }
// The same key names as the main form ("Top", "Left" and so on) are kept apart by the section,
// with their own defaults, e.g. Left 100 and Width 410.
void TQVOptions::SetMiniViewTop(int value) { fIni.WriteInteger(kMiniView, u"Top", value); }
int TQVOptions::MiniViewLeft() const { return fIni.ReadInteger(kMiniView, u"Left", 100); }
void TQVOptions::SetMiniViewLeft(int value) { fIni.WriteInteger(kMiniView, u"Left", value); }
int TQVOptions::MiniViewWidth() const { return fIni.ReadInteger(kMiniView, u"Width", 410); }
void TQVOptions::SetMiniViewWidth(int value) { fIni.WriteInteger(kMiniView, u"Width", value); }
int TQVOptions::MiniViewHeight() const { return fIni.ReadInteger(kMiniView, u"Height", 250); }
void TQVOptions::SetMiniViewHeight(int value) { fIni.WriteInteger(kMiniView, u"Height", value); }
int TQVOptions::MiniViewTopSplit() const { return fIni.ReadInteger(kMiniView, u"TopSplit", 100); }
void TQVOptions::SetMiniViewTopSplit(int value) { fIni.WriteInteger(kMiniView, u"TopSplit", value); }
int TQVOptions::MiniViewBottomSplit() const { return fIni.ReadInteger(kMiniView, u"BottomSplit", 100); }
void TQVOptions::SetMiniViewBottomSplit(int value) { fIni.WriteInteger(kMiniView, u"BottomSplit", value); }
// Document editor window: the same read-every-call pattern, with defaults Top 25, Left 400, Width
// 800, Height 600 and GridHeight 150.
int TQVOptions::DocEditFormTop() const { return fIni.ReadInteger(kDocEditorForm, u"Top", 25); }
void TQVOptions::SetDocEditFormTop(int value) { fIni.WriteInteger(kDocEditorForm, u"Top", value); }
int TQVOptions::DocEditFormLeft() const { return fIni.ReadInteger(kDocEditorForm, u"Left", 400); }
void TQVOptions::SetDocEditFormLeft(int value) { fIni.WriteInteger(kDocEditorForm, u"Left", value); }
int TQVOptions::DocEditFormWidth() const { return fIni.ReadInteger(kDocEditorForm, u"Width", 800); }
void TQVOptions::SetDocEditFormWidth(int value) { fIni.WriteInteger(kDocEditorForm, u"Width", value); }
int TQVOptions::DocEditFormHeight() const { return fIni.ReadInteger(kDocEditorForm, u"Height", 600); }
void TQVOptions::SetDocEditFormHeight(int value) { fIni.WriteInteger(kDocEditorForm, u"Height", value); }
int TQVOptions::DocGridHeight() const { return fIni.ReadInteger(kDocEditorForm, u"GridHeight", 150); }
void TQVOptions::SetDocGridHeight(int value) { fIni.WriteInteger(kDocEditorForm, u"GridHeight", value); }

// clang-format on

// ---- "Settings", "History", "User", "Help", "Target Application" ----

#define QV_STORED_INT(Name, field, section, key)                                                             \
    void TQVOptions::Set##Name(int value)                                                                    \
    {                                                                                                        \
        field = value;                                                                                       \
        fIni.WriteInteger(section, key, value);                                                              \
    }
// Each macro defines a setter that updates the cached field and then writes the same value under
// the given section and key; the field is read back only in the load steps, not here.
#define QV_STORED_BOOL(Name, field, section, key)                                                            \
    void TQVOptions::Set##Name(bool value)                                                                   \
    {                                                                                                        \
        field = value;                                                                                       \
        fIni.WriteBool(section, key, value);                                                                 \
    }
#define QV_STORED_STRING(Name, field, section, key)                                                          \
    void TQVOptions::Set##Name(const QString& value)                                                         \
    {                                                                                                        \
        field = value;                                                                                       \
        fIni.WriteString(section, key, value);                                                               \
    }

// Keys here must match what LoadSettingsValues and LoadGeneralValues read, or a value set now
// would load as its default next time.
QV_STORED_INT(DisplayLanguageCount, fDisplayLanguageCount, kSettings, u"DisplayLanguages")
QV_STORED_INT(DefsMainLanguage, fDefsMainLanguage, kSettings, u"DefsMainLangID")
QV_STORED_INT(DefsSubLanguage, fDefsSubLanguage, kSettings, u"DefsSubLangID")
QV_STORED_BOOL(InsertChin, fInsertChin, kSettings, u"InsertChinese")
QV_STORED_BOOL(InsertRom, fInsertRom, kSettings, u"InsertRomanization")
QV_STORED_BOOL(InsertDef1, fInsertDef1, kSettings, u"InsertDef1")
QV_STORED_BOOL(SpeedUpMSWord, fSpeedUpMSWord, kSettings, u"SpeedUpMSWord")
QV_STORED_INT(LastMandRomScheme, fLastMandRomScheme, kHistory, kLastMandRomScheme)
QV_STORED_INT(LastCantRomScheme, fLastCantRomScheme, kHistory, kLastCantRomScheme)
QV_STORED_STRING(UserDefFlag1Text, fUserDefFlag1Text, kUser, u"UserFlag1Text")
QV_STORED_STRING(UserDefFlag2Text, fUserDefFlag2Text, kUser, u"UserFlag2Text")
QV_STORED_BOOL(ShowWelcomeScreen, fShowWelcomeScreen, kHelp, u"ShowWelcomeScreen")
QV_STORED_INT(TargetAppID, fTargetAppID, kTargetApp, u"Application")
QV_STORED_BOOL(TargetAppPrompted, fTargetAppPrompted, kTargetApp, u"TargetAppPrompted")

void TQVOptions::SetInsertFieldType(int value)
{
    // Any value other than 1 becomes 0, e.g. 2 is stored as false and kept as 0.
    fInsertFieldType = value == 1 ? 1 : 0;
    fIni.WriteBool(kSettings, u"UseRubyFields", fInsertFieldType == 1);
}

void TQVOptions::SetUserDefFlag1Char(const QString& value)
{
    // The full text is written but the field keeps only the first character, or "1" when empty;
    // LoadGeneralValues applies the same rule, so the field matches after a restart.
    fIni.WriteString(kUser, u"UserFlag1Char", value);
    fUserDefFlag1Char = value.isEmpty() ? u"1"_s : value.left(1);
}

void TQVOptions::SetUserDefFlag2Char(const QString& value)
{
    // Same rule as the first flag, falling back to "2".
    fIni.WriteString(kUser, u"UserFlag2Char", value);
    fUserDefFlag2Char = value.isEmpty() ? u"2"_s : value.left(1);
}

// ---- "Conversion", "Romanization", "Other", "Data", "Folders" ----

QV_STORED_BOOL(ConvertFirstDefOnly, fConvertFirstDefOnly, kConversion, u"InsertFirstDefOnly")
QV_STORED_BOOL(ConvertTrimDefs, fConvertTrimDefs, kConversion, u"TrimDefinitions")
QV_STORED_BOOL(ConvertKeepDocFormat, fConvertKeepDocFormat, kConversion, u"KeepDocFormat")
QV_STORED_BOOL(ConvertReplaceFullWidth, fConvertReplaceFullWidth, kConversion, u"ReplaceFullWidthChars")
QV_STORED_INT(ConvertTruncateRatio, fConvertTruncateRatio, kConversion, u"TruncationRatio")
QV_STORED_INT(ConvertTruncateThreshold, fConvertTruncateThreshold, kConversion, u"TruncationThreshold")
QV_STORED_BOOL(ConvertUseOptionsFontNames, fConvertUseOptionsFontNames, kConversion, u"UseOptionsFontNames")
QV_STORED_BOOL(ConvertCorrectVariants, fConvertCorrectVariants, kConversion, u"CorrectVariants")
QV_STORED_INT(YiBuTones, fYiBuTones, kRomanization, u"YiBuTones")
QV_STORED_BOOL(AutoApplySizeAndColor, fAutoApplySizeAndColor, kOther, u"AutoApplySizeAndColor")
QV_STORED_BOOL(UpdateWordFrequencies, fUpdateWordFrequencies, kOther, u"UpdateWordFrequencies")
QV_STORED_BOOL(SaveToShared, fSaveToShared, kData, u"SaveToShared")
QV_STORED_STRING(LastQVDocFolder, fLastQVDocFolder, kFolders, u"LastQVDocFolder")
QV_STORED_STRING(LastImportFolder, fLastImportFolder, kFolders, u"LastImportFolder")
QV_STORED_STRING(LastExportFolder, fLastExportFolder, kFolders, u"LastExportFolder")
QV_STORED_STRING(LastBackupFolder, fLastBackupFolder, kFolders, u"LastBackupFolder")

// ---- "Document Editor" and "Document Editor Defaults" ----

QV_STORED_BOOL(QVDocHideKnownDetails, fQVDocHideKnownDetails, kDocEditor, u"HideKnownDetails")
QV_STORED_INT(MeasureUnits, fMeasureUnits, kDocEditor, u"Units")
QV_STORED_BOOL(SaveStylesDefault, fSaveStylesDefault, kDocEditor, u"SaveStylesForNewDocs")
QV_STORED_BOOL(SaveLangsDefault, fSaveLangsDefault, kDocEditor, u"SaveLanguagesForNewDocs")
QV_STORED_BOOL(UpdateAllDocStyles, fUpdateAllDocStyles, kDocEditor, u"UpdateDocStyles")

TToneColorArray TQVOptions::QVDocDefToneColsMand() const
{
    // Read on every call: DefaultToneColors first, then TextToToneColors overlays the text stored
    // under "Document Editor", which shares its key name with the dictionary display's colours but
    // not its section.
    TToneColorArray colors = DefaultToneColors();
    TextToToneColors(fIni.ReadString(kDocEditor, kToneColorsMand, QString()), colors);
    return colors;
}

void TQVOptions::SetQVDocDefToneColsMand(const TToneColorArray& value)
{
    // Written with the second argument false, where SetToneColorsMand passes true; the array
    // itself is not cached.
    fIni.WriteString(kDocEditor, kToneColorsMand, ToneColorsToText(value, false));
}

TToneColorArray TQVOptions::QVDocDefToneColsCant() const
{
    TToneColorArray colors = DefaultToneColors();
    TextToToneColors(fIni.ReadString(kDocEditor, kToneColorsCant, QString()), colors);
    return colors;
}

// Same format as the Mandarin setter: flag false, nothing cached.
void TQVOptions::SetQVDocDefToneColsCant(const TToneColorArray& value)
{
    fIni.WriteString(kDocEditor, kToneColorsCant, ToneColorsToText(value, false));
}

int TQVOptions::QVDocMaxRestorePoints() const
{
    // Stored under "MaxUndoLevels", default 20, read on each call.
    return fIni.ReadInteger(kDocEditor, u"MaxUndoLevels", 20);
}
void TQVOptions::SetQVDocMaxRestorePoints(int value)
{
    // No field is kept; the next QVDocMaxRestorePoints call returns what was written.
    fIni.WriteInteger(kDocEditor, u"MaxUndoLevels", value);
}

QString TQVOptions::QVDocDefaultDefLangs() const
{
    // An absent key follows fFirstDefLanguageName as it stands at the time of the call.
    return fIni.ReadString(kDocEditorDefaults, u"DefaultDefLangs", fFirstDefLanguageName);
}

void TQVOptions::SetQVDocDefaultDefLangs(const QString& value)
{
    fIni.WriteString(kDocEditorDefaults, u"DefaultDefLangs", value);
}

int TQVOptions::QVDocDefaultMainLang() const
{
    // The default follows the character set in force: 2 when fCharacterSet is 2, otherwise 1; once
    // a value is stored it no longer follows.
    return fIni.ReadInteger(kDocEditorDefaults, u"DefaultMainLang", fCharacterSet == 2 ? 2 : 1);
}

void TQVOptions::SetQVDocDefaultMainLang(int value)
{
    fIni.WriteInteger(kDocEditorDefaults, u"DefaultMainLang", value);
}
int TQVOptions::QVDocDefaultMainRom() const
{
    // The default is the scheme in force, so it changes with SetRomScheme until a value is stored.
    return fIni.ReadInteger(kDocEditorDefaults, u"DefaultMainRom", fRomScheme);
}
void TQVOptions::SetQVDocDefaultMainRom(int value)
{
    fIni.WriteInteger(kDocEditorDefaults, u"DefaultMainRom", value);
}

int TQVOptions::QVDocDefaultSubLang() const
{
    // The default is 2 only when fCharacterSet is 4; e.g. 1 or 2 gives 0.
    return fIni.ReadInteger(kDocEditorDefaults, u"DefaultSubLang", fCharacterSet == 4 ? 2 : 0);
}

void TQVOptions::SetQVDocDefaultSubLang(int value)
{
    fIni.WriteInteger(kDocEditorDefaults, u"DefaultSubLang", value);
}
int TQVOptions::QVDocDefaultSubRom() const
{
    return fIni.ReadInteger(kDocEditorDefaults, u"DefaultSubRom", 0);
}
void TQVOptions::SetQVDocDefaultSubRom(int value)
{
    fIni.WriteInteger(kDocEditorDefaults, u"DefaultSubRom", value);
}

bool TQVOptions::QVDocDefaultInvertLines() const
{
    // The "Document Editor Defaults" getters read the file on every call, so DeleteQVDocDefaults
    // takes effect at the next read.
    return fIni.ReadBool(kDocEditorDefaults, u"DefaultInvertLines", false);
}

void TQVOptions::SetQVDocDefaultInvertLines(bool value)
{
    fIni.WriteBool(kDocEditorDefaults, u"DefaultInvertLines", value);
}

// ---- "Dictionary Display" ----

TColor TQVOptions::MainGridSelColor() const
{
    // Read on every call and cast from the stored integer; nothing caches it.
    return static_cast<TColor>(fIni.ReadInteger(kDictDisplay, u"WordListSelColor", 12632256));
}

void TQVOptions::SetMainGridSelColor(TColor value)
{
    // Stored as the integer form of the colour; the next MainGridSelColor call reads it back.
    fIni.WriteInteger(kDictDisplay, u"WordListSelColor", static_cast<int>(value));
}

// The key is built by literal concatenation, e.g. Name Simp gives u"DisplayFontSimp", the key
// LoadDisplayValues reads for that font.
#define QV_DISPLAY_FONT(Name, member)                                                                        \
    void TQVOptions::SetDisplayFont##Name(const TQVFont& value)                                              \
    {                                                                                                        \
        fDisplayFonts.member = value;                                                                        \
        fIni.WriteString(kDictDisplay, u"DisplayFont" #Name, FontToText(value, true));                       \
    }

// Each Name here equals its member, so the key and the field line up.
QV_DISPLAY_FONT(Simp, Simp)
QV_DISPLAY_FONT(Trad, Trad)
QV_DISPLAY_FONT(Rom, Rom)
QV_DISPLAY_FONT(Def1, Def1)
QV_DISPLAY_FONT(Def2, Def2)
QV_STORED_INT(DictionaryLayout, fDictionaryLayout, kDictDisplay, u"DictionaryLayout")

void TQVOptions::SetToneColorsMand(const TToneColorArray& value)
{
    fToneColorsMand = value;
    // Written with the full flag true, unlike the document editor defaults; LoadDisplayValues
    // reads this key back.
    fIni.WriteString(kDictDisplay, kToneColorsMand, ToneColorsToText(value, true));
}

void TQVOptions::SetToneColorsCant(const TToneColorArray& value)
{
    fToneColorsCant = value;
    fIni.WriteString(kDictDisplay, kToneColorsCant, ToneColorsToText(value, true));
}

bool TQVOptions::ShowBothReadings() const
{
    // Kept in the "Settings" section and read on every call, with no field.
    return fIni.ReadBool(kSettings, u"ShowBothReadings", false);
}
void TQVOptions::SetShowBothReadings(bool value)
{
    // Takes effect at the next ShowBothReadings call, which rereads the key.
    fIni.WriteBool(kSettings, u"ShowBothReadings", value);
}

// ---- "System", "Toolbar", "Speech", "Clipboard Monitor" ----

bool TQVOptions::AppToFrontAllowed() const
{
    // Read on every call; an absent key means true.
    return fIni.ReadBool(kSystem, u"AppToFrontAllowed", true);
}
void TQVOptions::SetAppToFrontAllowed(bool value)
{
    fIni.WriteBool(kSystem, u"AppToFrontAllowed", value);
}
// The hot key text is stored as given, with no parsing here.
QV_STORED_STRING(HotKey, fHotKey, kSystem, u"AppHotKey")
QV_STORED_BOOL(HotKeyActive, fHotKeyActive, kSystem, u"AppHotKeyActive")

QString TQVOptions::ToolbarVisibleFullView() const
{
    // Read on every call; an absent key yields the text "Default".
    return fIni.ReadString(kToolbar, u"VisibleFullView", u"Default"_s);
}

void TQVOptions::SetToolbarVisibleFullView(const QString& value)
{
    // Stored as given; the getter returns this text until the key is removed.
    fIni.WriteString(kToolbar, u"VisibleFullView", value);
}

QString TQVOptions::ToolbarVisibleMiniView() const
{
    return fIni.ReadString(kToolbar, u"VisibleMiniView", u"Default"_s);
}

void TQVOptions::SetToolbarVisibleMiniView(const QString& value)
{
    fIni.WriteString(kToolbar, u"VisibleMiniView", value);
}

bool TQVOptions::ToolbarAutoWrap() const
{
    return fIni.ReadBool(kToolbar, u"AutoWrap", true);
}
void TQVOptions::SetToolbarAutoWrap(bool value)
{
    fIni.WriteBool(kToolbar, u"AutoWrap", value);
}

// Speed has its own setter below because it clamps; these store whatever they are given.
QV_STORED_BOOL(SpeechEnabled, fSpeechEnabled, kSpeech, u"Enabled")
QV_STORED_INT(SpeechVol, fSpeechVol, kSpeech, u"Volume")
QV_STORED_STRING(SpeechVoiceMand, fSpeechVoiceMand, kSpeech, u"VoiceMand")
QV_STORED_STRING(SpeechVoiceCant, fSpeechVoiceCant, kSpeech, u"VoiceCant")
QV_STORED_BOOL(SpeechDisablePreProc, fSpeechDisablePreProc, kSpeech, u"DisablePreProc")

void TQVOptions::SetSpeechSpeed(int value)
{
    // Clamped before both the field and the file are set, e.g. -15 becomes -10, so a reload by
    // LoadSpeechAndClipboardValues gives the same value.
    fSpeechSpeed = std::clamp(value, -10, 10);
    fIni.WriteInteger(kSpeech, u"Speed", fSpeechSpeed);
}

// These keys match those LoadSpeechAndClipboardValues reads; e.g. the timeout loads as 5000 when
// absent.
QV_STORED_BOOL(ShowClipNotifications, fShowClipNotifications, kClipMonitor, u"ShowClipboardNotifications")
QV_STORED_INT(ClipNotificationTimeout, fClipNotificationTimeout, kClipMonitor, u"ClipNotificationTimeout")
QV_STORED_BOOL(ClipMonitorAtStartup, fClipMonitorAtStartup, kClipMonitor, u"ClipboardMonitorStartup")

} // namespace qv
