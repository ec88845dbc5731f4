/*
 * Implements the clipboard writers, the in-memory clipboard and the process-wide accessors. Each
 * Put function records its plain text as the last put text only after the raw write succeeded, so
 * a failed write leaves AppendText building on the earlier text. The accessors return the
 * installed service or a TMemoryClipboard made on first use.
 */
#include "core/services/clipboard_service.h"

#include "core/services/service_slot.h"

namespace qv {

namespace {

TServiceSlot<TClipboardService, TMemoryClipboard>& Slot()
{
    static TServiceSlot<TClipboardService, TMemoryClipboard> slot;
    return slot;
}

} // namespace

bool TClipboardService::PutText(const QString& text)
{
    if (!WriteText(text))
        return false;
    fLastPutText = text;
    return true;
}

bool TClipboardService::PutRtfAndText(const QByteArray& rtf, const QString& text)
{
    if (!WriteRtfAndText(rtf, text))
        return false;
    fLastPutText = text;
    return true;
}

bool TClipboardService::PutHtmlAndText(const QString& html, const QString& text)
{
    if (!WriteHtmlAndText(html, text))
        return false;
    fLastPutText = text;
    return true;
}

bool TClipboardService::AppendText(const QString& text)
{
    if (fLastPutText.isEmpty())
        return PutText(text);
    // Last text "a" plus "b" puts "a\r\nb", and the joined text becomes the new last text.
    return PutText(fLastPutText + QLatin1String("\r\n") + text);
}

void TClipboardService::NotifyChanged() const
{
    if (fChangeHandler)
        fChangeHandler();
}

bool TMemoryClipboard::WriteText(const QString& text)
{
    fText = text;
    // A plain-text write drops earlier RTF so that Rtf() does not outlive it.
    fRtf.clear();
    fHasText = true;
    NotifyChanged();
    return true;
}

bool TMemoryClipboard::WriteRtfAndText(const QByteArray& rtf, const QString& text)
{
    fText = text;
    fRtf = rtf;
    fHasText = true;
    NotifyChanged();
    return true;
}

TClipboardService& Clipboard()
{
    return Slot().Get();
}

void SetClipboard(TClipboardService* clipboard)
{
    Slot().Set(clipboard);
}

TClipboardService* InstalledClipboard()
{
    return Slot().Installed();
}

} // namespace qv
