#pragma once

#include <QIcon>

namespace qv {

// The program's icon (window and tray): the character 字 on a rounded square, drawn at the sizes
// desktops ask for.
QIcon ProgramIcon();

} // namespace qv
