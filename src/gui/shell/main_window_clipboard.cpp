// The main window's clipboard monitor ("Watch Clipboard"), its notifications and the tray icon.

#include "core/dictionary/dictionary.h"
#include "core/documents/qv_document.h"
#include "core/services/clipboard_service.h"
#include "core/services/clock_service.h"
#include "core/settings/options.h"
#include "gui/documents/editor_host_window.h"
#include "gui/documents/editor_window.h"
#include "gui/shell/main_window.h"
#include "gui/shell/results_model.h"
#include "platform/tray_icon.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QTableView>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// The desktop shows notifications of a few lines; longer texts are cut.
constexpr int kNotificationTitleChars = 100;
constexpr int kNotificationTextChars = 600;

} // namespace

// Every entry point in this file reaches the monitor through here, so whichever runs first builds
// it. The retry timer is made at the same time, and LookAgainAfter uses that timer, which exists
// only once this has run.
TClipboardMonitor& TMainForm::ClipMonitor()
{
    // Made after the start-up read the settings: they are the ones the monitor follows.
    if (!fClipMonitor) {
        // The window is handed to the monitor as its TClipMonitorHost, so the monitor calls back
        // into this window.
        TClipMonitorHost& host = *this;
        fClipMonitor = std::make_unique<TClipboardMonitor>(host, Clipboard(), Clock(), Dictionary(),
                                                           Options(), QVClipboard());
        // The timer is single-shot, so each LookAgainAfter restarts the one pending retry rather
        // than queuing another. On timeout the monitor handles the clipboard again as if it had
        // changed.
        fClipRetryTimer = new QTimer(this);
        fClipRetryTimer->setSingleShot(true);
        connect(fClipRetryTimer, &QTimer::timeout, this, [this] { ClipMonitor().ClipboardChanged(); });
    }
    return *fClipMonitor;
}

void TMainForm::SetClipMonStatus(bool ClipMonEnabled)
{
    ClipMonitor().SetClipMonStatus(ClipMonEnabled);
}

void TMainForm::StartClipboardMonitor()
{
    ClipMonitor().StartWatching();
    actToolsWatchClipBd->setChecked(true);
}

void TMainForm::BuildToolsMenu(QMenu* menu)
{
    // After the command runs, the check mark is taken from the WatchClipboard option, not from the
    // action's own toggled state, so it shows the state the monitor settled on.
    actToolsWatchClipBd = AddAction(menu, u"Watch Clipboard"_s, QKeySequence(u"Ctrl+E"_s), [this] {
        ClipMonitor().WatchClipboardCommand();
        actToolsWatchClipBd->setChecked(Options().WatchClipboard());
    });
    actToolsWatchClipBd->setObjectName(u"actToolsWatchClipBd"_s);
    actToolsWatchClipBd->setCheckable(true);
    // The check mark is resynced each time the menu opens, because the tray menu and
    // StartClipboardMonitor also change the state. The item is disabled in the compact view.
    connect(menu, &QMenu::aboutToShow, this, [this] {
        actToolsWatchClipBd->setChecked(Options().WatchClipboard());
        actToolsWatchClipBd->setEnabled(!MiniViewMode);
    });
}

void TMainForm::ShowTrayIcon()
{
    fTrayIcon = new TTrayIcon(windowIcon(), u"Quorvel"_s, this);
    connect(fTrayIcon, &TTrayIcon::Clicked, this, &TMainForm::TrayIconClicked);
    connect(fTrayIcon, &TTrayIcon::BalloonClicked, this, [this] { ClipMonitor().NotificationClicked(); });
    fTrayMenu = new QMenu(this);
    // The tray menu shares the same action, so toggling from either menu runs the same command.
    fTrayMenu->addAction(actToolsWatchClipBd);
    fTrayMenu->addSeparator();
    fTrayMenu->addAction(u"Exit"_s, this, [this] { close(); });
    connect(fTrayMenu, &QMenu::aboutToShow, this,
            [this] { actToolsWatchClipBd->setChecked(Options().WatchClipboard()); });
    fTrayIcon->SetMenu(fTrayMenu);
    fTrayIcon->Show();
}

// A minimized window is restored. Otherwise it comes to the front if the options allow it, and is
// minimized if they do not, so clicks then alternate between minimized and restored.
void TMainForm::TrayIconClicked()
{
    if (isMinimized())
        showNormal();
    else if (Options().AppToFrontAllowed())
        BringToFront();
    else
        showMinimized();
}

void TMainForm::ClearLookupForClipboard()
{
    // The monitor has just recorded the text it looks up: only the look-up itself is cleared.
    ClearLookupKeepingClipText();
}

void TMainForm::AutoPasteIntoDocument(int Mode)
{
    // The editor reads a long text with progress and Cancel.
    Editor().AutoPasteCommand(Mode);
}

// An empty list still clears the results and the remembered copied word. The first row is selected
// only when at least one row was added.
void TMainForm::ShowClipRows(const std::vector<int>& WordIDs)
{
    fResults->Clear();
    ForgetCopiedWord();
    // The words keep the order of the copied text.
    for (int id : WordIDs)
        fResults->AppendRow(id);
    if (fResults->rowCount() > 0)
        sgChinWords->selectRow(0);
    sgChinWords->scrollToTop();
    UpdateResultsVisibility();
}

// Returns false when there is no tray icon yet because ShowTrayIcon has not run, or when the
// balloon could not be shown. Both texts are first cut to 100 and 600 characters.
bool TMainForm::ShowNotification(const QString& Title, const QString& Text)
{
    return fTrayIcon && fTrayIcon->ShowBalloon(NotificationSafeText(Title, kNotificationTitleChars),
                                               NotificationSafeText(Text, kNotificationTextChars));
}

void TMainForm::HideNotification()
{
    if (fTrayIcon)
        fTrayIcon->HideBalloon();
}

void TMainForm::LookAgainAfter(int Milliseconds)
{
    fClipRetryTimer->start(Milliseconds);
}

// An empty string means the platform sets no limit on watching.
QString TMainForm::MonitorLimitation() const
{
    if (QGuiApplication::platformName() == u"wayland")
        return u"under Wayland the clipboard is seen only while Quorvel has the focus"_s;
    return {};
}

void TMainForm::PutOnClipboard(const QString& text)
{
    bool written = false;
    // written is captured by reference and set inside the callback, so it stays false if the write
    // fails or the callback does not run. A failure shows a status message for 10 seconds.
    ClipMonitor().Paused([&] { written = Clipboard().PutText(text); });
    if (!written)
        SetStatusText(u"The clipboard could not be written."_s, 10000);
}

} // namespace qv
