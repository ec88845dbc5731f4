#pragma once

#include "core/chardata/data_keys.h"
#include "core/chardata/table_codec.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <span>

class QIODevice;

namespace qv {

// The outcome of loading or saving one data file.
enum class TDataFileStatus : quint8 {
    Done,    // read or written
    Missing, // an optional file that does not exist: its tables stay empty, which is not an error
    Failed,  // could not be opened, read or written
};

struct TDataFileResult {
    QString Path;
    TDataFileStatus Status = TDataFileStatus::Done;
    QString Error;

    // True unless the operation failed (a missing optional file is no failure).
    explicit operator bool() const { return Status != TDataFileStatus::Failed; }
};

// One table of a data file: reads or writes it at the stream's current position.
using TDataFileStep = std::function<TTableIoResult(QIODevice& stream)>;

// Reads a scrambled data file table by table. A missing file is Missing, or Failed when
// `required`. A file whose header differs from `header`, whose start marker is not found (another
// key, not a data file) or whose tables do not read is Failed; the caller then empties the tables.
[[nodiscard]] TDataFileResult LoadDataFile(const QString& path, const QByteArray& header,
                                           const TCryptKey& key, bool required,
                                           std::span<const TDataFileStep> steps);

// Writes a scrambled data file table by table. The file is replaced only when every table was
// written; otherwise an existing file stays as it was.
[[nodiscard]] TDataFileResult SaveDataFile(const QString& path, const QByteArray& header,
                                           const TCryptKey& key, std::span<const TDataFileStep> steps);

} // namespace qv
