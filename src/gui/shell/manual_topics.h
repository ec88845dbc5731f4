#pragma once

#include <QString>

namespace qv {

// Opens the user's manual in the desktop's browser, at `topic` (a section id; empty: the top).
// False when the manual is missing or no program could show it.
bool OpenManualTopic(const QString& topic = {});

} // namespace qv
