// The "licences" step: the licence and attribution file of every source, copied into the Data
// folder beside the files made from them.

#include "mkdata/mkdata_run.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace qv::mkdata {

namespace {

// Licence files are a few dozen kilobytes.
constexpr qint64 kMaxLicenceBytes = 1024 * 1024;

bool CopyFile(const QString& from, const QString& to, QTextStream& errors)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly) || in.size() > kMaxLicenceBytes) {
        errors << "mkdata: " << from << " cannot be read\n";
        return false;
    }
    const QByteArray bytes = in.readAll();
    QSaveFile out(to);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        errors << "mkdata: " << to << " not written: " << out.errorString() << '\n';
        return false;
    }
    return true;
}

} // namespace

bool RunLicencesStep(TMkdataRun& run)
{
    const QDir licences(run.Options().LicenceDir);
    for (const QString& name : LicenceFileNames()) {
        if (!CopyFile(licences.filePath(name), run.OutPath(name), run.Errors())) {
            return false;
        }
    }
    run.Log() << "mkdata: licences: " << LicenceFileNames().size() << " files\n";
    return true;
}

} // namespace qv::mkdata
