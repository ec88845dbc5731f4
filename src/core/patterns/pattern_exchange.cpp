// Import and export of the pattern tables as TAB-separated UTF-8 text.
#include "core/patterns/chinese_patterns.h"

#include <QFile>
#include <QSaveFile>
#include <QSet>
#include <QStringDecoder>
#include <QStringList>
#include <functional>
#include <optional>

namespace qv {

namespace {

// Import files are small lists of rules; anything larger is refused rather than read.
constexpr qint64 MaxImportFileSize = 64 * 1024 * 1024;

// The lines of a UTF-8 file; false (with `error`) when it cannot be read.
bool ReadImportLines(const QString& filePath, std::vector<QByteArray>& lines, QString& error)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    if (file.size() > MaxImportFileSize) {
        error = QStringLiteral("the file is larger than %1 bytes").arg(MaxImportFileSize);
        return false;
    }
    // The size is checked above; a read of the largest allowed size would reserve that much memory.
    QByteArray bytes = file.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    for (QByteArray& line : bytes.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        lines.push_back(std::move(line));
    }
    if (!lines.empty() && lines.back().isEmpty())
        lines.pop_back();
    return true;
}

// A split written with ";" between its digits ("2;1"), or nothing when it is not a number.
std::optional<qint32> ParseSplit(QString text)
{
    text.remove(u';');
    bool ok = false;
    const qint32 value = text.trimmed().toInt(&ok);
    return ok ? std::optional<qint32>(value) : std::nullopt;
}

QString FormatSplit(qint32 split)
{
    const QString digits = QString::number(split);
    QString text;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && digits[i - 1].isDigit())
            text += u';';
        text += digits[i];
    }
    return text;
}

void AddIssue(TPatternImportReport& report, int line, QString reason)
{
    if (report.Issues.size() < TPatternImportReport::MaxIssues)
        report.Issues.push_back({line, std::move(reason)});
}

// Reads the file and hands every line with `fieldCount` fields to `add`, which returns an empty
// text when the row was taken, else why not (counted as a duplicate when `duplicate` is set).
using TAddRow = std::function<QString(const QStringList& fields, bool& duplicate)>;

int ImportRows(const QString& filePath, qsizetype fieldCount, const TAddRow& add, TPatternImportReport* out)
{
    TPatternImportReport report;
    std::vector<QByteArray> lines;
    if (!ReadImportLines(filePath, lines, report.Error)) {
        if (out != nullptr)
            *out = std::move(report);
        return -1;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int lineNumber = static_cast<int>(i) + 1;
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString text = decoder(lines[i]);
        const QStringList fields = text.split(u'\t');
        if (fields.size() != fieldCount) {
            ++report.WrongFieldCount;
            AddIssue(report, lineNumber,
                     QStringLiteral("%1 fields instead of %2").arg(fields.size()).arg(fieldCount));
            continue;
        }
        bool duplicate = false;
        QString reason = decoder.hasError() ? QStringLiteral("not valid UTF-8") : add(fields, duplicate);
        if (reason.isEmpty()) {
            ++report.Added;
            continue;
        }
        ++(duplicate ? report.Duplicates : report.Invalid);
        AddIssue(report, lineNumber, std::move(reason));
    }
    if (out != nullptr)
        *out = std::move(report);
    return report.Added;
}

// The whole key of a row: both unique indexes of a table are built on the same fields, so one
// set of these keys tells whether a row would repeat a key of either. TAB never occurs in a value.
QString UniqueKey(const TCustomSegment& row)
{
    return row.segSimpChars + u'\t' + row.segTradChars;
}

QString UniqueKey(const TRomPattern& row)
{
    return row.ropSimp + u'\t' + row.ropTrad + u'\t' + row.ropPunctBefore + u'\t' + row.ropPunctAfter;
}

template <class TRow> QSet<QString> UniqueKeys(const std::vector<TRow>& rows)
{
    QSet<QString> keys;
    keys.reserve(static_cast<qsizetype>(rows.size()));
    for (const TRow& row : rows)
        keys.insert(UniqueKey(row));
    return keys;
}

// Appends a row unless its key is already in the table (or was added earlier in this import).
template <class TRow>
QString AddUniqueRow(std::vector<TRow>& rows, QSet<QString>& keys, TRow row, bool& duplicate)
{
    QString key = UniqueKey(row);
    if (keys.contains(key)) {
        duplicate = true;
        return QStringLiteral("the key is already in the table");
    }
    keys.insert(std::move(key));
    rows.push_back(std::move(row));
    return {};
}

template <class TRow, class TIndex>
bool WriteExport(const QString& filePath, const std::vector<TRow>& rows, const TIndex& index,
                 const std::function<QString(const TRow&)>& line)
{
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (const quint32 row : index.Order())
        file.write((line(rows[row]) + u'\n').toUtf8());
    return file.commit();
}

} // namespace

int TdmChinesePatterns::ImportSegments(const QString& filePath, bool overwriteExisting,
                                       TPatternImportReport* report)
{
    Q_UNUSED(overwriteExisting)
    QSet<QString> keys = UniqueKeys(tblCustomSegments.Rows);
    const auto add = [this, &keys](const QStringList& fields, bool& duplicate) -> QString {
        const std::optional<qint32> split = ParseSplit(fields[2]);
        if (!split)
            return QStringLiteral("the split is not a number");
        TCustomSegment row{fields[0], fields[1], *split};
        if (QString error = CheckCustomSegment(row); !error.isEmpty())
            return error;
        return AddUniqueRow(tblCustomSegments.Rows, keys, std::move(row), duplicate);
    };
    const int added = ImportRows(filePath, 3, add, report);
    if (added > 0) {
        (void)tblCustomSegments.RebuildIndexes();
        fSegmentsSaved = false;
    }
    return added;
}

int TdmChinesePatterns::ImportRomPatterns(const QString& filePath, bool overwriteExisting,
                                          TPatternImportReport* report)
{
    Q_UNUSED(overwriteExisting)
    QSet<QString> keys = UniqueKeys(tblRomPatterns.Rows);
    const auto add = [this, &keys](const QStringList& fields, bool& duplicate) -> QString {
        const std::optional<qint32> split = ParseSplit(fields[6]);
        if (!split)
            return QStringLiteral("the split is not a number");
        TRomPattern row{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], *split};
        if (QString error = CheckRomPattern(row); !error.isEmpty())
            return error;
        return AddUniqueRow(tblRomPatterns.Rows, keys, std::move(row), duplicate);
    };
    const int added = ImportRows(filePath, 7, add, report);
    if (added > 0) {
        (void)tblRomPatterns.RebuildIndexes();
        fRomPatternsSaved = false;
    }
    return added;
}

int TdmChinesePatterns::ExportSegments(const QString& filePath) const
{
    const std::function<QString(const TCustomSegment&)> line = [](const TCustomSegment& row) {
        return QStringList{row.segSimpChars, row.segTradChars, FormatSplit(row.segPattern)}.join(u'\t');
    };
    if (!WriteExport(filePath, tblCustomSegments.Rows, tblCustomSegments.idxSimp, line))
        return -1;
    return static_cast<int>(tblCustomSegments.idxSimp.Count());
}

int TdmChinesePatterns::ExportRomPatterns(const QString& filePath) const
{
    const std::function<QString(const TRomPattern&)> line = [](const TRomPattern& row) {
        return QStringList{row.ropSimp,
                           row.ropTrad,
                           row.ropMand,
                           row.ropCant,
                           row.ropPunctBefore,
                           row.ropPunctAfter,
                           FormatSplit(row.ropSegPattern)}
            .join(u'\t');
    };
    if (!WriteExport(filePath, tblRomPatterns.Rows, tblRomPatterns.idxSimp, line))
        return -1;
    return static_cast<int>(tblRomPatterns.idxSimp.Count());
}

} // namespace qv
