// The main window's start-up, first show, second starts, hot key and shutdown.

#include "core/chardata/data_folder.h"
#include "core/dictionary/dictionary.h"
#include "core/services/prompt_service.h"
#include "core/services/speech_backend.h"
#include "core/settings/options.h"
#include "core/shell/build_info.h"
#include "core/shell/document_argument.h"
#include "core/shell/lookup_speech.h"
#include "core/shell/results_geometry.h"
#include "core/shell/speech_engine.h"
#include "core/shell/startup_steps.h"
#include "core/shell/window_texts.h"
#include "core/targets/target_factory.h"
#include "gui/documents/editor_host_window.h"
#include "gui/documents/editor_window.h"
#include "gui/shell/main_window.h"
#include "gui/shell/manual_topics.h"
#include "gui/shell/progress_window.h"
#include "gui/shell/results_model.h"
#include "gui/shell/welcome_window.h"
#include "platform/hot_key.h"
#include "platform/single_instance.h"
#include "platform/tray_icon.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QSplitter>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// Ten seconds, used for every status message here, including save and playback-error messages.
constexpr int kWelcomeMs = 10000;

} // namespace

// Resets the form's look-up fields to known values first, so the shared start-up steps that follow
// begin from them; those steps get the form, the options, the dictionary and the number of
// choosable targets.
void TMainForm::RunStartup()
{
    ScreenDPI = logicalDpiY();
    CopiedRecordID = -1;
    MiniViewMode = false;
    QuickSearchRequested = false;
    InitialTextLength = 0;
    SkipWordListChange = false;
    qv::RunStartup(*this, Options(), Dictionary(), ChoosableTargetCount());
}

// Returns title, search text, wildcard mode and list-building state to their start values.
void TMainForm::ResetLookupState()
{
    setWindowTitle(u"Quorvel"_s);
    SetSearchText(QString());
    SetWildcardMode(false);
    DisplayState = TListBuildState{};
}

bool TMainForm::TestSpeechAvailable()
{
    // Marked before the test, so it is set even when speech proves unavailable; Speech() builds
    // the engine if none exists yet.
    SpeechTested = true;
    return Speech().TestAvailabilityOnce();
}

void TMainForm::SetNotificationTimeout(int Milliseconds)
{
    // The tray icon is touched only when the timeout differs from the one it has.
    if (fTrayIcon->BalloonTimeout() != Milliseconds)
        fTrayIcon->SetBalloonTimeout(Milliseconds);
}

void TMainForm::RegisterHotKey()
{
    // Parented to the form, so Qt deletes it with the window. When activated, it brings the window
    // forward if the options allow; otherwise it only restores a minimised window. The result of
    // registering the key is ignored.
    fHotKey = new TAppHotKey(this);
    connect(fHotKey, &TAppHotKey::Activated, this, [this] {
        if (Options().AppToFrontAllowed())
            BringToFront();
        else if (isMinimized())
            showNormal();
    });
    (void)fHotKey->SetHotKey(Options().HotKey(), Options().HotKeyActive());
}

void TMainForm::OpenCommandLineDocument()
{
    // Opens the document named on this process's own command line, using the arguments and folder
    // saved at setup.
    OpenCommandLineDocument(fSetup.Arguments, fSetup.WorkingDir);
}

TSpeechEngine& TMainForm::Speech()
{
    // The engine reads the settings in force (the scheme may have changed since the last word).
    fSpeechSettings = TSpeechSettings::FromOptions(Options());
    if (!fSpeech) {
        fSpeechReadings = std::make_unique<TDictSpeechReadings>(Dictionary());
        fSpeech = std::make_unique<TSpeechEngine>(SpeechBackend(), fSpeechSettings);
        fSpeech->SetReadingSource(fSpeechReadings.get());
        // Speech that fails while playing (no audio output) is reported where the user looks.
        SpeechBackend().SetErrorHandler([this](const QString& message) {
            SetStatusText(u"The word could not be played: %1"_s.arg(message), kWelcomeMs);
        });
    }
    return *fSpeech;
}

void TMainForm::SetTargetApp(int NewAppID)
{
    // A new target is created only when there is none or its ID differs, and the option is written
    // only on a change; asking for the same ID twice changes nothing.
    if (!TargetApp || TargetApp->ApplicationID() != NewAppID)
        TargetApp = CreateTargetApp(NewAppID);
    if (NewAppID != Options().TargetAppID())
        Options().SetTargetAppID(NewAppID);
}

void TMainForm::ConnectSingleInstance()
{
    // Without a single-instance object there is nothing to listen to. A later start's command line
    // is opened in this window, and the window is raised first.
    if (!fSetup.Instance)
        return;
    connect(fSetup.Instance, &TSingleInstance::CommandLineReceived, this,
            [this](const QStringList& args, const QString& workingDir) {
                BringToFront();
                OpenCommandLineDocument(args, workingDir);
            });
}

void TMainForm::BringToFront()
{
    // showNormal leaves the minimised state; raise and activateWindow then put the window above
    // others and give it focus.
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

void TMainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Nothing happens until start-up is complete. Geometry and focus are applied only on the first
    // show after that, while the welcome text appears on every show.
    if (!Options().StartupComplete())
        return;
    if (!fFirstShowDone) {
        fFirstShowDone = true;
        ApplySavedGeometry();
        edtSearchText->setFocus();
    }
    SetStatusText(u"Welcome to Quorvel!"_s, kWelcomeMs);
}

void TMainForm::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Keeps AppMinimized in step with the window state. The first activation after start-up sets
    // MainScreenSeen, so the welcome screen opens at most once per run.
    if (event->type() == QEvent::WindowStateChange) {
        AppMinimized = isMinimized();
    } else if (event->type() == QEvent::ActivationChange && isActiveWindow() && !MainScreenSeen &&
               Options().StartupComplete()) {
        MainScreenSeen = true;
        if (Options().ShowWelcomeScreen())
            ShowWelcomeScreen();
    }
}

void TMainForm::ApplySavedGeometry()
{
    const TQVOptions& options = Options();
    const QSize size(options.MainFormWidth(), options.MainFormHeight());
    std::optional<QRect> saved;
    // The settings hold the default size from the start; only a file written by an earlier run
    // holds a size the user had.
    if (QFileInfo::exists(options.SettingsFileName()) &&
        options.OptionsFile().ValueExists(u"Main Form", u"Left"))
        saved = QRect(QPoint(options.MainFormLeft(), options.MainFormTop()), size);
    // On the screen the window is on, never larger than it.
    const QScreen* screen = this->screen();
    setGeometry(StartWindowRect(screen ? screen->availableGeometry() : QRect(), saved, size));
    const int split = options.MainFormBottomSplit();
    // The bottom pane gets the saved split and the top pane the rest, at least 1: a height of 600
    // with split 200 gives {400, 200}, and split 700 gives {1, 700}.
    fSplitter->setSizes({std::max(1, fSplitter->height() - split), split});
    // Maximised only after the normal geometry is set, so that un-maximising returns to the saved
    // rectangle.
    if (options.MainFormMaximized())
        showMaximized();
}

void TMainForm::StoreWindowPosition()
{
    TQVOptions& options = Options();
    options.SetMainFormMaximized(isMaximized());
    // When maximised, the normal geometry is stored, so the next start restores the user's size
    // rather than the full screen. The split is stored only when there are exactly two panes.
    const QRect frame = isMaximized() ? normalGeometry() : geometry();
    options.SetMainFormLeft(frame.left());
    options.SetMainFormTop(frame.top());
    options.SetMainFormWidth(frame.width());
    options.SetMainFormHeight(frame.height());
    if (fSplitter->sizes().size() == 2)
        options.SetMainFormBottomSplit(fSplitter->sizes().at(1));
}

bool TMainForm::SaveDictionaryWithProgress()
{
    TfrmProgress& progress = ProgressForm();
    // The window is disabled while the dictionary saves; the progress window is separate, so its
    // Cancel stays usable. It is released afterwards whatever Save returned.
    setEnabled(false);
    BeginProgress(progress, u"Saving Dictionary..."_s);
    progress.ShowOver(*this);
    const bool saved = Dictionary().Save(&progress);
    ReleaseProgressForm();
    setEnabled(true);
    return saved;
}

void TMainForm::SaveDictionaryCommand()
{
    // A dictionary without changes is not written: a copy would shadow the shipped one.
    if (Dictionary().Saved()) {
        SetStatusText(u"The dictionary has no changes to save."_s, kWelcomeMs);
    } else if (SaveDictionaryWithProgress()) {
        SetStatusText(
            u"Dictionary saved to %1"_s.arg(QDir::toNativeSeparators(Dictionary().LoadedFileName())),
            kWelcomeMs);
    } else {
        SetStatusText(u"The dictionary could not be saved."_s, kWelcomeMs);
    }
    // Refreshed after every outcome, since a save changes the dictionary's saved state.
    UpdateSaveAction();
}

void TMainForm::UpdateSaveAction()
{
    actSaveDictionary->setEnabled(!Dictionary().Saved());
}

void TMainForm::ShowAbout()
{
    QMessageBox about(this);
    about.setWindowTitle(u"About Quorvel"_s);
    // The text is rich text with browser interaction, so links in the about HTML can be followed.
    about.setIconPixmap(windowIcon().pixmap(64, 64));
    about.setTextFormat(Qt::RichText);
    about.setText(AboutHtml(ProductVersion(), DataFolder()));
    about.setTextInteractionFlags(Qt::TextBrowserInteraction);
    about.exec();
}

void TMainForm::ShowWelcomeScreen()
{
    // Beside the window, not in its way: the look-up works while it is open.
    auto* welcome = new TfrmWelcome(this);
    // Deletes itself when closed, so no pointer to it has to be kept.
    welcome->setAttribute(Qt::WA_DeleteOnClose);
    welcome->show();
}

void TMainForm::OpenManual()
{
    // The status message names the manual file that was expected in the data folder.
    if (!OpenManualTopic())
        SetStatusText(
            u"The manual could not be opened: %1"_s.arg(QDir::toNativeSeparators(ManualFile(DataFolder()))),
            kWelcomeMs);
}

// Returns false to stop closing: on Cancel, on no answer, or when a chosen save fails. No skips
// the save. Known words are asked about separately; their save result is ignored and cannot stop
// the close.
bool TMainForm::AskToSaveDictionary()
{
    TDictionary& dict = Dictionary();
    if (!dict.Saved()) {
        const TPromptButton answer =
            AskPrompt(u"Save Dictionary"_s, u"Do you wish to save the dictionary?"_s,
                      TPromptButton::Yes | TPromptButton::No | TPromptButton::Cancel);
        if (answer == TPromptButton::Cancel || answer == TPromptButton::None)
            return false;
        if (answer == TPromptButton::Yes && !SaveDictionaryWithProgress())
            return false;
    }
    if ((dict.MandKnownChanged() || dict.CantKnownChanged()) &&
        AskPrompt(u"Save Known Words"_s, u"Do you wish to save changes to list of known words?"_s,
                  TPromptButton::Yes | TPromptButton::No) == TPromptButton::Yes)
        (void)dict.SaveKnownLists();
    return true;
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    // Before start-up is complete, or once exiting has begun, the close goes through with no
    // questions.
    if (!Options().StartupComplete() || AppExiting) {
        event->accept();
        return;
    }
    if (!AskToSaveDictionary()) {
        event->ignore();
        return;
    }
    // The document editor asks about its document first; Cancel keeps both windows open.
    if (TfrmDocViewer* editor = fEditorHost ? fEditorHost->ExistingWindow() : nullptr;
        editor && editor->isVisible() && !editor->close()) {
        event->ignore();
        return;
    }
    // Runs only after every question has been answered: stops the timer, stores the position,
    // saves the options, and sets AppExiting so a later close goes straight through.
    tmStatBar->stop();
    StoreWindowPosition();
    (void)Options().SaveToFile();
    AppExiting = true;
    if (fTrayIcon)
        fTrayIcon->Hide();
    event->accept();
}

} // namespace qv
