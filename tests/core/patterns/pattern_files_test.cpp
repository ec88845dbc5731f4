/*
 * Tests that the two pattern tables of TdmChinesePatterns survive saving, loading, exporting and
 * importing through files in a temporary directory. FillFixture builds small tables with rebuilt
 * indexes. Each test saves or exports them, then reads them back into a fresh object pointed at
 * the same directory. Damaged files and files with repeated keys are written by hand through the
 * scrambled stream, and loading them must report Failed and leave the tables empty. Import tests
 * check the counts kept in TPatternImportReport.
 */
#include "core/chardata/scrambled_stream.h"
#include "core/patterns/chinese_patterns.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using namespace qv;

namespace {

// Builds a QString from a UTF-16 literal so fixture rows and expected texts compare as QString.
QString S(const char16_t* text)
{
    return QString::fromUtf16(text);
}

// Reorders rows by index.Order(), which gives the sequence the saver and exporter write. Each
// entry is a position in rows, so the index must have been rebuilt for these same rows. For
// example, Order {1, 0} on rows {A, B} gives {B, A}.
template <class TRow, class TIndex>
std::vector<TRow> InOrder(const std::vector<TRow>& rows, const TIndex& index)
{
    std::vector<TRow> ordered;
    for (const quint32 row : index.Order())
        ordered.push_back(rows[row]);
    return ordered;
}

// The last field of each row is the split value. The export test shows 21 written as "2;1".
// Indexes must be rebuilt before saving or querying.
void FillFixture(TdmChinesePatterns& patterns)
{
    patterns.tblCustomSegments.Rows = {{S(u"不过是"), S(u"不過是"), 21}, {S(u"一个人"), S(u"一個人"), 21}};
    patterns.tblRomPatterns.Rows = {
        {S(u"第#章"), S(u"第#章"), u"di4 #/zhang1"_s, u"dai6 #/jeung1"_s, u"*"_s, u"*"_s, 21},
        {S(u"^^们"), S(u"^^們"), u"men5"_s, u"mun4"_s, u"*"_s, u"*"_s, 3},
        {S(u"好"), S(u"好"), u"hao3"_s, u"hou2"_s, QString(), S(u"。"), 1},
    };
    ASSERT_TRUE(patterns.tblCustomSegments.RebuildIndexes());
    ASSERT_TRUE(patterns.tblRomPatterns.RebuildIndexes());
}

// Replaces the whole file and asserts that every byte was written.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Returns an empty array when the file cannot be opened, so a missing file shows up as a failed
// comparison.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class PatternFiles : public ::testing::Test {
protected:
    // QTemporaryDir removes its directory with the fixture, so each test starts with no data
    // files.
    void SetUp() override { ASSERT_TRUE(fDir.isValid()); }
    // Joins a file name onto the temporary directory, which every TdmChinesePatterns here uses as
    // its data directory.
    QString Path(const char* name) const { return fDir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir fDir;
};

TEST_F(PatternFiles, SaveAndLoadBothFormats)
{
    TdmChinesePatterns written(fDir.path());
    FillFixture(written);
    for (const bool qv1 : {false, true}) {
        SCOPED_TRACE(qv1 ? "qv1" : "qv2");
        ASSERT_TRUE(qv1 ? written.SaveSegments_qv1() : written.SaveSegments());
        ASSERT_TRUE(qv1 ? written.SaveRomPatterns_qv1() : written.SaveRomPatterns());
        // A saved file starts with the four-byte header of its format.
        EXPECT_TRUE(ReadFile(Path(qv1 ? "CustSgmt.qv1" : "CustSgmt.qv2")).startsWith(qv1 ? "qv01" : "qv02"));
        // A fresh object shares only the files with written, so the checks below see just what was
        // stored.
        TdmChinesePatterns read(fDir.path());
        const TDataFileResult segments = qv1 ? read.LoadSegments_qv1() : read.LoadSegments();
        const TDataFileResult patterns = qv1 ? read.LoadRomPatterns_qv1() : read.LoadRomPatterns();
        ASSERT_EQ(segments.Status, TDataFileStatus::Done) << segments.Error.toStdString();
        ASSERT_EQ(patterns.Status, TDataFileStatus::Done) << patterns.Error.toStdString();
        // Records are written in the order of idxSimp.
        EXPECT_EQ(read.tblCustomSegments.Rows,
                  InOrder(written.tblCustomSegments.Rows, written.tblCustomSegments.idxSimp));
        EXPECT_EQ(read.tblRomPatterns.Rows,
                  InOrder(written.tblRomPatterns.Rows, written.tblRomPatterns.idxSimp));
        // The loaded index answers lookups: a text beginning with 一个人 gets the split 21.
        EXPECT_EQ(read.GetSegments(u"一个人在", true), u"21"_s);
        EXPECT_TRUE(read.IsValidSuffixPattern({}, u"朋友們", {}, 1, false));
    }
}

TEST_F(PatternFiles, MissingFilesLeaveEmptyTables)
{
    TdmChinesePatterns patterns(fDir.path());
    // DataModuleCreate loads both tables and keeps one result per file; with neither file present,
    // both results are Missing.
    patterns.DataModuleCreate();
    ASSERT_EQ(patterns.CreationResults().size(), 2u);
    for (const TDataFileResult& result : patterns.CreationResults())
        EXPECT_EQ(result.Status, TDataFileStatus::Missing);
    EXPECT_TRUE(patterns.tblRomPatterns.Rows.empty());
    EXPECT_EQ(patterns.GetSegments(u"一个人", true), QString());
    EXPECT_FALSE(patterns.IsValidSuffixPattern({}, u"朋友们", {}, 1, true));
}

TEST_F(PatternFiles, DamagedFilesFailCleanly)
{
    TdmChinesePatterns written(fDir.path());
    FillFixture(written);
    ASSERT_TRUE(written.SaveRomPatterns());
    // Keeps a valid pattern file, so cases can cut it short or give it another header.
    const QByteArray good = ReadFile(Path("RomPatts.qv2"));

    // A scrambled text block whose length field claims more than the file holds.
    const auto scrambled = [&](const QByteArray& payload) {
        // Writes the payload with the patterns key and the qv02 header, so only the payload itself
        // is damaged.
        TQVEncryptedFileStream stream;
        EXPECT_TRUE(stream.Create(Path("RomPatts.qv2"), TQVEncryptedFileStream::fmCreate,
                                  data_keys::PatternsKey, "qv02"));
        stream.Write(payload.constData(), payload.size());
        EXPECT_TRUE(stream.Finish());
        return ReadFile(Path("RomPatts.qv2"));
    };
    // Each case replaces RomPatts.qv2. One case is a valid segments file, scrambled under the
    // other key.
    const std::vector<std::pair<const char*, QByteArray>> damaged{
        {"cut short", good.left(good.size() / 2)},
        {"header only", QByteArray("qv02")},
        {"other header", QByteArray("qv01") + good.mid(4)},
        {"other key (segments file)",
         [&] {
             (void)written.SaveSegments();
             return ReadFile(Path("CustSgmt.qv2"));
         }()},
        {"length beyond the file", scrambled(QByteArray("\xFF\xFF\xFF\x7F", 4) + "abc")},
        {"odd text length", scrambled(QByteArray("\x03\x00\x00\x00xyz", 7))},
        {"garbage", QByteArray(5000, '\x5A')},
    };
    for (const auto& [name, bytes] : damaged) {
        SCOPED_TRACE(name);
        WriteFile(Path("RomPatts.qv2"), bytes);
        TdmChinesePatterns read(fDir.path());
        read.DataModuleCreate();
        ASSERT_EQ(read.CreationResults().size(), 2u);
        // Result 1 belongs to the pattern file, the only file damaged here.
        EXPECT_EQ(read.CreationResults()[1].Status, TDataFileStatus::Failed);
        EXPECT_TRUE(read.tblRomPatterns.Rows.empty());
        // A failed load leaves both the rows and idxSimp empty, so no query can find a stale
        // pattern.
        EXPECT_EQ(read.tblRomPatterns.idxSimp.Count(), 0);
        QString simp, trad, mand, cant;
        EXPECT_FALSE(read.GetRomPatternSegments(u"第3章", {}, {}, true, simp, trad, mand, cant, 0));
    }
}

TEST_F(PatternFiles, ALoadedFileWithARepeatedKeyIsRefused)
{
    TdmChinesePatterns written(fDir.path());
    // Two rows share the key 一个人 but have different splits.
    written.tblCustomSegments.Rows = {{S(u"一个人"), S(u"一個人"), 21}, {S(u"一个人"), S(u"一個人"), 12}};
    // The saver refuses the table, so write the rows as a qv2 file by hand.
    EXPECT_FALSE(written.SaveSegments());
    {
        TQVEncryptedFileStream stream;
        ASSERT_TRUE(stream.Create(Path("CustSgmt.qv2"), TQVEncryptedFileStream::fmCreate,
                                  data_keys::SegmentsKey, "qv02"));
        // The order {0, 1} writes both rows as they stand, so the file holds the repeated key the
        // saver refused.
        const std::vector<quint32> order{0, 1};
        ASSERT_TRUE(WriteRows(stream, TTableFormat::TextBlock, TCustomSegmentTable::Binding(),
                              written.tblCustomSegments.Rows, order));
        ASSERT_TRUE(stream.Finish());
    }
    TdmChinesePatterns read(fDir.path());
    EXPECT_EQ(read.LoadSegments().Status, TDataFileStatus::Failed);
    EXPECT_TRUE(read.tblCustomSegments.Rows.empty());
}

TEST_F(PatternFiles, ExportAndImportRoundTrip)
{
    TdmChinesePatterns written(fDir.path());
    FillFixture(written);
    // Each export returns the number of rows it wrote.
    ASSERT_EQ(written.ExportSegments(Path("segments.txt")), 2);
    ASSERT_EQ(written.ExportRomPatterns(Path("patterns.txt")), 3);
    // Splits are written with ";" between their digits; rows in the order of idxSimp.
    EXPECT_EQ(QString::fromUtf8(ReadFile(Path("segments.txt"))),
              S(u"一个人\t一個人\t2;1\n不过是\t不過是\t2;1\n"));
    EXPECT_TRUE(
        QString::fromUtf8(ReadFile(Path("patterns.txt"))).contains(S(u"好\t好\thao3\thou2\t\t。\t1\n")));

    TdmChinesePatterns read(fDir.path());
    TPatternImportReport report;
    EXPECT_EQ(read.ImportSegments(Path("segments.txt"), false, &report), 2);
    EXPECT_EQ(read.ImportRomPatterns(Path("patterns.txt"), false), 3);
    // Imported rows count as unsaved until a save.
    EXPECT_FALSE(read.SegmentsSaved());
    EXPECT_FALSE(read.RomPatternsSaved());
    // Both sides are compared through idxSimp, since Rows keeps import order while the file
    // followed written's index.
    EXPECT_EQ(InOrder(read.tblRomPatterns.Rows, read.tblRomPatterns.idxSimp),
              InOrder(written.tblRomPatterns.Rows, written.tblRomPatterns.idxSimp));
    EXPECT_EQ(read.GetSegments(u"不过是说", true), u"21"_s);
}

TEST_F(PatternFiles, ImportSkipsAndCountsWhatItCannotTake)
{
    // The file is UTF-8 with a byte order mark and mixed line ends, and its last line is not valid
    // UTF-8.
    QByteArray text = "\xEF\xBB\xBF";
    text += QStringLiteral(u"一个人\t一個人\t2;1\r\n"         // taken (BOM and CR LF removed)
                           u"# a comment line\n"              // one field
                           u"不过是\t不過是\n"                // two fields
                           u"一个人\t一個人\t1;2\n"           // the key again
                           u"不过是\t不過是\t2;x\n"           // not a number
                           u"一二三四五六七八九十百\t一\t1\n" // longer than 10 characters
                           u"\n"                              // empty
                           u"不过是\t不過是\t2;1\n")          // taken
                .toUtf8();
    text += "\xE4\xB8\t\xE4\xB8\x80\t1\n"; // not UTF-8
    WriteFile(Path("segments.txt"), text);

    TdmChinesePatterns patterns(fDir.path());
    patterns.tblCustomSegments.Rows = {{S(u"不过"), S(u"不過"), 2}};
    ASSERT_TRUE(patterns.tblCustomSegments.RebuildIndexes());
    TPatternImportReport report;
    EXPECT_EQ(patterns.ImportSegments(Path("segments.txt"), true, &report), 2);
    EXPECT_EQ(report.Added, 2);
    EXPECT_EQ(report.WrongFieldCount, 3);
    EXPECT_EQ(report.Duplicates, 1);
    EXPECT_EQ(report.Invalid, 3);
    ASSERT_EQ(report.Issues.size(), 7u);
    EXPECT_EQ(report.Issues[2].Line, 4);
    // The row 不过 that was there before, plus the two added rows.
    EXPECT_EQ(patterns.tblCustomSegments.Rows.size(), 3u);
    // The row already in the table stays as it was: repeating a key never overwrites.
    EXPECT_EQ(patterns.GetSegments(u"一个人", true), u"21"_s);
    EXPECT_EQ(patterns.GetSegments(u"不过", true), u"2"_s);

    // The same file again adds nothing: every row repeats a key.
    EXPECT_EQ(patterns.ImportSegments(Path("segments.txt"), false, &report), 0);
    EXPECT_EQ(report.Duplicates, 3);

    // A file that cannot be read returns -1 and leaves a message in Error.
    EXPECT_EQ(patterns.ImportSegments(Path("missing.txt"), false, &report), -1);
    EXPECT_FALSE(report.Error.isEmpty());
}

} // namespace
