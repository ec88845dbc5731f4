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

#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

qv::TDictionary& FuzzDictionary()
{
    static qv::TDictionary dict;
    static bool built = false;
    if (!built) {
        const char16_t* words[] = {u"哈", u"哈哈", u"我", u"我们",   u"们",
                                   u"是", u"学生", u"学", u"一二三", u"二三四五六七八九十",
                                   u"本", u"书"};
        for (const char16_t* w : words) {
            qv::TChinWordData data;
            data.Simplified = data.Traditional = QString::fromUtf16(w);
            data.Mandarin = QStringLiteral("ha1");
            data.SegFreq = std::uint8_t((data.Simplified.size() % 4) * 16);
            dict.AppendWordRecord(data);
        }
        dict.CreateMainIndexes();
        built = true;
    }
    return dict;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    static QTemporaryDir dir;
    static const bool settings = [] {
        qv::SetOptionsFolders({dir.path(), dir.path(), dir.path()});
        return true;
    }();
    (void)settings;
    static qv::TdmChinesePatterns patterns{QString()};
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    qv::TQVDocEnvironment environment;
    environment.Dictionary = &FuzzDictionary();
    environment.UserFolder = dir.path();
    qv::TQVDocument doc(QStringLiteral("Fuzz"), environment);
    const qv::TSegContext context{&FuzzDictionary(), &patterns, true};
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
