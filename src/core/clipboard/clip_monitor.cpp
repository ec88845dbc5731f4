/*
 * Turns clipboard change events into look-ups. The clipboard service's change handler is installed
 * only while the monitor is enabled, and it calls ClipboardChanged. ClipboardChanged drops the
 * program's own writes, repeats, non-Chinese text and changes inside the gap, then passes the rest
 * to LookUpClipText and ShowLookup. ShowLookup keeps the look-up for NotificationClicked and sends
 * it to the host's notification, results rows and status bar. SetClipMonStatus keeps
 * IgnoreClipboard and fEnabled in step, while the commands write the Watch Clipboard option. A
 * desktop limitation waits in fPendingNote until SetStatus adds it to the next status text.
 */
#include "core/clipboard/clip_monitor.h"

#include "core/services/clipboard_service.h"
#include "core/services/clock_service.h"
#include "core/settings/options.h"
#include "core/targets/doc_rich_copy.h"

using namespace Qt::StringLiterals;

namespace qv {

TClipboardMonitor::TClipboardMonitor(TClipMonitorHost& Host, TClipboardService& Clipboard, TClock& Clock,
                                     TDictionary& Dict, TQVOptions& Options, TQVDocument& ClipDoc)
    : fHost(Host), fClipboard(Clipboard), fClock(Clock), fDict(Dict), fOptions(Options), fClipDoc(ClipDoc)
{
}

TClipboardMonitor::~TClipboardMonitor()
{
    // The handler captures this, so it must be removed before the monitor goes away; while
    // disabled none is installed.
    if (fEnabled)
        fClipboard.SetChangeHandler({});
}

bool TClipboardMonitor::WatchingSetting() const
{
    return fOptions.WatchClipboard();
}

void TClipboardMonitor::SetClipMonStatus(bool ClipMonEnabled)
{
    // Set before the early return, so a repeated call still brings IgnoreClipboard in line with
    // the requested state.
    IgnoreClipboard = !ClipMonEnabled;
    if (fEnabled == ClipMonEnabled)
        return;
    if (ClipMonEnabled)
        LastClipEventTime = fClock.MonotonicMs();
    fEnabled = ClipMonEnabled;
    fClipboard.SetChangeHandler(ClipMonEnabled
                                    ? TClipboardService::TChangeHandler([this] { ClipboardChanged(); })
                                    : TClipboardService::TChangeHandler());
    // An empty answer leaves fLimitationSaid false, so the host is asked again at the next
    // enabling.
    if (ClipMonEnabled && !fLimitationSaid) {
        fPendingNote = fHost.MonitorLimitation();
        fLimitationSaid = !fPendingNote.isEmpty();
    }
}

void TClipboardMonitor::WatchClipboardCommand()
{
    if (fHost.CompactView()) {
        SetClipMonStatus(false);
        fOptions.SetWatchClipboard(false);
        return;
    }
    const bool watch = !fOptions.WatchClipboard();
    SetClipMonStatus(watch);
    fOptions.SetWatchClipboard(watch);
    if (watch) {
        // Clearing the time lets the call below pass the gap check and look up the current text at
        // once.
        LastClipEventTime.reset();
        ClipboardChanged();
    }
    // A limitation of the desktop not yet said by a look-up is said now.
    if (!fPendingNote.isEmpty())
        SetStatus(QString());
}

void TClipboardMonitor::StartWatching()
{
    IgnoreClipboard = true;
    fOptions.SetWatchClipboard(true);
    SetClipMonStatus(true);
}

bool TClipboardMonitor::OwnWrite(const QString& text) const
{
    // The program's own writes may be reported after the pause that should have hidden them.
    return fClipboard.OwnedByProgram() && !fClipboard.LastPutText().isEmpty() &&
           text == fClipboard.LastPutText();
}

void TClipboardMonitor::ClipboardChanged()
{
    // Any scheduled retry ends in this call, so clearing the flag lets a later change inside the
    // gap schedule a new one.
    fRetryPending = false;
    // Reset on every change, so until a new notification is shown a click takes the plain-text
    // path in NotificationClicked.
    BalloonHintRomType = ttyAuto;
    if (IgnoreClipboard || !fHost.WindowSeen() || !fClipboard.HasText())
        return;
    const QString text = fClipboard.Text();
    if (text.isEmpty() || OwnWrite(text))
        return;
    const quint64 owner = fClipboard.OwnerId();
    // A repeat needs both the same text and the same owner id, so the same text copied again by
    // another program is looked up again.
    const bool repeat = text == LastClipText && owner == LastClipOwner;
    const qint64 now = fClock.MonotonicMs();
    if (LastClipEventTime && now - *LastClipEventTime <= kClipChangeGapMs) {
        // Too soon after the last one: a different text is looked at once the gap has passed.
        if (!repeat && !fRetryPending) {
            fRetryPending = true;
            // Example: last event at 10000 ms and now 10400 ms give a retry after 1000 - 400 + 1 =
            // 601 ms, just past the gap.
            fHost.LookAgainAfter(int(kClipChangeGapMs - (now - *LastClipEventTime)) + 1);
        }
        return;
    }
    // Hidden before the filters below, so the old notification goes even when the new text is not
    // looked up.
    if (fOptions.ShowClipNotifications())
        fHost.HideNotification();
    if (!HasClipChineseChar(text) || repeat)
        return;
    // Text, owner and time are remembered only for a text that goes on to be pasted or looked up.
    LastClipText = text;
    LastClipOwner = owner;
    LastClipEventTime = now;
    fHost.ClearLookupForClipboard();
    // With auto-paste on, a text of at most kMaxAutoPasteChars is pasted; when auto-paste
    // overrides the main look-up, nothing is looked up and a longer text only gets a status note.
    if (const int mode = fOptions.AutoPaste(); mode > 0) {
        if (text.size() <= kMaxAutoPasteChars)
            fHost.AutoPasteIntoDocument(mode);
        if (fOptions.AutoPasteOverridesMain()) {
            if (text.size() > kMaxAutoPasteChars)
                SetStatus(u"Clipboard text not pasted: more than %1 characters"_s.arg(kMaxAutoPasteChars));
            return;
        }
    }
    ShowLookup(LookUpClipText(fDict, fClipDoc, text, TClipLookupSettings::FromOptions(fOptions)));
}

void TClipboardMonitor::ShowLookup(const TClipLookup& lookup)
{
    // Kept for NotificationClicked, which copies its Text when the notification showed a word.
    fLastLookup = lookup;
    bool shown = false;
    if (lookup.Found && fOptions.ShowClipNotifications() && !lookup.Text.isEmpty()) {
        shown = fHost.ShowNotification(lookup.Title, lookup.Text);
        if (shown)
            BalloonHintRomType = lookup.RomType;
        else if (!fLimitationSaid) {
            fLimitationSaid = true;
            fPendingNote = u"this desktop shows no notifications"_s;
        }
    }
    if (!lookup.WordIDs.empty())
        fHost.ShowClipRows(lookup.WordIDs);
    SetStatus(lookup.StatusText(shown));
}

void TClipboardMonitor::SetStatus(QString text)
{
    // A limitation of the desktop is said once, with the first status text after it was found.
    if (!fPendingNote.isEmpty()) {
        // The note follows the status text in parentheses, or stands alone when the status text is
        // empty.
        text = text.isEmpty() ? fPendingNote : text + u" ("_s + fPendingNote + u')';
        fPendingNote.clear();
    }
    fHost.SetStatusText(text, kClipStatusMs);
}

void TClipboardMonitor::NotificationClicked()
{
    // The write's own change must not be looked up; the old value is restored rather than cleared.
    const bool ignoring = IgnoreClipboard;
    IgnoreClipboard = true;
    if (BalloonHintRomType == ttyAuto) {
        // A word's notification: its two lines; the clipboard document holds an older look-up.
        (void)fClipboard.PutText(fLastLookup.Text);
    } else {
        // The segmented text that the clipboard document holds, in the notification's reading.
        (void)CopyRichText(fClipDoc, fClipboard, 0, -1, BalloonHintRomType);
    }
    IgnoreClipboard = ignoring;
}

} // namespace qv
