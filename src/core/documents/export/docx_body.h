#pragma once

// "word/document.xml" of the DOCX export.

#include "core/documents/export/export_common.h"

#include <QByteArray>
#include <vector>

namespace qv {

class TQVDocument;

struct TDocxDocument {
    QByteArray Xml;
    std::vector<bool> UsedStyles; // per paragraph style: an exported paragraph has it
};

// The body of the words of Options (the links as the document holds them).
TDocxDocument BuildDocxDocument(const TQVDocument& Doc, const TExportOptions& Options);

// A text inside an equation field: no backslash (a switch), no bracket or comma (the end of an
// argument): brackets become square ones and commas U+201A.
QString DocxFieldText(QStringView Text);

} // namespace qv
