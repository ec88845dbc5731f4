#pragma once

#include "core/services/file_dialog_service.h"

namespace qv {

// The file dialogs as QFileDialog, owned by the active window, and opening a file with the
// desktop's default program through QDesktopServices (a file URL: never a shell command).
class TQtFileDialogs final : public TFileDialogService {
public:
    QString OpenFile(const TFileDialogRequest& request) override;
    QStringList OpenFiles(const TFileDialogRequest& request) override;
    QString SaveFile(const TFileDialogRequest& request) override;
    bool OpenWithDefaultProgram(const QString& path) override;
};

} // namespace qv
