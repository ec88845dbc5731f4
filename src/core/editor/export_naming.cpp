/*
 * Builds the file name that the export dialog offers. A remembered export path wins and only has
 * its extension swapped. Otherwise the name comes from the document's base name, the export
 * description and a mono-colour tag, and is placed in the document's folder.
 */
#include "core/editor/export_naming.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

QString WithExtension(const QString& Path, const QString& Extension)
{
    const QFileInfo info(Path);
    return QDir(info.absolutePath()).filePath(info.completeBaseName() + u'.' + Extension);
}

} // namespace

QString ProposedExportName(const QString& LastExportPath, const QString& DocPath, const QString& Description,
                           TColor MonoColor, const QString& Extension)
{
    if (!LastExportPath.isEmpty())
        return WithExtension(LastExportPath, Extension);
    const QString path = DocPath.isEmpty() ? u"ExportDoc.qvdox"_s : DocPath;
    const QFileInfo info(path);
    const QString name = info.completeBaseName();
    QString description = Description;
    // Example: "/d/Text.qvdox", description "en" and black mono give "/d/Text (en BW).pdf". The
    // "bw" and "mono" tests ignore case; the later test for the description does not.
    if (MonoColor == kColorBlack && !name.contains(u"bw"_s, Qt::CaseInsensitive))
        description += u" BW"_s;
    else if (MonoColor != kColorNone && MonoColor != kColorBlack &&
             !name.contains(u"mono"_s, Qt::CaseInsensitive))
        description += u" Mono"_s;
    description = description.trimmed();
    QString file = name;
    if (!description.isEmpty() && !name.contains(description))
        file += u" ("_s + description + u')';
    file += u'.' + Extension;
    return DocPath.isEmpty() ? file : QDir(info.absolutePath()).filePath(file);
}

} // namespace qv
