#pragma once

// All the open sources the Data folder is generated from, read into memory.

#include "mkdata/cedict_reader.h"
#include "mkdata/frequency_reader.h"
#include "mkdata/radical_reader.h"
#include "mkdata/rime_reader.h"
#include "mkdata/unihan_reader.h"

namespace qv::mkdata {

struct TSourcePaths {
    QString fUnihanDir;       // Unihan_*.txt.bz2
    QString fCedict;          // cedict_ts.u8.js (or a plain CC-CEDICT file)
    QString fWordFrequencies; // leidenfreqdata.txt.js
    QString fCharFrequencies; // frequencyjunda.txt.js
    QString fRimeChars;       // jyut6ping3.chars.dict.yaml
    QString fRimeWords;       // jyut6ping3.words.dict.yaml
    QString fRadicals;        // CJKRadicals.txt
};

// The installed places: the Debian packages' folders and the npm package folder `npmDataDir`
// (the build's configured folder when empty).
TSourcePaths DefaultSourcePaths(const QString& npmDataDir = QString());

struct TSourceData {
    TUnihanData fUnihan;
    TCedictData fCedict;
    TWordFrequencyData fWordFrequencies;
    TCharFrequencyData fCharFrequencies;
    TRimeDict fRimeChars;
    TRimeDict fRimeWords;
    TRadicalData fRadicals;

    // The read result of every file, Unihan files first.
    std::vector<TSourceReadResult> Files() const;
    // Every file was found and read completely (damaged lines may have been skipped).
    [[nodiscard]] bool Ok() const;
};

TSourceData ReadSources(const TSourcePaths& paths);

} // namespace qv::mkdata
