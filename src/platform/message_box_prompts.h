#pragma once

#include "core/services/prompt_service.h"

namespace qv {

// Message boxes as QMessageBox. The box is owned by the active window when there is one and is
// then modal to it; without an owner it is modal for the whole program. It stays on top, and
// the program's other always-on-top windows (the compact view) are lowered while it is shown so
// that they cannot cover it. The text is shown as plain text. Without a QApplication the
// headless answer (the default button) is given.
class TMessageBoxPrompts final : public TPromptService {
public:
    TPromptButton Ask(const TPromptRequest& request) override;
};

} // namespace qv
