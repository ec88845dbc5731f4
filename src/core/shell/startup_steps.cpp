/*
 * Holds the start-up steps that need no window and the sequence that runs them. RunStartup takes
 * the settings through a possible move of the settings file, the loading of values, the dictionary
 * load, the speech test and the target question, and asks the window, through TStartupWindow, for
 * its own parts in between. The order matters: the file is moved before values are read, values
 * are loaded before the dictionary, speech and target steps read them, and start-up is marked
 * complete just before the first display update. The steps ask and tell the user through the
 * prompt service.
 */
#include "core/shell/startup_steps.h"

#include "core/dictionary/dictionary.h"
#include "core/romanization/rom_scheme.h"
#include "core/services/prompt_service.h"
#include "core/settings/options.h"
#include "core/shell/display_commands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

const QString kSettingsFileName = u"Quorvel.ini"_s;

} // namespace

bool MoveOldSettingsFile(const QString& userFolder, const QString& programFolder)
{
    // Nothing is moved when both folders resolve to the same absolute path.
    if (QDir(userFolder).absolutePath() == QDir(programFolder).absolutePath())
        return false;
    const QString target = QDir(userFolder).filePath(kSettingsFileName);
    const QString source = QDir(programFolder).filePath(kSettingsFileName);
    // An existing per-user file wins and the old file is left alone; a missing source, or a folder
    // with that name, is not moved.
    if (QFileInfo::exists(target) || !QFileInfo(source).isFile())
        return false;
    // The copy's result is not used: the existence check below decides, and the source is removed
    // only once the target exists, so a failed copy loses nothing.
    QFile::copy(source, target);
    if (!QFileInfo::exists(target))
        return false;
    // True is returned whether or not the removal succeeds, since the copy is already in place.
    QFile::remove(source);
    return true;
}

QString TargetQuestionText()
{
    return u"Would you like Quorvel to use Microsoft Word when converting and editing documents?\n\n"
           u"If not, then the Quorvel Document Editor will be used. This allows you to create, edit and "
           u"print 2- or 3-line documents without using Microsoft Word.\n\n"
           u"This option can easily be changed later by clicking on \"Document\" on the Quorvel main menu."_s;
}

bool AskTargetQuestion(TQVOptions& options, int availableTargetCount)
{
    // Once the question was answered, or with fewer than two targets, nothing is asked and false
    // is returned.
    if (options.TargetAppPrompted() || availableTargetCount < 2)
        return false;
    const TPromptButton answer =
        AskPrompt(u"Use Microsoft Word?"_s, TargetQuestionText(),
                  TPromptButton::Yes | TPromptButton::No | TPromptButton::Cancel, TPromptIcon::Question);
    // Any other answer, such as Cancel, records nothing.
    if (answer == TPromptButton::Yes || answer == TPromptButton::No) {
        options.SetTargetAppPrompted(true);
        options.SetTargetAppID(answer == TPromptButton::Yes ? 1 : 3);
    }
    // True even on Cancel: it reports that the question was asked.
    return true;
}

void OfferDictionaryBackup(TDictionary& Dict)
{
    const QString damaged = Dict.LoadedFileName();
    // The backup's path is derived from the damaged file's name; a path equal to it means there is
    // no separate backup.
    const QString backup = TDictionary::BackupFileBeside(damaged);
    const QString text = u"The dictionary file \"%1\" is damaged: only %2 words could be read from it."_s
                             .arg(QDir::toNativeSeparators(damaged))
                             .arg(Dict.GetChinWordCount());
    const QString caption = u"Damaged dictionary"_s;
    if (backup == damaged || !QFileInfo::exists(backup)) {
        ShowPromptMessage(caption, text + u"\n\nThere is no backup to load instead."_s, TPromptIcon::Warning);
        return;
    }
    const QString question =
        text + u"\n\nLoad the backup \"%1\" instead?"_s.arg(QDir::toNativeSeparators(backup));
    if (AskPrompt(caption, question, TPromptButton::Yes | TPromptButton::No, TPromptIcon::Warning) !=
        TPromptButton::Yes)
        return;
    // Only a failed backup load is reported; a successful one is not announced.
    if (!Dict.LoadFile(backup))
        ShowPromptMessage(caption,
                          u"The backup \"%1\" is damaged too."_s.arg(QDir::toNativeSeparators(backup)),
                          TPromptIcon::Warning);
}

void LoadDictionaryAtStartup(TDictionary& Dict, TQVOptions& Options)
{
    // A load that succeeds but leaves the dictionary not Saved is written at once, and the save's
    // result is ignored.
    if (Dict.Load()) {
        if (!Dict.Saved())
            (void)Dict.Save();
    } else if (Dict.LoadedDamaged()) {
        OfferDictionaryBackup(Dict);
    }
    // This runs after every path, so a partly read dictionary or its backup still sets the first
    // definition language; with no language the setting keeps its value.
    if (!Dict.LanguageList.isEmpty())
        Options.SetFirstDefLanguageName(LanguageLineName(Dict.LanguageList.first()));
}

void TestSpeechAtStartup(TQVOptions& Options, const std::function<bool()>& TestAvailable)
{
    // The test runs only while speech is switched on; a passing test changes nothing.
    if (Options.SpeechEnabled() && !TestAvailable()) {
        Options.SetSpeechAvailable(false);
        Options.SetSpeechEnabled(false);
    }
}

void ActivateSortIndexes(TDictionary& Dict, const TQVOptions& Options)
{
    // Character set 2 selects the traditional index; any other value selects the simplified one.
    Dict.ActivateSortIndex(Options.CharacterSet() == 2 ? cdxTraditional : cdxSimplified);
    Dict.ActivateSortIndex(IsCantRomScheme(Options.RomScheme()) ? cdxCantonese : cdxMandarin);
}

void RunStartup(TStartupWindow& Window, TQVOptions& Options, TDictionary& Dict, int AvailableTargetCount)
{
    // An old settings file beside the program moves to the per-user folder before the settings are
    // read; the settings object, which found no file there, then reads the moved one afresh.
    const TQVFolders folders = Options.Folders();
    // A pointer, so that after ResetOptions the rest of the start-up uses qv::Options() instead of
    // the parameter.
    TQVOptions* options = &Options;
    if (MoveOldSettingsFile(folders.UserFolder, folders.ProgramFolder)) {
        ResetOptions();
        options = &qv::Options();
    }
    Window.ResetLookupState();
    options->SetDictDisplayChanged(true);
    Window.ShowTrayIcon();

    // Values are loaded before anything below reads them: the dictionary step, speech,
    // notifications, the target and the sort indexes.
    options->LoadValues();
    LoadDictionaryAtStartup(Dict, *options);
    // The window's test is wrapped so that it is called only while speech is switched on.
    TestSpeechAtStartup(*options, [&Window] { return Window.TestSpeechAvailable(); });
    Window.SetNotificationTimeout(options->ClipNotificationTimeout());
    // Asked before the target is created, so SetTargetApp receives the answer just stored.
    AskTargetQuestion(*options, AvailableTargetCount);

    Window.ClearResults();
    ActivateSortIndexes(Dict, *options);
    Window.SetTargetApp(options->TargetAppID());
    Window.RegisterHotKey();
    Window.ConnectSingleInstance();

    // Marked complete before the first UpdateDisplay and before the clipboard monitor starts.
    options->SetStartupComplete(true);
    Window.UpdateDisplay();
    if (options->ClipMonitorAtStartup())
        Window.StartClipboardMonitor();
    // The command line's document opens last, once the target, the display and the monitor are in
    // place.
    Window.OpenCommandLineDocument();
}

} // namespace qv
