#pragma once

// The mkdata program as steps: each step writes some files of the Data folder from the sources.
// The sources are read, and the model built, once, when the first step asks for them.

#include "core/chardata/char_data.h"
#include "mkdata/source_model.h"

#include <QStringList>
#include <QTextStream>
#include <functional>
#include <memory>
#include <vector>

namespace qv::mkdata {

struct TMkdataOptions {
    QString OutDir; // the Data folder to write
    TSourcePaths Sources;
    QString LicenceDir; // the licence and attribution files of the sources
    QString PatternDir; // the rule lists of the pattern files (data/patterns)
};

class TMkdataRun {
public:
    // Counts and times go to `log`, what went wrong to `errors`.
    TMkdataRun(TMkdataOptions options, QTextStream& log, QTextStream& errors);
    ~TMkdataRun();

    const TMkdataOptions& Options() const { return fOptions; }
    QTextStream& Log() { return fLog; }
    QTextStream& Errors() { return fErrors; }
    // The path of a file in the Data folder.
    QString OutPath(const QString& name) const;

    // The sources, read on the first call; nullptr (with the reasons logged) when a source is
    // missing or could not be read completely.
    const TSourceData* Sources();
    // The model of the sources, built on the first call; nullptr when the sources are not there.
    const TSourceModel* Model();

    // The character tables of the Data folder: those the "chars" step wrote in this run, else the
    // files already in the folder; nullptr (with the reason logged) when they cannot be loaded.
    // For the later steps that match readings with characters.
    const TdmCharData* CharData();
    void SetCharData(std::unique_ptr<TdmCharData> data) { fCharData = std::move(data); }

private:
    TMkdataOptions fOptions;
    QTextStream& fLog;
    QTextStream& fErrors;
    std::unique_ptr<TSourceData> fSources;
    std::unique_ptr<TSourceModel> fModel;
    std::unique_ptr<TdmCharData> fCharData;
    bool fSourcesFailed = false;
};

struct TMkdataStep {
    QString Name;        // as given to --only
    QString Summary;     // one line for the help
    QStringList Outputs; // the files it writes into the Data folder
    std::function<bool(TMkdataRun&)> fRun;
};

// The steps in the order they run. Each later part of the Data folder is a further step here.
const std::vector<TMkdataStep>& MkdataSteps();

// The steps (one file each).
bool RunCharsStep(TMkdataRun& run);
bool RunLicencesStep(TMkdataRun& run);
bool RunDictionaryStep(TMkdataRun& run);
bool RunPatternsStep(TMkdataRun& run);

// The licence and attribution files, one per source, as they are named in the Data folder.
QStringList LicenceFileNames();

} // namespace qv::mkdata
