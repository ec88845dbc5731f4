// The clipboard monitor over a small dictionary, a fake clipboard whose owner the test sets and a
// clock the test moves.

#include "clip_fixture.h"

using namespace Qt::StringLiterals;

namespace qv::test {
namespace {

TEST_F(ClipFixture, CopiedWordShowsItsReadingAndDefinitionInTheNotification)
{
    Watching();
    CopyLater(u"银行"_s);
    EXPECT_EQ(fHost.Clears, 1);
    EXPECT_EQ(fHost.Rows, std::vector<int>{IdOf(u"银行"_s, u"yin2 hang2"_s)});
    EXPECT_EQ(fHost.NotificationTitle, u"银行"_s);
    EXPECT_EQ(fHost.NotificationText, u"yínháng\r\nbank"_s);
    EXPECT_EQ(fHost.Status, u"Clipboard text found (Click notification to copy text)"_s);
    EXPECT_EQ(fMonitor->BalloonHintRomType, ttyAuto);

    // A word with several entries shows them all, in index order; stray signs around it are dropped.
    CopyLater(u" 行。\r\n"_s);
    EXPECT_EQ(fHost.Rows.size(), 2u);
    EXPECT_EQ(fHost.NotificationTitle, u"行"_s);
    EXPECT_EQ(fHost.NotificationText.count(u"; "_s), 2);

    // Without notifications only the results and the status bar show the word.
    Options().SetShowClipNotifications(false);
    const int shown = fHost.Notifications;
    CopyLater(u"银行"_s, 2);
    EXPECT_EQ(fHost.Notifications, shown);
    EXPECT_EQ(fHost.Status, u"Clipboard text found"_s);
}

TEST_F(ClipFixture, SegmentedTextShowsItsWordsInDocumentOrder)
{
    Watching();
    CopyLater(u"我在银行工作"_s);
    EXPECT_EQ(fHost.Rows,
              (std::vector<int>{IdOf(u"我"_s, u"wo3"_s), IdOf(u"在"_s, u"zai4"_s),
                                IdOf(u"银行"_s, u"yin2 hang2"_s), IdOf(u"工作"_s, u"gong1 zuo4"_s)}));
    EXPECT_EQ(fClipDoc.WordCount(), 4);
    EXPECT_EQ(fMonitor->BalloonHintRomType, ttyMandarin);
    EXPECT_EQ(fHost.NotificationTitle, u"我在银行工作"_s);
    EXPECT_TRUE(fHost.NotificationText.contains(u"yínháng"_s)) << fHost.NotificationText.toStdString();
    EXPECT_EQ(fHost.Status, u"Clipboard text found (Click notification to copy text)"_s);
}

TEST_F(ClipFixture, RepeatsFromTheSameProgramAreIgnoredAndOtherProgramsLookAgain)
{
    Watching();
    CopyLater(u"银行"_s, 1);
    CopyLater(u"银行"_s, 1);
    EXPECT_EQ(fHost.Clears, 1);
    CopyLater(u"银行"_s, 2);
    EXPECT_EQ(fHost.Clears, 2);
    // Text without Chinese characters is no look-up at all.
    CopyLater(u"bank"_s, 3);
    EXPECT_EQ(fHost.Clears, 2);
    // The user's Clear forgets the last text: copying it again looks it up again.
    fMonitor->ForgetLastText();
    CopyLater(u"银行"_s, 2);
    EXPECT_EQ(fHost.Clears, 3);
}

TEST_F(ClipFixture, ASecondChangeWithinASecondIsLookedAtWhenTheSecondHasPassed)
{
    Watching();
    CopyLater(u"银行"_s);
    fClock.Advance(300);
    fClipboard.Copy(u"工作"_s, 1);
    EXPECT_EQ(fHost.Clears, 1) << "handled at once";
    EXPECT_GT(fHost.RetryMs, 0);
    EXPECT_LE(fHost.RetryMs, 701);
    // The same text again within the second asks for no second look.
    fHost.RetryMs = 0;
    fClock.Advance(100);
    fClipboard.Copy(u"银行"_s, 1);
    EXPECT_EQ(fHost.RetryMs, 0);
    // The timer fires once the second has passed: the text on the clipboard then is looked up.
    fClipboard.Copy(u"工作"_s, 1);
    fClock.Advance(700);
    fMonitor->ClipboardChanged();
    EXPECT_EQ(fHost.Clears, 2);
    EXPECT_EQ(fHost.NotificationTitle, u"工作"_s);
}

TEST_F(ClipFixture, TheProgramsOwnCopiesAreNeverLookedUp)
{
    Watching();
    CopyLater(u"我在银行工作"_s);
    ASSERT_EQ(fMonitor->BalloonHintRomType, ttyMandarin);
    // The click copies the looked-up words in the notification's reading, RTF beside plain text.
    fClock.Advance(2000);
    fMonitor->NotificationClicked();
    EXPECT_EQ(fHost.Clears, 1);
    EXPECT_TRUE(fClipboard.Rtf().startsWith("{\\rtf1")) << fClipboard.Rtf().left(40).toStdString();
    EXPECT_FALSE(fClipboard.Text().contains(u"银行"_s));
    EXPECT_TRUE(fClipboard.Text().contains(u"yínháng"_s)) << fClipboard.Text().toStdString();
    EXPECT_FALSE(fMonitor->IgnoreClipboard);
    // The same write reported late, after the pause, is still the program's own.
    fClipboard.HoldOwnChanges = true;
    (void)fClipboard.PutText(u"我在银行"_s);
    fClock.Advance(2000);
    fClipboard.ReportChange();
    EXPECT_EQ(fHost.Clears, 1);
}

TEST_F(ClipFixture, AWordsNotificationClickCopiesItsTwoLinesOnly)
{
    Watching();
    CopyLater(u"我在银行工作"_s); // the clipboard document now holds words
    CopyLater(u"银行"_s);
    fMonitor->NotificationClicked();
    EXPECT_EQ(fClipboard.Text(), u"yínháng\r\nbank"_s);
    EXPECT_TRUE(fClipboard.Rtf().isEmpty()) << "the older segmented look-up was copied over it";
}

TEST_F(ClipFixture, LongTextIsCutToAThousandCharacters)
{
    Watching();
    CopyLater(u"银行"_s.repeated(750));
    EXPECT_EQ(fHost.NotificationTitle, u"银行"_s.repeated(500) + u"…"_s);
    EXPECT_TRUE(fHost.NotificationText.endsWith(u"…"_s));
    EXPECT_EQ(fClipDoc.WordCount(), 500);
    EXPECT_EQ(fHost.Status, u"Clipboard text truncated (Click notification to copy text)"_s);
}

TEST_F(ClipFixture, AutoPasteOverridingTheLookUpPastesOnly)
{
    Watching();
    Options().SetAutoPaste(2);
    Options().SetAutoPasteOverridesMain(true);
    CopyLater(u"银行"_s);
    EXPECT_EQ(fHost.AutoPastes, std::vector<int>{2});
    EXPECT_TRUE(fHost.Rows.empty());
    EXPECT_EQ(fHost.Notifications, 0);
    // A text too long to paste without holding the window is not pasted, and the user is told.
    CopyLater(u"银"_s.repeated(kMaxAutoPasteChars + 1));
    EXPECT_EQ(fHost.AutoPastes.size(), 1u);
    EXPECT_TRUE(fHost.Status.startsWith(u"Clipboard text not pasted"_s));
    // Without the override the text is pasted and looked up.
    Options().SetAutoPasteOverridesMain(false);
    CopyLater(u"工作"_s);
    EXPECT_EQ(fHost.AutoPastes, (std::vector<int>{2, 2}));
    EXPECT_EQ(fHost.Rows.size(), 1u);
}

TEST_F(ClipFixture, WatchClipboardLooksUpAtOnceButStartUpDoesNot)
{
    Options().SetWatchClipboard(false);
    fClipboard.Copy(u"银行"_s, 1);
    fMonitor->StartWatching();
    EXPECT_TRUE(Options().WatchClipboard());
    EXPECT_EQ(fHost.Clears, 0);
    fMonitor->WatchClipboardCommand(); // off
    EXPECT_FALSE(Options().WatchClipboard());
    EXPECT_TRUE(fMonitor->IgnoreClipboard);
    fClipboard.Copy(u"工作"_s, 1);
    EXPECT_EQ(fHost.Clears, 0);
    fMonitor->WatchClipboardCommand(); // on: the clipboard's text is looked up at once
    EXPECT_EQ(fHost.Clears, 1);
    EXPECT_EQ(fHost.NotificationTitle, u"工作"_s);
    // In the compact view the command only switches the monitor off.
    fHost.Mini = true;
    fMonitor->WatchClipboardCommand();
    fMonitor->WatchClipboardCommand();
    EXPECT_FALSE(Options().WatchClipboard());
    EXPECT_FALSE(fMonitor->MonitorEnabled());
}

TEST_F(ClipFixture, NothingIsLookedUpBeforeTheWindowWasSeenOrWhilePaused)
{
    fHost.Seen = false;
    Watching();
    CopyLater(u"银行"_s);
    EXPECT_EQ(fHost.Clears, 0);
    fHost.Seen = true;
    fMonitor->Paused([this] { CopyLater(u"工作"_s); });
    EXPECT_EQ(fHost.Clears, 0);
    EXPECT_FALSE(fMonitor->IgnoreClipboard) << "restored to the setting";
}

TEST_F(ClipFixture, ADesktopWithoutNotificationsIsSaidOnce)
{
    fHost.CanNotify = false;
    Watching();
    CopyLater(u"银行"_s);
    EXPECT_EQ(fHost.Status, u"Clipboard text found (this desktop shows no notifications)"_s);
    CopyLater(u"工作"_s);
    EXPECT_EQ(fHost.Status, u"Clipboard text found"_s);
}

TEST(ClipText, CutsAtCodePointsAndEscapesNotificationMarkup)
{
    const QString pair = u"𠀀"_s; // outside the basic plane: two UTF-16 units
    ASSERT_EQ(pair.size(), 2);
    EXPECT_EQ(CutAtCodePoint(u"ab"_s + pair, 3), u"ab"_s);
    EXPECT_EQ(CutAtCodePoint(u"ab"_s + pair, 4), u"ab"_s + pair);
    EXPECT_EQ(CutAtCodePoint(u"abc"_s, 2), u"ab"_s);
    EXPECT_EQ(NotificationSafeText(u"<b>bank</b> & co"_s, 100), u"&lt;b&gt;bank&lt;/b&gt; &amp; co"_s);
    EXPECT_EQ(NotificationSafeText(u"abcdef"_s, 4), u"abc…"_s);
    EXPECT_TRUE(HasClipChineseChar(u"a银"_s));
    EXPECT_FALSE(HasClipChineseChar(u"abc 。"_s));
}

TEST_F(ClipFixture, StatusTextsOfTheLookUp)
{
    TClipLookup lookup;
    EXPECT_EQ(lookup.StatusText(true), u"Clipboard text not found"_s);
    lookup.Found = true;
    lookup.Converted = true;
    lookup.CharSet = 1;
    EXPECT_EQ(lookup.StatusText(false), u"Clipboard text found - converted from Traditional Chinese"_s);
    lookup.CharSet = 2;
    lookup.Truncated = true;
    EXPECT_EQ(
        lookup.StatusText(true),
        u"Clipboard text truncated - converted from Simplified Chinese (Click notification to copy text)"_s);
}

} // namespace
} // namespace qv::test
