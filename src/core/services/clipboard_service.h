#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

namespace qv {

// The system clipboard as the program uses it: plain text, RTF together with its plain text,
// appending to the program's own last text, the test for text, and a notice of every change.
//
// Writers go through the non-virtual Put/Append functions so that the text the program put
// there last is remembered in one place; implementations supply the raw reads and writes.
class TClipboardService {
public:
    using TChangeHandler = std::function<void()>;

    virtual ~TClipboardService() = default;

    // Replaces the clipboard's content with plain text. False when the platform refused it.
    [[nodiscard]] bool PutText(const QString& text);
    // Replaces the clipboard's content with an RTF document and its plain-text form, so that a
    // rich-text editor pastes the RTF and any other program the text.
    [[nodiscard]] bool PutRtfAndText(const QByteArray& rtf, const QString& text);
    // Replaces the clipboard's content with HTML and its plain-text form.
    [[nodiscard]] bool PutHtmlAndText(const QString& html, const QString& text);
    // Appends text to what this program put on the clipboard last, joined by CR LF, and puts
    // the whole as plain text. When the program has put nothing yet, the text stands alone.
    [[nodiscard]] bool AppendText(const QString& text);
    // The text this program put on the clipboard last (plain, or the text half of RTF).
    const QString& LastPutText() const { return fLastPutText; }

    // True when the clipboard offers plain text.
    virtual bool HasText() const = 0;
    // The clipboard's plain text; empty when it holds none or reading failed.
    virtual QString Text() const = 0;
    // The RTF on the clipboard, empty when there is none.
    virtual QByteArray Rtf() const = 0;
    // Identifies the program that owns the clipboard content (0 when the platform cannot tell).
    // Two changes with the same owner came from the same program.
    virtual quint64 OwnerId() const { return 0; }
    // True while the content on the clipboard is the one this program put there last (the
    // program's own write, not yet replaced by another program's).
    virtual bool OwnedByProgram() const { return false; }

    // `handler` runs on the GUI thread after every change of the clipboard, the program's own
    // writes included; an empty handler stops the notices.
    void SetChangeHandler(TChangeHandler handler) { fChangeHandler = std::move(handler); }

protected:
    virtual bool WriteText(const QString& text) = 0;
    virtual bool WriteRtfAndText(const QByteArray& rtf, const QString& text) = 0;
    // A clipboard without rich text keeps the plain text.
    virtual bool WriteHtmlAndText(const QString& /*html*/, const QString& text) { return WriteText(text); }
    // Implementations call this when the platform reports a change.
    void NotifyChanged() const;

private:
    QString fLastPutText;
    TChangeHandler fChangeHandler;
};

// A clipboard held in the process: what a headless run (the command line, tests of the core)
// uses when there is no system clipboard. Every write is a change.
class TMemoryClipboard final : public TClipboardService {
public:
    bool HasText() const override { return fHasText; }
    QString Text() const override { return fText; }
    QByteArray Rtf() const override { return fRtf; }
    quint64 OwnerId() const override { return fHasText ? 1 : 0; }
    bool OwnedByProgram() const override { return fHasText; }

protected:
    bool WriteText(const QString& text) override;
    bool WriteRtfAndText(const QByteArray& rtf, const QString& text) override;

private:
    QString fText;
    QByteArray fRtf;
    bool fHasText = false;
};

// The clipboard the core uses: the installed one, or a process-local TMemoryClipboard.
TClipboardService& Clipboard();
// Installs `clipboard` (not owned); nullptr restores the process-local default.
void SetClipboard(TClipboardService* clipboard);
TClipboardService* InstalledClipboard();

} // namespace qv
