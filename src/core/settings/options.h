#pragma once

#include "core/romanization/rom_scheme.h"
#include "core/settings/colors.h"
#include "core/settings/default_fonts.h"
#include "core/settings/ini_file.h"
#include "core/settings/qv_font.h"

#include <QString>
#include <functional>

namespace qv {

// The folders the settings live in. Paths have no trailing separator.
struct TQVFolders {
    QString UserFolder;      // per-user folder: "Quorvel.ini" and the user's data
    QString ProgramFolder;   // the executable's folder: "Quorvel Setup.ini"
    QString DocumentsFolder; // the user's documents folder: default of the folders last used
};

// The program's folders: the per-user folder is "Quorvel" in the per-user data folder
// (~/.local/share/Quorvel), created when missing, or the program folder when it cannot be created.
TQVFolders StandardFolders();

// Receives the message of a settings file that could not be written. Until the program sets a hook,
// the message only goes to the log.
using TSettingsReportHook = std::function<void(const QString& message)>;
void SetSettingsReportHook(TSettingsReportHook hook);

// Section names of the settings file that other parts of the program use.
inline constexpr char16_t kCurrentStyleSection[] = u"Current Style";

// The user's settings for the whole program, held in the in-memory "Quorvel.ini". Reached through
// Options(). Setters store in the in-memory ini at once; the file is written by SaveToFile, and only
// once start-up has completed.
class TQVOptions {
public:
    static constexpr int kMaxStyles = 99;

    // Opens "Quorvel.ini" in the per-user folder; values are read by LoadValues.
    explicit TQVOptions(TQVFolders folders);
    // Writes the settings file (when start-up has completed); a failure is only logged.
    ~TQVOptions();
    TQVOptions(const TQVOptions&) = delete;
    TQVOptions& operator=(const TQVOptions&) = delete;

    const TQVFolders& Folders() const { return fFolders; }
    QString SettingsFileName() const;
    QString SetupFileName() const;
    TQVIniFile& OptionsFile() { return fIni; }
    const TQVIniFile& OptionsFile() const { return fIni; }

    // Reads everything, once, at start-up.
    void LoadValues();
    // Writes the ini to disk once start-up has completed (before that it writes nothing and returns
    // true). False, with a report, when the file cannot be written.
    [[nodiscard]] bool SaveToFile();
    bool StartupComplete() const { return fStartupComplete; }
    void SetStartupComplete(bool value) { fStartupComplete = value; }
    // The name of the dictionary's first definition language: the default of QVDocDefaultDefLangs.
    void SetFirstDefLanguageName(const QString& name) { fFirstDefLanguageName = name; }

    // ---- The style in force and the saved styles ----
    int CharacterSet() const { return fCharacterSet; }
    void SetCharacterSet(int value);
    int RomScheme() const { return fRomScheme; }
    void SetRomScheme(int value);
    TQVFontArray& ChinFonts() { return fChinFonts; }
    TQVFontArray& RomFonts() { return fRomFonts; }
    TQVFontArray& Def1Fonts() { return fDef1Fonts; }
    const TQVFontArray& ChinFonts() const { return fChinFonts; }
    const TQVFontArray& RomFonts() const { return fRomFonts; }
    const TQVFontArray& Def1Fonts() const { return fDef1Fonts; }
    const QString& CurrentStyleName() const { return fCurrentStyleName; }

    int GetStylesCount() const;
    QString GetStyleName(int StyleID) const;
    int GetStyleID(const QString& StyleName) const; // -1 when there is none
    bool ApplyStyle(const QString& StyleName, int& CharacterSet, TQVFontArray& Def1Fonts,
                    TQVFontArray& RomFonts, TQVFontArray& ChinFonts, int& RomScheme) const;
    void ApplyDefaultFonts(bool simplified, TQVFontArray& ChinFonts, TQVFontArray& Def1Fonts,
                           TQVFontArray& RomFonts) const;
    // False when a new style would be the 100th, or when writing the file failed.
    [[nodiscard]] bool WriteStyle(const QString& StyleName, int CharacterSet, const TQVFontArray& Def1Fonts,
                                  const TQVFontArray& RomFonts, const TQVFontArray& ChinFonts, int RomScheme);
    void WriteCurrentStyle();
    // Applies a saved style; on success it becomes the current style. On failure nothing changes.
    [[nodiscard]] bool SetCurrentStyle(const QString& StyleName);
    // Kept only when a saved style of that name exists; stored in "Current Style".
    void SetCurrentStyleName(const QString& Value);
    [[nodiscard]] bool RenameStyle(const QString& StyleName, const QString& NewStyleName);
    [[nodiscard]] bool DeleteStyle(int StyleID);
    void DeleteQVDocDefaults();
    // Numbers the saved styles 1 to k without gaps and without duplicate names.
    void TidyStyles();

    // ---- Language of the style in force ----
    // 0 Mandarin with simplified, 1 Mandarin with traditional, 2 Cantonese, -1 otherwise.
    int GetRomLanguage() const;

    // ---- Main window, compact view and editor window (read from the ini each time) ----
    int MainFormTop() const;
    void SetMainFormTop(int value);
    int MainFormLeft() const;
    void SetMainFormLeft(int value);
    int MainFormWidth() const;
    void SetMainFormWidth(int value);
    int MainFormHeight() const;
    void SetMainFormHeight(int value);
    bool MainFormMaximized() const;
    void SetMainFormMaximized(bool value);
    bool MainFormAlwaysOnTop() const;
    void SetMainFormAlwaysOnTop(bool value);
    int MainFormBottomSplit() const;
    void SetMainFormBottomSplit(int value);
    bool SimpleStatusBar() const { return fSimpleStatusBar; }
    void SetSimpleStatusBar(bool value);
    int MiniViewTop() const;
    void SetMiniViewTop(int value);
    int MiniViewLeft() const;
    void SetMiniViewLeft(int value);
    int MiniViewWidth() const;
    void SetMiniViewWidth(int value);
    int MiniViewHeight() const;
    void SetMiniViewHeight(int value);
    int MiniViewTopSplit() const;
    void SetMiniViewTopSplit(int value);
    int MiniViewBottomSplit() const;
    void SetMiniViewBottomSplit(int value);
    int DocEditFormTop() const;
    void SetDocEditFormTop(int value);
    int DocEditFormLeft() const;
    void SetDocEditFormLeft(int value);
    int DocEditFormWidth() const;
    void SetDocEditFormWidth(int value);
    int DocEditFormHeight() const;
    void SetDocEditFormHeight(int value);
    int DocGridHeight() const;
    void SetDocGridHeight(int value);

    // ---- "Settings", "History", "User", "Help", "Target Application" ----
    int DisplayLanguageCount() const { return fDisplayLanguageCount; }
    void SetDisplayLanguageCount(int value);
    int DefsMainLanguage() const { return fDefsMainLanguage; }
    void SetDefsMainLanguage(int value);
    int DefsSubLanguage() const { return fDefsSubLanguage; }
    void SetDefsSubLanguage(int value);
    bool InsertChin() const { return fInsertChin; }
    void SetInsertChin(bool value);
    bool InsertRom() const { return fInsertRom; }
    void SetInsertRom(bool value);
    // True only when set and the target is the word processor (1) or the own editor (3).
    bool InsertDef1() const { return fInsertDef1 && (fTargetAppID == 1 || fTargetAppID == 3); }
    void SetInsertDef1(bool value);
    // The field type of annotated words: 1 ruby fields, 0 equation fields.
    int InsertFieldType() const { return fInsertFieldType; }
    void SetInsertFieldType(int value);
    bool SpeedUpMSWord() const { return fSpeedUpMSWord; }
    void SetSpeedUpMSWord(bool value);
    int LastMandRomScheme() const { return fLastMandRomScheme; }
    void SetLastMandRomScheme(int value);
    int LastCantRomScheme() const { return fLastCantRomScheme; }
    void SetLastCantRomScheme(int value);
    const QString& UserDefFlag1Text() const { return fUserDefFlag1Text; }
    void SetUserDefFlag1Text(const QString& value);
    const QString& UserDefFlag2Text() const { return fUserDefFlag2Text; }
    void SetUserDefFlag2Text(const QString& value);
    const QString& UserDefFlag1Char() const { return fUserDefFlag1Char; }
    void SetUserDefFlag1Char(const QString& value);
    const QString& UserDefFlag2Char() const { return fUserDefFlag2Char; }
    void SetUserDefFlag2Char(const QString& value);
    bool ShowWelcomeScreen() const { return fShowWelcomeScreen; }
    void SetShowWelcomeScreen(bool value);
    int TargetAppID() const { return fTargetAppID; }
    void SetTargetAppID(int value);
    bool TargetAppPrompted() const { return fTargetAppPrompted; }
    void SetTargetAppPrompted(bool value);

    // ---- "Conversion", "Romanization", "Other" ----
    bool ConvertFirstDefOnly() const { return fConvertFirstDefOnly; }
    void SetConvertFirstDefOnly(bool value);
    bool ConvertTrimDefs() const { return fConvertTrimDefs; }
    void SetConvertTrimDefs(bool value);
    bool ConvertKeepDocFormat() const { return fConvertKeepDocFormat; }
    void SetConvertKeepDocFormat(bool value);
    bool ConvertReplaceFullWidth() const { return fConvertReplaceFullWidth; }
    void SetConvertReplaceFullWidth(bool value);
    int ConvertTruncateRatio() const { return fConvertTruncateRatio; }
    void SetConvertTruncateRatio(int value);
    int ConvertTruncateThreshold() const { return fConvertTruncateThreshold; }
    void SetConvertTruncateThreshold(int value);
    bool ConvertUseOptionsFontNames() const { return fConvertUseOptionsFontNames; }
    void SetConvertUseOptionsFontNames(bool value);
    bool ConvertCorrectVariants() const { return fConvertCorrectVariants; }
    void SetConvertCorrectVariants(bool value);
    int YiBuTones() const { return fYiBuTones; }
    void SetYiBuTones(int value);
    bool AutoApplySizeAndColor() const { return fAutoApplySizeAndColor; }
    void SetAutoApplySizeAndColor(bool value);
    bool UpdateWordFrequencies() const { return fUpdateWordFrequencies; }
    void SetUpdateWordFrequencies(bool value);

    // ---- "Document Editor" and "Document Editor Defaults" ----
    bool QVDocHideKnownDetails() const { return fQVDocHideKnownDetails; }
    void SetQVDocHideKnownDetails(bool value);
    int MeasureUnits() const { return fMeasureUnits; } // 0 points, 1 cm, 2 mm, 3 inches
    void SetMeasureUnits(int value);
    bool SaveStylesDefault() const { return fSaveStylesDefault; }
    void SetSaveStylesDefault(bool value);
    bool SaveLangsDefault() const { return fSaveLangsDefault; }
    void SetSaveLangsDefault(bool value);
    bool UpdateAllDocStyles() const { return fUpdateAllDocStyles; }
    void SetUpdateAllDocStyles(bool value);
    TToneColorArray QVDocDefToneColsMand() const;
    void SetQVDocDefToneColsMand(const TToneColorArray& value);
    TToneColorArray QVDocDefToneColsCant() const;
    void SetQVDocDefToneColsCant(const TToneColorArray& value);
    int QVDocMaxRestorePoints() const;
    void SetQVDocMaxRestorePoints(int value);
    QString QVDocDefaultDefLangs() const;
    void SetQVDocDefaultDefLangs(const QString& value);
    int QVDocDefaultMainLang() const;
    void SetQVDocDefaultMainLang(int value);
    int QVDocDefaultMainRom() const;
    void SetQVDocDefaultMainRom(int value);
    int QVDocDefaultSubLang() const;
    void SetQVDocDefaultSubLang(int value);
    int QVDocDefaultSubRom() const;
    void SetQVDocDefaultSubRom(int value);
    bool QVDocDefaultInvertLines() const;
    void SetQVDocDefaultInvertLines(bool value);

    // ---- Data and folders ----
    bool SaveToShared() const { return fSaveToShared; }
    void SetSaveToShared(bool value);
    bool CanSaveToShared() const { return fCanSaveToShared; }
    bool CanSaveToLocal() const { return fCanSaveToLocal; }
    // The dictionary keeps its data in the shared folder only when this is true; the in-memory
    // switch is never set, so the per-user folder is used.
    bool UseSharedAppData() const { return fUseSharedAppData && fCanSaveToShared; }
    const QString& LastQVDocFolder() const { return fLastQVDocFolder; }
    void SetLastQVDocFolder(const QString& value);
    const QString& LastImportFolder() const { return fLastImportFolder; }
    void SetLastImportFolder(const QString& value);
    const QString& LastExportFolder() const { return fLastExportFolder; }
    void SetLastExportFolder(const QString& value);
    const QString& LastBackupFolder() const { return fLastBackupFolder; }
    void SetLastBackupFolder(const QString& value);

    // ---- "Dictionary Display": the look-up window ----
    TColor MainGridSelColor() const;
    void SetMainGridSelColor(TColor value);
    const TQVFont& DisplayFontSimp() const { return fDisplayFonts.Simp; }
    void SetDisplayFontSimp(const TQVFont& value);
    const TQVFont& DisplayFontTrad() const { return fDisplayFonts.Trad; }
    void SetDisplayFontTrad(const TQVFont& value);
    const TQVFont& DisplayFontRom() const { return fDisplayFonts.Rom; }
    void SetDisplayFontRom(const TQVFont& value);
    const TQVFont& DisplayFontDef1() const { return fDisplayFonts.Def1; }
    void SetDisplayFontDef1(const TQVFont& value);
    const TQVFont& DisplayFontDef2() const { return fDisplayFonts.Def2; }
    void SetDisplayFontDef2(const TQVFont& value);
    // The display font of the character set in force, and the other one.
    const TQVFont& DisplayFontChin1() const
    {
        return fCharacterSet == 2 ? fDisplayFonts.Trad : fDisplayFonts.Simp;
    }
    const TQVFont& DisplayFontChin2() const
    {
        return fCharacterSet == 2 ? fDisplayFonts.Simp : fDisplayFonts.Trad;
    }
    QString DisplayFontNameSimp() const { return DefaultFonts(true).ChinFonts[0].Name; }
    QString DisplayFontNameTrad() const { return DefaultFonts(false).ChinFonts[0].Name; }
    // Resets the look-up window's fonts to the defaults (in memory).
    void SetDefaultDisplayFonts() { fDisplayFonts = DefaultDisplayFonts(); }
    int DictionaryLayout() const { return fDictionaryLayout; }
    void SetDictionaryLayout(int value);
    const TToneColorArray& ToneColorsMand() const { return fToneColorsMand; }
    void SetToneColorsMand(const TToneColorArray& value);
    const TToneColorArray& ToneColorsCant() const { return fToneColorsCant; }
    void SetToneColorsCant(const TToneColorArray& value);
    bool DisplaySimpAndTrad() const { return fDisplaySimpAndTrad; }
    void SetDisplaySimpAndTrad(bool value) { fDisplaySimpAndTrad = value; }
    // The other language's reading after the first in the look-up results ("Show Both Readings").
    bool ShowBothReadings() const;
    void SetShowBothReadings(bool value);
    bool DictDisplayChanged() const { return fDictDisplayChanged; }
    void SetDictDisplayChanged(bool value) { fDictDisplayChanged = value; }

    // ---- "System", "Toolbar" ----
    bool AppToFrontAllowed() const;
    void SetAppToFrontAllowed(bool value);
    const QString& HotKey() const { return fHotKey; } // the text form of a key sequence
    void SetHotKey(const QString& value);
    bool HotKeyActive() const { return fHotKeyActive; }
    void SetHotKeyActive(bool value);
    QString ToolbarVisibleFullView() const;
    void SetToolbarVisibleFullView(const QString& value);
    QString ToolbarVisibleMiniView() const;
    void SetToolbarVisibleMiniView(const QString& value);
    bool ToolbarAutoWrap() const;
    void SetToolbarAutoWrap(bool value);

    // ---- "Speech" ----
    bool SpeechEnabled() const { return fSpeechEnabled && fSpeechAvailable; }
    void SetSpeechEnabled(bool value);
    int SpeechSpeed() const { return fSpeechSpeed; } // -10 to 10
    void SetSpeechSpeed(int value);
    int SpeechVol() const { return fSpeechVol; }
    void SetSpeechVol(int value);
    const QString& SpeechVoiceMand() const { return fSpeechVoiceMand; }
    void SetSpeechVoiceMand(const QString& value);
    const QString& SpeechVoiceCant() const { return fSpeechVoiceCant; }
    void SetSpeechVoiceCant(const QString& value);
    // The voice of the scheme in force.
    const QString& SpeechVoice() const;
    bool SpeechDisablePreProc() const { return fSpeechDisablePreProc; }
    void SetSpeechDisablePreProc(bool value);
    // Set by the speech engine's availability test at start-up.
    bool SpeechAvailable() const { return fSpeechAvailable; }
    void SetSpeechAvailable(bool value) { fSpeechAvailable = value; }
    bool SpeechVoiceSet() const { return fSpeechVoiceSet; }
    void SetSpeechVoiceSet(bool value) { fSpeechVoiceSet = value; }
    bool SpeechVoiceHasPinyin() const { return fSpeechVoiceHasPinyin; }
    void SetSpeechVoiceHasPinyin(bool value) { fSpeechVoiceHasPinyin = value; }

    // ---- "Clipboard Monitor" ----
    bool ShowClipNotifications() const { return fShowClipNotifications; }
    void SetShowClipNotifications(bool value);
    int ClipNotificationTimeout() const { return fClipNotificationTimeout; } // milliseconds
    void SetClipNotificationTimeout(int value);
    bool ClipMonitorAtStartup() const { return fClipMonitorAtStartup; }
    void SetClipMonitorAtStartup(bool value);

    // ---- "Creator Output": read from the file, changed only in memory ----
    int CreatorLineCount() const { return fCreatorLineCount; }
    void SetCreatorLineCount(int value) { fCreatorLineCount = value; }
    int CreatorPaperSize() const { return fCreatorPaperSize; } // paper size 0 to 7
    void SetCreatorPaperSize(int value) { fCreatorPaperSize = value; }
    bool CreatorPortrait() const { return fCreatorPortrait; }
    void SetCreatorPortrait(bool value) { fCreatorPortrait = value; }
    bool CreatorFirstParIsHeading() const { return fCreatorFirstParIsHeading; }
    void SetCreatorFirstParIsHeading(bool value) { fCreatorFirstParIsHeading = value; }
    bool CreatorBW() const { return fCreatorBW; }
    void SetCreatorBW(bool value) { fCreatorBW = value; }
    bool CreatorDefault() const;
    void SetCreatorDefault(bool value);

    // ---- Values kept in memory only ----
    int InsertStyle() const { return fInsertStyle; }
    void SetInsertStyle(int value) { fInsertStyle = value; }
    bool InsertToneColors() const { return fInsertToneColors; }
    void SetInsertToneColors(bool value) { fInsertToneColors = value; }
    bool WatchClipboard() const { return fWatchClipboard; }
    void SetWatchClipboard(bool value) { fWatchClipboard = value; }
    bool CopyOptHyphens() const { return fCopyOptHyphens; }
    void SetCopyOptHyphens(bool value) { fCopyOptHyphens = value; }
    // Pasting every looked-up clipboard text into the open document: 0 off, 1 replacing its words,
    // 2 appending them, 3 appending them as a new paragraph.
    int AutoPaste() const { return fAutoPaste; }
    void SetAutoPaste(int value) { fAutoPaste = value; }
    bool AutoPasteOverridesMain() const { return fAutoPasteOverridesMain; }
    void SetAutoPasteOverridesMain(bool value) { fAutoPasteOverridesMain = value; }
    bool UserDefFlag1Default() const { return fUserDefFlag1Default; }
    void SetUserDefFlag1Default(bool value) { fUserDefFlag1Default = value; }
    bool UserDefFlag2Default() const { return fUserDefFlag2Default; }
    void SetUserDefFlag2Default(bool value) { fUserDefFlag2Default = value; }
    bool ApplyPostSegRules() const { return true; }
    QString VersionCaption() const { return QStringLiteral("Version 2.00"); }

private:
    // Load steps.
    void ReadSetupFile();
    void LoadWindowValues();
    void LoadSettingsValues();
    void LoadCurrentStyle();
    void LoadHistory();
    void LoadGeneralValues();
    void LoadFolders();
    void LoadDisplayValues();
    void LoadSystemAndEditorValues();
    void LoadSpeechAndClipboardValues();
    void LoadCreatorValues();
    void ResetMemoryValues();

    bool WriteToDisk(bool reportToHook);
    QString ExistingFolder(const QString& folder) const;
    void WriteStyleSection(const QString& section, int CharacterSet, const TQVFontArray& Def1Fonts,
                           const TQVFontArray& RomFonts, const TQVFontArray& ChinFonts, int RomScheme);
    QString FindStyleSection(const QString& StyleName) const;

    TQVFolders fFolders;
    TQVIniFile fIni;
    bool fFileUnreadable = false; // the file exists but could not be read: never overwrite it
    bool fStartupComplete = false;
    QString fFirstDefLanguageName;

    int fCharacterSet = 1;
    int fRomScheme = 1;
    TQVFontArray fChinFonts;
    TQVFontArray fRomFonts;
    TQVFontArray fDef1Fonts;
    QString fCurrentStyleName;

    bool fSimpleStatusBar = false;
    int fDisplayLanguageCount = 1;
    int fDefsMainLanguage = 1;
    int fDefsSubLanguage = 2;
    bool fInsertChin = true;
    bool fInsertRom = true;
    bool fInsertDef1 = false;
    int fInsertFieldType = 0;
    bool fSpeedUpMSWord = true;
    int fLastMandRomScheme = 1;
    int fLastCantRomScheme = 21;
    QString fUserDefFlag1Text = QStringLiteral("User Flag 1");
    QString fUserDefFlag2Text = QStringLiteral("User Flag 2");
    QString fUserDefFlag1Char = QStringLiteral("1");
    QString fUserDefFlag2Char = QStringLiteral("2");
    bool fShowWelcomeScreen = true;
    int fTargetAppID = 3;
    bool fTargetAppPrompted = false;
    bool fConvertFirstDefOnly = true;
    bool fConvertTrimDefs = true;
    bool fConvertKeepDocFormat = false;
    bool fConvertReplaceFullWidth = true;
    int fConvertTruncateRatio = 200;
    int fConvertTruncateThreshold = 75;
    bool fConvertUseOptionsFontNames = true;
    bool fConvertCorrectVariants = true;
    int fYiBuTones = 1;
    bool fAutoApplySizeAndColor = true;
    bool fUpdateWordFrequencies = false;
    bool fQVDocHideKnownDetails = false;
    int fMeasureUnits = 2;
    bool fSaveStylesDefault = true;
    bool fSaveLangsDefault = true;
    bool fUpdateAllDocStyles = true;
    bool fSaveToShared = true;
    bool fCanSaveToShared = true;
    bool fCanSaveToLocal = true;
    bool fUseSharedAppData = false;
    QString fLastQVDocFolder;
    QString fLastImportFolder;
    QString fLastExportFolder;
    QString fLastBackupFolder;
    TDisplayFonts fDisplayFonts;
    int fDictionaryLayout = 0;
    TToneColorArray fToneColorsMand = DefaultToneColors();
    TToneColorArray fToneColorsCant = DefaultToneColors();
    bool fDisplaySimpAndTrad = false;
    bool fDictDisplayChanged = false;
    QString fHotKey = QStringLiteral("Ctrl+\\");
    bool fHotKeyActive = true;
    bool fSpeechEnabled = true;
    int fSpeechSpeed = -4;
    int fSpeechVol = 100;
    QString fSpeechVoiceMand;
    QString fSpeechVoiceCant;
    bool fSpeechDisablePreProc = false;
    bool fSpeechAvailable = true;
    bool fSpeechVoiceSet = false;
    bool fSpeechVoiceHasPinyin = false;
    bool fShowClipNotifications = true;
    int fClipNotificationTimeout = 5000;
    bool fClipMonitorAtStartup = false;
    int fCreatorLineCount = 3;
    int fCreatorPaperSize = 7;
    bool fCreatorPortrait = true;
    bool fCreatorFirstParIsHeading = false;
    bool fCreatorBW = false;
    int fInsertStyle = 0;
    bool fInsertToneColors = false;
    bool fWatchClipboard = false;
    bool fCopyOptHyphens = false;
    int fAutoPaste = 0;
    bool fAutoPasteOverridesMain = true;
    bool fUserDefFlag1Default = false;
    bool fUserDefFlag2Default = false;
};

// The settings object, created on first use over the folders set by SetOptionsFolders (or the
// standard folders). The program calls LoadValues once during start-up.
TQVOptions& Options();
// The folders the next created settings object uses; tests point them at a temporary folder.
void SetOptionsFolders(const TQVFolders& folders);
// Destroys the settings object (which writes it when start-up has completed); the next Options()
// creates a fresh one. For tests and for the end of the program.
void ResetOptions();

// Scheme numbers of the romanization schemes, as stored in the settings.

} // namespace qv
