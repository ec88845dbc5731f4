/*
 * Checks the progress window's model and the process-wide cancel flag. The tests cover which
 * SetProgress calls move the bar, how the caption and the percent label follow, and what Cancel
 * and Show do. They also check where the window is centred.
 */
#include "core/services/cancel_flag.h"
#include "core/services/progress.h"
#include "core/shell/progress_model.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

TEST(Progress, OnlyNewValuesFromOneToHundredMoveTheBar)
{
    TProgressModel model;
    EXPECT_EQ(model.Caption(), u"Progress..."_s);
    // Zero changes the caption but not the bar, so the call returns false and the label stays
    // empty.
    EXPECT_FALSE(model.SetProgress(0, u"Saving Dictionary..."_s));
    EXPECT_EQ(model.Caption(), u"Saving Dictionary..."_s);
    EXPECT_EQ(model.Position(), 0);
    EXPECT_TRUE(model.LabelText().isEmpty());
    EXPECT_TRUE(model.SetProgress(40, QString()));
    EXPECT_EQ(model.Position(), 40);
    EXPECT_EQ(model.LabelText(), u"40%"_s);
    EXPECT_EQ(model.Caption(), u"Saving Dictionary..."_s); // an empty caption keeps the old one
    // Repeating 40 reports no move, yet a non-empty caption still replaces the old one.
    EXPECT_FALSE(model.SetProgress(40, u"Again"_s));
    EXPECT_EQ(model.Caption(), u"Again"_s);
    EXPECT_FALSE(model.SetProgress(101, QString()));
    EXPECT_FALSE(model.SetProgress(-5, QString()));
    EXPECT_EQ(model.Position(), 40);
    EXPECT_TRUE(model.SetProgress(1, QString()));
    EXPECT_EQ(model.LabelText(), u"1%"_s);
}

TEST(Progress, CancelSetsTheFlagAndHidesTheWindow)
{
    TNoProgress none;
    // BeginProgress clears a flag left set earlier, even when given the no-op TNoProgress.
    SetUserCancel(true);
    BeginProgress(none, u"Converting..."_s);
    EXPECT_FALSE(UserCancel());

    TProgressModel model;
    model.Show();
    EXPECT_TRUE(model.Visible());
    EXPECT_TRUE(model.CancelEnabled());
    model.Cancel();
    EXPECT_TRUE(UserCancel());
    EXPECT_FALSE(model.Visible());
    EXPECT_FALSE(model.CancelEnabled());
    EXPECT_EQ(model.Caption(), u"Cancelling..."_s);
    model.Show();
    EXPECT_TRUE(model.CancelEnabled());
    EXPECT_TRUE(UserCancel()); // the flag stays set until the next operation clears it
    SetUserCancel(false);
}

TEST(Progress, WindowIsCentredAndNeverAtANegativePosition)
{
    // The expected values follow left + (width − w)/2, rounded down: 100 + 79 = 179 and 50 + 110 =
    // 160. In the next case (101 − 242)/2 = −70.5 gives 29, and any negative result is clamped to
    // 0.
    EXPECT_EQ(TProgressModel::CentredPosition(100, 50, 400, 300, 242, 80), QPoint(179, 160));
    EXPECT_EQ(TProgressModel::CentredPosition(100, 50, 101, 81, 242, 80), QPoint(29, 50));
    EXPECT_EQ(TProgressModel::CentredPosition(100, 10, 100, 40, 243, 80), QPoint(28, 0));
    EXPECT_EQ(TProgressModel::CentredPosition(10, 10, 0, 0, 242, 80), QPoint(0, 0));
}
