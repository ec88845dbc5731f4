// Loading and saving the character data files in their three formats.
#include "core/chardata/char_data.h"

#include <QIODevice>
#include <array>

namespace qv {

namespace {

using TFormats = std::array<TTableFormat, 2>;

// The stream form of the first and second table of a file.
TFormats TableFormats(bool qv1, bool qv2b)
{
    // With qv1 set, the qv2b flag is ignored and both tables are binary. For example, qv2b gives a
    // text block followed by a binary stream.
    if (qv1)
        return {TTableFormat::Binary, TTableFormat::Binary};
    if (qv2b)
        return {TTableFormat::TextBlock, TTableFormat::Binary};
    return {TTableFormat::TextBlock, TTableFormat::TextBlock};
}

QByteArray Header(bool qv1)
{
    // qv2 and qv2b share "qv02", so the header does not tell them apart; the format the caller
    // picks does.
    return qv1 ? QByteArrayLiteral("qv01") : QByteArrayLiteral("qv02");
}

// Reads a table's rows and builds its indexes; `after` runs once the table is in.
template <class TTable>
TDataFileStep ReadStep(TTable& table, TTableFormat format, std::function<void()> after = {})
{
    // The step holds `table` by reference, so the table must outlive the call that runs the step.
    // A failed read returns before `after` runs and before any index is built.
    return [&table, format, after = std::move(after)](QIODevice& stream) {
        TTableIoResult result = ReadRows(stream, format, TTable::Binding(), table.Rows);
        if (!result)
            return result;
        // `after` runs before the indexes are rebuilt, so rows it changes are indexed in their
        // changed form.
        if (after)
            after();
        // A unique-key clash turns a successful read into a failure, and that failure makes the
        // loader empty its tables.
        if (QString error; !table.RebuildIndexes(&error))
            return TTableIoResult::Failure(error);
        return result;
    };
}

// Writes a table's rows in the order of one of its indexes.
template <class TTable, class TIndex>
TDataFileStep WriteStep(const TTable& table, const TIndex& index, TTableFormat format)
{
    return [&table, &index, format](QIODevice& stream) {
        // Records are written in the index's order, not in the order of Rows.
        return WriteRows(stream, format, TTable::Binding(), table.Rows, index.Order());
    };
}

// Builds the indexes that fix the record order; a unique-key clash fails the save.
template <class TTable> bool PrepareForSave(TTable& table, const QString& path, TDataFileResult& failure)
{
    // Rebuilding first makes the index reflect the current rows, and it makes the unique check see
    // any edits made since loading.
    if (QString error; !table.RebuildIndexes(&error)) {
        failure = {path, TDataFileStatus::Failed, error};
        return false;
    }
    return true;
}

} // namespace

QString TdmCharData::FilePath(const char* baseName, TFileFormat format) const
{
    // For example, the folder "/data/" with base name "MandChar" in format qv2b gives
    // "/data/MandChar.qv2".
    return fFolder + QLatin1StringView(baseName) +
           (format == TFileFormat::qv1 ? QStringLiteral(".qv1") : QStringLiteral(".qv2"));
}

TDataFileResult TdmCharData::LoadMandarin(TFileFormat format)
{
    const bool qv1 = format == TFileFormat::qv1;
    const TFormats forms = TableFormats(qv1, format == TFileFormat::qv2b);
    // Both tables are emptied before reading so that new rows never mix with old ones. The filter
    // is reset so that every syllable shows.
    tblMandSyllables.Clear();
    tblMandChars.Clear();
    tblMandSyllables.Filtered = false;
    std::function<void()> repair;
    // The repair runs only for qv1. It is attached to the syllable step, so it runs after the
    // syllable rows are read and before their indexes are built.
    if (qv1)
        repair = [this] { RepairMandarinSyllables(); };
    const std::array<TDataFileStep, 2> steps{ReadStep(tblMandSyllables, forms[0], std::move(repair)),
                                             ReadStep(tblMandChars, forms[1])};
    TDataFileResult result =
        LoadDataFile(FilePath("MandChar", format), Header(qv1), data_keys::MandCharKey, qv1, steps);
    // Any failure empties both tables, including a failure of the second step after the first one
    // succeeded, so a half-loaded pair never remains.
    if (!result) {
        tblMandSyllables.Clear();
        tblMandChars.Clear();
    }
    return result;
}

TDataFileResult TdmCharData::LoadCantonese(TFileFormat format)
{
    const bool qv1 = format == TFileFormat::qv1;
    const TFormats forms = TableFormats(qv1, format == TFileFormat::qv2b);
    tblCantSyllables.Clear();
    tblCantChars.Clear();
    tblCantSyllables.Filtered = false;
    std::function<void()> repair;
    if (qv1) {
        // This runs in the character step, after the syllable table was already read and indexed.
        // The syllable indexes must be rebuilt because idxYaleAcc keys on cs_YaleAcc, which the
        // repair may change. The result is discarded: the repair does not touch cs_ID, so the
        // unique check cannot newly fail.
        repair = [this] {
            RepairCantoneseSyllables();
            (void)tblCantSyllables.RebuildIndexes();
        };
    }
    const std::array<TDataFileStep, 2> steps{ReadStep(tblCantSyllables, forms[0]),
                                             ReadStep(tblCantChars, forms[1], std::move(repair))};
    TDataFileResult result =
        LoadDataFile(FilePath("CantChar", format), Header(qv1), data_keys::CantCharKey, qv1, steps);
    if (!result) {
        tblCantSyllables.Clear();
        tblCantChars.Clear();
    }
    return result;
}

TDataFileResult TdmCharData::LoadRadicals(TFileFormat format)
{
    const bool qv1 = format == TFileFormat::qv1;
    // Radical files have no qv2b form.
    const TFormats forms = TableFormats(qv1, false);
    tblRadicals.Clear();
    tblRadChars.Clear();
    const std::array<TDataFileStep, 2> steps{ReadStep(tblRadicals, forms[0]),
                                             ReadStep(tblRadChars, forms[1])};
    TDataFileResult result =
        LoadDataFile(FilePath("Radicals", format), Header(qv1), data_keys::RadicalsKey, qv1, steps);
    if (!result) {
        tblRadicals.Clear();
        tblRadChars.Clear();
    }
    return result;
}

TDataFileResult TdmCharData::LoadCharInfo(TFileFormat format)
{
    const bool qv1 = format == TFileFormat::qv1;
    tblCharInfo.Clear();
    const std::array<TDataFileStep, 1> steps{ReadStep(tblCharInfo, TableFormats(qv1, false)[0])};
    TDataFileResult result =
        LoadDataFile(FilePath("CharInfo", format), Header(qv1), data_keys::CharInfoKey, qv1, steps);
    if (!result)
        tblCharInfo.Clear();
    return result;
}

TDataFileResult TdmCharData::SaveMandarin(TFileFormat format)
{
    const bool qv1 = format == TFileFormat::qv1;
    const TFormats forms = TableFormats(qv1, format == TFileFormat::qv2b);
    const QString path = FilePath("MandChar", format);
    // The HasChars flags are recomputed from the character rows so that the saved flags match the
    // saved characters.
    UpdateMandHasChars();
    tblMandSyllables.Filtered = false;
    TDataFileResult failure;
    // The checks stop at the first failing table, and `failure` carries the path and message of
    // that table.
    if (!PrepareForSave(tblMandSyllables, path, failure) || !PrepareForSave(tblMandChars, path, failure))
        return failure;
    // Syllables are written by their case-insensitive digit spelling. Characters are written by
    // simplified code, then rank, then syllable.
    const std::array<TDataFileStep, 2> steps{
        WriteStep(tblMandSyllables, tblMandSyllables.idxPinNum, forms[0]),
        WriteStep(tblMandChars, tblMandChars.idxSimpCharOrder, forms[1])};
    return SaveDataFile(path, Header(qv1), data_keys::MandCharKey, steps);
}

TDataFileResult TdmCharData::SaveCantonese(TFileFormat format)
{
    const bool qv1 = format == TFileFormat::qv1;
    const TFormats forms = TableFormats(qv1, format == TFileFormat::qv2b);
    const QString path = FilePath("CantChar", format);
    UpdateCantHasChars();
    tblCantSyllables.Filtered = false;
    TDataFileResult failure;
    if (!PrepareForSave(tblCantSyllables, path, failure) || !PrepareForSave(tblCantChars, path, failure))
        return failure;
    const std::array<TDataFileStep, 2> steps{
        WriteStep(tblCantSyllables, tblCantSyllables.idxYaleNum, forms[0]),
        WriteStep(tblCantChars, tblCantChars.idxCharOrder, forms[1])};
    return SaveDataFile(path, Header(qv1), data_keys::CantCharKey, steps);
}

TDataFileResult TdmCharData::SaveRadicals(TFileFormat format)
{
    const bool qv1 = format == TFileFormat::qv1;
    const TFormats forms = TableFormats(qv1, false);
    const QString path = FilePath("Radicals", format);
    TDataFileResult failure;
    if (!PrepareForSave(tblRadicals, path, failure) || !PrepareForSave(tblRadChars, path, failure))
        return failure;
    // Radicals are written by stroke count and then ID. Characters are written by radical code,
    // then further strokes, then row ID.
    const std::array<TDataFileStep, 2> steps{WriteStep(tblRadicals, tblRadicals.idxRadID, forms[0]),
                                             WriteStep(tblRadChars, tblRadChars.idxRadicalCode, forms[1])};
    return SaveDataFile(path, Header(qv1), data_keys::RadicalsKey, steps);
}

TDataFileResult TdmCharData::SaveCharInfo(TFileFormat format)
{
    const bool qv1 = format == TFileFormat::qv1;
    const QString path = FilePath("CharInfo", format);
    TDataFileResult failure;
    if (!PrepareForSave(tblCharInfo, path, failure))
        return failure;
    const std::array<TDataFileStep, 1> steps{
        WriteStep(tblCharInfo, tblCharInfo.idxStrokes, TableFormats(qv1, false)[0])};
    return SaveDataFile(path, Header(qv1), data_keys::CharInfoKey, steps);
}

} // namespace qv
