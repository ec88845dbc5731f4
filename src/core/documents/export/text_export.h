#pragma once

// The document as plain text: up to three lines per paragraph (Chinese, romanization,
// definition) built side by side, and the lyric text of subtitle tools.

#include <QString>
#include <QStringConverter>
#include <QStringList>
#include <optional>

namespace qv {

class TQVDocument;

// The lines of the words FirstWordID..LastWordID (-1: the last word). Each paragraph, and each
// line of it that a line break ends, gives its definition, romanization and Chinese lines (those
// the document outputs), Chinese first with inverted output lines.
QStringList ExportToPlainTextSL(const TQVDocument& Doc, int FirstWordID, int LastWordID);
// The lines with CR LF line ends, in Encoding (UTF-8 with a byte-order mark when none is given),
// written through a temporary file. False with the reason in Error when the file cannot be
// written.
[[nodiscard]] bool ExportToPlainTextFile(const TQVDocument& Doc, const QString& FilePath, int FirstWordID,
                                         int LastWordID, std::optional<QStringConverter::Encoding> Encoding,
                                         QString* Error = nullptr);
// The plain text of the whole document without its first line, with typographic apostrophes made
// straight, as UTF-8.
[[nodiscard]] bool ExportToSBLyricFile(const TQVDocument& Doc, const QString& FilePath,
                                       QString* Error = nullptr);

} // namespace qv
