/*
 * Supplies the fixed product name and the version string from QV_VERSION.
 */
#include "core/shell/build_info.h"

namespace qv {

QString ProductName()
{
    return QStringLiteral("Quorvel");
}

QString ProductVersion()
{
    return QStringLiteral(QV_VERSION);
}

} // namespace qv
