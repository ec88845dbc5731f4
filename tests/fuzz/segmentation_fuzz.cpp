// libFuzzer target: the segmentation of imported runs and the reading of reference keys. The first
// byte chooses the mode (1-4); the rest, as UTF-8, is cut at line ends into runs (a space marks a
// source word division) over a small dictionary whose words overlap, so that many ways of covering
// a run compete. Every run must come back covered, character for character.

#include "core/dictionary/dictionary.h"
#include "core/documents/analysis/doc_links.h"
#include "core/documents/analysis/doc_segmentation.h"
#include "core/documents/qv_document.h"
#include "core/patterns/chinese_patterns.h"
#include "core/settings/options.h"
#include "fuzz_documents.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    QTemporaryDir& dir = qv::fuzz::ScratchFolder();
    static qv::TdmChinesePatterns patterns{QString()};
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    qv::TQVDocEnvironment environment;
    environment.Dictionary = &qv::fuzz::FuzzDictionary();
    environment.UserFolder = dir.path();
    qv::TQVDocument doc(QStringLiteral("Fuzz"), environment);
    const qv::TSegContext context{&qv::fuzz::FuzzDictionary(), &patterns, true};
    for (const QString& run : text.split(u'\n')) {
        doc.DeleteWords(0, -1);
        qv::AppendRun(doc, run);
        const QString chars = doc.Word(0)->MainText();
        qv::SegmentWords(doc, context, 0, 1 + data[0] % 4);
        if (qv::SegmentedText(doc).remove(u' ').remove(u'+') != QString(chars).remove(u' ').remove(u'+'))
            std::abort();
        (void)qv::ExpandReferenceKeys(run);
    }
    return 0;
}
