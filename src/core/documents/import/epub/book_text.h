#pragma once

// The text of a file brought into a document: UTF-8 (with or without a byte-order mark), UTF-16 by
// its byte-order mark, and, for HTML, the character set it declares. Bytes that are none of these
// are read as UTF-8 with replacement characters, and the result says so.

#include <QByteArray>
#include <QString>

namespace qv {

struct TQVDecodedText {
    QString Text;
    QString Problem; // empty, or why some characters could not be read
};

[[nodiscard]] TQVDecodedText DecodeImportBytes(const QByteArray& Data, bool Html);

} // namespace qv
