// The "chars" step: the four character data files, written through the program's own savers and
// read back through its loaders.

#include "mkdata/char_table_builder.h"
#include "mkdata/mkdata_run.h"

#include <QElapsedTimer>

namespace qv::mkdata {

namespace {

// Rebuilds the indexes of all seven tables. The && chain stops at the first table that fails, so
// `error` holds only that table's message.
bool RebuildAll(TdmCharData& data, QString& error)
{
    return data.tblMandSyllables.RebuildIndexes(&error) && data.tblMandChars.RebuildIndexes(&error) &&
           data.tblCantSyllables.RebuildIndexes(&error) && data.tblCantChars.RebuildIndexes(&error) &&
           data.tblRadicals.RebuildIndexes(&error) && data.tblRadChars.RebuildIndexes(&error) &&
           data.tblCharInfo.RebuildIndexes(&error);
}

bool Save(TdmCharData& data, QTextStream& errors)
{
    // The braced list calls all four savers before the loop checks any result. Every file is
    // therefore attempted, but only the first failure in this order is reported.
    for (const TDataFileResult& result : {data.SaveMandarinData_qv2(), data.SaveCantoneseData_qv2(),
                                          data.SaveRadicalData_qv1(), data.SaveCharInfoData_qv1()}) {
        if (!result) {
            errors << "mkdata: " << result.Path << " not written: " << result.Error << '\n';
            return false;
        }
    }
    return true;
}

// The files as the program reads them at start-up: every file loads and gives back every row.
bool VerifyLoad(const TdmCharData& written, QTextStream& errors)
{
    // A fresh data module on the same folder loads the files just written. The check compares only
    // row counts table by table, not row contents.
    TdmCharData loaded(written.Folder());
    loaded.DataModuleCreate();
    const bool same = loaded.CreationComplete() &&
                      loaded.tblMandSyllables.Rows.size() == written.tblMandSyllables.Rows.size() &&
                      loaded.tblMandChars.Rows.size() == written.tblMandChars.Rows.size() &&
                      loaded.tblCantSyllables.Rows.size() == written.tblCantSyllables.Rows.size() &&
                      loaded.tblCantChars.Rows.size() == written.tblCantChars.Rows.size() &&
                      loaded.tblRadicals.Rows.size() == written.tblRadicals.Rows.size() &&
                      loaded.tblRadChars.Rows.size() == written.tblRadChars.Rows.size() &&
                      loaded.tblCharInfo.Rows.size() == written.tblCharInfo.Rows.size();
    if (!same) {
        errors << "mkdata: the character data files do not read back as written\n";
    }
    return same;
}

void LogSummary(const TdmCharData& data, const TCharTableStats& stats, const TSourceModelStats& model,
                QTextStream& log)
{
    log << "mkdata: chars: " << data.tblMandSyllables.Rows.size() << " Mandarin and "
        << data.tblCantSyllables.Rows.size() << " Cantonese syllables; " << stats.MandCharRows
        << " Mandarin and " << stats.CantCharRows << " Cantonese character readings; "
        << data.tblRadicals.Rows.size() << " radicals with " << stats.RadChars << " characters; "
        << stats.Chars << " characters (" << stats.CantoneseOnlyChars << " with Cantonese readings only)\n";
    log << "mkdata: chars: skipped " << stats.SkippedMandReadings << " Mandarin and "
        << stats.SkippedCantReadings << " Cantonese readings outside the syllable inventory ("
        << stats.SkippedSpellings.join(QStringLiteral(", ")) << "); guessed: " << model.GuessedForms
        << " character forms, " << model.GuessedPairs << " reading pairs\n";
}

} // namespace

bool BuildCharTables(const TSourceModel& model, const TSourceData& sources, TdmCharData& data,
                     TCharTableStats& stats, QString& error)
{
    // The syllable tables are indexed here because FillReadingTables requires them filled and
    // indexed.
    FillSyllableTables(data);
    if (!data.tblMandSyllables.RebuildIndexes(&error) || !data.tblCantSyllables.RebuildIndexes(&error)) {
        return false;
    }
    // The Cantonese-only characters are kept in this local vector and `chars` points into it. It
    // must outlive every use of `chars` below.
    const std::vector<TCharInfo> cantoneseOnly = CantoneseOnlyChars(model, sources);
    const TDataChars chars = DataChars(model, cantoneseOnly);
    stats.CantoneseOnlyChars = qsizetype(cantoneseOnly.size());
    FillReadingTables(model, chars, data, stats);
    // The reading tables must be indexed before FillRadicalAndInfoTables runs.
    if (!data.tblMandChars.RebuildIndexes(&error) || !data.tblCantChars.RebuildIndexes(&error)) {
        return false;
    }
    FillRadicalAndInfoTables(chars, sources, data, stats);
    // Indexes the radical and info tables. The four tables already indexed above are rebuilt
    // again.
    return RebuildAll(data, error);
}

bool RunCharsStep(TMkdataRun& run)
{
    const TSourceModel* model = run.Model();
    if (model == nullptr) {
        return false;
    }
    QElapsedTimer timer;
    timer.start();
    // The tables live on the heap and are handed to the run only on success. On any failure they
    // are destroyed with this function.
    auto data = std::make_unique<TdmCharData>(run.Options().OutDir);
    TCharTableStats stats;
    // `error` is scoped to the if, so it exists only to carry the index failure into the message.
    if (QString error; !BuildCharTables(*model, *run.Sources(), *data, stats, error)) {
        run.Errors() << "mkdata: the character tables cannot be indexed: " << error << '\n';
        return false;
    }
    // restart() returns the build time and resets the timer, so the later elapsed() covers only
    // writing and reading back.
    const qint64 built = timer.restart();
    // Short-circuit means the read-back check runs only when all four files were written.
    if (!Save(*data, run.Errors()) || !VerifyLoad(*data, run.Errors())) {
        return false;
    }
    LogSummary(*data, stats, model->Stats, run.Log());
    run.Log() << "mkdata: chars: tables built in " << built << " ms, written and read back in "
              << timer.elapsed() << " ms\n";
    // The run takes ownership of the verified tables. `data` is empty after this move.
    run.SetCharData(std::move(data));
    return true;
}

} // namespace qv::mkdata
