#pragma once

#include <QString>

namespace qv {

// The product name and version shown by the programs (--version, About).
QString ProductName();
QString ProductVersion();

} // namespace qv
