#pragma once

#include "core/services/progress.h"
#include "core/shell/progress_model.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace qv {

// The shared progress window of long operations: a small tool window above the program's other
// windows with the percentage, a bar and Cancel, which sets the process-wide cancel flag. It is
// the progress callback the operations report to.
class TfrmProgress final : public QDialog, public TQVOnProgress {
    Q_OBJECT
public:
    explicit TfrmProgress(QWidget* parent = nullptr);

    void SetProgress(int ProgressValue, bool ProcessMessages, const QString& aCaption) override;
    // Shows the window centred in the rectangle (usually the calling window's frame), never at a
    // negative position, with Cancel enabled.
    void ShowAndSetPos(int ALeft, int ATop, int AWidth, int AHeight);
    void ShowOver(const QWidget& window);

    const TProgressModel& Model() const { return fModel; }
    QLabel* lblProgress;
    QProgressBar* prbProgress;
    QPushButton* btnCancel;

private:
    void btnCancelClick();
    void ShowModel();

    TProgressModel fModel;
};

// The progress window, created on first use; ReleaseProgressForm destroys it when the operation
// has finished.
TfrmProgress& ProgressForm();
void ReleaseProgressForm();
bool ProgressFormExists();

} // namespace qv
