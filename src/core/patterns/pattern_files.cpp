// Loading and saving the pattern files: qv2 (header "qv02", one text block) and qv1 (header
// "qv01", one binary table stream), both scrambled with the module's keys.
#include "core/patterns/chinese_patterns.h"

#include <QIODevice>
#include <array>

namespace qv {

namespace {

// The same qv1 flag picks both this header and the table format in Format, so a qv1 call pairs
// "qv01" with the binary stream and a qv2 call pairs "qv02" with the text block.
QByteArray Header(bool qv1)
{
    return qv1 ? QByteArrayLiteral("qv01") : QByteArrayLiteral("qv02");
}

TTableFormat Format(bool qv1)
{
    return qv1 ? TTableFormat::Binary : TTableFormat::TextBlock;
}

// The keys are filled for each load or save and dropped afterwards.
TCryptKey SegmentsKey()
{
    return data_keys::SegmentsKey;
}

TCryptKey PatternsKey()
{
    return data_keys::PatternsKey;
}

// Reads one table's rows and builds its indexes; a key held twice fails the load.
template <class TTable> TDataFileStep ReadStep(TTable& table, TTableFormat format)
{
    // The step holds a reference to the table, so it must run while the table is alive. A failed
    // row read is returned as it is, before any index is built.
    return [&table, format](QIODevice& stream) {
        TTableIoResult result = ReadRows(stream, format, TTable::Binding(), table.Rows);
        if (!result)
            return result;
        // An index error becomes a failed result, so LoadTable clears the rows that were already
        // read.
        if (QString error; !table.RebuildIndexes(&error))
            return TTableIoResult::Failure(error);
        return result;
    };
}

// Writes one table's rows in the order of idxSimp.
template <class TTable> TDataFileStep WriteStep(const TTable& table, TTableFormat format)
{
    return [&table, format](QIODevice& stream) {
        return WriteRows(stream, format, TTable::Binding(), table.Rows, table.idxSimp.Order());
    };
}

template <class TTable>
TDataFileResult LoadTable(TTable& table, const QString& path, bool qv1, const TCryptKey& key)
{
    // Clearing first keeps old rows from mixing with the file's rows. Clearing again on failure
    // drops whatever rows were read before the step failed, so a failed load leaves an empty
    // table.
    table.Clear();
    const std::array<TDataFileStep, 1> steps{ReadStep(table, Format(qv1))};
    TDataFileResult result = LoadDataFile(path, Header(qv1), key, false, steps);
    if (!result)
        table.Clear();
    return result;
}

template <class TTable>
TDataFileResult SaveTable(TTable& table, const QString& path, bool qv1, const TCryptKey& key)
{
    // WriteStep writes rows in idxSimp's order, so the index must cover every row before the
    // write. A duplicate key stops the save before the file is opened.
    if (QString error; !table.RebuildIndexes(&error))
        return {path, TDataFileStatus::Failed, error};
    const std::array<TDataFileStep, 1> steps{WriteStep(table, Format(qv1))};
    return SaveDataFile(path, Header(qv1), key, steps);
}

} // namespace

// For "CustSgmt" with qv1 the result is fFolder + "CustSgmt.qv1". No separator is inserted, so
// fFolder must already end with one.
QString TdmChinesePatterns::FilePath(const char* baseName, bool qv1) const
{
    return fFolder + QLatin1StringView(baseName) + (qv1 ? QStringLiteral(".qv1") : QStringLiteral(".qv2"));
}

TDataFileResult TdmChinesePatterns::LoadSegmentFile(bool qv1)
{
    TDataFileResult result = LoadTable(tblCustomSegments, FilePath("CustSgmt", qv1), qv1, SegmentsKey());
    // The flag is set even when the load fails, because the table is then empty and holds no
    // unsaved changes.
    fSegmentsSaved = true;
    return result;
}

TDataFileResult TdmChinesePatterns::LoadPatternFile(bool qv1)
{
    TDataFileResult result = LoadTable(tblRomPatterns, FilePath("RomPatts", qv1), qv1, PatternsKey());
    fRomPatternsSaved = true;
    return result;
}

TDataFileResult TdmChinesePatterns::SaveSegmentFile(bool qv1)
{
    TDataFileResult result = SaveTable(tblCustomSegments, FilePath("CustSgmt", qv1), qv1, SegmentsKey());
    // Only a successful save clears the unsaved state; after a failure the flag keeps its value,
    // so earlier changes stay marked.
    if (result)
        fSegmentsSaved = true;
    return result;
}

TDataFileResult TdmChinesePatterns::SavePatternFile(bool qv1)
{
    TDataFileResult result = SaveTable(tblRomPatterns, FilePath("RomPatts", qv1), qv1, PatternsKey());
    if (result)
        fRomPatternsSaved = true;
    return result;
}

TDataFileResult TdmChinesePatterns::LoadSegments()
{
    // The unsuffixed load and save methods use the qv2 text-block format; the _qv1 variants use
    // the binary qv1 format.
    return LoadSegmentFile(false);
}

TDataFileResult TdmChinesePatterns::LoadRomPatterns()
{
    return LoadPatternFile(false);
}

TDataFileResult TdmChinesePatterns::LoadSegments_qv1()
{
    return LoadSegmentFile(true);
}

TDataFileResult TdmChinesePatterns::LoadRomPatterns_qv1()
{
    return LoadPatternFile(true);
}

TDataFileResult TdmChinesePatterns::SaveSegments()
{
    return SaveSegmentFile(false);
}

TDataFileResult TdmChinesePatterns::SaveRomPatterns()
{
    return SavePatternFile(false);
}

TDataFileResult TdmChinesePatterns::SaveSegments_qv1()
{
    return SaveSegmentFile(true);
}

TDataFileResult TdmChinesePatterns::SaveRomPatterns_qv1()
{
    return SavePatternFile(true);
}

} // namespace qv
