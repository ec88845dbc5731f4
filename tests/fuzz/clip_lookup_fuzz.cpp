// libFuzzer target: the look-up of copied text. The first byte chooses the character set and the
// scheme; the rest, as UTF-8, is the text on the clipboard, looked up over a small dictionary as
// the monitor does. The notification texts must be free of markup, and the text cut for
// segmenting must never end in half a surrogate pair.

#include "core/clipboard/clip_lookup.h"
#include "core/dictionary/dictionary.h"
#include "core/documents/analysis/word_analysis.h"
#include "core/documents/qv_document.h"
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
        const char16_t* words[] = {u"银行", u"银", u"行", u"我", u"在", u"工作", u"一二三四五六七八九十"};
        for (const char16_t* w : words) {
            qv::TChinWordData data;
            data.Simplified = data.Traditional = QString::fromUtf16(w);
            data.Mandarin = QStringLiteral("yin2");
            data.Cantonese = QStringLiteral("ngan4");
            dict.AppendWordRecord(data);
            qv::TDefsData def;
            def.Language = 1;
            def.DefText = QStringLiteral("<b>bank</b> & co");
            dict.AppendDefRecord(def);
        }
        dict.LanguageList = {QStringLiteral("English=1")};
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
    static qv::TScopedDictionary scope(FuzzDictionary());
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    if (!qv::HasClipChineseChar(text))
        return 0;
    qv::TClipLookupSettings lookupSettings;
    lookupSettings.CharSet = 1 + (data[0] & 1);
    lookupSettings.RomScheme = (data[0] & 2) ? 26 : 1;
    qv::TQVDocEnvironment environment;
    environment.Dictionary = &FuzzDictionary();
    environment.Analysis = &qv::WordAnalysis();
    environment.UserFolder = dir.path();
    qv::TQVClipboard clipDoc(QStringLiteral("Clipboard"), environment);
    const qv::TClipLookup lookup = qv::LookUpClipText(FuzzDictionary(), clipDoc, text, lookupSettings);
    if (lookup.Truncated &&
        (lookup.LookupText.size() > qv::kMaxClipLookupChars || lookup.LookupText.back().isHighSurrogate()))
        std::abort();
    for (const QString& shown : {lookup.Title, lookup.Text}) {
        const QString safe = qv::NotificationSafeText(shown, 100);
        if (safe.contains(u'<') || safe.contains(u'>'))
            std::abort();
    }
    (void)lookup.StatusText(true);
    return 0;
}
