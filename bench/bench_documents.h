#pragma once

// What the document benchmarks share: settings in a temporary folder and the words of the corpus.

#include "core/dictionary/dictionary.h"
#include "core/documents/analysis/word_analysis.h"
#include "core/documents/qv_document.h"
#include "core/services/font_catalogue.h"
#include "core/settings/options.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>
#include <sys/resource.h>

namespace qv::bench {

// The process's peak memory in megabytes.
inline double MaxRssMB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// Settings in a temporary folder, so that nothing of the user's is read or written.
struct TBenchSetup {
    TBenchSetup()
    {
        TQVFolders folders{fDir.path(), fDir.path(), fDir.path()};
        SetOptionsFolders(folders);
        SetFontCatalogue(std::make_shared<TFixedFontCatalogue>(QStringList{QStringLiteral("Arial")},
                                                               QStringList{QStringLiteral("SimSun")},
                                                               QStringList{QStringLiteral("MingLiu")}));
    }
    QTemporaryDir fDir;
};

inline TBenchSetup& Setup()
{
    static TBenchSetup setup;
    return setup;
}

// The main texts of the corpus of $QV_BENCH_CORPUS_CN cut into words of one to three characters;
// empty without it.
inline QStringList CorpusWords()
{
    QStringList words;
    const char* path = std::getenv("QV_BENCH_CORPUS_CN");
    QFile file(path ? QString::fromLocal8Bit(path) : QString());
    if (!path || !file.open(QIODevice::ReadOnly))
        return words;
    const QString text = QString::fromUtf8(file.readAll());
    int length = 1;
    for (qsizetype i = 0; i < text.size(); i += length, length = length % 3 + 1) {
        const QString word = text.mid(i, length).trimmed();
        if (!word.isEmpty())
            words << word;
    }
    return words;
}

// The dictionary of the Data folder ($QUORVEL_DATA_DIR, else the one the build generated) and the
// text of $QV_BENCH_CORPUS_CN, with settings in a temporary folder.
struct TCorpusSetup {
    QTemporaryDir Dir;
    bool Loaded = false; // the dictionary
    QString Text;        // empty without the corpus
    qint64 Bytes = 0;

    TCorpusSetup()
    {
        if (qEnvironmentVariableIsEmpty("QUORVEL_DATA_DIR"))
            qputenv("QUORVEL_DATA_DIR", QV_GENERATED_DATA_DIR);
        SetOptionsFolders({Dir.path(), Dir.path(), Dir.path()});
        ResetOptions();
        Loaded = Dictionary().Load(false);
        QFile file(QString::fromLocal8Bit(qgetenv("QV_BENCH_CORPUS_CN")));
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = file.readAll();
            Bytes = bytes.size();
            Text = QString::fromUtf8(bytes);
        }
    }

    // A new document over the program's dictionary and word analysis, in the scheme given.
    std::unique_ptr<TQVDocument> NewDocument(int Scheme) const
    {
        TQVDocEnvironment environment;
        environment.Dictionary = &Dictionary();
        environment.Analysis = &WordAnalysis();
        environment.UserFolder = Dir.path();
        auto doc = std::make_unique<TQVDocument>(QStringLiteral("Corpus"), environment);
        doc->SetMainRomanization(Scheme);
        return doc;
    }
};

} // namespace qv::bench
