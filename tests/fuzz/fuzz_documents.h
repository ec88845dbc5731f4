#pragma once

// What the document fuzz targets share: settings in a scratch folder and a small dictionary whose
// words overlap, so that many ways of covering a run compete.

#include "core/dictionary/dictionary.h"
#include "core/documents/analysis/word_analysis.h"
#include "core/documents/qv_document.h"
#include "core/patterns/chinese_patterns.h"
#include "core/settings/options.h"

#include <QString>
#include <QTemporaryDir>

namespace qv::fuzz {

inline QTemporaryDir& ScratchFolder()
{
    static QTemporaryDir dir;
    static const bool settings = [] {
        SetOptionsFolders({dir.path(), dir.path(), dir.path()});
        return true;
    }();
    (void)settings;
    return dir;
}

inline TDictionary& FuzzDictionary()
{
    static TDictionary dict;
    static bool built = false;
    if (!built) {
        const char16_t* words[] = {u"哈", u"哈哈", u"我", u"我们",     u"们",
                                   u"是", u"学生", u"学", u"一二三",   u"二三四五六七八九十",
                                   u"本", u"书",   u"王", u"约翰福音", u"犹大书"};
        int n = 0;
        for (const char16_t* w : words) {
            TChinWordData data;
            data.Simplified = data.Traditional = QString::fromUtf16(w);
            data.Mandarin = ++n % 3 == 0 ? QStringLiteral("Ha1") : QStringLiteral("ha1");
            data.SegFreq = std::uint8_t((data.Simplified.size() % 4) * 16);
            dict.AppendWordRecord(data);
        }
        dict.CreateMainIndexes();
        built = true;
    }
    return dict;
}

// The word analysis over empty pattern tables.
inline TQVWordAnalysis& FuzzAnalysis()
{
    static TdmChinesePatterns patterns{QString()};
    static TQVWordAnalysis analysis(&patterns);
    return analysis;
}

// A document over the fuzz dictionary and analysis, with settings in the scratch folder.
inline std::unique_ptr<TQVDocument> FuzzDocument()
{
    TQVDocEnvironment environment;
    environment.Dictionary = &FuzzDictionary();
    environment.Analysis = &FuzzAnalysis();
    environment.UserFolder = ScratchFolder().path();
    return std::make_unique<TQVDocument>(QStringLiteral("Fuzz"), environment);
}

} // namespace qv::fuzz
