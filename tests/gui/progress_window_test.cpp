// The shared progress window: the bar and label follow only new values from 1 to 100, Cancel sets
// the cancel flag and hides the window at once, and the window is centred over its caller.

#include "core/services/cancel_flag.h"
#include "gui/shell/progress_window.h"
#include "platform/test_application.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qv::test {
namespace {

// Exercises the one progress form that ProgressForm() hands out: each test fetches it, starts an
// operation with BeginProgress, then drives it through SetProgress, ShowAndSetPos and a real click
// on Cancel. SetUp makes sure the test application exists before any widget is built. TearDown
// releases the form so the next test gets a fresh one, even after a test that released it itself.
// UserCancel() is state shared with the form: the Cancel button sets it and BeginProgress clears
// it.
class ProgressWindow : public ::testing::Test {
protected:
    void SetUp() override { TestApplication(); }
    void TearDown() override { ReleaseProgressForm(); }
};

TEST_F(ProgressWindow, OnlyNewValuesFromOneToHundredMoveTheBar)
{
    TfrmProgress& form = ProgressForm();
    EXPECT_TRUE(ProgressFormExists());
    BeginProgress(form, u"Saving Dictionary..."_s);
    EXPECT_EQ(form.windowTitle(), u"Saving Dictionary..."_s);
    EXPECT_EQ(form.prbProgress->value(), 0);
    form.SetProgress(40, true, QString());
    EXPECT_EQ(form.prbProgress->value(), 40);
    EXPECT_EQ(form.lblProgress->text(), u"40%"_s);
    // 101 is above the range and 0 is below it, so neither call moves the bar from 40. The 101
    // call's caption still becomes the title, and the empty caption of the next call leaves that
    // title as it is.
    form.SetProgress(101, false, u"Converting..."_s);
    form.SetProgress(0, false, QString());
    EXPECT_EQ(form.prbProgress->value(), 40);
    EXPECT_EQ(form.lblProgress->text(), u"40%"_s);
    EXPECT_EQ(form.windowTitle(), u"Converting..."_s);
    ReleaseProgressForm();
    EXPECT_FALSE(ProgressFormExists());
}

TEST_F(ProgressWindow, CancelSetsTheFlagAndHidesTheWindowAtOnce)
{
    TfrmProgress& form = ProgressForm();
    BeginProgress(form, u"Saving Dictionary..."_s);
    EXPECT_FALSE(UserCancel());
    form.ShowAndSetPos(0, 0, 800, 600);
    ASSERT_TRUE(form.isVisible());
    EXPECT_TRUE(form.btnCancel->isEnabled());
    EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
    QTest::mouseClick(form.btnCancel, Qt::LeftButton);
    EXPECT_TRUE(UserCancel());
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.btnCancel->isEnabled());
    EXPECT_EQ(form.windowTitle(), u"Cancelling..."_s);
    // Showing it again enables Cancel; the next operation clears the flag.
    form.ShowAndSetPos(0, 0, 800, 600);
    EXPECT_TRUE(form.btnCancel->isEnabled());
    BeginProgress(form, u"Converting..."_s);
    EXPECT_FALSE(UserCancel());
}

TEST_F(ProgressWindow, CentredInTheCallersRectangleNeverOffScreen)
{
    TfrmProgress& form = ProgressForm();
    form.ShowAndSetPos(100, 50, 800, 600);
    const QSize size = form.frameGeometry().size();
    // The centre is worked out from the frame, not the client area. For example, a 300-wide frame
    // in the 800-wide rectangle at x 100 goes to 100 + (800 - 300) / 2 = 350.
    EXPECT_EQ(form.frameGeometry().topLeft(),
              QPoint(100 + (800 - size.width()) / 2, 50 + (600 - size.height()) / 2));
    form.ShowAndSetPos(10, 10, 20, 20);
    // Centring a frame larger than the 20 by 20 rectangle at 10,10 would put it above and left of
    // the screen's origin, so it is pulled back to 0,0.
    EXPECT_EQ(form.frameGeometry().topLeft(), QPoint(0, 0));
}

} // namespace
} // namespace qv::test
