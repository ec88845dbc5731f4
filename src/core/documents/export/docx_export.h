#pragma once

// The document as a DOCX word-processing package: the words as runs, and with several output
// lines each Chinese word as an equation field (ruby or stacked lines).

#include "core/documents/export/export_common.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace qv {

class TQVDocument;

class TDocxDocumentStream;

// One part of the package: its name in the archive and its XML, or the stream that the XML is
// read from while the archive is written.
struct TDocxPart {
    QString Name;
    QByteArray Xml;
    TDocxDocumentStream* Stream = nullptr;
};

// The parts of the package in writing order.
std::vector<TDocxPart> BuildDocxParts(TQVDocument& Doc, const TExportOptions& Options);
// The parts as a zip archive (deflated at the highest level); empty when the archive could not
// be made.
QByteArray ZipDocxParts(const std::vector<TDocxPart>& Parts);
// Writes the package through a temporary file. False with the reason in Error on failure.
[[nodiscard]] bool ExportToDocX(TQVDocument& Doc, const QString& FilePath, const TExportOptions& Options,
                                QString* Error = nullptr);

} // namespace qv
