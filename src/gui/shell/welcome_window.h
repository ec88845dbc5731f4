#pragma once

#include <QDialog>

class QCheckBox;

namespace qv {

// The welcome screen of the first activation: a short guide to the search box, with a box that
// turns it off for later starts.
class TfrmWelcome final : public QDialog {
    Q_OBJECT
public:
    explicit TfrmWelcome(QWidget* parent = nullptr);

    QCheckBox* cbDontShowAgain = nullptr;

protected:
    void done(int result) override;
};

} // namespace qv
