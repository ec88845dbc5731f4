/*
 * Wraps QSystemTrayIcon, turning its activation reasons into Clicked and DoubleClicked and its
 * message clicks into BalloonClicked. ShowBalloon sets fBalloonShown, and Hide, HideBalloon and
 * the first click clear it. A click therefore counts only for a balloon this object showed, and
 * only once.
 */
#include "platform/tray_icon.h"

#include <QMenu>
#include <QSystemTrayIcon>

namespace qv {

TTrayIcon::TTrayIcon(const QIcon& icon, const QString& toolTip, QObject* parent)
    : QObject(parent), fIcon(new QSystemTrayIcon(icon, this))
{
    fIcon->setToolTip(toolTip);
    connect(fIcon, &QSystemTrayIcon::messageClicked, this, [this] {
        if (!fBalloonShown)
            return;
        fBalloonShown = false;
        emit BalloonClicked();
    });
    connect(fIcon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            emit Clicked();
        else if (reason == QSystemTrayIcon::DoubleClick)
            emit DoubleClicked();
    });
}

TTrayIcon::~TTrayIcon() = default;

bool TTrayIcon::IsAvailable()
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void TTrayIcon::Show()
{
    if (IsAvailable())
        fIcon->show();
}

void TTrayIcon::Hide()
{
    fIcon->hide();
    fBalloonShown = false;
}

void TTrayIcon::SetMenu(QMenu* menu)
{
    fIcon->setContextMenu(menu);
}

bool TTrayIcon::ShowBalloon(const QString& title, const QString& text)
{
    // A balloon needs a visible icon, and false means nothing was shown.
    if (!IsAvailable() || !QSystemTrayIcon::supportsMessages() || !fIcon->isVisible())
        return false;
    fIcon->showMessage(title, text, QSystemTrayIcon::Information, fBalloonTimeoutMs);
    fBalloonShown = true;
    return true;
}

void TTrayIcon::HideBalloon()
{
    // Only forgets the balloon, so a later click on it is ignored; nothing is removed from the
    // screen.
    fBalloonShown = false;
}

} // namespace qv
