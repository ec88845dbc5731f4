#pragma once

#include <QIcon>

namespace qv {

// The program's icon (window and tray): the character 字 on a rounded square, drawn at the sizes
// desktops ask for.
QIcon ProgramIcon();
// The search button's magnifying glass in the colour of the text, whatever the icon theme.
QIcon SearchIcon(const QColor& color);

} // namespace qv
