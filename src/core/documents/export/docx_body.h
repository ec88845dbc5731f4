#pragma once

// "word/document.xml" of the DOCX export.

#include "core/documents/export/export_common.h"

#include <QByteArray>
#include <memory>
#include <vector>

namespace qv {

class TQVDocument;

struct TDocxDocument {
    QByteArray Xml;
    std::vector<bool> UsedStyles; // per paragraph style: an exported paragraph has it
};

// The body of the words of Options (the links as the document holds them).
TDocxDocument BuildDocxDocument(const TQVDocument& Doc, const TExportOptions& Options);

// The same part read piece by piece as it is written, word by word, so that a large document
// needs no memory of its size. The document must not change while it is read.
class TDocxDocumentStream {
public:
    TDocxDocumentStream(const TQVDocument& Doc, const TExportOptions& Options);
    ~TDocxDocumentStream();
    TDocxDocumentStream(const TDocxDocumentStream&) = delete;
    TDocxDocumentStream& operator=(const TDocxDocumentStream&) = delete;

    // Copies the next bytes of the part to Data: MaxBytes of them, fewer only at the end of the
    // part, none once it has been read entirely.
    qsizetype Read(char* Data, qsizetype MaxBytes);

private:
    struct TState;
    std::unique_ptr<TState> fState;
};

// Per paragraph style: a paragraph of the words of Options has it.
std::vector<bool> UsedParagraphStyles(const TQVDocument& Doc, const TExportOptions& Options);

// A text inside an equation field: no backslash (a switch), no bracket or comma (the end of an
// argument): brackets become square ones and commas U+201A.
QString DocxFieldText(QStringView Text);

} // namespace qv
