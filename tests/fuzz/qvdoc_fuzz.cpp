// libFuzzer target: the document file reader and the word tag reader. The first byte chooses:
// even reads the rest as a document file (then writes it again and reads that back), odd applies
// the rest, split at backslashes, as tags to a word.

#include "core/documents/doc_file_reader.h"
#include "core/documents/qv_document.h"
#include "core/services/font_catalogue.h"
#include "core/settings/options.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

qv::TQVDocEnvironment& Environment()
{
    static QTemporaryDir dir;
    static qv::TQVDocEnvironment environment = [] {
        qv::SetOptionsFolders({dir.path(), dir.path(), dir.path()});
        qv::SetFontCatalogue(std::make_shared<qv::TFixedFontCatalogue>(
            QStringList{QStringLiteral("Arial")}, QStringList{QStringLiteral("SimSun")},
            QStringList{QStringLiteral("MingLiu")}));
        qv::TQVDocEnvironment env;
        env.UserFolder = dir.path();
        return env;
    }();
    return environment;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    static qv::TQVDocument doc(QStringLiteral("Fuzz"), Environment());
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    doc.New();
    if (data[0] % 2 == 0) {
        const QString text = qv::DocText(bytes);
        if (qv::TQVDocReader(doc).Load(qv::SplitDocLines(text), true).Ok) {
            const QStringList saved = doc.SaveToStrings(true, true, true, false);
            doc.New();
            (void)doc.LoadFromStrings(saved, true);
        }
        return 0;
    }
    doc.Words().AddNew();
    const QString tags = QString::fromUtf8(bytes);
    for (QStringView tag : QStringView(tags).tokenize(u'\\'))
        doc.ApplyTagToWord(0, tag);
    (void)doc.Word(0)->GetTagString();
    (void)doc.Word(0)->GetPlainText(qv::ttyAuto);
    return 0;
}
