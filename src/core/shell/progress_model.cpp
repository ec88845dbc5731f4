/*
 * Holds the shared progress window's state (caption, bar position, percentage label, whether
 * Cancel is enabled and whether the window is visible) with no widget attached. It also centres a
 * window in a rectangle. Show enables Cancel. Cancel sets the cancel flag, disables the button and
 * hides the window until the next Show.
 */
#include "core/shell/progress_model.h"

#include "core/services/cancel_flag.h"
#include "core/services/progress.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

long long FloorHalf(long long value)
{
    // Halves and rounds towards minus infinity, unlike plain division, which rounds towards zero:
    // 5 gives 2 and -5 gives -((5+1)/2) = -3.
    return value >= 0 ? value / 2 : -((-value + 1) / 2);
}

} // namespace

bool TProgressModel::SetProgress(int ProgressValue, const QString& aCaption)
{
    if (!aCaption.isEmpty()) {
        fCaption = aCaption;
    }
    // The caption has already been taken at this point, so a rejected value can still change the
    // caption. Zero, values over 100 and a repeat of the current position leave the bar and label
    // untouched.
    if (ProgressValue < 1 || ProgressValue > 100 || ProgressValue == fPosition) {
        return false;
    }
    fPosition = ProgressValue;
    // For example, 42 becomes "42%".
    fLabelText = QString::number(fPosition) + u'%';
    return true;
}

void TProgressModel::Show()
{
    fVisible = true;
    fCancelEnabled = true;
}

void TProgressModel::Cancel()
{
    SetUserCancel(true);
    fCaption = u"Cancelling..."_s;
    fCancelEnabled = false;
    fVisible = false;
}

QPoint TProgressModel::CentredPosition(int ALeft, int ATop, int AWidth, int AHeight, int windowWidth,
                                       int windowHeight)
{
    // The sums are done in long long so that extreme ints cannot overflow. For example, a 100-wide
    // rectangle and a 242-wide window give FloorHalf(-142) = -71, so left is ALeft - 71.
    const long long left = ALeft + (FloorHalf(static_cast<long long>(AWidth) - windowWidth));
    const long long top = ATop + (FloorHalf(static_cast<long long>(AHeight) - windowHeight));
    // A negative corner is raised to 0, so the window is never placed above or left of the screen
    // origin.
    return {static_cast<int>(std::clamp<long long>(left, 0, INT32_MAX)),
            static_cast<int>(std::clamp<long long>(top, 0, INT32_MAX))};
}

void BeginProgress(TQVOnProgress& progress, const QString& aCaption)
{
    // The flag is cleared before the first progress report of the new operation.
    SetUserCancel(false);
    progress.SetProgress(0, true, aCaption);
}

} // namespace qv
