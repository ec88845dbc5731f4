/*
 * Adapts QClipboard to the core's clipboard service. Every call fetches the clipboard through
 * SystemClipboard, which is null without a QGuiApplication. In that case reads give false or empty
 * and writes give false without touching Qt.
 */
#include "platform/qt_clipboard.h"

#include "platform/x11_connection.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace qv {

namespace {

const QString kRtfMime = QStringLiteral("text/rtf");
const QString kRichTextMime = QStringLiteral("text/richtext");

QClipboard* SystemClipboard()
{
    // qobject_cast is used because a plain QCoreApplication has no clipboard, and
    // QGuiApplication::clipboard must not be called then.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard()
                                                                        : nullptr;
}

} // namespace

TQtClipboard::TQtClipboard(QObject* parent) : QObject(parent)
{
    if (QClipboard* clipboard = SystemClipboard())
        connect(clipboard, &QClipboard::dataChanged, this, [this] { NotifyChanged(); });
}

bool TQtClipboard::HasText() const
{
    QClipboard* clipboard = SystemClipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    return data && data->hasText();
}

QString TQtClipboard::Text() const
{
    QClipboard* clipboard = SystemClipboard();
    return clipboard ? clipboard->text() : QString();
}

QByteArray TQtClipboard::Rtf() const
{
    QClipboard* clipboard = SystemClipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    if (!data)
        return {};
    // text/rtf wins when both are present; if neither is, data() gives an empty array.
    if (data->hasFormat(kRtfMime))
        return data->data(kRtfMime);
    return data->data(kRichTextMime);
}

quint64 TQtClipboard::OwnerId() const
{
    return X11ClipboardOwner();
}

bool TQtClipboard::OwnedByProgram() const
{
    QClipboard* clipboard = SystemClipboard();
    // ownsClipboard tells whether this process set the current contents.
    return clipboard && clipboard->ownsClipboard();
}

bool TQtClipboard::WriteText(const QString& text)
{
    QClipboard* clipboard = SystemClipboard();
    if (!clipboard)
        return false;
    clipboard->setText(text);
    return true;
}

bool TQtClipboard::WriteRtfAndText(const QByteArray& rtf, const QString& text)
{
    QClipboard* clipboard = SystemClipboard();
    if (!clipboard)
        return false;
    auto* data = new QMimeData;
    data->setText(text);
    // The same RTF bytes go under both names so that readers looking for either name find them.
    data->setData(kRtfMime, rtf);
    data->setData(kRichTextMime, rtf);
    clipboard->setMimeData(data); // the clipboard takes ownership
    return true;
}

bool TQtClipboard::WriteHtmlAndText(const QString& html, const QString& text)
{
    QClipboard* clipboard = SystemClipboard();
    if (!clipboard)
        return false;
    auto* data = new QMimeData;
    data->setText(text);
    data->setHtml(html);
    clipboard->setMimeData(data); // the clipboard takes ownership
    return true;
}

} // namespace qv
