// libFuzzer target: the HTML loader. The first byte chooses the segmentation mode (0-4), the
// formatting and the alt text; the rest, as UTF-8, is loaded into a document over a small
// dictionary. Unknown tags must be listed once each.

#include "core/documents/import/html_import.h"
#include "fuzz_documents.h"

#include <QSet>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    qv::TQVWordAnalysis& analysis = qv::fuzz::FuzzAnalysis();
    const std::unique_ptr<qv::TQVDocument> document = qv::fuzz::FuzzDocument();
    qv::TQVDocument& doc = *document;
    doc.Words().AddNew()->SetMainText(QStringLiteral("我"));
    qv::TQVHtmlImportOptions options;
    options.SegMode = data[0] % 5;
    options.ApplyFormatting = (data[0] & 0x40) != 0;
    options.IncludeAltText = (data[0] & 0x80) != 0;
    options.ProgressStart = 0;
    options.ProgressRange = 1000;
    int last = -1;
    options.ProgressProc = [&last](int position) {
        if (position < last || position > 1000)
            std::abort();
        last = position;
    };
    const QString html = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    QStringList unknownTags;
    if (!qv::LoadHTMLString(doc, analysis, html, options, unknownTags).Ok)
        std::abort();
    if (QSet<QString>(unknownTags.begin(), unknownTags.end()).size() != unknownTags.size())
        std::abort();
    if (doc.WordCount() == 0 || doc.Word(0)->MainText() != QStringLiteral("我"))
        std::abort();
    return 0;
}
