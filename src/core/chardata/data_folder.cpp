/*
 * Locates the running executable's folder and derives the data folder from it or from an
 * environment override, always returning the data folder with a trailing slash.
 */
#include "core/chardata/data_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace qv {

namespace {

QString WithTrailingSlash(QString path)
{
    if (!path.endsWith(u'/'))
        path += u'/';
    return path;
}

} // namespace

QString ExecutableFolder()
{
    if (QCoreApplication::instance() != nullptr)
        return QCoreApplication::applicationDirPath();
    // Without an application object (tools, tests) ask the kernel for the running executable.
    const QFileInfo exe(QStringLiteral("/proc/self/exe"));
    const QString target = exe.symLinkTarget();
    // An empty target means the link could not be resolved, and the current directory is used
    // instead.
    return target.isEmpty() ? QDir::currentPath() : QFileInfo(target).absolutePath();
}

QString DataFolder()
{
    const QString fromEnvironment = qEnvironmentVariable("QUORVEL_DATA_DIR");
    if (!fromEnvironment.isEmpty())
        return WithTrailingSlash(QDir::fromNativeSeparators(fromEnvironment));
    return WithTrailingSlash(ExecutableFolder()) + QStringLiteral("Data/");
}

} // namespace qv
