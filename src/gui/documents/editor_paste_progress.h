#pragma once

#include <QtGlobal>

class QWidget;

namespace qv {

class TfrmProgress;
class TQVOnProgress;

// The progress window of a paste while it reads a long clipboard text (with Cancel); nothing for a
// short text or one too long to paste. Closed when the scope ends.
class TPasteProgress {
public:
    TPasteProgress(QWidget& Window, qsizetype TextLength);
    ~TPasteProgress();
    TPasteProgress(const TPasteProgress&) = delete;
    TPasteProgress& operator=(const TPasteProgress&) = delete;

    // What the paste reports to; null when no window is shown.
    TQVOnProgress* Get() const;

private:
    TfrmProgress* fProgress = nullptr;
};

} // namespace qv
