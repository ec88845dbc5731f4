#pragma once

#include <QPoint>
#include <QString>

namespace qv {

// The state of the shared progress window, kept apart from the widget so that its rules are testable:
// the window shows Caption, Position on a 0-100 bar and LabelText, and binds its Cancel button to
// Cancel().
class TProgressModel {
public:
    static constexpr int kClientWidth = 242;
    static constexpr int kClientHeight = 80;

    // The progress callback's rules. Returns true when the bar and the label changed (only for values
    // 1 to 100 that differ from the current position); a non-empty caption is taken either way.
    bool SetProgress(int ProgressValue, const QString& aCaption);
    // Showing the window enables Cancel.
    void Show();
    void Hide() { fVisible = false; }
    // Sets the cancel flag, shows "Cancelling...", disables the button and hides the window.
    void Cancel();

    const QString& Caption() const { return fCaption; }
    int Position() const { return fPosition; }
    const QString& LabelText() const { return fLabelText; }
    bool CancelEnabled() const { return fCancelEnabled; }
    bool Visible() const { return fVisible; }

    // Top-left corner that centres a window of the given size in the rectangle; the halves round
    // towards minus infinity and the result is never negative.
    static QPoint CentredPosition(int ALeft, int ATop, int AWidth, int AHeight, int windowWidth,
                                  int windowHeight);

private:
    QString fCaption = QStringLiteral("Progress...");
    int fPosition = 0;
    QString fLabelText;
    bool fCancelEnabled = true;
    bool fVisible = false;
};

// The start of every long operation: clears the cancel flag and shows the caption at position 0.
class TQVOnProgress;
void BeginProgress(TQVOnProgress& progress, const QString& aCaption);

} // namespace qv
