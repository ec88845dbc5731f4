/*
 * Runs the scrambled-stream open, header check and start-marker check for one data file, then
 * hands the same stream to each caller step in turn, so several tables are read or written back to
 * back at successive positions. Loading and saving both report through TDataFileResult and name
 * the 1-based table whose step failed.
 */
#include "core/chardata/data_file.h"

#include "core/chardata/scrambled_stream.h"

#include <QFileInfo>

namespace qv {

namespace {

TDataFileResult Failed(const QString& path, const QString& error)
{
    return {path, TDataFileStatus::Failed, error};
}

} // namespace

TDataFileResult LoadDataFile(const QString& path, const QByteArray& header, const TCryptKey& key,
                             bool required, std::span<const TDataFileStep> steps)
{
    // Existence is checked before opening so that an absent optional file is reported as Missing
    // rather than as an open failure.
    if (!QFileInfo::exists(path)) {
        if (required)
            return Failed(path, QStringLiteral("the file does not exist"));
        return {path, TDataFileStatus::Missing, {}};
    }
    TQVEncryptedFileStream stream;
    if (!stream.Create(path, TQVEncryptedFileStream::fmOpenRead, key, header))
        return Failed(path, stream.errorString());
    if (stream.BOF() != header)
        return Failed(path,
                      QStringLiteral("the file does not start with \"%1\"").arg(QLatin1StringView(header)));
    if (!stream.StartMarkerFound())
        return Failed(path, QStringLiteral("the file is damaged or was written with another key"));
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const TTableIoResult result = steps[i](stream);
        if (!result)
            return Failed(path, QStringLiteral("table %1: %2").arg(i + 1).arg(result.Error));
    }
    return {path, TDataFileStatus::Done, {}};
}

TDataFileResult SaveDataFile(const QString& path, const QByteArray& header, const TCryptKey& key,
                             std::span<const TDataFileStep> steps)
{
    TQVEncryptedFileStream stream;
    if (!stream.Create(path, TQVEncryptedFileStream::fmCreate, key, header))
        return Failed(path, stream.errorString());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const TTableIoResult result = steps[i](stream);
        if (!result) {
            // Abort is needed here: without it the stream's destructor would run close, which
            // finishes and commits the partly written file over the target.
            stream.Abort();
            return Failed(path, QStringLiteral("table %1: %2").arg(i + 1).arg(result.Error));
        }
    }
    if (!stream.Finish())
        return Failed(path, stream.errorString());
    return {path, TDataFileStatus::Done, {}};
}

} // namespace qv
