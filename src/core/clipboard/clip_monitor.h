#pragma once

// The clipboard monitor: while "Watch Clipboard" is on, every Chinese text another program copies
// is looked up and shown in the results and, when enabled, in a notification whose click copies the
// annotated text back.

#include "core/clipboard/clip_lookup.h"

#include <QString>
#include <optional>

namespace qv {

class TClipboardService;
class TClock;
class TDictionary;
class TQVDocument;
class TQVOptions;

// Changes closer together than this are handled once; a different text is looked at again when
// the time has passed.
inline constexpr qint64 kClipChangeGapMs = 1000;
// The longest copied text pasted into the open document; longer texts would hold the window.
inline constexpr int kMaxAutoPasteChars = 20000;

// What the monitor needs from the main window.
class TClipMonitorHost {
public:
    virtual ~TClipMonitorHost() = default;
    // The window has been shown once.
    virtual bool WindowSeen() const = 0;
    virtual bool CompactView() const = 0;
    // Clears the look-up (search box, results, the compact view's pop-up).
    virtual void ClearLookupForClipboard() = 0;
    // The open document pastes the clipboard (mode 1 replacing its words, else appending).
    virtual void AutoPasteIntoDocument(int Mode) = 0;
    // Shows the words as the results rows, the first selected.
    virtual void ShowClipRows(const std::vector<int>& WordIDs) = 0;
    // Shows a notification; false when the desktop cannot show one.
    virtual bool ShowNotification(const QString& Title, const QString& Text) = 0;
    virtual void HideNotification() = 0;
    virtual void SetStatusText(const QString& Text, int Milliseconds) = 0;
    // Calls TClipboardMonitor::ClipboardChanged once after the given time.
    virtual void LookAgainAfter(int Milliseconds) = 0;
    // Why the desktop limits the monitor (no notifications, changes seen only with focus); empty
    // when it does not.
    virtual QString MonitorLimitation() const { return {}; }
};

class TClipboardMonitor {
public:
    TClipboardMonitor(TClipMonitorHost& Host, TClipboardService& Clipboard, TClock& Clock, TDictionary& Dict,
                      TQVOptions& Options, TQVDocument& ClipDoc);
    ~TClipboardMonitor();
    TClipboardMonitor(const TClipboardMonitor&) = delete;
    TClipboardMonitor& operator=(const TClipboardMonitor&) = delete;

    // Lets changes through or ignores them; switching the monitor on starts the one-second gap.
    void SetClipMonStatus(bool ClipMonEnabled);
    // "Watch Clipboard": in the compact view it only switches the monitor off; otherwise it
    // toggles, and switching on looks up what is on the clipboard at once.
    void WatchClipboardCommand();
    // Start-up: switches the monitor on without looking up what is already on the clipboard.
    void StartWatching();
    // The clipboard changed.
    void ClipboardChanged();
    // The notification was clicked: its text goes to the clipboard (a word's readings and
    // definitions as plain text, segmented text annotated as RTF with its plain text).
    void NotificationClicked();
    // The look-up was cleared by the user: the same text copied again is looked up again.
    void ForgetLastText() { LastClipText.clear(); }
    // Runs `Work` (the program's own clipboard writes) with changes ignored, then restores the
    // monitor to the "Watch Clipboard" setting.
    template <class F> void Paused(F&& Work)
    {
        SetClipMonStatus(false);
        Work();
        SetClipMonStatus(WatchingSetting());
    }

    bool MonitorEnabled() const { return fEnabled; }

    bool IgnoreClipboard = true;
    std::optional<qint64> LastClipEventTime; // monotonic milliseconds; none: long ago
    QString LastClipText;
    quint64 LastClipOwner = 0;
    TTextType BalloonHintRomType = ttyAuto;

    // The last look-up and what its notification showed (for the click).
    const TClipLookup& LastLookup() const { return fLastLookup; }

private:
    bool WatchingSetting() const;
    bool OwnWrite(const QString& text) const;
    void ShowLookup(const TClipLookup& lookup);
    void SetStatus(QString text);
    void CopyAnnotated();

    TClipMonitorHost& fHost;
    TClipboardService& fClipboard;
    TClock& fClock;
    TDictionary& fDict;
    TQVOptions& fOptions;
    TQVDocument& fClipDoc;
    bool fEnabled = false;
    bool fRetryPending = false;
    bool fLimitationSaid = false;
    QString fPendingNote;
    TClipLookup fLastLookup;
};

} // namespace qv
