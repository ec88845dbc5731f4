#pragma once

#include <QString>

namespace qv {

// The progress callback of long operations (saving the dictionary, imports, exports, conversion).
// The shared progress window implements it; headless runs use NoProgress().
class TQVOnProgress {
public:
    virtual ~TQVOnProgress() = default;
    // `ProgressValue` 1 to 100 moves the bar (other values change only the caption); a non-empty
    // `aCaption` becomes the caption; `ProcessMessages` lets pending events run, so that a Cancel
    // button can set the cancel flag while the operation works.
    virtual void SetProgress(int ProgressValue, bool ProcessMessages, const QString& aCaption) = 0;
};

// A progress callback that shows nothing.
class TNoProgress final : public TQVOnProgress {
public:
    void SetProgress(int /*ProgressValue*/, bool /*ProcessMessages*/, const QString& /*aCaption*/) override {}
};

TQVOnProgress& NoProgress();

} // namespace qv
