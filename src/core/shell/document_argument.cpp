/*
 * Picks the document to open from command-line arguments, resolving each one against the working
 * folder.
 */
#include "core/shell/document_argument.h"

#include <QDir>
#include <QFileInfo>

namespace qv {

QString FirstDocumentArgument(const QStringList& args, const QString& workingDir)
{
    const QDir base(workingDir);
    for (const QString& arg : args) {
        // Empty arguments, arguments holding a NUL character and arguments without the extension
        // are skipped.
        if (arg.isEmpty() || arg.contains(QChar(0)) || !arg.endsWith(QLatin1String(".qvdoc")))
            continue;
        const QFileInfo info(base.absoluteFilePath(arg));
        if (info.exists() && info.isFile())
            return QDir::cleanPath(info.absoluteFilePath());
    }
    return {};
}

} // namespace qv
