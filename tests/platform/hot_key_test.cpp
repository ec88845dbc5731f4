/*
 * Checks how shortcut texts become X11 keysyms and modifier masks. It also checks that the
 * application hot key cannot be switched on when the platform has no X11.
 */
#include "platform/hot_key.h"
#include "platform/test_application.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(HotKey, ShortcutTextsBecomeX11KeysymsAndModifiers)
{
    struct TCase {
        const char* Shortcut;
        bool Valid;
        quint32 Keysym;
        quint16 Modifiers;
    };
    // Invalid cases carry zeros that are never compared, because the loop moves on once the
    // validity matches.
    const TCase cases[] = {
        {"Ctrl+\\", true, 0x5c, 0x4},          // the default hot key
        {"Ctrl+Alt+Q", true, 0x71, 0x4 | 0x8}, // letters are lower-case keysyms
        {"Shift+F12", true, 0xffc9, 0x1},
        {"Meta+Home", true, 0xff50, 0x40},
        {"Ctrl+Alt+Down", true, 0xff54, 0x4 | 0x8},
        {"Ctrl+K, Ctrl+L", false, 0, 0}, // a sequence of two chords
        {"", false, 0, 0},
        {"Ctrl+NoSuchKey", false, 0, 0},
    };
    for (const TCase& c : cases) {
        TX11Key key;
        ASSERT_EQ(X11KeyFromShortcut(QString::fromUtf8(c.Shortcut), key), c.Valid) << c.Shortcut;
        if (!c.Valid)
            continue;
        EXPECT_EQ(key.Keysym, c.Keysym) << c.Shortcut;
        EXPECT_EQ(key.Modifiers, c.Modifiers) << c.Shortcut;
    }
}

TEST(HotKey, WithoutX11TheHotKeyIsReportedUnavailable)
{
    test::TestApplication(); // offscreen: no X11
    TAppHotKey hotKey;
    EXPECT_FALSE(TAppHotKey::IsAvailable());
    // Switching the hot key on fails without X11 and leaves nothing registered.
    EXPECT_FALSE(hotKey.SetHotKey(QStringLiteral("Ctrl+\\"), true));
    EXPECT_FALSE(hotKey.IsRegistered());
    EXPECT_TRUE(hotKey.SetHotKey(QStringLiteral("Ctrl+\\"), false)); // switching it off always works
}

} // namespace
} // namespace qv
