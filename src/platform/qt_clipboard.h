#pragma once

#include "core/services/clipboard_service.h"

#include <QObject>

namespace qv {

// The system clipboard through QClipboard: plain text as text/plain, RTF as text/rtf (and
// text/richtext, the name some editors look for) beside its plain text, and a change notice
// from QClipboard::dataChanged. Needs a QGuiApplication.
class TQtClipboard final : public QObject, public TClipboardService {
    Q_OBJECT
public:
    explicit TQtClipboard(QObject* parent = nullptr);

    bool HasText() const override;
    QString Text() const override;
    QByteArray Rtf() const override;
    // Under X11 the window that owns the clipboard selection; elsewhere 0 (unknown).
    quint64 OwnerId() const override;
    bool OwnedByProgram() const override;

protected:
    bool WriteText(const QString& text) override;
    bool WriteRtfAndText(const QByteArray& rtf, const QString& text) override;
    bool WriteHtmlAndText(const QString& html, const QString& text) override;
};

} // namespace qv
