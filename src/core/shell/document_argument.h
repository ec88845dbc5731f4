#pragma once

#include <QString>
#include <QStringList>

namespace qv {

// The document that a command line asks to open: the first argument that names an existing
// regular file whose extension is exactly ".qvdoc", as an absolute path. Relative arguments are
// taken relative to `workingDir` (the folder the program was started in, which for a command
// line forwarded by a second start is that start's folder). Empty when no argument qualifies;
// every other argument is ignored.
QString FirstDocumentArgument(const QStringList& args, const QString& workingDir);

} // namespace qv
