#pragma once

#include <QIcon>
#include <QObject>
#include <QString>

class QMenu;
class QSystemTrayIcon;

namespace qv {

// The program's icon in the system tray with its notification balloons. A balloon's click is
// reported only while that balloon is the one shown (a hidden or replaced balloon's late click is
// ignored). Where the desktop has no tray the icon stays hidden and balloons are not shown.
class TTrayIcon final : public QObject {
    Q_OBJECT
public:
    explicit TTrayIcon(const QIcon& icon, const QString& toolTip, QObject* parent = nullptr);
    ~TTrayIcon() override;

    static bool IsAvailable();
    void Show();
    void Hide();
    // The menu of a right click; not owned.
    void SetMenu(QMenu* menu);

    // How long a balloon stays, in milliseconds.
    void SetBalloonTimeout(int milliseconds) { fBalloonTimeoutMs = milliseconds; }
    int BalloonTimeout() const { return fBalloonTimeoutMs; }
    // Shows a balloon; false when the desktop cannot show one.
    bool ShowBalloon(const QString& title, const QString& text);
    // Forgets the balloon shown, so that a later click on it does nothing.
    void HideBalloon();
    bool BalloonShown() const { return fBalloonShown; }

signals:
    // The balloon shown was clicked.
    void BalloonClicked();
    // The icon was clicked with the left button (or activated from the keyboard).
    void Clicked();
    void DoubleClicked();

private:
    QSystemTrayIcon* fIcon;
    int fBalloonTimeoutMs = 5000;
    bool fBalloonShown = false;
};

} // namespace qv
