/*
 * Builds CustSgmt.qv2 and RomPatts.qv2 by importing both rule lists into one TdmChinesePatterns
 * for the output folder. It first checks that each import took every row line, then runs the
 * per-row checks on the imported tables, and saves only when all of these passed. Problems are
 * gathered into the result's Messages as "path: ..." lines. Ok and the row counts are set only
 * after both saves succeed.
 */
#include "mkdata/make_patterns.h"

#include "core/patterns/chinese_patterns.h"
#include "core/patterns/pattern_matcher.h"

#include <QDir>
#include <QFile>

namespace qv::mkdata {

namespace {

bool IsWildcard(QChar ch)
{
    return ch == PatternNumeral || ch == PatternAnyChar || ch == PatternRun;
}

// Texts of both scripts: same length, not empty, wildcards at the same places.
void CheckScripts(const QString& simp, const QString& trad, QStringList& problems)
{
    if (simp.isEmpty() || trad.isEmpty()) {
        problems.append(QStringLiteral("a text is empty"));
        return;
    }
    if (simp.size() != trad.size()) {
        problems.append(QStringLiteral("the simplified and traditional texts differ in length"));
        return;
    }
    for (qsizetype i = 0; i < simp.size(); ++i) {
        // Where either text has a wildcard, the other must have the very same character there;
        // positions in the message count from 1.
        if ((IsWildcard(simp[i]) || IsWildcard(trad[i])) && simp[i] != trad[i])
            problems.append(QStringLiteral("the wildcards of the two texts differ at %1").arg(i + 1));
    }
}

// The number of segments of a split whose digits (no 0) add up to `length`, or -1.
qsizetype CheckSplit(qint32 split, qsizetype length, QStringList& problems)
{
    // Each decimal digit is one segment's length. For example, split 21 on a three-character text
    // gives digits 2 and 1, which sum to 3, so it returns 2 segments. A 0 digit, or the '-' of a
    // negative split, has a digit value below 1 and is rejected.
    const QString digits = QString::number(split);
    qsizetype sum = 0;
    for (const QChar digit : digits) {
        if (digit.digitValue() < 1) {
            problems.append(QStringLiteral("the split %1 holds a digit that is not 1 to 9").arg(split));
            return -1;
        }
        sum += digit.digitValue();
    }
    if (sum != length) {
        problems.append(QStringLiteral("the split %1 covers %2 characters, the text has %3")
                            .arg(split)
                            .arg(sum)
                            .arg(length));
        return -1;
    }
    return digits.size();
}

// The lines of a rule list that are comments (no TAB, empty or starting with "#").
int CountCommentLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    QList<QByteArray> lines = file.readAll().split('\n');
    // A file that ends with a line break leaves an empty last piece, which would otherwise be
    // counted as an empty comment line.
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast(); // the text after the last line break is no line
    int comments = 0;
    for (const QByteArray& line : lines) {
        const QByteArray trimmed = line.trimmed();
        // A line holding a TAB is a row even when it starts with "#".
        if (!line.contains('\t') && (trimmed.isEmpty() || trimmed.startsWith('#')))
            ++comments;
    }
    return comments;
}

// Whether an import took every row line of the list.
bool ImportedCleanly(const QString& path, int added, const TPatternImportReport& report,
                     QStringList& messages)
{
    // A negative count means the import failed as a whole; report.Error says why.
    if (added < 0) {
        messages.append(QStringLiteral("%1: %2").arg(path, report.Error));
        return false;
    }
    const int comments = CountCommentLines(path);
    // A wrong-field-count tally no larger than the number of comment lines is accepted as those
    // comments alone; an invalid or duplicate row always fails.
    if (report.Invalid == 0 && report.Duplicates == 0 && report.WrongFieldCount <= comments)
        return true;
    for (const TPatternImportIssue& issue : report.Issues)
        messages.append(QStringLiteral("%1:%2: %3").arg(path).arg(issue.Line).arg(issue.Reason));
    return false;
}

QString RowName(const TCustomSegment& row)
{
    return row.segSimpChars;
}

QString RowName(const TRomPattern& row)
{
    return QStringLiteral("%1 (before \"%2\", after \"%3\")")
        .arg(row.ropSimp, row.ropPunctBefore, row.ropPunctAfter);
}

// Every row is checked and every problem reported, so one run lists all faulty rows rather than
// only the first.
template <class TRow>
bool CheckRows(const std::vector<TRow>& rows, QStringList (*check)(const TRow&), const QString& path,
               QStringList& messages)
{
    bool ok = true;
    for (const TRow& row : rows) {
        for (const QString& problem : check(row)) {
            messages.append(QStringLiteral("%1: row %2: %3").arg(path, RowName(row), problem));
            ok = false;
        }
    }
    return ok;
}

} // namespace

QStringList CheckShippedSegment(const TCustomSegment& row)
{
    QStringList problems;
    CheckScripts(row.segSimpChars, row.segTradChars, problems);
    if (row.segSimpChars.contains(PatternNumeral) || row.segSimpChars.contains(PatternAnyChar) ||
        row.segSimpChars.contains(PatternRun))
        problems.append(QStringLiteral("custom segments take no wildcards"));
    (void)CheckSplit(row.segPattern, row.segSimpChars.size(), problems);
    return problems;
}

QStringList CheckShippedRomPattern(const TRomPattern& row)
{
    QStringList problems;
    CheckScripts(row.ropSimp, row.ropTrad, problems);
    const qsizetype segments = CheckSplit(row.ropSegPattern, row.ropSimp.size(), problems);
    // The segment count is positive only for a valid split. A reading has one more segment than it
    // has "/", so split 21 needs readings such as "a/b".
    if (segments > 0) {
        if (row.ropMand.count(u'/') + 1 != segments)
            problems.append(QStringLiteral("the Mandarin reading has not %1 segments").arg(segments));
        if (row.ropCant.count(u'/') + 1 != segments)
            problems.append(QStringLiteral("the Cantonese reading has not %1 segments").arg(segments));
    }
    return problems;
}

TMakePatternsResult MakePatternFiles(const TPatternSources& sources, const QString& outputFolder)
{
    TMakePatternsResult result;
    if (!QDir().mkpath(outputFolder)) {
        result.Messages.append(QStringLiteral("%1: the folder cannot be created").arg(outputFolder));
        return result;
    }
    TdmChinesePatterns patterns(outputFolder);
    TPatternImportReport report;
    // The "&& ok" comes last so each import and check still runs and adds its messages after an
    // earlier one failed.
    bool ok = ImportedCleanly(sources.Segments, patterns.ImportSegments(sources.Segments, false, &report),
                              report, result.Messages);
    ok = ImportedCleanly(sources.RomPatterns, patterns.ImportRomPatterns(sources.RomPatterns, false, &report),
                         report, result.Messages) &&
         ok;
    ok =
        CheckRows(patterns.tblCustomSegments.Rows, &CheckShippedSegment, sources.Segments, result.Messages) &&
        ok;
    ok = CheckRows(patterns.tblRomPatterns.Rows, &CheckShippedRomPattern, sources.RomPatterns,
                   result.Messages) &&
         ok;
    // With any failure, neither file is saved.
    if (!ok)
        return result;
    // Both saves run while the list is built, before the loop; the loop reports only the first one
    // that failed.
    for (const TDataFileResult& saved : {patterns.SaveSegments(), patterns.SaveRomPatterns()}) {
        if (!saved) {
            result.Messages.append(QStringLiteral("%1: %2").arg(saved.Path, saved.Error));
            return result;
        }
    }
    result.Ok = true;
    // The counts are the rows of the imported tables, which were the ones saved.
    result.Segments = static_cast<int>(patterns.tblCustomSegments.Rows.size());
    result.RomPatterns = static_cast<int>(patterns.tblRomPatterns.Rows.size());
    return result;
}

} // namespace qv::mkdata
