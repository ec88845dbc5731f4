#pragma once

#include <QString>
#include <functional>

// The program's start-up: the steps that need no window, and the sequence that runs them with the
// window's own steps in between.
namespace qv {

class TDictionary;
class TQVOptions;

// The window's side of the start-up: what needs widgets or the platform.
class TStartupWindow {
public:
    virtual ~TStartupWindow() = default;
    // The title, an empty search box, wildcard mode off and the lists to be built afresh.
    virtual void ResetLookupState() = 0;
    virtual void ShowTrayIcon() = 0;
    // Whether speech works (asked once, only while speech is switched on).
    virtual bool TestSpeechAvailable() = 0;
    // The notification time of the tray balloons, in milliseconds.
    virtual void SetNotificationTimeout(int Milliseconds) = 0;
    virtual void ClearResults() = 0;
    // Creates the conversion target with this ID.
    virtual void SetTargetApp(int AppID) = 0;
    virtual void RegisterHotKey() = 0;
    // Listens for the command lines of second starts.
    virtual void ConnectSingleInstance() = 0;
    virtual void UpdateDisplay() = 0;
    // Opens the document named on the command line, if any.
    virtual void OpenCommandLineDocument() = 0;
    // Switches the clipboard monitor on without looking up what is already on the clipboard.
    virtual void StartClipboardMonitor() = 0;
};

// Runs the start-up in order: the settings file moved from the program folder and the settings
// read, the dictionary loaded, speech tested, the target question asked once, the sort indexes the
// settings choose activated, the target created, the hot key and the single-instance channel set
// up, start-up marked complete, the display built, the clipboard monitor switched on when the
// settings ask for it at start-up, and the command line's document opened.
void RunStartup(TStartupWindow& Window, TQVOptions& Options, TDictionary& Dict, int AvailableTargetCount);

// Loads the dictionary; one that the load brought up to date is saved at once. A damaged file is
// used as far as it could be read, and the user is told so and offered the backup beside it
// (OfferDictionaryBackup). The first language of the dictionary becomes the settings' first
// definition language.
void LoadDictionaryAtStartup(TDictionary& Dict, TQVOptions& Options);
// Says that the loaded dictionary file is damaged and, when a backup lies beside it, asks whether
// to load that instead.
void OfferDictionaryBackup(TDictionary& Dict);
// While speech is switched on, `TestAvailable` decides whether it stays on (and available).
void TestSpeechAtStartup(TQVOptions& Options, const std::function<bool()>& TestAvailable);
// The character index of the display set and the reading index of the display scheme's language.
// The alphabetical definition index, which takes longest, waits until the definitions list shows.
void ActivateSortIndexes(TDictionary& Dict, const TQVOptions& Options);

// Moves a settings file left in the program folder into the per-user folder: when the folders
// differ, the per-user folder has no "Quorvel.ini" and the program folder has one, it is copied
// and, once the copy exists, the old one is deleted. True when the file was moved.
bool MoveOldSettingsFile(const QString& userFolder, const QString& programFolder);

// The one-time question which conversion target to use. It is asked only while it was never
// answered and there are two targets to choose from: Yes chooses the word processor (1), No the
// own document editor (3), and either records the answer; Cancel stores nothing, so the question
// comes again at the next start. True when the question was asked.
bool AskTargetQuestion(TQVOptions& options, int availableTargetCount);
// The question's text.
QString TargetQuestionText();

} // namespace qv
