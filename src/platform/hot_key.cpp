/*
 * Turns a text shortcut into an X11 keysym and modifier mask and grabs that key on the root
 * window, so its presses reach the program whichever window has focus. X11KeyFromShortcut parses
 * the text and KeysymOf maps the Qt key. Grab resolves the keysym to keycodes, and
 * nativeEventFilter matches key presses against them. Grab, Release and the filter share fKeycodes
 * and fModifiers, where an empty fKeycodes means no key is held, and SetHotKey releases before
 * grabbing so at most one chord is held.
 */
#include "platform/hot_key.h"

#include "platform/x11_connection.h"

#include <QCoreApplication>
#include <QKeySequence>

#ifdef QV_HAVE_XCB
#include <cstdlib>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>
#endif

namespace qv {

namespace {

// X11 modifier masks.
constexpr quint16 kShift = 0x1, kLock = 0x2, kControl = 0x4, kAlt = 0x8, kNumLock = 0x10, kSuper = 0x40;
// Caps Lock and Num Lock must not stop the hot key: it is grabbed with each of their states.
constexpr quint16 kIgnoredStates[] = {0, kLock, kNumLock, kLock | kNumLock};

struct TSpecialKey {
    int QtKey;
    quint32 Keysym;
};

constexpr TSpecialKey kSpecialKeys[] = {
    {Qt::Key_Escape, 0xff1b},   {Qt::Key_Tab, 0xff09},   {Qt::Key_Backspace, 0xff08},
    {Qt::Key_Return, 0xff0d},   {Qt::Key_Enter, 0xff8d}, {Qt::Key_Insert, 0xff63},
    {Qt::Key_Delete, 0xffff},   {Qt::Key_Pause, 0xff13}, {Qt::Key_Print, 0xff61},
    {Qt::Key_Home, 0xff50},     {Qt::Key_Left, 0xff51},  {Qt::Key_Up, 0xff52},
    {Qt::Key_Right, 0xff53},    {Qt::Key_Down, 0xff54},  {Qt::Key_PageUp, 0xff55},
    {Qt::Key_PageDown, 0xff56}, {Qt::Key_End, 0xff57},   {Qt::Key_Menu, 0xff67},
};

// The keysym of a Qt key, or 0 when it has none, which X11KeyFromShortcut takes as failure.
// Letters are checked first because Key_A..Key_Z also lie in the Space..AsciiTilde range and would
// otherwise keep their uppercase codes; Key_A (0x41) gives 'a' (0x61).
quint32 KeysymOf(int qtKey)
{
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return quint32(qtKey - Qt::Key_A + 'a');
    if (qtKey >= Qt::Key_Space && qtKey <= Qt::Key_AsciiTilde)
        return quint32(qtKey);
    if (qtKey >= 0xa0 && qtKey <= 0xff)
        return quint32(qtKey);
    // Function keys are consecutive: Key_F3 gives 0xffbe + 2 = 0xffc0.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F35)
        return quint32(0xffbe + (qtKey - Qt::Key_F1));
    for (const TSpecialKey& special : kSpecialKeys)
        if (special.QtKey == qtKey)
            return special.Keysym;
    // Any other code point past Latin-1 is offset into the keysym range above 0x01000000: 0x20ac
    // gives 0x010020ac.
    if (qtKey > 0xff && qtKey <= 0x10ffff)
        return 0x01000000u + quint32(qtKey); // Unicode keysyms
    return 0;
}

} // namespace

bool X11KeyFromShortcut(const QString& shortcut, TX11Key& key)
{
    const QKeySequence sequence = QKeySequence::fromString(shortcut.trimmed(), QKeySequence::PortableText);
    // Only one chord is accepted: empty text gives a count of 0 and "Ctrl+K, Ctrl+C" gives 2.
    if (sequence.count() != 1)
        return false;
    const QKeyCombination combination = sequence[0];
    key.Keysym = KeysymOf(int(combination.key()));
    if (key.Keysym == 0)
        return false;
    const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
    // Meta maps to the Super bit, and other Qt modifiers such as Keypad are dropped.
    key.Modifiers = (modifiers.testFlag(Qt::ShiftModifier) ? kShift : 0) |
                    (modifiers.testFlag(Qt::ControlModifier) ? kControl : 0) |
                    (modifiers.testFlag(Qt::AltModifier) ? kAlt : 0) |
                    (modifiers.testFlag(Qt::MetaModifier) ? kSuper : 0);
    return true;
}

TAppHotKey::TAppHotKey(QObject* parent) : QObject(parent)
{
    // The filter is installed only when an application object exists; without it no press is ever
    // seen.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installNativeEventFilter(this);
}

TAppHotKey::~TAppHotKey()
{
    Release();
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool TAppHotKey::IsAvailable()
{
    return X11Connection() != nullptr && X11RootWindow() != 0;
}

bool TAppHotKey::SetHotKey(const QString& shortcut, bool active)
{
    // Releasing first means a failed grab of the new chord leaves no hot key at all, and an
    // inactive or blank shortcut counts as success.
    Release();
    if (!active || shortcut.trimmed().isEmpty())
        return true;
    TX11Key key;
    if (!IsAvailable() || !X11KeyFromShortcut(shortcut, key))
        return false;
    return Grab(key);
}

bool TAppHotKey::Grab(const TX11Key& key)
{
#ifdef QV_HAVE_XCB
    xcb_connection_t* connection = X11Connection();
    const xcb_window_t root = X11RootWindow();
    xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(connection);
    if (!symbols)
        return false;
    // A keysym may sit on several keycodes. The returned array ends with XCB_NO_SYMBOL and is
    // separately allocated, hence std::free below.
    xcb_keycode_t* keycodes = xcb_key_symbols_get_keycode(symbols, key.Keysym);
    xcb_key_symbols_free(symbols);
    if (!keycodes)
        return false;
    // Set before grabbing so that Release, if a grab fails, ungrabs with the same mask.
    fModifiers = key.Modifiers;
    bool grabbed = true;
    // Each keycode is recorded before its grabs, so on failure Release undoes every grab made so
    // far.
    for (xcb_keycode_t* code = keycodes; *code != XCB_NO_SYMBOL && grabbed; ++code) {
        fKeycodes << *code;
        for (quint16 state : kIgnoredStates) {
            xcb_void_cookie_t cookie = xcb_grab_key_checked(connection, 1, root, key.Modifiers | state, *code,
                                                            XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
            if (xcb_generic_error_t* error = xcb_request_check(connection, cookie)) {
                std::free(error); // the key is taken by another program
                grabbed = false;
            }
        }
    }
    std::free(keycodes);
    if (!grabbed || fKeycodes.isEmpty()) {
        Release();
        return false;
    }
    return true;
#else
    Q_UNUSED(key);
    return false;
#endif
}

void TAppHotKey::Release()
{
#ifdef QV_HAVE_XCB
    xcb_connection_t* connection = X11Connection();
    const xcb_window_t root = X11RootWindow();
    if (connection && root) {
        for (quint8 code : std::as_const(fKeycodes))
            for (quint16 state : kIgnoredStates)
                xcb_ungrab_key(connection, code, root, fModifiers | state);
        // xcb_ungrab_key is unchecked and only queued, so the flush sends the requests now.
        xcb_flush(connection);
    }
#endif
    fKeycodes.clear();
    fModifiers = 0;
}

bool TAppHotKey::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result)
{
    Q_UNUSED(result);
#ifdef QV_HAVE_XCB
    if (fKeycodes.isEmpty() || eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The high bit marks an event sent by another client, and masking it treats those like real
    // presses.
    if ((event->response_type & ~0x80) != XCB_KEY_PRESS)
        return false;
    const auto* press = static_cast<const xcb_key_press_event_t*>(message);
    // Lock, Num Lock and other state bits are masked off, matching the ignored states that were
    // grabbed.
    const quint16 state = press->state & (kShift | kControl | kAlt | kSuper);
    if (!fKeycodes.contains(press->detail) || state != fModifiers)
        return false;
    emit Activated();
    return true;
#else
    Q_UNUSED(eventType);
    Q_UNUSED(message);
    return false;
#endif
}

} // namespace qv
