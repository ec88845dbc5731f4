// The start-up sequence: the order of its steps, the settings file moved from the program folder
// before the settings are read, and speech switched off when it does not work.

#include "core/dictionary/dictionary.h"
#include "core/dictionary/dictionary_fixture.h"
#include "core/settings/options.h"
#include "core/shell/startup_steps.h"
#include "fakes/scripted_prompts.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qv {
namespace {

using namespace Qt::StringLiterals;

// Records the name of each startup step in call order and answers the speech test from
// SpeechWorks.
class TRecordingWindow final : public TStartupWindow {
public:
    std::vector<std::string> Steps;
    bool SpeechWorks = true;
    // Set from the options at the moment UpdateDisplay runs, to show whether startup was already
    // marked complete then.
    bool CompleteAtDisplay = false;
    int Timeout = 0;
    int TargetID = 0;

    void ResetLookupState() override { Steps.push_back("reset"); }
    void ShowTrayIcon() override { Steps.push_back("tray"); }
    bool TestSpeechAvailable() override
    {
        Steps.push_back("speech");
        return SpeechWorks;
    }
    void SetNotificationTimeout(int Milliseconds) override
    {
        Steps.push_back("timeout");
        Timeout = Milliseconds;
    }
    void ClearResults() override { Steps.push_back("clear"); }
    void SetTargetApp(int AppID) override
    {
        Steps.push_back("target");
        TargetID = AppID;
    }
    void RegisterHotKey() override { Steps.push_back("hotkey"); }
    void ConnectSingleInstance() override { Steps.push_back("instance"); }
    void UpdateDisplay() override
    {
        Steps.push_back("display");
        CompleteAtDisplay = Options().StartupComplete();
    }
    void OpenCommandLineDocument() override { Steps.push_back("document"); }
    void StartClipboardMonitor() override { Steps.push_back("clipboard"); }
};

class Startup : public ::testing::Test {
protected:
    QTemporaryDir fUser;
    QTemporaryDir fProgram;

    // Points the user, program and documents folders at temporary folders and resets the options.
    // Each test therefore starts from defaults and never touches real settings.
    void SetUp() override
    {
        TQVFolders folders;
        folders.UserFolder = fUser.path();
        folders.ProgramFolder = fProgram.path();
        folders.DocumentsFolder = fUser.path();
        SetOptionsFolders(folders);
        ResetOptions();
    }
    // Leaves the global options at their defaults for later tests.
    void TearDown() override { ResetOptions(); }

    // Stands for a settings file left in the program folder, written with CRLF line endings.
    void WriteOldSettings(const QByteArray& text)
    {
        QFile file(fProgram.filePath(u"Quorvel.ini"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
};

TEST_F(Startup, StepsRunInOrderWithTheMovedSettingsInForce)
{
    // The file sets the notification timeout to 7000 and switches speech off, so the checks below
    // show it was read after being moved.
    WriteOldSettings("[Clipboard Monitor]\r\nClipNotificationTimeout=7000\r\nClipboardMonitorStartup=1\r\n"
                     "[Speech]\r\nEnabled=0\r\n");
    TRecordingWindow window;
    TDictionary dict;
    RunStartup(window, Options(), dict, 1);

    const std::vector<std::string> expected{"reset",  "tray",     "timeout", "clear",     "target",
                                            "hotkey", "instance", "display", "clipboard", "document"};
    EXPECT_EQ(window.Steps, expected); // speech is off in the moved file: no test
    EXPECT_EQ(window.Timeout, 7000);
    EXPECT_EQ(window.TargetID, Options().TargetAppID());
    // Startup is already marked complete when the display is updated.
    EXPECT_TRUE(window.CompleteAtDisplay);
    EXPECT_TRUE(QFile::exists(fUser.filePath(u"Quorvel.ini"_s)));
    // The file is moved, not copied: afterwards it exists only in the user folder.
    EXPECT_FALSE(QFile::exists(fProgram.filePath(u"Quorvel.ini"_s)));
}

TEST_F(Startup, SpeechThatDoesNotWorkIsSwitchedOff)
{
    for (const bool works : {true, false}) {
        // Each round starts from defaults, in which speech is on, so the speech test runs.
        ResetOptions();
        TRecordingWindow window;
        window.SpeechWorks = works;
        TDictionary dict;
        RunStartup(window, Options(), dict, 1);
        // The speech test comes right after reset and tray.
        EXPECT_EQ(window.Steps.at(2), "speech");
        EXPECT_EQ(Options().SpeechEnabled(), works);
    }
}

TEST_F(Startup, DamagedDictionaryOffersTheBackup)
{
    // A sound backup beside a damaged main file.
    {
        TDictionary good;
        test::AddWord(good, {u"银行"_s, u"銀行"_s, u"yin2 hang2"_s, u"ngan4 hong4"_s, 1});
        ASSERT_TRUE(good.Save());
    }
    const QString main = fUser.filePath(u"MainDict.qv1"_s);
    ASSERT_TRUE(QFile::rename(main, fUser.filePath(u"BackupDict.qv1"_s)));
    QFile damaged(main);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // Sixty-four arbitrary bytes make the main file unreadable as a dictionary.
    damaged.write(QByteArray(64, 'x'));
    damaged.close();

    // Declining the backup leaves an empty dictionary marked damaged; accepting it loads the one
    // saved word.
    for (const TPromptButton answer : {TPromptButton::No, TPromptButton::Yes}) {
        test::TScopedPrompts prompts;
        prompts.Prompts.Expect(answer);
        TDictionary dict;
        LoadDictionaryAtStartup(dict, Options());
        ASSERT_EQ(prompts.Prompts.Asked.size(), 1u);
        EXPECT_TRUE(prompts.Prompts.Asked[0].Text.contains(u"damaged"_s));
        EXPECT_EQ(dict.GetChinWordCount(), answer == TPromptButton::Yes ? 1 : 0);
        EXPECT_EQ(dict.LoadedDamaged(), answer == TPromptButton::No);
    }
}

} // namespace
} // namespace qv
