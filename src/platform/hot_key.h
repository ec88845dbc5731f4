#pragma once

#include <QAbstractNativeEventFilter>
#include <QList>
#include <QObject>
#include <QString>

namespace qv {

// An X11 key: its keysym and modifier mask (Shift 0x1, Control 0x4, Mod1/Alt 0x8, Mod4/Super 0x40).
struct TX11Key {
    quint32 Keysym = 0;
    quint16 Modifiers = 0;
};

// The X11 key of a shortcut in its text form ("Ctrl+\", "Ctrl+Alt+Q", "Shift+F12"). False when
// the text is not a single key with modifiers or the key has no X11 keysym.
bool X11KeyFromShortcut(const QString& shortcut, TX11Key& key);

// The program's hot key: a key chord that brings the program forward from any other program.
// Under X11 the key is grabbed on the root window and its presses are picked out of the event
// stream by a native event filter. Where there is no X11 (Wayland, the offscreen platform) a
// global key cannot be taken: the hot key is reported unavailable and nothing happens.
class TAppHotKey final : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit TAppHotKey(QObject* parent = nullptr);
    ~TAppHotKey() override;

    // True when the platform lets the program take a global hot key.
    static bool IsAvailable();
    // Makes `shortcut` the hot key when `active`, releasing the previous one; inactive or empty
    // just releases it. False when it could not be taken: no X11, a shortcut that is not one key
    // with modifiers, or a key that another program holds.
    [[nodiscard]] bool SetHotKey(const QString& shortcut, bool active);
    bool IsRegistered() const { return !fKeycodes.isEmpty(); }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

signals:
    // The hot key was pressed.
    void Activated();

private:
    bool Grab(const TX11Key& key);
    void Release();

    QList<quint8> fKeycodes;
    quint16 fModifiers = 0;
};

} // namespace qv
